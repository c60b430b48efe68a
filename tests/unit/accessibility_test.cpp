// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/clock_fixture.h"

namespace tavrolo::testing {
namespace {

using namespace toolkit;

// The caption of a control that has one, else nothing.
const std::string* CaptionOf(const Control& control) {
    switch (control.GetKind()) {
        case Kind::Window:
            return &static_cast<const Window&>(control).Caption();
        case Kind::CommandButton:
            return &static_cast<const CommandButton&>(control).Caption();
        case Kind::CheckBox:
            return &static_cast<const CheckBox&>(control).Caption();
        case Kind::Frame:
            return &static_cast<const Frame&>(control).Caption();
        case Kind::Label:
            return &static_cast<const Label&>(control).Caption();
        case Kind::Timer:
        case Kind::TextBox:
        case Kind::PictureBox:
        case Kind::Shape:
        case Kind::Line:
            return nullptr;
    }
    return nullptr;
}

// Every control that is shown on its own (all but the timer and the dials'
// shapes and lines), depth first.
void CollectShown(const Control& control, std::vector<const Control*>& out) {
    switch (control.GetKind()) {
        case Kind::Timer:
        case Kind::Shape:
        case Kind::Line:
            return;
        case Kind::CommandButton:
        case Kind::CheckBox:
        case Kind::TextBox:
        case Kind::Label:
            out.push_back(&control);
            return;
        case Kind::Window:
        case Kind::Frame:
        case Kind::PictureBox:
            out.push_back(&control);
            for (const Control* child : static_cast<const Container&>(control).Children()) {
                CollectShown(*child, out);
            }
            return;
    }
}

using AccessibilityTest = ClockFixture;

// A screen reader announces each control by its caption or, lacking one, by
// its accessible name; a control with neither would be read as nothing.
TEST_F(AccessibilityTest, EveryShownControlHasAName) {
    std::vector<const Control*> shown;
    CollectShown(c.CTimers, shown);
    // The window and the 23 controls on it and in its frames.
    ASSERT_EQ(shown.size(), 24u);
    for (const Control* control : shown) {
        SCOPED_TRACE(control->Name() + "(" + std::to_string(control->Index()) + ")");
        const std::string* caption = CaptionOf(*control);
        if (caption != nullptr) {
            EXPECT_FALSE(caption->empty());
            // A second name would stay behind when the caption changes.
            EXPECT_EQ(control->AccessibleName(), "");
        } else {
            EXPECT_NE(control->AccessibleName(), "");
        }
    }
}

TEST_F(AccessibilityTest, ControlsWithoutCaptionAreNamedForWhatTheyShow) {
    const struct {
        const Control& control;
        const char* name;
    } cases[] = {
        {c.TnT1(0), "White hours"},
        {c.TnT1(1), "White minutes"},
        {c.TnT1(2), "White seconds"},
        {c.TnT2(0), "Black hours"},
        {c.TnT2(1), "Black minutes"},
        {c.TnT2(2), "Black seconds"},
        {c.WLim, "White limit in minutes"},
        {c.BLim, "Black limit in minutes"},
        {c.AreaMossa, "Move area"},
        {c.Oro1, "White dial"},
        {c.Oro2, "Black dial"},
        {c.Picture1, "White readout"},
        {c.Picture2, "Black readout"},
    };
    for (const auto& [control, name] : cases) {
        EXPECT_EQ(control.AccessibleName(), name) << control.Name();
    }
}

// The move area tells who is on move in its name, and both times and what
// ends the move in its description; both follow its colour through
// releases that hand the move over, releases that do not, and swapped
// buttons.
TEST_F(AccessibilityTest, MoveAreaTellsWhoIsOnMoveAndHowTheMoveEnds) {
    enum class Act { Left, Right, Swap, Start };
    constexpr const char* kWhite = "Move area: White to move";
    constexpr const char* kBlack = "Move area: Black to move";
    constexpr const char* kLeft = "Left Shift or left mouse button ends the move.";
    constexpr const char* kRight = "Right Shift or right mouse button ends the move.";
    const struct {
        std::vector<Act> acts;
        const char* name;
        const char* keys;
    } cases[] = {
        {{}, kWhite, kLeft},
        {{Act::Start, Act::Left}, kBlack, kRight},
        {{Act::Start, Act::Left, Act::Left}, kBlack, kRight},
        {{Act::Start, Act::Right}, kWhite, kLeft},
        {{Act::Start, Act::Left, Act::Right}, kWhite, kLeft},
        {{Act::Swap, Act::Start, Act::Right}, kBlack, kLeft},
        {{Act::Swap, Act::Start, Act::Right, Act::Left}, kWhite, kRight},
        // The swap alone changes which side ends the move, both ways.
        {{Act::Swap}, kWhite, kRight},
        {{Act::Left, Act::Swap}, kBlack, kLeft},
        {{Act::Swap, Act::Swap}, kWhite, kLeft},
        // The area changes colour whether or not a game runs.
        {{Act::Left}, kBlack, kRight},
    };
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        CTimers fresh(time);
        fresh.Initialize();
        window::CTimersControls& w = fresh.Controls();
        for (Act act : cases[n].acts) {
            switch (act) {
                case Act::Left:
                    w.AreaMossa.UserMouseUp(1, 0, 100, 100);
                    break;
                case Act::Right:
                    w.AreaMossa.UserMouseUp(2, 0, 100, 100);
                    break;
                case Act::Swap:
                    w.CkSwap.UserClick();
                    break;
                case Act::Start:
                    w.CbAvvia.UserClick();
                    break;
            }
            time.Advance(1);
            w.CTime.Fire();
        }
        const toolkit::SpokenTexts spoken = w.AreaMossa.GetSpeaker()();
        EXPECT_EQ(spoken.name, cases[n].name);
        EXPECT_TRUE(spoken.description.ends_with(cases[n].keys)) << spoken.description;
    }
}

}  // namespace
}  // namespace tavrolo::testing
