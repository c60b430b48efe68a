// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ring that shows the keyboard focus, on every stop of the tab order,
// read off the screen as last painted, so that a repaint missed on focus in
// or out shows as well. A focus indicator is seen when each of its pixels
// changes by at least 3:1 (the WCAG contrast ratio of relative luminances)
// from the control as designed, over a perimeter at least 2 pixels thick.
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "read_back.h"

namespace tavrolo {
namespace {

using toolkit::Control;

// The least contrast a focus indicator's pixels must change by.
constexpr double kSeen = 3.0;
// How thick the ring of seen pixels must be.
constexpr int kPerimeter = 2;
// How far inside the control's edge the ring may begin: past a border of
// its own, which is no thicker than this.
constexpr int kDeepestBorder = 3;
// More presses than the tab order has stops.
constexpr int kMaxPresses = 30;

double Luminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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

// The pixels of the window `top` where two images of it differ outside
// `control`.
QRegion ChangedOutside(const QImage& before, const QImage& after, const QWidget& control,
                       const QWidget& top) {
    return Changed(before, after) - QRect(control.mapTo(&top, QPoint(0, 0)), control.size());
}

// The `kPerimeter` outermost pixels all round `area`.
QRegion Band(const QRect& area) {
    return QRegion(area) - QRegion(area.adjusted(kPerimeter, kPerimeter, -kPerimeter, -kPerimeter));
}

// The least contrast by which a pixel of `region` changed.
double LeastChange(const QImage& before, const QImage& after, const QRegion& region) {
    double least = 21;
    for (const QRect& r : region) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                least = std::min(least, Contrast(before.pixel(x, y), after.pixel(x, y)));
            }
        }
    }
    return least;
}

int CountSeen(const QImage& before, const QImage& after) {
    int seen = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            seen += Contrast(before.pixel(x, y), after.pixel(x, y)) >= kSeen ? 1 : 0;
        }
    }
    return seen;
}

// The ring of seen pixels inside the edge of a control's visible part (the
// readout boxes overlap their neighbours by a pixel): the depth of the first
// complete 2-pixel band, counted from the edge, and its least change.
struct Ring {
    int depth;
    double least;
};
std::optional<Ring> FindRing(const QWidget& control, const QImage& before, const QImage& after) {
    const QRect visible = control.visibleRegion().boundingRect();
    for (int depth = 0; depth <= kDeepestBorder; ++depth) {
        const QRect area = visible.adjusted(depth, depth, -depth, -depth);
        const double least = LeastChange(before, after, Band(area));
        if (least >= kSeen) {
            return Ring{depth, least};
        }
    }
    return std::nullopt;
}

// The colour every pixel of `region` shows, if they all show one.
std::optional<QRgb> OneColour(const QImage& image, const QRegion& region) {
    std::optional<QRgb> colour;
    for (const QRect& r : region) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb pixel = image.pixel(x, y) | 0xff000000u;
                if (colour && *colour != pixel) {
                    return std::nullopt;
                }
                colour = pixel;
            }
        }
    }
    return colour;
}

// The ring found at `ring`'s depth is a band of black or white, and just
// inside it runs a line of the other one, all round, which keeps the band
// clear of the control's digits, caption or hands. Says what is wrong.
QString BandAndLineFault(const QWidget& control, const QImage& focused, const Ring& ring) {
    const QRect visible = control.visibleRegion().boundingRect();
    const QRect band = visible.adjusted(ring.depth, ring.depth, -ring.depth, -ring.depth);
    const QRect within = band.adjusted(kPerimeter, kPerimeter, -kPerimeter, -kPerimeter);
    const std::optional<QRgb> outer = OneColour(focused, Band(band));
    const std::optional<QRgb> inner =
        OneColour(focused, QRegion(within) - QRegion(within.adjusted(1, 1, -1, -1)));
    const QRgb black = QColor(Qt::black).rgb();
    const QRgb white = QColor(Qt::white).rgb();
    if (!outer || (*outer != black && *outer != white)) {
        return "the band is not all black or all white";
    }
    if (!inner || *inner != (*outer == black ? white : black)) {
        return "no line of the other colour runs all round inside the band";
    }
    return {};
}

class FocusRingTest : public testing::ShownWindowTest {
    Q_OBJECT

private slots:
    // A blinking cursor in a readout box would change pixels between two
    // reads; a steady one changes only with the focus.
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    void everyTabStopShowsARingInsideItselfWhileItHasTheFocus_data() {
        QTest::addColumn<int>("stop");
        for (std::size_t i = 0; i < Stops().size(); ++i) {
            QTest::newRow(Stops()[i].name) << static_cast<int>(i);
        }
    }
    void everyTabStopShowsARingInsideItselfWhileItHasTheFocus() {
        QFETCH(int, stop);
        const Stop& s = Stops()[static_cast<std::size_t>(stop)];
        s.prepare(*this);
        qt_testing::Settle();
        QWidget& widget = *w().WidgetOf(s.control(c()));
        QVERIFY(widget.isEnabled());
        if (QWidget* focus = QApplication::focusWidget()) {
            focus->clearFocus();
        }
        qt_testing::Settle();
        const QImage windowDesigned = qt_testing::OnScreen(w(), w().Top());
        const QImage designed = qt_testing::OnScreen(w(), widget);

        widget.setFocus(Qt::TabFocusReason);
        qt_testing::Settle();
        QVERIFY(c().CTimers.FocusedControl() == &s.control(c()));
        const QImage focused = qt_testing::OnScreen(w(), widget);
        const std::optional<Ring> ring = FindRing(widget, designed, focused);
        QVERIFY2(ring, "no 2-pixel ring of pixels changed by 3:1 or more inside the control");
        const QString fault = BandAndLineFault(widget, focused, *ring);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        qInfo(
            "%s: ring %d px in, its pixels changed by %.2f:1 at least; %d pixels changed "
            "by 3:1 or more",
            s.name, ring->depth, ring->least, CountSeen(designed, focused));

        // What the focus repainted is what a whole paint, as an expose
        // brings, paints.
        widget.repaint();
        QCOMPARE(qt_testing::OnScreen(w(), widget), focused);

        // No pixel of the window outside the control moved.
        const QRegion outside =
            ChangedOutside(windowDesigned, qt_testing::OnScreen(w(), w().Top()), widget, w().Top());
        QVERIFY2(outside.isEmpty(), qPrintable("a change outside the control at " +
                                               Describe(outside.boundingRect().topLeft())));

        // Without the focus the window looks exactly as designed again.
        widget.clearFocus();
        qt_testing::Settle();
        QCOMPARE(qt_testing::OnScreen(w(), w().Top()), windowDesigned);
    }

    // The window opens with the focus in White's hours box, and the ring
    // shows there from the first frame; the rest of the first frame is the
    // window as designed.
    void theFirstFrameShowsTheRingOnWhitesHoursAlone() {
        qt_testing::Settle();
        QWidget& hours = *w().WidgetOf(c().TnT1(0));
        QCOMPARE(QApplication::focusWidget(), &hours);
        const QImage first = qt_testing::OnScreen(w(), w().Top());
        const QImage hoursFirst = qt_testing::OnScreen(w(), hours);
        hours.clearFocus();
        qt_testing::Settle();
        const QImage designed = qt_testing::OnScreen(w(), w().Top());
        const QRegion outside = ChangedOutside(first, designed, hours, w().Top());
        QVERIFY2(outside.isEmpty(),
                 qPrintable("changed at " + Describe(outside.boundingRect().topLeft())));
        QVERIFY(FindRing(hours, qt_testing::OnScreen(w(), hours), hoursFirst));
    }

    // The tick rewrites the running player's readout ten times a second and
    // recolours it; the ring stays whole on each new frame, in a colour that
    // stands out from the box's present background.
    void theRingStaysWhileTheTickRewritesTheFocusedBox() {
        c().CbAvvia.UserClick();
        QWidget& seconds = *w().WidgetOf(c().TnT1(2));
        seconds.setFocus(Qt::MouseFocusReason);
        for (int tick = 0; tick < 25; ++tick) {
            w().Tick();
            const QImage shown = qt_testing::OnScreen(w(), seconds);
            const QRgb background = seconds.palette().color(QPalette::Base).rgb();
            QImage plain(shown.size(), shown.format());
            plain.fill(background);
            const double least = LeastChange(plain, shown, Band(seconds.rect()));
            QVERIFY2(least >= kSeen, qPrintable(QString("tick %1 (\"%2\"): ring at %3:1")
                                                    .arg(tick)
                                                    .arg(QString::fromStdString(c().TnT1(2).Text()))
                                                    .arg(least)));
        }
        QCOMPARE(c().TnT1(2).Text(), std::string("57"));
    }

    // The tick boxes lie at the check boxes' left edges, as designed, and the
    // ring passes over their outer pixels while the box holds the focus: a
    // focused box still shows whether it is ticked, and a click on its tick
    // box still ticks it.
    void aFocusedCheckBoxStillShowsItsTick() {
        for (toolkit::CheckBox* box : {&c().CkSwap, &c().CkLimit}) {
            auto& check = *w().Widget<QCheckBox>(*box);
            check.setFocus(Qt::TabFocusReason);
            qt_testing::Settle();
            QStyleOptionButton option;
            option.initFrom(&check);
            const QRect tick =
                check.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &check);
            const QImage before = qt_testing::OnScreen(w(), check).copy(tick);
            const int value = box->Value();
            QTest::mouseClick(&check, Qt::LeftButton, {}, tick.center());
            qt_testing::Settle();
            QCOMPARE(box->Value(), 1 - value);
            QVERIFY(check.hasFocus());
            const QImage after = qt_testing::OnScreen(w(), check).copy(tick);
            const QRect inner =
                QRect(QPoint(0, 0), tick.size())
                    .adjusted(kPerimeter + 1, kPerimeter + 1, -kPerimeter - 1, -kPerimeter - 1);
            QVERIFY2(after.copy(inner) != before.copy(inner),
                     qPrintable(QString::fromStdString(box->Name()) +
                                ": the tick does not show inside the ring"));
            QTest::mouseClick(&check, Qt::LeftButton, {}, tick.center());
            QCOMPARE(box->Value(), value);
        }
    }

    // The players click the move area all game long, and where the keys go
    // is shown whatever gave the focus: the mouse as well as the keyboard.
    void aFocusTheMouseGaveShowsTheRingToo() {
        QWidget& area = *w().WidgetOf(c().AreaMossa);
        const QImage designed = qt_testing::OnScreen(w(), area);
        // With White on move the right button hands nothing over.
        QTest::mouseClick(&area, Qt::RightButton, {}, QPoint(40, 40));
        qt_testing::Settle();
        QCOMPARE(c().CTimers.FocusedControl(), &c().AreaMossa);
        QVERIFY(FindRing(area, designed, qt_testing::OnScreen(w(), area)));
    }

    // Once the focus has been round the tab order with real Tab keys and is
    // back in White's hours box, the window looks as it did when it opened:
    // each ring went with its focus. The hours box itself, come to by Tab,
    // selects its digits.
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
        const QRegion changed =
            ChangedOutside(first, qt_testing::OnScreen(w(), w().Top()), *hours, w().Top());
        QVERIFY2(changed.isEmpty(),
                 qPrintable("changed at " + Describe(changed.boundingRect().topLeft())));
    }

    // Space on a focused button presses it, as everywhere on the desktop.
    void spaceOnTheFocusedStartButtonStartsTheGame() {
        QWidget& start = *w().WidgetOf(c().CbAvvia);
        start.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&start, Qt::Key_Space);
        QCOMPARE(c().CbAvvia.Caption(), std::string("End"));
        QVERIFY(c().CbSospendi.Enabled());
    }

private:
    struct Stop {
        const char* name;
        std::function<Control&(window::CTimersControls&)> control;
        std::function<void(FocusRingTest&)> prepare;
    };
    static void AsDesigned(FocusRingTest&) {}
    static void GameRunning(FocusRingTest& t) {
        t.c().CbAvvia.UserClick();
        t.w().Tick();
    }
    static void BlackOnMove(FocusRingTest& t) {
        QTest::mouseClick(t.w().WidgetOf(t.c().AreaMossa), Qt::LeftButton, {}, QPoint(40, 40));
    }
    // White's minute of countdown run out: his readouts red. The first
    // tick after Start charges nobody.
    static void WhiteOverTime(FocusRingTest& t) {
        t.c().WLim.SetText("1");
        GameRunning(t);
        t.w().Tick(61);
        QCOMPARE(t.w().Widget<QLineEdit>(t.c().TnT1(2))->palette().color(QPalette::Base).rgb(),
                 qt_testing::kRed);
    }
    static const std::vector<Stop>& Stops() {
        using C = window::CTimersControls;
        static const std::vector<Stop> stops = {
            {"White hours", [](C& c) -> Control& { return c.TnT1(0); }, AsDesigned},
            {"White minutes", [](C& c) -> Control& { return c.TnT1(1); }, AsDesigned},
            {"White seconds", [](C& c) -> Control& { return c.TnT1(2); }, AsDesigned},
            {"Black hours", [](C& c) -> Control& { return c.TnT2(0); }, AsDesigned},
            {"Black minutes", [](C& c) -> Control& { return c.TnT2(1); }, AsDesigned},
            {"Black seconds", [](C& c) -> Control& { return c.TnT2(2); }, AsDesigned},
            {"White seconds, green", [](C& c) -> Control& { return c.TnT1(2); }, GameRunning},
            {"Black seconds, green", [](C& c) -> Control& { return c.TnT2(2); }, GameRunning},
            {"White seconds, red", [](C& c) -> Control& { return c.TnT1(2); }, WhiteOverTime},
            {"move area, White on move", [](C& c) -> Control& { return c.AreaMossa; }, AsDesigned},
            {"move area, Black on move", [](C& c) -> Control& { return c.AreaMossa; }, BlackOnMove},
            {"Start", [](C& c) -> Control& { return c.CbAvvia; }, AsDesigned},
            {"Pause", [](C& c) -> Control& { return c.CbSospendi; }, GameRunning},
            {"Swap Positions", [](C& c) -> Control& { return c.CkSwap; }, AsDesigned},
            {"Activate Countdown", [](C& c) -> Control& { return c.CkLimit; }, AsDesigned},
            {"White limit", [](C& c) -> Control& { return c.WLim; }, AsDesigned},
            {"Black limit", [](C& c) -> Control& { return c.BLim; }, AsDesigned},
            {"White backing", [](C& c) -> Control& { return c.Picture1; }, AsDesigned},
            {"Black backing", [](C& c) -> Control& { return c.Picture2; }, AsDesigned},
            {"White dial", [](C& c) -> Control& { return c.Oro1; }, AsDesigned},
            {"Black dial", [](C& c) -> Control& { return c.Oro2; }, AsDesigned},
        };
        return stops;
    }
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::FocusRingTest)
#include "focus_ring_test.moc"
