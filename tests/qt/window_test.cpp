// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's window as the Qt backing shows it: its design state on the
// screen and the player's input reaching the window's handlers.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "shown_window.h"
#include "toolkit/qt/design_palette.h"

namespace tavrolo {
namespace {

using toolkit::Control;

QRgb PixelAt(QWidget& widget, QPoint at) { return widget.grab().toImage().pixel(at); }
QRgb Centre(QWidget& widget) { return PixelAt(widget, widget.rect().center()); }

class WindowTest : public testing::ShownWindowTest {
    Q_OBJECT

private slots:
    void windowHasItsFixedClientSizeAndCaption() {
        QWidget& top = w().Top();
        QCOMPARE(top.size(), QSize(633, 513));
        QCOMPARE(top.minimumSize(), top.maximumSize());
        QVERIFY(top.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(top.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(top.windowTitle().startsWith("Tavrolo - "));
    }

    // A screen reader lists the window among the desktop's frames, by its
    // title, with the controls inside it.
    void windowIsAFrameNamedByItsTitle() {
        QWidget& top = w().Top();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&top);
        QVERIFY(window != nullptr);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), top.windowTitle());
        QVERIFY(window->childCount() > 0);
        QAccessibleInterface* start =
            QAccessible::queryAccessibleInterface(w().WidgetOf(c().CbAvvia));
        QCOMPARE(start->parent(), window);
    }

    void controlsShowTheirDesignState() {
        auto* start = w().Widget<QPushButton>(c().CbAvvia);
        auto* pause = w().Widget<QPushButton>(c().CbSospendi);
        QCOMPARE(start->text(), QString("Start"));
        QVERIFY(start->isEnabled());
        QCOMPARE(pause->text(), QString("Pause"));
        QVERIFY(!pause->isEnabled());
        QVERIFY(w().Widget<QCheckBox>(c().CkLimit)->isChecked());
        QVERIFY(!w().Widget<QCheckBox>(c().CkSwap)->isChecked());
        QCOMPARE(w().Widget<QLineEdit>(c().WLim)->text(), QString("15"));
        QCOMPARE(w().Widget<QLineEdit>(c().BLim)->text(), QString("15"));
        for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
            QCOMPARE(w().Widget<QLineEdit>(c().TnT1(i))->text(), QString("00"));
            QCOMPARE(w().Widget<QLineEdit>(c().TnT2(i))->text(), QString("00"));
        }
    }

    void controlsShowTheirDesignColors() {
        const QRgb base = toolkit::qt::DesignPalette().color(QPalette::Base).rgb();
        const QRgb white = qRgb(255, 255, 255);
        const QRgb black = qRgb(0, 0, 0);
        const QRgb lightGrey = qRgb(0xC0, 0xC0, 0xC0);
        struct Case {
            const Control* control;
            QPoint at;  // clear of text and borders
            QRgb color;
        };
        const std::vector<Case> cases = {
            {&c().TnT1(0), {3, 3}, base},       {&c().TnT1(2), {3, 3}, base},
            {&c().TnT2(0), {3, 3}, black},      {&c().TnT2(2), {3, 3}, black},
            {&c().Picture1, {4, 4}, white},     {&c().Picture2, {4, 4}, black},
            {&c().AreaMossa, {20, 20}, white},  {&c().Oro1, {5, 5}, lightGrey},
            {&c().Oro2, {300, 300}, lightGrey},
        };
        // Read off the whole window, so that what lies in front shows.
        const QImage window = w().Top().grab().toImage();
        for (const Case& k : cases) {
            QWidget* widget = w().WidgetOf(*k.control);
            QVERIFY2(widget != nullptr, k.control->Name().c_str());
            QCOMPARE(window.pixel(widget->mapTo(&w().Top(), k.at)), k.color);
        }
    }

    // A control at the front of its container shows whole on the window:
    // the seconds boxes in front of their neighbours and backing box, the
    // move area in front of the label it overlaps.
    void frontControlsShowWhole() {
        QWidget& top = w().Top();
        const QImage window = top.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const Control* control :
             {static_cast<const Control*>(&c().TnT1(2)), static_cast<const Control*>(&c().TnT2(2)),
              static_cast<const Control*>(&c().AreaMossa)}) {
            QWidget& widget = *w().WidgetOf(*control);
            const QRect onWindow(widget.mapTo(&top, QPoint(0, 0)), widget.size());
            QVERIFY2(window.copy(onWindow) ==
                         widget.grab().toImage().convertToFormat(QImage::Format_RGB32),
                     control->Name().c_str());
        }
    }

    void focusOpensInWhitesHoursAndFollowsTheTabOrder() {
        QVERIFY(QTest::qWaitForWindowActive(&w().Top()));
        QCOMPARE(QApplication::focusWidget(), w().WidgetOf(c().TnT1(0)));
        QCOMPARE(c().CTimers.FocusedControl(), &c().TnT1(0));

        // The disabled pause button, the frames and the labels are passed over.
        const std::vector<const Control*> expected = {
            &c().TnT2(0), &c().TnT2(1), &c().TnT2(2), &c().AreaMossa, &c().CbAvvia,  &c().CkSwap,
            &c().TnT1(1), &c().CkLimit, &c().WLim,    &c().BLim,      &c().Picture1, &c().Picture2,
            &c().Oro1,    &c().Oro2,    &c().TnT1(2), &c().TnT1(0)};
        for (const Control* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(c().CTimers.FocusedControl()->Name(), next->Name());
            QCOMPARE(c().CTimers.FocusedControl(), next);
        }
    }

    // Every control that shows on the window carries its name, as assistive
    // tools and tests look it up, and no two widgets share one.
    void everyWidgetIsNamedAfterItsControl() {
        const QStringList expected = {"AreaMossa", "BLim",    "CbAvvia",  "CbSospendi", "CkLimit",
                                      "CkSwap",    "Frame1",  "Label1",   "Label2",     "Label3",
                                      "Oro1",      "Oro2",    "Picture1", "Picture2",   "Tempi(0)",
                                      "Tempi(1)",  "TnT1(0)", "TnT1(1)",  "TnT1(2)",    "TnT2(0)",
                                      "TnT2(1)",   "TnT2(2)", "WLim"};
        QStringList named;
        for (const QWidget* widget : w().Top().findChildren<QWidget*>()) {
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
                named << widget->objectName();
            }
        }
        named.sort();
        QCOMPARE(named, expected);
        QCOMPARE(w().Top().objectName(), QString("CTimers"));
        QVERIFY(w().Widget<QLineEdit>(c().TnT1(0)) != nullptr);
        QVERIFY(w().Widget<QPushButton>(c().CbAvvia) != nullptr);
    }

    // Start, Pause and Continue take effect at a tick, so the tick's period
    // decides what a player is charged: the design's 100 ms, in the model
    // and on the Qt timer that the shown window arms for CTime.
    void theTickIsArmedEvery100Milliseconds() {
        // The clock as the program shows it, its timers left running.
        testing::BackedWindow<testing::ClockOnFakeTime> shown;
        QCOMPARE(shown.model().form.Controls().CTime.Interval(), 100);
        const QList<QTimer*> timers = shown.Top().findChildren<QTimer*>("CTime");
        QCOMPARE(timers.size(), qsizetype{1});
        QVERIFY(timers[0]->isActive());
        QCOMPARE(timers[0]->interval(), 100);
    }

    void moveAreaShowsItsTooltip() {
        QCOMPARE(w().WidgetOf(c().AreaMossa)->toolTip(),
                 QString("Use left and right mouse buttons to change the players' turn"));
    }

    void startButtonReachesItsHandler() {
        QTest::mouseClick(w().WidgetOf(c().CbAvvia), Qt::LeftButton);
        QCOMPARE(c().CbAvvia.Caption(), std::string("End"));
        QCOMPARE(w().Widget<QPushButton>(c().CbAvvia)->text(), QString("End"));
        QVERIFY(w().WidgetOf(c().CbSospendi)->isEnabled());
        QVERIFY(!w().WidgetOf(c().WLim)->isEnabled());
    }

    void typingIntoAReadoutRaisesItsChangeWithItsIndex() {
        struct Case {
            toolkit::TextBox* box;
            std::int16_t index;
        };
        for (const Case& k :
             {Case{&c().TnT1(0), 0}, Case{&c().TnT1(2), 2}, Case{&c().TnT2(1), 1}}) {
            std::vector<std::int16_t> seen;
            k.box->OnChange([&](std::int16_t index) { seen.push_back(index); });
            QTest::keyClicks(w().WidgetOf(*k.box), "7");
            QCOMPARE(seen, std::vector<std::int16_t>{k.index});
            QCOMPARE(k.box->Text(), std::string("007"));
        }
    }

    void moveAreaButtonsHandTheMoveOver() {
        QWidget& area = *w().WidgetOf(c().AreaMossa);
        // With White on move the right button does nothing.
        QTest::mouseClick(&area, Qt::RightButton, {}, QPoint(40, 40));
        QCOMPARE(c().AreaMossa.BackColor(), toolkit::colors::kWhite);
        QTest::mouseClick(&area, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(c().AreaMossa.BackColor(), toolkit::colors::kBlack);
        QCOMPARE(Centre(area), qRgb(0, 0, 0));
        QTest::mouseClick(&area, Qt::RightButton, {}, QPoint(40, 40));
        QCOMPARE(c().AreaMossa.BackColor(), toolkit::colors::kWhite);
        QCOMPARE(Centre(area), qRgb(255, 255, 255));
    }
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::WindowTest)
#include "window_test.moc"
