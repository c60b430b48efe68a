// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/toolkit.h"

namespace tavrolo::toolkit {
namespace {

// The toolkit promises its handlers: a text write raises the change event at
// once, whatever the text; the backing hears only of real changes; user input
// on a disabled control raises nothing.
TEST(TextBoxModel, EveryWriteRaisesChangeButOnlyRealChangesReachTheBacking) {
    TextBox box{"Box"};
    std::vector<std::string> seenByHandler;
    int backingNotices = 0;
    box.OnChange([&](std::int16_t) { seenByHandler.push_back(box.Text()); });
    box.SetObserver([&](Property p) { backingNotices += p == Property::Text; });

    box.SetText("00");
    box.SetText("00");
    box.UserType("07");
    EXPECT_EQ(seenByHandler, (std::vector<std::string>{"00", "00", "07"}));
    EXPECT_EQ(backingNotices, 2);

    box.SetEnabled(false);
    box.UserType("99");
    EXPECT_EQ(box.Text(), "07");
    EXPECT_EQ(seenByHandler.size(), 3u);
}

TEST(CheckBoxModel, ValueIsToggledBeforeTheClickRunsAndDisabledBoxesIgnoreClicks) {
    CheckBox box{"Box"};
    std::vector<int> valuesSeen;
    box.OnClick([&] { valuesSeen.push_back(box.Value()); });
    box.UserClick();
    box.UserClick();
    box.SetEnabled(false);
    box.UserClick();
    EXPECT_EQ(valuesSeen, (std::vector<int>{1, 0}));
    EXPECT_EQ(box.Value(), 0);
}

TEST(ControlArrayModel, LoadCopiesElementZeroHiddenIntoItsContainer) {
    PictureBox box{"Box"};
    ControlArray<Line> lines{"Lines"};
    Line& design = lines.AddDesignElement(0, box);
    design.SetX1(1);
    design.SetY2(4);
    design.SetBorderColor(colors::kWhite);
    design.SetBorderWidth(3);

    Line& loaded = lines.Load(7);
    EXPECT_EQ(loaded.Index(), 7);
    EXPECT_FALSE(loaded.Visible());
    EXPECT_EQ(loaded.Parent(), &box);
    EXPECT_EQ(loaded.X1(), 1);
    EXPECT_EQ(loaded.Y2(), 4);
    EXPECT_EQ(loaded.BorderColor(), colors::kWhite);
    EXPECT_EQ(loaded.BorderWidth(), 3);
    EXPECT_EQ(box.Children().size(), 2u);
    EXPECT_THROW(lines.Load(7), std::invalid_argument);
    EXPECT_THROW(lines(8), std::out_of_range);
}

// The backing casts a control to the class its kind names, so a class that
// reported another kind would be read as the wrong class. An element loaded
// into an array is a copy and must keep the kind; it is named with its index.
TEST(ControlKind, EachClassReportsItsOwnKindAndArrayCopiesKeepIt) {
    Window window{"Window"};
    Timer timer{"Timer"};
    CommandButton button{"Button"};
    CheckBox check{"Check"};
    TextBox text{"Text"};
    Frame frame{"Frame"};
    Label label{"Label"};
    PictureBox box{"Box"};
    Shape shape{"Shape"};
    Line line{"Line"};
    const std::pair<Control*, Kind> cases[] = {
        {&window, Kind::Window},  {&timer, Kind::Timer},    {&button, Kind::CommandButton},
        {&check, Kind::CheckBox}, {&text, Kind::TextBox},   {&frame, Kind::Frame},
        {&label, Kind::Label},    {&box, Kind::PictureBox}, {&shape, Kind::Shape},
        {&line, Kind::Line}};
    for (const auto& [control, kind] : cases) {
        EXPECT_EQ(control->GetKind(), kind) << control->Name();
        EXPECT_EQ(control->QualifiedName(), control->Name());
        // The model asks the kind whether a control is a graphic; the class
        // must agree.
        Graphic* const graphic = dynamic_cast<Graphic*>(control);
        EXPECT_EQ(IsGraphic(kind), graphic != nullptr) << control->Name();
        EXPECT_EQ(AsGraphic(*control), graphic) << control->Name();
    }
    EXPECT_EQ(GraphicKindOf(Kind::Shape), GraphicKind::Shape);
    EXPECT_EQ(GraphicKindOf(Kind::Line), GraphicKind::Line);

    ControlArray<Shape> lamps{"Lamp"};
    lamps.AddDesignElement(0, box);
    const Shape& loaded = lamps.Load(12);
    EXPECT_EQ(loaded.GetKind(), Kind::Shape);
    EXPECT_EQ(lamps(0).QualifiedName(), "Lamp(0)");
    EXPECT_EQ(loaded.QualifiedName(), "Lamp(12)");
}

// Each setter that may be called while the program runs tells the backing
// once of a new value, under the property the backing shows it by, and
// nothing of the value it already holds. A shape tells its picture box too,
// which paints it.
TEST(ControlObserver, EveryNewValueIsToldOnceUnderItsProperty) {
    Timer timer{"Timer"};
    CommandButton button{"Button"};
    TextBox text{"Text"};
    Label label{"Label"};
    PictureBox box{"Box"};
    Shape shape{"Shape"};
    box.AddChild(shape);
    struct Case {
        const char* setter;
        Control& control;
        std::function<void()> write;
        Property told;
    };
    const Case cases[] = {
        {"SetFont", button,
         [&] {
             button.SetFont({"Courier New", 12, true});
         },
         Property::Font},
        {"SetToolTipText", button, [&] { button.SetToolTipText("Starts"); }, Property::ToolTip},
        {"SetAccessibleName", button, [&] { button.SetAccessibleName("Go"); },
         Property::AccessibleName},
        {"SetInterval", timer, [&] { timer.SetInterval(250); }, Property::Interval},
        {"TextBox::SetTextAlignment", text, [&] { text.SetTextAlignment(Alignment::Center); },
         Property::TextAlignment},
        {"TextBox::SetBorder", text, [&] { text.SetBorder(BorderStyle::None); }, Property::Border},
        {"Label::SetTextAlignment", label, [&] { label.SetTextAlignment(Alignment::Center); },
         Property::TextAlignment},
        {"SetAutoSize", label, [&] { label.SetAutoSize(true); }, Property::AutoSize},
        {"PictureBox::SetBorder", box, [&] { box.SetBorder(BorderStyle::Sunken); },
         Property::Border},
        {"SetShapeKind", shape, [&] { shape.SetShapeKind(ShapeKind::Circle); }, Property::Graphics},
        {"SetFillSolid", shape, [&] { shape.SetFillSolid(true); }, Property::Graphics},
    };
    for (const Case& c : cases) {
        int boxTold = 0;
        box.SetObserver([&](Property p) {
            boxTold += p == Property::Graphics && box.ChangedGraphic() == &shape;
        });
        // The box's own row replaces the observer above with this one.
        std::vector<Property> told;
        c.control.SetObserver([&told](Property p) { told.push_back(p); });
        c.write();
        EXPECT_EQ(told, std::vector<Property>{c.told}) << c.setter;
        EXPECT_EQ(boxTold, &c.control == &shape ? 1 : 0) << c.setter;
        told.clear();
        c.write();
        EXPECT_TRUE(told.empty()) << c.setter << " told of the value it held";
        c.control.SetObserver(nullptr);
        box.SetObserver(nullptr);
    }
}

// The backing puts the widgets in tab order once, so the order is the
// design's: it may be set until the control is backed, and never after.
TEST(ControlObserver, TheTabOrderIsFixedOnceTheControlIsBacked) {
    CommandButton button{"Button"};
    button.SetTabIndex(3);
    button.SetObserver([](Property) {});
    button.SetTabIndex(3);
    EXPECT_THROW(button.SetTabIndex(4), std::logic_error);
    EXPECT_EQ(button.TabIndex(), 3);
    button.SetObserver(nullptr);
    button.SetTabIndex(4);
    EXPECT_EQ(button.TabIndex(), 4);
}

TEST(TimerModel, IsNeverReenteredAndKeepsFiringAfterAHandlerThrows) {
    Timer timer{"Timer"};
    int firings = 0;
    bool fail = true;
    timer.OnTimer([&] {
        ++firings;
        timer.Fire();  // a firing that arrives during the handler is dropped
        if (fail) {
            fail = false;
            throw std::runtime_error("handler failed");
        }
    });
    EXPECT_THROW(timer.Fire(), std::runtime_error);
    timer.Fire();
    EXPECT_EQ(firings, 2);
}

}  // namespace
}  // namespace tavrolo::toolkit
