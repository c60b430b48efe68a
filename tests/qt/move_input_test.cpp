// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ending a move through the real widgets: a mouse button released over the
// move area, and the Shift keys, which stand for the buttons wherever the
// keyboard focus is. Events go in through the window, as the platform sends
// them, so that Qt's own routing (the widget that took the press gets the
// release; a key goes to the focus widget) is part of what is tested.
#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "read_back.h"
#include "window/shift_tap.h"

namespace tavrolo {
namespace {

// The keysyms X11 and Wayland report as a key's native virtual key.
constexpr quint32 kShiftL = 0xffe1;
constexpr quint32 kShiftR = 0xffe2;
constexpr quint32 kKeysymA = 0x41;
// A pointer this far past the move area's edge is clearly off it.
constexpr int kOff = 30;

class MoveInputTest : public testing::ShownWindowTest {
    Q_OBJECT

private slots:
    void aReleaseOverTheMoveAreaHandsTheMoveOver() {
        const QPoint on = OnArea(QPoint(40, 40));
        QTest::mousePress(Window(), Qt::LeftButton, {}, on);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, on);
        ExpectOnMove(qt_testing::kBlack);
    }

    // Pressed on the area and let go 30 pixels off it, below or to the
    // right: Qt gives the release to the area, which must not count it.
    void aPressDraggedOffTheMoveAreaHandsNothingOver() {
        const QWidget& area = *w().WidgetOf(c().AreaMossa);
        for (const QPoint& off :
             {OnArea(QPoint(40, area.height() + kOff)), OnArea(QPoint(area.width() + kOff, 40))}) {
            QTest::mousePress(Window(), Qt::LeftButton, {}, OnArea(QPoint(40, 40)));
            QTest::mouseMove(Window(), OnArea(QPoint(45, 45)));
            QTest::mouseMove(Window(), off);
            QTest::mouseRelease(Window(), Qt::LeftButton, {}, off);
            ExpectOnMove(qt_testing::kWhite);
            QCOMPARE(w().Variables().LastMove, 0.0f);
        }
    }

    void aPressElsewhereReleasedOverTheMoveAreaHandsNothingOver() {
        const QPoint off = OnArea(QPoint(40, -kOff));
        const QPoint on = OnArea(QPoint(40, 40));
        QTest::mousePress(Window(), Qt::LeftButton, {}, off);
        QTest::mouseMove(Window(), on);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, on);
        ExpectOnMove(qt_testing::kWhite);
    }

    void loneShiftTapsEndTheMovesOfTheirSides() {
        Tap(kShiftL);
        ExpectOnMove(qt_testing::kBlack);
        QCOMPARE(Turn(), QString("Move area: Black to move / Right Shift or right mouse button"));
        Tap(kShiftR);
        ExpectOnMove(qt_testing::kWhite);
        QCOMPARE(Turn(), QString("Move area: White to move / Left Shift or left mouse button"));
        // With White on move the right Shift does nothing, as the right button.
        Tap(kShiftR);
        ExpectOnMove(qt_testing::kWhite);
    }

    void swappedTheShiftKeysChangeSidesWithTheButtons() {
        QTest::mouseClick(w().WidgetOf(c().CkSwap), Qt::LeftButton);
        QCOMPARE(c().CkSwap.Value(), 1);
        QCOMPARE(Turn(), QString("Move area: White to move / Right Shift or right mouse button"));
        Tap(kShiftL);
        ExpectOnMove(qt_testing::kWhite);
        Tap(kShiftR);
        ExpectOnMove(qt_testing::kBlack);
        QCOMPARE(Turn(), QString("Move area: Black to move / Left Shift or left mouse button"));
        Tap(kShiftL);
        ExpectOnMove(qt_testing::kWhite);
    }

    // The platform names the key; the scan code, which differs between
    // keyboards, is not looked at.
    void theKeyIsToldByItsKeysymNotItsScanCode() {
        constexpr quint32 kScanCodeOfRightShiftOnAPc = 62;
        Key(QEvent::KeyPress, Qt::Key_Shift, kShiftL, {}, {}, false, kScanCodeOfRightShiftOnAPc);
        Key(QEvent::KeyRelease, Qt::Key_Shift, kShiftL, {}, {}, false, kScanCodeOfRightShiftOnAPc);
        ExpectOnMove(qt_testing::kBlack);
        // A Shift whose side the platform does not tell ends no move.
        Tap(0);
        ExpectOnMove(qt_testing::kBlack);
    }

    void aCapitalLetterTypedIntoALimitBoxHandsNothingOver() {
        auto& limit = *w().Widget<QLineEdit>(c().WLim);
        limit.setFocus();
        limit.selectAll();
        Key(QEvent::KeyPress, Qt::Key_Shift, kShiftL, {});
        Key(QEvent::KeyPress, Qt::Key_A, kKeysymA, Qt::ShiftModifier, "A");
        Key(QEvent::KeyRelease, Qt::Key_A, kKeysymA, Qt::ShiftModifier, "A");
        Key(QEvent::KeyRelease, Qt::Key_Shift, kShiftL, Qt::ShiftModifier);
        QCOMPARE(limit.text(), QString("A"));
        QCOMPARE(c().WLim.Text(), std::string("A"));
        ExpectOnMove(qt_testing::kWhite);
        QCOMPARE(w().Variables().LastMove, 0.0f);
    }

    void aShiftClickIsOneHandOverByTheMouse() {
        Key(QEvent::KeyPress, Qt::Key_Shift, kShiftR, {});
        const QPoint on = OnArea(QPoint(40, 40));
        QTest::mousePress(Window(), Qt::LeftButton, Qt::ShiftModifier, on);
        QTest::mouseRelease(Window(), Qt::LeftButton, Qt::ShiftModifier, on);
        // Counted as a tap, the right Shift would hand the move straight back.
        Key(QEvent::KeyRelease, Qt::Key_Shift, kShiftR, Qt::ShiftModifier);
        ExpectOnMove(qt_testing::kBlack);
    }

    // Both ways a platform repeats a held key: flagged presses alone, or
    // flagged release and press pairs. Either way the hold is one tap.
    void aHeldShiftIsOneTap() {
        std::vector<window::Side> taps;
        tapsHeard_.Hear(c().CTimers, [&](window::Side shift) { taps.push_back(shift); });
        Key(QEvent::KeyPress, Qt::Key_Shift, kShiftL, {});
        for (int i = 0; i < 3; ++i) {
            Key(QEvent::KeyPress, Qt::Key_Shift, kShiftL, Qt::ShiftModifier, {}, true);
        }
        Key(QEvent::KeyRelease, Qt::Key_Shift, kShiftL, Qt::ShiftModifier);
        Key(QEvent::KeyPress, Qt::Key_Shift, kShiftR, {});
        for (int i = 0; i < 3; ++i) {
            Key(QEvent::KeyRelease, Qt::Key_Shift, kShiftR, Qt::ShiftModifier, {}, true);
            Key(QEvent::KeyPress, Qt::Key_Shift, kShiftR, Qt::ShiftModifier, {}, true);
        }
        Key(QEvent::KeyRelease, Qt::Key_Shift, kShiftR, Qt::ShiftModifier);
        QCOMPARE(taps, (std::vector<window::Side>{window::Side::Left, window::Side::Right}));
    }

    void aTapCountsWhereverTheFocusIs() {
        QVERIFY(QTest::qWaitForWindowActive(&w().Top()));
        const toolkit::Control* focus[] = {&c().TnT2(1), &c().BLim, &c().CbAvvia, &c().AreaMossa};
        quint32 key = kShiftL;
        for (const toolkit::Control* control : focus) {
            w().WidgetOf(*control)->setFocus();
            QCOMPARE(c().CTimers.FocusedControl(), control);
            const toolkit::Color before = c().AreaMossa.BackColor();
            Tap(key);
            QVERIFY2(c().AreaMossa.BackColor() != before, control->Name().c_str());
            key = key == kShiftL ? kShiftR : kShiftL;
        }
        // The readout and the limit box took no text from the taps.
        QCOMPARE(c().TnT2(1).Text(), std::string("00"));
        QCOMPARE(c().BLim.Text(), std::string("15"));
    }

    // Qt hands a key that no widget takes on up through the focus widget's
    // parents, and a button that none takes through the pointer widget's:
    // the model hears each press and release once all the same, whatever
    // holds the focus or lies under the pointer.
    void eachKeyIsHeardOnceWhereverTheFocusIs_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<quint32>("keysym");
        for (const Target& target : Targets()) {
            if (!target.takesFocus) {
                continue;
            }
            const int index = static_cast<int>(&target - Targets().data());
            QTest::addRow("%s, left Shift", target.kind) << index << int{Qt::Key_Shift} << kShiftL;
            QTest::addRow("%s, letter A", target.kind) << index << int{Qt::Key_A} << kKeysymA;
        }
    }
    void eachKeyIsHeardOnceWhereverTheFocusIs() {
        QFETCH(int, target);
        QFETCH(int, key);
        QFETCH(quint32, keysym);
        QVERIFY(QTest::qWaitForWindowActive(&w().Top()));
        const toolkit::Control& control = Targets()[static_cast<std::size_t>(target)].control(c());
        w().WidgetOf(control)->setFocus();
        QCOMPARE(c().CTimers.FocusedControl(), &control);
        const InputCount heard = CountInput();
        const auto qtKey = static_cast<Qt::Key>(key);
        const QString text = qtKey == Qt::Key_A ? QStringLiteral("a") : QString();
        Key(QEvent::KeyPress, qtKey, keysym, {}, text);
        Key(QEvent::KeyRelease, qtKey, keysym, {}, text);
        QCOMPARE(Tally(*heard), QString("1 press, 1 release, 0 buttons"));
    }

    void eachMouseButtonIsHeardOnceWhereverItIs_data() {
        QTest::addColumn<int>("target");
        for (const Target& target : Targets()) {
            QTest::newRow(target.kind) << static_cast<int>(&target - Targets().data());
        }
    }
    void eachMouseButtonIsHeardOnceWhereverItIs() {
        QFETCH(int, target);
        const toolkit::Control& control = Targets()[static_cast<std::size_t>(target)].control(c());
        QWidget& widget = *w().WidgetOf(control);
        const QPoint at = widget.mapTo(&w().Top(), QPoint(4, widget.height() / 2));
        const InputCount heard = CountInput();
        QTest::mousePress(Window(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, at);
        QCOMPARE(Tally(*heard), QString("0 press, 0 release, 2 buttons"));
    }

    // Paused, with Start and the limits closed, a tap still hands the move
    // over, as a release does; a disabled move area takes neither.
    void aTapDoesWhatTheButtonDoesInEveryState() {
        QTest::mouseClick(w().WidgetOf(c().CbAvvia), Qt::LeftButton);
        QTest::mouseClick(w().WidgetOf(c().CbSospendi), Qt::LeftButton);
        QCOMPARE(c().CbSospendi.Caption(), std::string("Continue"));
        Tap(kShiftL);
        ExpectOnMove(qt_testing::kBlack);

        c().AreaMossa.SetEnabled(false);
        Tap(kShiftR);
        ExpectOnMove(qt_testing::kBlack);
        QTest::mouseClick(w().WidgetOf(c().AreaMossa), Qt::RightButton, {}, QPoint(40, 40));
        ExpectOnMove(qt_testing::kBlack);
        c().AreaMossa.SetEnabled(true);
        Tap(kShiftR);
        ExpectOnMove(qt_testing::kWhite);
    }

private:
    // A control of each kind the window shows, and whether it is a stop of
    // the tab order.
    struct Target {
        const char* kind;
        std::function<const toolkit::Control&(window::CTimersControls&)> control;
        bool takesFocus;
    };
    static const std::vector<Target>& Targets() {
        using C = window::CTimersControls;
        using toolkit::Control;
        static const std::vector<Target> targets = {
            {"readout box", [](C& c) -> const Control& { return c.TnT1(2); }, true},
            {"limit box", [](C& c) -> const Control& { return c.WLim; }, true},
            {"command button", [](C& c) -> const Control& { return c.CbAvvia; }, true},
            {"check box", [](C& c) -> const Control& { return c.CkSwap; }, true},
            {"move area", [](C& c) -> const Control& { return c.AreaMossa; }, true},
            {"dial", [](C& c) -> const Control& { return c.Oro1; }, true},
            {"readout backing", [](C& c) -> const Control& { return c.Picture1; }, true},
            {"frame", [](C& c) -> const Control& { return c.Frame1; }, false},
            {"label", [](C& c) -> const Control& { return c.Label1; }, false},
        };
        return targets;
    }

    // What the model's window has heard since the count began; its handlers
    // count in place of the clock's own.
    struct Heard {
        int presses = 0;
        int releases = 0;
        int buttons = 0;
    };
    using InputCount = std::shared_ptr<const Heard>;
    static QString Tally(const Heard& heard) {
        return QStringLiteral("%1 press, %2 release, %3 buttons")
            .arg(heard.presses)
            .arg(heard.releases)
            .arg(heard.buttons);
    }
    InputCount CountInput() {
        auto heard = std::make_shared<Heard>();
        toolkit::Window& window = c().CTimers;
        window.OnKeyPress([heard](toolkit::Key, bool) { ++heard->presses; });
        window.OnKeyRelease([heard](toolkit::Key, bool) { ++heard->releases; });
        window.OnMouseButton([heard] { ++heard->buttons; });
        return heard;
    }

    QWindow* Window() { return w().Top().windowHandle(); }
    // A point of the move area in the window's coordinates.
    QPoint OnArea(QPoint at) { return w().WidgetOf(c().AreaMossa)->mapTo(&w().Top(), at); }

    void Key(QEvent::Type type, Qt::Key key, quint32 keysym, Qt::KeyboardModifiers modifiers,
             const QString& text = {}, bool autoRepeat = false, quint32 scanCode = 0) {
        QKeyEvent event(type, key, modifiers, scanCode, keysym, 0, text, autoRepeat);
        QCoreApplication::sendEvent(Window(), &event);
    }
    void Tap(quint32 keysym) {
        Key(QEvent::KeyPress, Qt::Key_Shift, keysym, {});
        Key(QEvent::KeyRelease, Qt::Key_Shift, keysym, Qt::ShiftModifier);
    }

    // Who is on move, in the model and on the screen.
    void ExpectOnMove(QRgb color) {
        qt_testing::Settle();
        QCOMPARE(c().AreaMossa.BackColor() == toolkit::colors::kWhite, color == qt_testing::kWhite);
        QWidget& area = *w().WidgetOf(c().AreaMossa);
        QCOMPARE(qt_testing::OnScreen(w(), area).pixel(40, 40), color);
    }

    // What a screen reader is told of the turn: the move area's name, and
    // from its description the key and the button that end the move.
    QString Turn() {
        QAccessibleInterface* area =
            QAccessible::queryAccessibleInterface(w().WidgetOf(c().AreaMossa));
        const QString description = area->text(QAccessible::Description);
        const QString ending = " ends the move.";
        if (!description.endsWith(ending)) {
            return "no ending in: " + description;
        }
        const QString keys = description.left(description.size() - ending.size());
        return area->text(QAccessible::Name) + " / " + keys.mid(keys.lastIndexOf(". ") + 2);
    }

    // Hears the taps in place of the clock's own rule, for as long as the
    // window under test takes input.
    window::ShiftTap tapsHeard_;
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::MoveInputTest)
#include "move_input_test.moc"
