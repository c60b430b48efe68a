// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A handler that throws, reached through a real widget: the fault ends that
// handler, one line on standard error names the control and the event, and
// the window goes on: its timer keeps firing and its widgets keep working.
#include <unistd.h>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "backed_window.h"
#include "fresh_window_test.h"
#include "toolkit/qt/guard.h"
#include "toolkit/toolkit.h"
#include "window/shift_tap.h"

namespace tavrolo::toolkit::qt {
namespace {

// The name the reports begin with, as main gives its own.
constexpr const char* kProgram = "faulty-clock";

// The keysym the platform reports for the left Shift key.
constexpr quint32 kShiftL = 0xffe1;

// Standard error, taken into a file while the capture lives.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    ~StderrCapture() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        std::fclose(file_);
    }

    // Everything written so far, as lines.
    QStringList Lines() const {
        std::fflush(stderr);
        QString text;
        std::rewind(file_);
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, file_) != nullptr) {
            text += QString::fromUtf8(buffer);
        }
        std::fseek(file_, 0, SEEK_END);
        return text.split('\n', Qt::SkipEmptyParts);
    }

private:
    std::FILE* file_;
    int saved_;
};

// A window with one control of each kind that takes input, an element of
// a control array among them, and a timer that fires every 10 ms.
struct FaultWindow {
    // The clock's rule for Shift taps, heard on this window.
    window::ShiftTap shiftTap;
    Window window{"Faulty"};
    CommandButton button{"Button"};
    CheckBox check{"Check"};
    ControlArray<TextBox> digits{"Digits"};
    PictureBox area{"Area"};
    Timer timer{"Tick"};
    int firings = 0;

    FaultWindow() {
        window.Move(0, 0, 4500, 3000);
        button.Move(150, 150, 1200, 450);
        button.SetCaption("Go");
        button.SetTabIndex(0);
        window.AddChild(button);
        check.Move(150, 750, 1200, 450);
        check.SetCaption("Tick");
        check.SetTabIndex(1);
        window.AddChild(check);
        TextBox& box = digits.AddDesignElement(1, window);
        box.Move(1500, 150, 900, 450);
        box.SetTabIndex(2);
        area.Move(1500, 900, 1500, 1500);
        area.ResetScaleToTwips();
        window.AddChild(area);
        timer.SetInterval(10);
        timer.OnTimer([this] { ++firings; });
        window.AddChild(timer);
    }
};

class FaultGuardTest : public testing::FreshWindowTest<testing::BackedWindow<FaultWindow>> {
    Q_OBJECT

private slots:
    void initTestCase() { NameProgramInFaultReports(kProgram); }

    void aFaultEndsItsHandlerAndTheWindowGoesOn_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("named");
        QTest::newRow("button click") << int(Input::ButtonClick) << "Button click";
        QTest::newRow("check box click") << int(Input::CheckClick) << "Check click";
        QTest::newRow("typing into an array element") << int(Input::Typing) << "Digits(1) change";
        QTest::newRow("mouse released over a picture box")
            << int(Input::MouseUp) << "Area mouse up";
        QTest::newRow("lone Shift tap") << int(Input::ShiftTap) << "Faulty key release";
    }
    void aFaultEndsItsHandlerAndTheWindowGoesOn() {
        QFETCH(int, input);
        QFETCH(QString, named);
        const auto which = static_cast<Input>(input);
        int calls = 0;
        ThrowFrom(which, [&calls] {
            ++calls;
            throw std::runtime_error("handler gave up");
        });

        const StderrCapture errors;
        Give(which);
        QCOMPARE(calls, 1);
        QStringList lines = errors.Lines();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0], kProgram + QStringLiteral(": ") + named +
                               QStringLiteral(" ended by a fault: handler gave up"));

        // The event loop goes on: the timer fires again, and the same input
        // reaches its handler again.
        const int firings = model().firings;
        QVERIFY(QTest::qWaitFor([&] { return model().firings > firings + 2; }, 5000));
        Give(which);
        QCOMPARE(calls, 2);
        lines = errors.Lines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[1].contains(named), qPrintable(lines[1]));
    }

    // A tick that throws every time: each firing is reported, and the timer
    // neither stops nor takes the buttons with it.
    void aFaultInTheTimerLeavesItTicking() {
        model().firings = 0;
        model().timer.OnTimer([this] {
            ++model().firings;
            throw 42;
        });
        int clicks = 0;
        model().button.OnClick([&clicks] { ++clicks; });

        const StderrCapture errors;
        QVERIFY(QTest::qWaitFor([&] { return model().firings >= 3; }, 5000));
        const QStringList lines = errors.Lines();
        QCOMPARE(lines.size(), qsizetype{model().firings});
        for (const QString& line : lines) {
            QCOMPARE(line,
                     kProgram +
                         QStringLiteral(": Tick timer ended by a fault: a fault of unknown kind"));
        }
        QVERIFY(w().Top().findChild<QTimer*>("Tick")->isActive());
        Give(Input::ButtonClick);
        QCOMPARE(clicks, 1);
    }

private:
    enum class Input { ButtonClick, CheckClick, Typing, MouseUp, ShiftTap };

    void ThrowFrom(Input input, const std::function<void()>& fault) {
        switch (input) {
            case Input::ButtonClick:
                model().button.OnClick(fault);
                break;
            case Input::CheckClick:
                model().check.OnClick(fault);
                break;
            case Input::Typing:
                model().digits(1).OnChange([fault](std::int16_t) { fault(); });
                break;
            case Input::MouseUp:
                model().area.OnMouseUp(
                    [fault](std::int16_t&, std::int16_t, float, float) { fault(); });
                break;
            case Input::ShiftTap:
                model().shiftTap.Hear(model().window, [fault](window::Side) { fault(); });
                break;
        }
    }

    // The user's input, through the widgets as the platform delivers it.
    void Give(Input input) {
        QWidget& top = w().Top();
        switch (input) {
            case Input::ButtonClick:
                QTest::mouseClick(Named("Button"), Qt::LeftButton);
                break;
            case Input::CheckClick: {
                QWidget* check = Named("Check");
                QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
                break;
            }
            case Input::Typing:
                QTest::keyClicks(Named("Digits(1)"), "7");
                break;
            case Input::MouseUp:
                QTest::mouseClick(Named("Area"), Qt::LeftButton, {}, QPoint(20, 20));
                break;
            case Input::ShiftTap:
                for (auto [type, modifiers] : {std::pair{QEvent::KeyPress, Qt::NoModifier},
                                               {QEvent::KeyRelease, Qt::ShiftModifier}}) {
                    QKeyEvent event(type, Qt::Key_Shift, modifiers, 0, kShiftL, 0);
                    QCoreApplication::sendEvent(top.windowHandle(), &event);
                }
                break;
        }
    }

    // Every input has its widget, found by the name the backing gives it.
    void CheckFreshWindow() override {
        for (const char* name : {"Button", "Check", "Digits(1)", "Area"}) {
            QVERIFY2(Named(name) != nullptr, name);
        }
    }

    QWidget* Named(const char* name) { return w().Top().findChild<QWidget*>(name); }
    FaultWindow& model() { return w().model(); }
};

}  // namespace
}  // namespace tavrolo::toolkit::qt

QTEST_MAIN(tavrolo::toolkit::qt::FaultGuardTest)
#include "fault_guard_test.moc"
