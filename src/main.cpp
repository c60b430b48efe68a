// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the clock's window in its design state and runs it until the
// window is closed.
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QSize>
#include <QString>

#include "ctimers.h"
#include "toolkit/qt/window_backing.h"
#include "toolkit/time_of_day.h"
#include "window/texts.h"

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt on X11 hands the window manager the window icon's sizes up to this
// many pixels and drops the rest.
constexpr int kLargestWindowIcon = 128;

// The icon as rendered for each size from the drawing the desktop shows
// for the program (data/tavrolo.svg). Every image added is decoded at once,
// before the window can show, so a size the window system never receives
// is not added: it would only hold up the first frame. Reading an image's
// size reads its header alone.
QIcon ClockIcon() {
    QIcon icon;
    QDirIterator it(QStringLiteral(":/icon"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QSize size = QImageReader(file).size();
        if (size.width() <= kLargestWindowIcon && size.height() <= kLargestWindowIcon) {
            icon.addFile(file, size);
        }
    }
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    namespace texts = tavrolo::window::texts;
    QApplication::setApplicationName(ToQString(texts::kProductName));
    QApplication::setApplicationVersion(ToQString(texts::kVersion));
    app.setProperty("applicationDescription", ToQString(texts::kDescription));
    QApplication::setDesktopFileName(QStringLiteral(TAVROLO_APP_ID));
    QApplication::setWindowIcon(ClockIcon());

    tavrolo::toolkit::MonotonicTimeOfDay time;
    tavrolo::CTimers form(time);
    tavrolo::toolkit::qt::WindowBacking backing(form.Controls().CTimers);
    // The window initialises before it shows and before the timer first fires.
    form.Initialize();
    backing.Show();
    return QApplication::exec();
}
