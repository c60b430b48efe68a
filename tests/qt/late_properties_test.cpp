// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A property written after the window is shown reaches the screen: each
// kind of property once, on the clock's own window.
#include <QAccessible>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>

#include "read_back.h"
#include "shown_window.h"

namespace tavrolo {
namespace {

using qt_testing::OnScreen;
using qt_testing::Settle;
using testing::ShownWindow;
using toolkit::Alignment;
using toolkit::BorderStyle;
using window::CTimersControls;

// What a screen reader is told a widget is called.
QString SpokenName(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

struct Case {
    const char* property;
    // The control whose widget shows the property.
    std::function<toolkit::Control&(CTimersControls&)> control;
    std::function<void(CTimersControls&)> change;
    // What the widget shows of the property; without it, its pixels as last
    // painted on the screen.
    std::function<QVariant(QWidget&)> shown;
    // What it must show after the change; without it, what the widget paints
    // afresh, so that a change the widget was not told of, or told but not
    // repainted, shows as stale pixels.
    QVariant wanted;
    // Puts the window where the change can show (a hidden shape made visible).
    std::function<void(CTimersControls&)> prepare = {};
};

QVariant Shown(const Case& row, ShownWindow& w, QWidget& widget) {
    if (row.shown) {
        return row.shown(widget);
    }
    return OnScreen(w, widget);
}

QVariant Wanted(const Case& row, QWidget& widget) {
    if (row.wanted.isValid()) {
        return row.wanted;
    }
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class LatePropertiesTest : public QObject {
    Q_OBJECT

private slots:
    void everyKindOfPropertyChangedAfterStartUpShows() {
        const Case cases[] = {
            // 27 points at 96 dots per inch.
            {"font", [](CTimersControls& c) -> toolkit::Control& { return c.WLim; },
             [](CTimersControls& c) {
                 c.WLim.SetFont({"Courier New", 27, false});
             },
             [](QWidget& widget) { return QVariant(widget.font().pixelSize()); }, 36},
            // Without a font of its own, a button shows its window's.
            {"font, cleared", [](CTimersControls& c) -> toolkit::Control& { return c.CbAvvia; },
             [](CTimersControls& c) { c.CbAvvia.SetFont({}); },
             [](QWidget& widget) { return QVariant(widget.font() == widget.window()->font()); },
             true},
            {"tooltip", [](CTimersControls& c) -> toolkit::Control& { return c.CbAvvia; },
             [](CTimersControls& c) { c.CbAvvia.SetToolTipText("Starts the game"); },
             [](QWidget& widget) { return QVariant(widget.toolTip()); },
             QString("Starts the game")},
            {"accessible name", [](CTimersControls& c) -> toolkit::Control& { return c.CbAvvia; },
             [](CTimersControls& c) { c.CbAvvia.SetAccessibleName("Begin"); },
             [](QWidget& widget) { return QVariant(SpokenName(widget)); }, QString("Begin")},
            {"window's tooltip", [](CTimersControls& c) -> toolkit::Control& { return c.CTimers; },
             [](CTimersControls& c) { c.CTimers.SetToolTipText("A chess clock"); },
             [](QWidget& widget) { return QVariant(widget.toolTip()); }, QString("A chess clock")},
            // A check box without a name of its own is named by its caption,
            // not by the lines it is wrapped into.
            {"check box's accessible name, cleared",
             [](CTimersControls& c) -> toolkit::Control& { return c.CkLimit; },
             [](CTimersControls& c) { c.CkLimit.SetAccessibleName(""); },
             [](QWidget& widget) { return QVariant(SpokenName(widget)); },
             QString("Activate Countdown"),
             [](CTimersControls& c) { c.CkLimit.SetAccessibleName("Limits"); }},
            {"text box's alignment", [](CTimersControls& c) -> toolkit::Control& { return c.WLim; },
             [](CTimersControls& c) { c.WLim.SetTextAlignment(Alignment::Left); },
             [](QWidget& widget) {
                 return QVariant(static_cast<int>(qobject_cast<QLineEdit*>(&widget)->alignment() &
                                                  Qt::AlignHorizontal_Mask));
             },
             static_cast<int>(Qt::AlignLeft)},
            {"text box's border", [](CTimersControls& c) -> toolkit::Control& { return c.WLim; },
             [](CTimersControls& c) { c.WLim.SetBorder(BorderStyle::None); },
             [](QWidget& widget) {
                 return QVariant(qobject_cast<QLineEdit*>(&widget)->hasFrame());
             },
             false},
            // A label that sizes itself keeps its left edge once it is
            // aligned to the left: the design's left, 300 twips in its frame.
            {"label's alignment", [](CTimersControls& c) -> toolkit::Control& { return c.Label2; },
             [](CTimersControls& c) { c.Label2.SetTextAlignment(Alignment::Left); },
             [](QWidget& widget) {
                 const auto* label = qobject_cast<QLabel*>(&widget);
                 return QVariant(QVariantList{
                     static_cast<int>(label->alignment() & Qt::AlignHorizontal_Mask), label->x()});
             },
             QVariant(QVariantList{static_cast<int>(Qt::AlignLeft), 20})},
            // Without sizing itself, the label has its design size, 615 by
            // 240 twips.
            {"label's auto size", [](CTimersControls& c) -> toolkit::Control& { return c.Label2; },
             [](CTimersControls& c) { c.Label2.SetAutoSize(false); },
             [](QWidget& widget) { return QVariant(widget.size()); }, QSize(41, 16)},
            {"picture box's border",
             [](CTimersControls& c) -> toolkit::Control& { return c.AreaMossa; },
             [](CTimersControls& c) { c.AreaMossa.SetBorder(BorderStyle::FixedSingle); },
             {},
             {}},
            {"shape's kind",
             [](CTimersControls& c) -> toolkit::Control& { return c.Oro2; },
             [](CTimersControls& c) { c.CorBB.SetShapeKind(toolkit::ShapeKind::Circle); },
             {},
             {},
             [](CTimersControls& c) { c.CorBB.SetVisible(true); }},
            {"shape's fill",
             [](CTimersControls& c) -> toolkit::Control& { return c.Oro1; },
             [](CTimersControls& c) { c.CorW.SetFillSolid(false); },
             {},
             {}},
        };
        for (const Case& row : cases) {
            ShownWindow w;
            QVERIFY(w.Exposed());
            if (row.prepare) {
                row.prepare(w.c());
            }
            Settle();
            QWidget* widget = w.WidgetOf(row.control(w.c()));
            QVERIFY2(widget != nullptr, row.property);
            const QVariant before = Shown(row, w, *widget);
            row.change(w.c());
            Settle();
            const QVariant after = Shown(row, w, *widget);
            QVERIFY2(after != before, row.property);
            QVERIFY2(after == Wanted(row, *widget), row.property);
        }
    }

    // A running timer takes its new period at once, as a desktop program
    // expects; a stopped one takes it when it starts.
    void aTimersNewIntervalRearmsIt() {
        ShownWindow w;
        auto* timer = w.Top().findChild<QTimer*>("CTime");
        QVERIFY(timer != nullptr);
        QVERIFY(!timer->isActive());  // the window under test fires the tick by hand
        w.c().CTime.SetInterval(250);
        QCOMPARE(timer->interval(), 250);
        QVERIFY(timer->isActive());
        w.c().CTime.SetEnabled(false);
        w.c().CTime.SetInterval(400);
        QVERIFY(!timer->isActive());
        w.c().CTime.SetEnabled(true);
        QCOMPARE(timer->interval(), 400);
        QVERIFY(timer->isActive());
        timer->stop();
    }
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::LatePropertiesTest)
#include "late_properties_test.moc"
