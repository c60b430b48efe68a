// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dials as they appear on the screen: read off the pixels of the
// painted dial after a readout has been set and the tick has turned the
// hands.
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <cmath>

#include "read_back.h"
#include "toolkit/qt/picture_box_widget.h"

namespace tavrolo {
namespace {

using qt_testing::DefaultGraphicsColor;
using qt_testing::kBlack;
using qt_testing::kLightGrey;
using qt_testing::kWhite;
using window::Player;

// The dial units, from the centre, where the tick marks start: the long
// ticks at 6.65, the short ones at 7.6; the second hand reaches 7.6.
constexpr double kInsideTheTicks = 6.3;
constexpr double kOnTheLongTicks = 8.0;
constexpr double kBeyondTheTicks = 9.1;
constexpr double kRingRadius = 9.5;

class DialPixelsTest : public testing::ShownWindowTest {
    Q_OBJECT

private slots:
    void secondHandAtFifteenPointsRightInTheHandColor_data() {
        QTest::addColumn<int>("player");
        QTest::addColumn<QRgb>("face");
        QTest::addColumn<QRgb>("hands");
        QTest::addColumn<int>("rimWidth");
        QTest::newRow("White: dark hands on a white face")
            << int(Player::White) << kWhite << DefaultGraphicsColor() << 5;
        QTest::newRow("Black: white hands on a black face")
            << int(Player::Black) << kBlack << kWhite << 4;
    }
    void secondHandAtFifteenPointsRightInTheHandColor() {
        QFETCH(int, player);
        QFETCH(QRgb, face);
        QFETCH(QRgb, hands);
        QFETCH(int, rimWidth);
        const auto p = static_cast<Player>(player);
        const Player other = p == Player::White ? Player::Black : Player::White;

        // The user types into the seconds box of a stopped clock.
        auto& seconds = *w().Widget<QLineEdit>(c().Readout(p)(2));
        seconds.selectAll();
        QTest::keyClicks(&seconds, "15");
        QCOMPARE(c().Readout(p)(2).Text(), std::string("15"));
        w().Tick();

        auto& widget = *static_cast<toolkit::qt::PictureBoxWidget*>(w().WidgetOf(c().Dial(p)));
        const QImage dial = widget.grab().toImage();
        const QTransform mapping = widget.Mapping();
        // The pixel that the centre falls in.
        const QPointF middle = mapping.map(QPointF(0, 0));
        const QPoint centre(static_cast<int>(std::floor(middle.x())),
                            static_cast<int>(std::floor(middle.y())));
        const double pixelsPerUnit = mapping.m11();
        auto at = [&](double units) {
            return centre.x() + static_cast<int>(units * pixelsPerUnit);
        };

        // The one-pixel second hand fills the centre row from the hour
        // hand's edge to the ticks, and only that row.
        for (int x = centre.x() + 4; x <= at(kInsideTheTicks); ++x) {
            QCOMPARE(dial.pixel(x, centre.y()), hands);
            QCOMPARE(dial.pixel(x, centre.y() - 1), face);
            QCOMPARE(dial.pixel(x, centre.y() + 1), face);
        }
        // Left of the centre at the same distance: the bare face.
        for (int x = 2 * centre.x() - at(kInsideTheTicks); x <= centre.x() - 4; ++x) {
            QCOMPARE(dial.pixel(x, centre.y()), face);
        }
        // The ticks at 3 and 9 o'clock lie in front of the face.
        QCOMPARE(dial.pixel(at(kOnTheLongTicks), centre.y()), hands);
        QCOMPARE(dial.pixel(2 * centre.x() - at(kOnTheLongTicks), centre.y()), hands);

        // The rim at 9 o'clock, in the hands' colour on White's dial and in
        // white on Black's, as wide as the ring's outline, on the grey square.
        const QRgb rim = hands;
        int rimPixels = 0;
        for (int x = 0; x < 2 * centre.x() - at(kBeyondTheTicks); ++x) {
            rimPixels += dial.pixel(x, centre.y()) == rim ? 1 : 0;
        }
        QVERIFY2(rimPixels >= rimWidth - 1 && rimPixels <= rimWidth,
                 qPrintable(QString::number(rimPixels)));
        const int rimAt = 2 * centre.x() - at(kRingRadius);
        QCOMPARE(dial.pixel(rimAt, centre.y()), rim);
        QCOMPARE(dial.pixel(rimAt - rimWidth, centre.y()), kLightGrey);
        QCOMPARE(dial.pixel(2, 2), kLightGrey);

        // The other dial still shows its own readout: nothing to the right.
        auto& otherWidget = *w().WidgetOf(c().Dial(other));
        QCOMPARE(otherWidget.grab().toImage().pixel(at(kInsideTheTicks), centre.y()),
                 p == Player::White ? kBlack : kWhite);
    }
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::DialPixelsTest)
#include "dial_pixels_test.moc"
