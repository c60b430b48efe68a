#pragma once

// The clock's window shown by the Qt backing on the offscreen platform and
// driven by hand: the time of day is a fake that moves only when told, and
// the tick fires only when the test fires it, never from Qt's timer.
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <string>

#include "ctimers.h"
#include "toolkit/qt/window_backing.h"
#include "toolkit/time_of_day.h"
#include "window/ctimers_controls.h"

namespace tavrolo::qt_testing {

// The design's colours as they show on the screen.
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kGreen = qRgb(0, 255, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kLightGrey = qRgb(0xC0, 0xC0, 0xC0);

class ClockWindow {
public:
    ClockWindow() {
        form_.Initialize();
        backing_.Show();
        for (QTimer* timer : backing_.TopLevel().findChildren<QTimer*>()) {
            timer->stop();
        }
    }

    window::CTimersControls& c() { return form_.Controls(); }
    toolkit::FakeTimeOfDay& Time() { return time_; }
    QWidget& Top() { return backing_.TopLevel(); }
    QWidget& Widget(const toolkit::Control& control) { return *backing_.WidgetOf(control); }
    template <typename W>
    W& As(const toolkit::Control& control) {
        return *qobject_cast<W*>(backing_.WidgetOf(control));
    }

    // Moves the time of day on, fires the tick and lets the widgets paint.
    void Tick(double seconds = 0.1) {
        time_.Advance(seconds);
        c().CTime.Fire();
        Settle();
    }

    // Runs what the model's writes have scheduled: posted updates, paints.
    static void Settle() { QCoreApplication::processEvents(); }

    // A widget as it was last painted on the screen, partial repaints
    // included, unlike grab(), which paints the widget afresh. The offscreen
    // platform gives the window in logical pixels, so this matches grab()
    // only at a device-pixel ratio of 1.
    QImage OnScreen(const QWidget& widget) {
        const QImage window = Top().screen()->grabWindow(Top().winId()).toImage();
        return window.copy(QRect(widget.mapTo(&Top(), QPoint(0, 0)), widget.size()))
            .convertToFormat(QImage::Format_RGB32);
    }

    // The control a widget shows, as "TnT1(2)" or "Oro1", for messages.
    std::string NameOf(const QWidget* widget) { return NameIn(c().CTimers, widget); }

private:
    std::string NameIn(const toolkit::Container& container, const QWidget* widget) const {
        for (const toolkit::Control* child : container.Children()) {
            if (backing_.WidgetOf(*child) == widget) {
                return child->Index() < 0
                           ? child->Name()
                           : child->Name() + "(" + std::to_string(child->Index()) + ")";
            }
            if (const auto* inner = dynamic_cast<const toolkit::Container*>(child)) {
                std::string name = NameIn(*inner, widget);
                if (!name.empty()) {
                    return name;
                }
            }
        }
        return {};
    }

    toolkit::FakeTimeOfDay time_{36000};
    CTimers form_{time_};
    toolkit::qt::WindowBacking backing_{form_.Controls().CTimers};
};

}  // namespace tavrolo::qt_testing
