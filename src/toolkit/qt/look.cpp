// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/look.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>
#include <map>

namespace tavrolo::toolkit::qt {

namespace {

constexpr double kDesignDpi = 96;
constexpr double kPointsPerInch = 72;

const std::map<QString, QString> kMetricCompatible = {
    {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
};

// Whether a face is installed, asked once per face.
bool Installed(const QString& family) {
    static std::map<QString, bool> known;
    const auto [it, firstAsked] = known.try_emplace(family, false);
    if (firstAsked) {
        it->second = QFontDatabase::hasFamily(family);
    }
    return it->second;
}

}  // namespace

QRect ToQRect(const PixelPlace& place) {
    return QRect(place.left, place.top, place.width, place.height);
}

QRect TwipsToPixels(float left, float top, float width, float height) {
    return ToQRect(PixelPlaceOf(left, top, width, height));
}

QColor ToQColor(Color color, const QPalette& palette) {
    if (!IsSystemColor(color)) {
        return QColor(RedOf(color), GreenOf(color), BlueOf(color));
    }
    switch (color) {
        case colors::kSystemWindowBackground:
            return palette.color(QPalette::Base);
        case colors::kSystemWindowText:
            return palette.color(QPalette::Text);
        case colors::kSystemButtonFace:
            return palette.color(QPalette::Button);
        default:
            return palette.color(QPalette::Window);
    }
}

QFont ToQFont(const Font& font) {
    const QString name = QString::fromStdString(font.name);
    QFont q(name);
    // Where the named face is missing, its metric-compatible stand-in keeps
    // every text at its designed width, whatever fontconfig would pick. The
    // stand-in is then the only face asked for: asking for a face that is
    // not there first fails to match, then has fontconfig rank every font on
    // the machine for a fallback, all before the window can draw its first
    // frame.
    const auto standIn = kMetricCompatible.find(name);
    if (standIn != kMetricCompatible.end()) {
        if (Installed(name)) {
            q.setFamilies({name, standIn->second});
        } else {
            q.setFamilies({standIn->second});
        }
    }
    q.setPixelSize(static_cast<int>(std::lround(font.pointSize * kDesignDpi / kPointsPerInch)));
    q.setBold(font.bold);
    return q;
}

QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tavrolo::toolkit::qt
