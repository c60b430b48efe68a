// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a high-resolution screen, at the scale factor in
// QT_SCALE_FACTOR (1 when unset): as many times larger in device pixels,
// laid out as at 96 dots per inch in logical pixels, and drawn at the
// screen's own resolution rather than enlarged from a low-resolution picture.
#include <QPixmap>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>

#include "shown_window.h"

namespace tavrolo {
namespace {

using toolkit::Control;

// Two neighbouring device pixels inside one logical pixel that differ:
// detail finer than a logical pixel, which no enlarged picture has.
bool HasDetailFinerThanALogicalPixel(const QImage& image, qreal factor) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            const bool sameLogicalPixel = std::floor(x / factor) == std::floor((x + 1) / factor);
            if (sameLogicalPixel && image.pixel(x, y) != image.pixel(x + 1, y)) {
                return true;
            }
        }
    }
    return false;
}

class HighDpiTest : public testing::ShownWindowTest {
    Q_OBJECT

private slots:
    void windowIsScaledInDevicePixels() {
        const qreal factor = Factor();
        const QPixmap window = w().Top().grab();
        // Qt keeps a paint device's ratio in 1/65536ths.
        QVERIFY2(std::abs(window.devicePixelRatio() - factor) <= 1.0 / 65536,
                 QByteArray::number(window.devicePixelRatio(), 'g', 12).constData());
        QCOMPARE(window.size(), QSize(static_cast<int>(std::lround(633 * factor)),
                                      static_cast<int>(std::lround(513 * factor))));
        QCOMPARE(w().Top().size(), QSize(633, 513));
    }

    // Places in logical pixels are the twips' places at 15 twips a pixel.
    void layoutIsTheSameInLogicalPixels() {
        struct Case {
            const Control* control;
            QRect place;
        };
        const std::vector<Case> cases = {
            {&c().Oro1, {8, 8, 305, 305}},          {&c().Oro2, {320, 8, 305, 305}},
            {&c().CbAvvia, {8, 464, 169, 41}},      {&c().AreaMossa, {224, 336, 185, 81}},
            {&c().Tempi(0), {24, 328, 177, 89}},    {&c().TnT1(0), {16, 40, 49, 33}},
            {&c().CbSospendi, {184, 432, 153, 73}}, {&c().WLim, {16, 24, 49, 32}},
        };
        for (const Case& k : cases) {
            QCOMPARE(w().WidgetOf(*k.control)->geometry(), k.place);
        }
    }

    // The readouts' backings, read at device pixels scaled from their
    // logical places, and the digits and the dial drawn at device resolution.
    void drawingIsCrispAtDeviceResolution() {
        const qreal factor = Factor();
        const QImage window = w().Top().grab().toImage();
        const QPoint blackBacking =
            w().WidgetOf(c().Picture2)->mapTo(&w().Top(), QPoint(4, 4)) * factor;
        QCOMPARE(window.pixel(blackBacking), qRgb(0, 0, 0));
        if (factor == 1) {
            return;
        }
        for (const Control* control :
             {static_cast<const Control*>(&c().TnT1(0)), static_cast<const Control*>(&c().Oro1)}) {
            const QImage drawn = w().WidgetOf(*control)->grab().toImage();
            QVERIFY2(HasDetailFinerThanALogicalPixel(drawn, factor), control->Name().c_str());
        }
    }

private:
    static qreal Factor() {
        const QString set = qEnvironmentVariable("QT_SCALE_FACTOR");
        return set.isEmpty() ? 1.0 : set.toDouble();
    }
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::HighDpiTest)
#include "high_dpi_test.moc"
