// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's window as a screen reader finds it: every control's name and
// role, the readouts' digits, and who is on move.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "shown_window.h"
#include "toolkit/qt/accessible.h"

namespace tavrolo {
namespace {

using toolkit::Control;

class AccessibilityTest : public testing::ShownWindowTest {
    Q_OBJECT

private slots:
    void everyControlHasItsNameAndRole() {
        struct Case {
            const Control* control;
            QAccessible::Role role;
            const char* name;
        };
        const std::vector<Case> cases = {
            // A readout box is named by its player's time.
            {&c().TnT1(0), QAccessible::EditableText, "White: 0 seconds used"},
            {&c().TnT1(1), QAccessible::EditableText, "White: 0 seconds used"},
            {&c().TnT1(2), QAccessible::EditableText, "White: 0 seconds used"},
            {&c().TnT2(0), QAccessible::EditableText, "Black: 0 seconds used"},
            {&c().TnT2(1), QAccessible::EditableText, "Black: 0 seconds used"},
            {&c().TnT2(2), QAccessible::EditableText, "Black: 0 seconds used"},
            {&c().WLim, QAccessible::EditableText, "White limit in minutes"},
            {&c().BLim, QAccessible::EditableText, "Black limit in minutes"},
            {&c().AreaMossa, QAccessible::Graphic, "Move area: White to move"},
            {&c().Oro1, QAccessible::Graphic, "White dial"},
            {&c().Oro2, QAccessible::Graphic, "Black dial"},
            {&c().Picture1, QAccessible::Graphic, "White: 0 seconds used"},
            {&c().Picture2, QAccessible::Graphic, "Black: 0 seconds used"},
            {&c().CbAvvia, QAccessible::Button, "Start"},
            {&c().CbSospendi, QAccessible::Button, "Pause"},
            // Read whole, though the box shows it on two lines.
            {&c().CkLimit, QAccessible::CheckBox, "Activate Countdown"},
            {&c().CkSwap, QAccessible::CheckBox, "Swap Positions"},
            {&c().Tempi(0), QAccessible::Grouping, "White"},
            {&c().Tempi(1), QAccessible::Grouping, "Black"},
            {&c().Frame1, QAccessible::Grouping, "Time Limit (Minutes)"},
            {&c().Label1, QAccessible::StaticText, "Move Area"},
            {&c().Label2, QAccessible::StaticText, "White"},
            {&c().Label3, QAccessible::StaticText, "Black"},
        };
        for (const Case& k : cases) {
            QAccessibleInterface* a = Accessible(*k.control);
            QVERIFY2(a != nullptr, k.control->Name().c_str());
            QCOMPARE(a->role(), k.role);
            QCOMPARE(a->text(QAccessible::Name), QString(k.name));
        }
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w().Top());
        QVERIFY(window->text(QAccessible::Name).startsWith("Tavrolo - "));
    }

    // A readout box says its player's time in words and which box it is,
    // and keeps its digits, caret and editing as a text box has them.
    void readoutsSayTheirTimeAndKeepTheirText() {
        QTest::mouseClick(w().WidgetOf(c().CbAvvia), Qt::LeftButton);
        w().Tick();
        w().Tick(8);
        QAccessibleInterface* seconds = Accessible(c().TnT1(2));
        QCOMPARE(seconds->text(QAccessible::Name), QString("White: 14 minutes 52 seconds left"));
        QCOMPARE(seconds->text(QAccessible::Value), QString("14 minutes 52 seconds left"));
        QCOMPARE(seconds->text(QAccessible::Description), QString("White seconds"));
        QCOMPARE(Accessible(c().TnT2(1))->text(QAccessible::Description), QString("Black minutes"));
        QAccessibleTextInterface* text = seconds->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(0, text->characterCount()), QString("52"));
        QVERIFY(seconds->state().editable);

        // Edited through the screen reader as by typing: the model hears it.
        QAccessibleEditableTextInterface* editable = seconds->editableTextInterface();
        QVERIFY(editable != nullptr);
        editable->replaceText(0, 2, "07");
        QCOMPARE(c().TnT1(2).Text(), std::string("07"));
        QCOMPARE(seconds->text(QAccessible::Name), QString("White: 14 minutes 7 seconds left"));

        // The characters lie inside the box, the second right of the first.
        QWidget* box = w().WidgetOf(c().TnT1(2));
        const QRect inside(box->mapToGlobal(QPoint(0, 0)), box->size());
        const QRect first = text->characterRect(0);
        const QRect second = text->characterRect(1);
        QVERIFY(inside.contains(first) && inside.contains(second));
        QVERIFY(second.left() >= first.right());
        QCOMPARE(text->offsetAtPoint(second.center()), 1);
    }

    // Once a player's time is up, his readout and the move area say so, as
    // his readout's red says it.
    void aFallenFlagIsToldAsTimeOver() {
        c().WLim.UserType("0.1");
        QTest::mouseClick(w().WidgetOf(c().CbAvvia), Qt::LeftButton);
        w().Tick();
        w().Tick(10);
        QCOMPARE(Accessible(c().TnT1(0))->text(QAccessible::Name),
                 QString("White: 5 seconds over time"));
        QVERIFY(Accessible(c().AreaMossa)
                    ->text(QAccessible::Description)
                    .startsWith("White: 5 seconds over time. Black: 15 minutes left."));
    }

    // Captions are game state: the name follows them.
    void commandNamesFollowTheirCaptions() {
        QTest::mouseClick(w().WidgetOf(c().CbAvvia), Qt::LeftButton);
        QCOMPARE(Accessible(c().CbAvvia)->text(QAccessible::Name), QString("End"));
        QTest::mouseClick(w().WidgetOf(c().CbSospendi), Qt::LeftButton);
        QCOMPARE(Accessible(c().CbSospendi)->text(QAccessible::Name), QString("Continue"));
    }

    void moveAreaTellsWhoIsOnMoveAndBothTimes() {
        QWidget* area = w().WidgetOf(c().AreaMossa);
        QAccessibleInterface* a = Accessible(c().AreaMossa);
        QCOMPARE(a->text(QAccessible::Description),
                 QString("White: 0 seconds used. Black: 0 seconds used. "
                         "Left Shift or left mouse button ends the move."));
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(a->text(QAccessible::Name), QString("Move area: Black to move"));
        QTest::mouseClick(w().WidgetOf(c().CkSwap), Qt::LeftButton);
        QVERIFY(a->text(QAccessible::Description)
                    .endsWith("Left Shift or left mouse button ends the move."));
    }

    // What happens is announced by a notification of the window, which
    // shows with the news (the end-to-end tests hear it show), wherever the
    // focus is that wants to hear it.
    void announcementsAreTheWindowsNotification() {
        w().Top().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w().Top()));
        auto* announcer = w().Top().findChild<toolkit::qt::Announcer*>();
        QVERIFY(announcer != nullptr);
        QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(notification->role(), QAccessible::Notification);
        // A child the window counts, at the index it gives.
        QAccessibleInterface* window = notification->parent();
        QCOMPARE(window->object(), &w().Top());
        const int index = window->indexOfChild(notification);
        QVERIFY(index >= 0 && index < window->childCount());
        QCOMPARE(window->child(index), notification);

        const struct {
            QWidget* focus;
            QWidget* clicked;
            const char* heard;
        } steps[] = {
            {w().WidgetOf(c().AreaMossa), w().WidgetOf(c().AreaMossa), "Black to move"},
            // A button takes the focus as it is clicked.
            {w().WidgetOf(c().CkSwap), w().WidgetOf(c().CbAvvia), "End"},
            {w().WidgetOf(c().TnT1(0)), w().WidgetOf(c().CbSospendi), "Continue"},
            // Nothing new to hear: the left button ends White's move only.
            {w().WidgetOf(c().AreaMossa), w().WidgetOf(c().AreaMossa), "Continue"},
        };
        for (const auto& step : steps) {
            step.focus->setFocus(Qt::TabFocusReason);
            QTest::mouseClick(step.clicked, Qt::LeftButton, {}, QPoint(20, 20));
            QCOMPARE(notification->text(QAccessible::Name), QString(step.heard));
        }
    }

    // A limit box is read as the text it holds: one line, "15", whose
    // characters lie where the box shows them.
    void limitBoxesAreReadAsTheirText() {
        for (const toolkit::TextBox* box : {&c().WLim, &c().BLim}) {
            QAccessibleTextInterface* text = Accessible(*box)->textInterface();
            QVERIFY(text != nullptr);
            int start = -1;
            int end = -1;
            QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QString("15"));
            QCOMPARE(start, 0);
            QCOMPARE(end, 2);
            const QRect first = text->characterRect(0);
            const QRect second = text->characterRect(1);
            QVERIFY(!first.isEmpty());
            QCOMPARE(second.top(), first.top());
            QVERIFY(second.left() >= first.right());
        }
    }

    // F5 has both times said, the player on move first, from every control
    // that can hold the focus, once a press. The key goes to the window, as
    // the window system delivers it, and Qt hands it on to the focused
    // widget.
    void theTimesKeyIsAnsweredOnceFromEveryStop() {
        w().Top().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w().Top()));
        QTest::mouseClick(w().WidgetOf(c().AreaMossa), Qt::LeftButton, {}, QPoint(20, 20));
        std::vector<std::string> heard;
        c().CTimers.OnAnnouncement([&heard](const std::string& text) { heard.push_back(text); });
        int stops = 0;
        QWidget* first = QApplication::focusWidget();
        do {
            heard.clear();
            QTest::keyClick(w().Top().windowHandle(), Qt::Key_F5);
            QCOMPARE(heard,
                     std::vector<std::string>{"Black: 0 seconds used. White: 0 seconds used."});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } while (++stops < 30 && QApplication::focusWidget() != first);
        QCOMPARE(stops, 16);
    }

private:
    QAccessibleInterface* Accessible(const Control& control) {
        return QAccessible::queryAccessibleInterface(w().WidgetOf(control));
    }
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::AccessibilityTest)
#include "accessibility_test.moc"
