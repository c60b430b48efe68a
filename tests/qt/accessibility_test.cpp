// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's window as a screen reader finds it: every control's name and
// role, the readouts' digits, and who is on move.
#include <QAccessible>
#include <QTest>
#include <memory>
#include <vector>

#include "shown_window.h"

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
            {&c().TnT1(0), QAccessible::EditableText, "White hours"},
            {&c().TnT1(1), QAccessible::EditableText, "White minutes"},
            {&c().TnT1(2), QAccessible::EditableText, "White seconds"},
            {&c().TnT2(0), QAccessible::EditableText, "Black hours"},
            {&c().TnT2(1), QAccessible::EditableText, "Black minutes"},
            {&c().TnT2(2), QAccessible::EditableText, "Black seconds"},
            {&c().WLim, QAccessible::EditableText, "White limit in minutes"},
            {&c().BLim, QAccessible::EditableText, "Black limit in minutes"},
            {&c().AreaMossa, QAccessible::Graphic, "Move area"},
            {&c().Oro1, QAccessible::Graphic, "White dial"},
            {&c().Oro2, QAccessible::Graphic, "Black dial"},
            {&c().Picture1, QAccessible::Graphic, "White readout"},
            {&c().Picture2, QAccessible::Graphic, "Black readout"},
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

    void readoutsExposeTheirDigits() {
        c().TnT1(1).SetText("07");
        QAccessibleTextInterface* text = Accessible(c().TnT1(1))->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(0, text->characterCount()), QString("07"));
        QCOMPARE(Accessible(c().TnT2(2))->text(QAccessible::Value), QString("00"));
    }

    // Captions are game state: the name follows them.
    void commandNamesFollowTheirCaptions() {
        QTest::mouseClick(w().WidgetOf(c().CbAvvia), Qt::LeftButton);
        QCOMPARE(Accessible(c().CbAvvia)->text(QAccessible::Name), QString("End"));
        QTest::mouseClick(w().WidgetOf(c().CbSospendi), Qt::LeftButton);
        QCOMPARE(Accessible(c().CbSospendi)->text(QAccessible::Name), QString("Continue"));
    }

    void moveAreaTellsWhoIsOnMoveAndHowTheMoveEnds() {
        QWidget* area = w().WidgetOf(c().AreaMossa);
        QAccessibleInterface* a = Accessible(c().AreaMossa);
        QCOMPARE(a->text(QAccessible::Description),
                 QString("White to move: left Shift or left mouse button"));
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(a->text(QAccessible::Description),
                 QString("Black to move: right Shift or right mouse button"));
        QTest::mouseClick(w().WidgetOf(c().CkSwap), Qt::LeftButton);
        QCOMPARE(a->text(QAccessible::Description),
                 QString("Black to move: left Shift or left mouse button"));
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(a->text(QAccessible::Description),
                 QString("White to move: right Shift or right mouse button"));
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
