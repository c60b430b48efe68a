// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The focus frame of the picture boxes in the tab order: the move area, the
// backing boxes behind the readouts and the two dials. The focus is moved
// with real Tab keys, and the pixels are read off the screen as last
// painted, so that a repaint missed on focus in or out shows as well.
#include <QApplication>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QTest>
#include <iterator>
#include <utility>

#include "read_back.h"
#include "toolkit/qt/scale_mapping.h"

namespace tavrolo {
namespace {

using toolkit::PictureBox;
using window::CTimersControls;

// More presses than the tab order has stops.
constexpr int kMaxPresses = 30;
// How far in from the border a frame's side may lie.
constexpr int kFrameReach = 3;

constexpr std::pair<const char*, PictureBox CTimersControls::*> kStops[] = {
    {"AreaMossa", &CTimersControls::AreaMossa}, {"Picture1", &CTimersControls::Picture1},
    {"Picture2", &CTimersControls::Picture2},   {"Oro1", &CTimersControls::Oro1},
    {"Oro2", &CTimersControls::Oro2},
};

QString Describe(const QPoint& p) { return QString("%1,%2").arg(p.x()).arg(p.y()); }

// The pixels where two images of one size differ.
QRegion Changed(const QImage& before, const QImage& after) {
    QRegion changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                changed += QRect(x, y, 1, 1);
            }
        }
    }
    return changed;
}

class FocusFrameTest : public testing::ShownWindowTest {
    Q_OBJECT

private slots:
    // A blinking cursor in a readout box would change pixels between two
    // reads; a steady one changes only with the focus.
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    void aTabStopShowsAFrameInsideItsBorderWhileItHasTheFocus_data() {
        QTest::addColumn<int>("stop");
        for (int i = 0; i < static_cast<int>(std::size(kStops)); ++i) {
            QTest::newRow(kStops[i].first) << i;
        }
    }
    void aTabStopShowsAFrameInsideItsBorderWhileItHasTheFocus() {
        QFETCH(int, stop);
        QVERIFY(QTest::qWaitForWindowActive(&w().Top()));
        const PictureBox& box = c().*kStops[stop].second;
        QWidget& widget = *w().WidgetOf(box);
        // The focus starts on the Start button, clear of every box, so that
        // no readout box's cursor lies over a backing box.
        w().WidgetOf(c().CbAvvia)->setFocus(Qt::OtherFocusReason);
        qt_testing::Settle();
        const QImage designed = qt_testing::OnScreen(w(), widget);

        // Tab on to the box, keeping the window as it was one stop before.
        QImage windowBefore;
        const QWidget* previous = nullptr;
        for (int i = 0; i < kMaxPresses && c().CTimers.FocusedControl() != &box; ++i) {
            windowBefore = qt_testing::OnScreen(w(), w().Top());
            previous = QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            qt_testing::Settle();
        }
        QVERIFY(c().CTimers.FocusedControl() == &box);
        const QImage focused = qt_testing::OnScreen(w(), widget);
        // What the focus repainted is what a whole paint, as an expose
        // brings, paints.
        widget.repaint();
        QCOMPARE(qt_testing::OnScreen(w(), widget), focused);

        // The frame: changed pixels near each of the four sides of the area
        // inside the border, none on the border itself.
        const QRect inner = toolkit::qt::InnerArea(box.Border(), QSizeF(widget.size())).toRect();
        const QRegion frame = Changed(designed, focused);
        QVERIFY2(!frame.isEmpty(), "the focused box looks as it did without the focus");
        QVERIFY2(QRegion(inner).contains(frame.boundingRect()),
                 qPrintable("a change at the border or beyond: " +
                            Describe(frame.boundingRect().topLeft()) + " to " +
                            Describe(frame.boundingRect().bottomRight())));
        const QRect sides[] = {
            QRect(inner.left(), inner.top(), inner.width(), kFrameReach),
            QRect(inner.left(), inner.bottom() - kFrameReach + 1, inner.width(), kFrameReach),
            QRect(inner.left(), inner.top(), kFrameReach, inner.height()),
            QRect(inner.right() - kFrameReach + 1, inner.top(), kFrameReach, inner.height()),
        };
        for (const QRect& side : sides) {
            QVERIFY2(frame.intersects(side),
                     qPrintable("no frame along the side at " + Describe(side.topLeft())));
        }

        // Around the box the window changed only where the focus came from.
        const QRegion allowed = QRegion(inner.translated(widget.mapTo(&w().Top(), QPoint(0, 0)))) +
                                QRect(previous->mapTo(&w().Top(), QPoint(0, 0)), previous->size());
        const QRegion elsewhere =
            Changed(windowBefore, qt_testing::OnScreen(w(), w().Top())) - allowed;
        QVERIFY2(elsewhere.isEmpty(), qPrintable("a change outside the box at " +
                                                 Describe(elsewhere.boundingRect().topLeft())));

        // Tab on: the box looks exactly as designed again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        qt_testing::Settle();
        QVERIFY(c().CTimers.FocusedControl() != &box);
        QCOMPARE(qt_testing::OnScreen(w(), widget), designed);
    }

    // Once the focus has been round the tab order and is back in White's
    // hours box, the window looks as it did when it opened: each frame went
    // with its focus. The hours box itself, come to by Tab, selects its
    // digits.
    void theFocusGoneRoundLeavesTheFirstFrame() {
        QVERIFY(QTest::qWaitForWindowActive(&w().Top()));
        qt_testing::Settle();
        const QWidget* hours = w().WidgetOf(c().TnT1(0));
        QCOMPARE(QApplication::focusWidget(), hours);
        const QImage first = qt_testing::OnScreen(w(), w().Top());
        int presses = 0;
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            qt_testing::Settle();
        } while (++presses < kMaxPresses && QApplication::focusWidget() != hours);
        QCOMPARE(QApplication::focusWidget(), hours);
        const QRegion changed = Changed(first, qt_testing::OnScreen(w(), w().Top())) -
                                QRect(hours->mapTo(&w().Top(), QPoint(0, 0)), hours->size());
        QVERIFY2(changed.isEmpty(),
                 qPrintable("changed at " + Describe(changed.boundingRect().topLeft())));
    }

    // The players click the move area all game long. In the default style,
    // Fusion, a focus the mouse gave shows no frame, as on the window's
    // buttons, until the keyboard moves the focus.
    void theMouseFocusShowsNoFrameUntilTheKeyboardMovesTheFocus() {
        QVERIFY(QTest::qWaitForWindowActive(&w().Top()));
        QWidget& area = *w().WidgetOf(c().AreaMossa);
        const QImage designed = qt_testing::OnScreen(w(), area);
        // With White on move the right button hands nothing over.
        QTest::mouseClick(&area, Qt::RightButton, {}, QPoint(40, 40));
        qt_testing::Settle();
        QCOMPARE(c().CTimers.FocusedControl(), &c().AreaMossa);
        QCOMPARE(qt_testing::OnScreen(w(), area), designed);

        QTest::keyClick(&area, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        qt_testing::Settle();
        QCOMPARE(c().CTimers.FocusedControl(), &c().AreaMossa);
        QVERIFY(qt_testing::OnScreen(w(), area) != designed);
    }
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::FocusFrameTest)
#include "focus_frame_test.moc"
