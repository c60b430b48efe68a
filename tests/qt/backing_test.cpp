// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt backing on a small model window of its own: how it paints picture
// boxes, how the user's input reaches the model, and how the model's writes
// reach the widgets.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <vector>

#include "backed_window.h"
#include "fresh_window_test.h"
#include "toolkit/qt/picture_box_widget.h"
#include "toolkit/qt/scale_mapping.h"
#include "toolkit/qt/window_backing.h"
#include "toolkit/toolkit.h"

namespace tavrolo::toolkit::qt {
namespace {

namespace colors = toolkit::colors;

// A window with one picture box of 100 x 100 pixels whose scale runs from
// -10 to +10 on both axes, a text box, a check box and a timer.
struct SmallWindow {
    Window window{"Small"};
    PictureBox box{"Box"};
    Shape front{"Front"};
    Shape back{"Back"};
    Line line{"Line"};
    TextBox text{"Text"};
    CheckBox check{"Check"};
    Timer timer{"Timer"};

    SmallWindow() {
        window.Move(0, 0, 3000, 3000);
        window.SetCaption("Small");
        box.Move(150, 150, 1500, 1500);
        box.SetBackColor(colors::kLightGrey);
        box.ResetScaleToTwips();
        box.SetTabIndex(0);
        window.AddChild(box);
        box.SetScaleLeft(-10);
        box.SetScaleTop(-10);
        box.SetScaleWidth(20);
        box.SetScaleHeight(20);

        // Two discs on the same place, the red one in front.
        for (auto [shape, fill] : {std::pair{&front, colors::kRed}, {&back, 0x00FF0000u}}) {
            shape->Move(0, 0, 10, 10);
            shape->SetFillSolid(true);
            shape->SetFillColor(fill);
            shape->SetBorderWidth(0);
            box.AddChild(*shape);
        }
        line.SetX1(-8);
        line.SetY1(-5);
        line.SetX2(-2);
        line.SetY2(-5);
        line.SetBorderColor(colors::kGreen);
        line.SetBorderWidth(3);
        box.AddChild(line);

        text.Move(1800, 150, 900, 450);
        text.SetText("12");
        text.SetTabIndex(1);
        window.AddChild(text);
        check.Move(1800, 900, 900, 450);
        check.SetCaption("Tick");
        check.SetTabIndex(2);
        window.AddChild(check);
        timer.SetInterval(10);
        window.AddChild(timer);
    }
};

QRgb PixelAt(QWidget& widget, QPoint at) { return widget.grab().toImage().pixel(at); }

class BackingTest : public testing::FreshWindowTest<testing::BackedWindow<SmallWindow>> {
    Q_OBJECT

private slots:
    void scaleMapsOntoTheInnerArea_data() {
        QTest::addColumn<int>("border");
        QTest::addColumn<QPointF>("scalePoint");
        QTest::addColumn<QPointF>("pixel");
        QTest::newRow("top-left corner, no border")
            << int(BorderStyle::None) << QPointF(-10, -10) << QPointF(0, 0);
        QTest::newRow("bottom-right corner, no border")
            << int(BorderStyle::None) << QPointF(10, 10) << QPointF(100, 100);
        QTest::newRow("centre, sunken")
            << int(BorderStyle::Sunken) << QPointF(0, 0) << QPointF(50, 50);
        QTest::newRow("top-left corner, sunken")
            << int(BorderStyle::Sunken) << QPointF(-10, -10) << QPointF(2, 2);
        QTest::newRow("bottom-right corner, single")
            << int(BorderStyle::FixedSingle) << QPointF(10, 10) << QPointF(99, 99);
    }
    void scaleMapsOntoTheInnerArea() {
        QFETCH(int, border);
        QFETCH(QPointF, scalePoint);
        QFETCH(QPointF, pixel);
        const auto style = static_cast<BorderStyle>(border);
        const QTransform mapping =
            ScaleToPixels(Scale{-10, -10, 20, 20}, InnerArea(style, QSizeF(100, 100)));
        QCOMPARE(mapping.map(scalePoint), pixel);
        QCOMPARE(mapping.inverted().map(pixel), scalePoint);
    }

    void upsideDownScaleFlipsTheDrawing() {
        const QTransform mapping = ScaleToPixels(Scale{0, 10, 10, -10}, QRectF(0, 0, 50, 50));
        QCOMPARE(mapping.map(QPointF(0, 10)), QPointF(0, 0));
        QCOMPARE(mapping.map(QPointF(10, 0)), QPointF(50, 50));
    }

    void graphicsArePaintedAtTheirScaledPlaceInStackingOrder() {
        QWidget& box = *backing().WidgetOf(model().box);
        QCOMPARE(box.size(), QSize(100, 100));
        QCOMPARE(PixelAt(box, {75, 75}), qRgb(255, 0, 0));
        QCOMPARE(PixelAt(box, {25, 25}), qRgb(0, 255, 0));
        QCOMPARE(PixelAt(box, {25, 75}), qRgb(0xC0, 0xC0, 0xC0));
        QCOMPARE(PixelAt(box, {5, 25}), qRgb(0xC0, 0xC0, 0xC0));

        model().front.ZOrder(1);
        QCOMPARE(PixelAt(box, {75, 75}), qRgb(0, 0, 255));
        model().back.SetVisible(false);
        QCOMPARE(PixelAt(box, {75, 75}), qRgb(255, 0, 0));
    }

    void mouseReleaseReachesTheModelInTheBoxScale_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shift");
        QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << 1 << 0;
        QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << 2 << 0;
        QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers() << 4 << 0;
        QTest::newRow("back") << Qt::BackButton << Qt::KeyboardModifiers() << 8 << 0;
        QTest::newRow("shift and ctrl")
            << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier) << 1
            << 3;
    }
    void mouseReleaseReachesTheModelInTheBoxScale() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, code);
        QFETCH(int, shift);
        struct Release {
            int code, shift;
            float x, y;
        };
        std::vector<Release> seen;
        model().box.OnMouseUp([&](std::int16_t& b, std::int16_t s, float x, float y) {
            seen.push_back({b, s, x, y});
        });
        QTest::mouseClick(backing().WidgetOf(model().box), button, modifiers, QPoint(75, 25));
        QCOMPARE(seen.size(), std::size_t{1});
        QCOMPARE(seen[0].code, code);
        QCOMPARE(seen[0].shift, shift);
        QCOMPARE(seen[0].x, 5.0f);
        QCOMPARE(seen[0].y, -5.0f);
    }

    void typingRaisesTheChangeEventOnce() {
        int changes = 0;
        model().text.OnChange([&](std::int16_t) { ++changes; });
        auto* edit = static_cast<QLineEdit*>(backing().WidgetOf(model().text));
        QTest::keyClicks(edit, "3");
        QCOMPARE(model().text.Text(), std::string("123"));
        QCOMPARE(changes, 1);
    }

    void modelWriteShowsWithoutRaisingTheEventAgain() {
        int changes = 0;
        model().text.OnChange([&](std::int16_t) { ++changes; });
        auto* edit = static_cast<QLineEdit*>(backing().WidgetOf(model().text));
        model().text.SetText("45");
        QCOMPARE(edit->text(), QString("45"));
        QCOMPARE(changes, 1);

        // The same text again raises the model's event but leaves the
        // cursor where the user put it.
        edit->setCursorPosition(1);
        model().text.SetText("45");
        QCOMPARE(changes, 2);
        QCOMPARE(edit->cursorPosition(), 1);

        model().text.Select(0, 1);
        QCOMPARE(edit->selectedText(), QString("4"));
    }

    void colorWritesShowOnTheTextBox() {
        model().text.SetBackColor(colors::kGreen);
        model().text.SetForeColor(colors::kRed);
        auto* edit = backing().WidgetOf(model().text);
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(0, 255, 0));
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(PixelAt(*edit, {2, 2}), qRgb(0, 255, 0));
    }

    void checkBoxShowsTheModelValue() {
        int clicks = 0;
        model().check.OnClick([&] { ++clicks; });
        auto* check = static_cast<QCheckBox*>(backing().WidgetOf(model().check));
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
        QCOMPARE(model().check.Value(), std::int16_t{1});
        QVERIFY(check->isChecked());
        QCOMPARE(clicks, 1);

        model().check.SetValue(0);
        QVERIFY(!check->isChecked());
        QCOMPARE(clicks, 1);
    }

    void disabledControlTakesNoInput() {
        int clicks = 0;
        model().check.OnClick([&] { ++clicks; });
        model().check.SetEnabled(false);
        QWidget* check = backing().WidgetOf(model().check);
        QVERIFY(!check->isEnabled());
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
        QCOMPARE(clicks, 0);
        QCOMPARE(model().check.Value(), std::int16_t{0});
    }

    void focusMovesBothWays() {
        QVERIFY(QTest::qWaitForWindowActive(&backing().TopLevel()));
        QCOMPARE(model().window.FocusedControl(), &model().box);

        model().text.SetFocus();
        QVERIFY(backing().WidgetOf(model().text)->hasFocus());

        backing().WidgetOf(model().check)->setFocus(Qt::MouseFocusReason);
        QCOMPARE(model().window.FocusedControl(), &model().check);
    }

    void messageDoesNotHoldUpTheHandler() {
        model().window.ShowMessage("Out of range");
        QMessageBox* box = backing().TopLevel().findChild<QMessageBox*>();
        QVERIFY(box != nullptr);
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QString("Out of range"));
        QCOMPARE(box->windowModality(), Qt::WindowModal);
    }

    void timerFiresTheModelWhileEnabled() {
        int firings = 0;
        model().timer.OnTimer([&] { ++firings; });
        auto* qtimer = backing().TopLevel().findChild<QTimer*>();
        QVERIFY(qtimer != nullptr);
        QCOMPARE(qtimer->interval(), 10);
        QVERIFY(QTest::qWaitFor([&] { return firings > 0; }, 5000));

        model().timer.SetEnabled(false);
        QVERIFY(!qtimer->isActive());
        model().timer.SetEnabled(true);
        QVERIFY(qtimer->isActive());
    }

private:
    SmallWindow& model() { return w().model(); }
    WindowBacking& backing() { return w().Backing(); }
};

}  // namespace
}  // namespace tavrolo::toolkit::qt

QTEST_MAIN(tavrolo::toolkit::qt::BackingTest)
#include "backing_test.moc"
