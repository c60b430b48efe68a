// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played through the real widgets, as a player plays them: the
// buttons and check boxes clicked, the mouse released over the move area,
// the limits typed, and the results read off the widgets and their pixels.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <string>

#include "read_back.h"

namespace tavrolo {
namespace {

using qt_testing::kBlack;
using qt_testing::kGreen;
using qt_testing::kRed;
using qt_testing::kWhite;
using window::Player;

// A point on the move area clear of its border.
constexpr QPoint kOnTheMoveArea(40, 40);
// A point of a dial's face clear of hands and ticks while the readouts show
// zero: the hands all point up.
constexpr QPoint kFaceFromDialCentre(-40, 40);
// A point of a readout's backing box clear of the readout boxes.
constexpr QPoint kOnTheBackingBox(4, 4);

class GamePathsTest : public testing::ShownWindowTest {
    Q_OBJECT

private slots:
    void movesHandOverThroughTheMoveArea() {
        Click(c().CbAvvia);
        QCOMPARE(w().Widget<QPushButton>(c().CbAvvia)->text(), QString("End"));
        w().Tick();

        ExpectOnlyTheClockOf(Player::White);

        // The left button ends White's move, the right one Black's; the
        // next tick hands the clock over.
        struct Release {
            Qt::MouseButton button;
            QRgb area;
            Player onMove;
        };
        QWidget& area = *w().WidgetOf(c().AreaMossa);
        for (const Release& k : {Release{Qt::LeftButton, kBlack, Player::Black},
                                 Release{Qt::RightButton, kWhite, Player::White}}) {
            QTest::mouseRelease(&area, k.button, {}, kOnTheMoveArea);
            qt_testing::Settle();
            QCOMPARE(PixelOf(area, kOnTheMoveArea), k.area);
            w().Tick();
            ExpectOnlyTheClockOf(k.onMove);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }

    // Space on Start starts the game and sends the focus to the move area:
    // the keys that press a button, pressed again, end nothing there, nor
    // does Space on Continue pause the game again.
    void keysAfterStartEndNothing() {
        QWidget& area = *w().WidgetOf(c().AreaMossa);
        QWidget& start = *w().WidgetOf(c().CbAvvia);
        start.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&start, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), &area);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        QCOMPARE(w().Widget<QPushButton>(c().CbAvvia)->text(), QString("End"));
        QVERIFY(w().Variables().Running);
        QWidget& pause = *w().WidgetOf(c().CbSospendi);
        QTest::mouseClick(&pause, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), &pause);
        QTest::keyClick(&pause, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), &area);
        QTest::keyClick(&area, Qt::Key_Space);
        QCOMPARE(w().Widget<QPushButton>(c().CbSospendi)->text(), QString("Pause"));
        QVERIFY(w().Variables().Running);
    }

    void typedLimitShowsAtTheFirstTick() {
        auto& limit = *w().Widget<QLineEdit>(c().WLim);
        limit.selectAll();
        QTest::keyClicks(&limit, "10");
        QCOMPARE(limit.text(), QString("10"));
        Click(c().CbAvvia);
        w().Tick();
        QCOMPARE(Shown(Player::White), std::string("00 10 00"));
        QCOMPARE(Shown(Player::Black), std::string("00 15 00"));
    }

    void readoutColorsShowOnTheScreen_data() {
        QTest::addColumn<bool>("countdown");
        QTest::addColumn<QString>("whiteLimit");
        QTest::addColumn<QRgb>("white");
        QTest::addColumn<QRgb>("black");
        QTest::addColumn<QRgb>("blackText");
        QTest::newRow("time left: green") << true << "10" << kGreen << kGreen << kBlack;
        QTest::newRow("no time at all: red at the first tick")
            << true << "0" << kRed << kGreen << kBlack;
        QTest::newRow("counting up: neutral") << false << "10" << kWhite << kBlack << kWhite;
    }
    void readoutColorsShowOnTheScreen() {
        QFETCH(bool, countdown);
        QFETCH(QString, whiteLimit);
        QFETCH(QRgb, white);
        QFETCH(QRgb, black);
        QFETCH(QRgb, blackText);
        auto& limit = *w().Widget<QLineEdit>(c().WLim);
        limit.selectAll();
        QTest::keyClicks(&limit, whiteLimit);
        if (!countdown) {
            ClickCheckBox(c().CkLimit);
            QCOMPARE(c().CkLimit.Value(), std::int16_t{0});
        }
        Click(c().CbAvvia);
        w().Tick();

        const QImage window = w().Top().grab().toImage();
        for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
            QCOMPARE(OnWindow(window, c().TnT1(i), QPoint(3, 3)), white);
            QCOMPARE(OnWindow(window, c().TnT2(i), QPoint(3, 3)), black);
            const QImage digits = w().WidgetOf(c().TnT2(i))->grab().toImage();
            QVERIFY2(Contains(digits, blackText), c().TnT2(i).Name().c_str());
        }
    }

    // "Swap Positions" puts White's white-faced dial and White's readout,
    // on its white backing box, on the right half of the window, Black's
    // on the left; and the right button then ends White's move.
    void swapMovesTheClocksAndTheButtons() {
        const QPoint leftDial = DialFace(c().Oro1);
        const QPoint rightDial = DialFace(c().Oro2);
        const QPoint leftReadout = OnTheWindow(c().Picture1, kOnTheBackingBox);
        const QPoint rightReadout = OnTheWindow(c().Picture2, kOnTheBackingBox);
        const int middle = w().Top().width() / 2;
        QVERIFY(leftDial.x() < middle && leftReadout.x() < middle);
        QVERIFY(rightDial.x() > middle && rightReadout.x() > middle);
        ExpectSides(leftDial, rightDial, leftReadout, rightReadout, kWhite, kBlack);

        ClickCheckBox(c().CkSwap);
        QCOMPARE(c().CkSwap.Value(), std::int16_t{1});
        ExpectSides(leftDial, rightDial, leftReadout, rightReadout, kBlack, kWhite);
        QVERIFY(w().WidgetOf(c().TnT1(0))->mapTo(&w().Top(), QPoint(0, 0)).x() > middle);

        Click(c().CbAvvia);
        QWidget& area = *w().WidgetOf(c().AreaMossa);
        QTest::mouseRelease(&area, Qt::LeftButton, {}, kOnTheMoveArea);
        QCOMPARE(c().AreaMossa.BackColor(), toolkit::colors::kWhite);
        QTest::mouseRelease(&area, Qt::RightButton, {}, kOnTheMoveArea);
        QCOMPARE(c().AreaMossa.BackColor(), toolkit::colors::kBlack);

        ClickCheckBox(c().CkSwap);
        QCOMPARE(c().CkSwap.Value(), std::int16_t{0});
        ExpectSides(leftDial, rightDial, leftReadout, rightReadout, kWhite, kBlack);
    }

private:
    // Three seconds later only the readout of the player on move has moved.
    void ExpectOnlyTheClockOf(Player onMove) {
        const Player waiting = onMove == Player::White ? Player::Black : Player::White;
        const std::string running = Shown(onMove);
        const std::string standing = Shown(waiting);
        w().Tick(3.0);
        QVERIFY(Shown(onMove) != running);
        QCOMPARE(Shown(waiting), standing);
    }

    void Click(const toolkit::Control& button) {
        QTest::mouseClick(w().WidgetOf(button), Qt::LeftButton);
        qt_testing::Settle();
    }
    // On the tick itself: a check box takes clicks on its indicator and
    // caption only, and a tall box's caption may not reach its centre.
    void ClickCheckBox(const toolkit::CheckBox& box) {
        auto& check = *w().Widget<QCheckBox>(box);
        QStyleOptionButton option;
        option.initFrom(&check);
        const QRect indicator =
            check.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &check);
        QTest::mouseClick(&check, Qt::LeftButton, {}, indicator.center());
        qt_testing::Settle();
    }

    // A player's readout as the three boxes show it, "hh mm ss".
    std::string Shown(Player p) {
        std::string shown;
        for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
            shown +=
                (i > 0 ? " " : "") + w().Widget<QLineEdit>(c().Readout(p)(i))->text().toStdString();
        }
        return shown;
    }

    static bool Contains(const QImage& image, QRgb color) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == color) {
                    return true;
                }
            }
        }
        return false;
    }
    QRgb PixelOf(QWidget& widget, QPoint at) { return widget.grab().toImage().pixel(at); }
    QPoint OnTheWindow(const toolkit::Control& control, QPoint at) {
        return w().WidgetOf(control)->mapTo(&w().Top(), at);
    }
    QRgb OnWindow(const QImage& window, const toolkit::Control& control, QPoint at) {
        return window.pixel(OnTheWindow(control, at));
    }
    QPoint DialFace(const toolkit::PictureBox& dial) {
        return OnTheWindow(dial, w().WidgetOf(dial)->rect().center() + kFaceFromDialCentre);
    }

    // The window's places show a white face and backing box on the left,
    // or on the right, as told.
    void ExpectSides(QPoint leftDial, QPoint rightDial, QPoint leftReadout, QPoint rightReadout,
                     QRgb left, QRgb right) {
        const QImage window = w().Top().grab().toImage();
        QCOMPARE(window.pixel(leftDial), left);
        QCOMPARE(window.pixel(rightDial), right);
        QCOMPARE(window.pixel(leftReadout), left);
        QCOMPARE(window.pixel(rightReadout), right);
    }
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::GamePathsTest)
#include "game_paths_test.moc"
