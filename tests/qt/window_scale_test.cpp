// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// --scale: the values it takes, and the factor and place fit works out
// from the screen's free area and the window manager's frame.
#include <QTest>
#include <optional>
#include <string>

#include "desktop/window_scale.h"

namespace tavrolo::desktop {

class WindowScaleTest : public QObject {
    Q_OBJECT

private slots:
    void scaleValuesAreReadOrRefused_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("factor");  // 0: refused; -1: fit
        QTest::newRow("fit") << "fit" << -1.0;
        QTest::newRow("2") << "2" << 2.0;
        QTest::newRow("1.5") << "1.5" << 1.5;
        QTest::newRow("the smallest") << "1" << 1.0;
        QTest::newRow("the largest") << "8" << 8.0;
        QTest::newRow("an exponent") << "2e0" << 2.0;
        QTest::newRow("below the design") << "0.99" << 0.0;
        QTest::newRow("beyond the largest") << "8.01" << 0.0;
        QTest::newRow("none") << "0" << 0.0;
        QTest::newRow("negative") << "-2" << 0.0;
        QTest::newRow("a comma") << "1,5" << 0.0;
        QTest::newRow("a word") << "big" << 0.0;
        QTest::newRow("Fit is not fit") << "Fit" << 0.0;
        QTest::newRow("not a number") << "nan" << 0.0;
        QTest::newRow("infinity") << "inf" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void scaleValuesAreReadOrRefused() {
        QFETCH(QString, value);
        QFETCH(double, factor);
        const std::optional<WindowScale> scale = ReadScale(value.toStdString());
        QCOMPARE(scale.has_value(), factor != 0);
        if (factor < 0) {
            QCOMPARE(scale->kind, WindowScale::Kind::FitScreen);
        } else if (factor > 0) {
            QCOMPARE(scale->kind, WindowScale::Kind::Factor);
            QCOMPARE(scale->factor, factor);
        }
    }

    // A 633 x 513 client area with a frame of 1 pixel and a 20-pixel title
    // bar: the factor in whole hundredths that the tighter side allows, and
    // the window centred, its place counted at that scale from the screen's
    // top-left corner.
    void fitTakesTheLargestScaleThatHoldsTheFrame_data() {
        QTest::addColumn<QRect>("freeArea");
        QTest::addColumn<QPoint>("screenOrigin");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QPoint>("clientTopLeft");
        // 1003 / 513 = 1.955: the height holds it.
        QTest::newRow("a 1280 x 1024 screen")
            << QRect(0, 0, 1280, 1024) << QPoint(0, 0) << 1.95 << QPoint(12, 11);
        // 1278 / 633 = 2.019: the width holds it.
        QTest::newRow("a tall screen")
            << QRect(0, 0, 1280, 2000) << QPoint(0, 0) << 2.01 << QPoint(2, 246);
        QTest::newRow("beside a panel")
            << QRect(300, 120, 1620, 1080) << QPoint(0, 0) << 2.06 << QPoint(222, 69);
        QTest::newRow("a second screen")
            << QRect(1280, 0, 1280, 1024) << QPoint(1280, 0) << 1.95 << QPoint(1292, 11);
        QTest::newRow("the design is too large: its title bar on the screen")
            << QRect(0, 0, 640, 480) << QPoint(0, 0) << 1.0 << QPoint(4, 20);
        QTest::newRow("no screen is that large")
            << QRect(0, 0, 20000, 20000) << QPoint(0, 0) << 8.0 << QPoint(934, 995);
    }
    void fitTakesTheLargestScaleThatHoldsTheFrame() {
        QFETCH(QRect, freeArea);
        QFETCH(QPoint, screenOrigin);
        QFETCH(double, factor);
        QFETCH(QPoint, clientTopLeft);
        const FitPlacement fit =
            FitInto(freeArea, QMargins(1, 20, 1, 1), QSize(633, 513), screenOrigin);
        QCOMPARE(fit.factor, factor);
        QCOMPARE(fit.clientTopLeft, clientTopLeft);
    }
};

}  // namespace tavrolo::desktop

QTEST_APPLESS_MAIN(tavrolo::desktop::WindowScaleTest)
#include "window_scale_test.moc"
