// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/picture_box.h"

namespace tavrolo::toolkit {
namespace {

// A picture box tells its observer which of its graphics changed, so that
// the screen need redraw only that graphic's part of the box.
class PictureBoxNotices : public ::testing::Test {
protected:
    // The children go in before the observer is set, so nothing that adding them announces can
    // land in seen.
    PictureBoxNotices() {
        box.AddChild(hand);
        box.AddChild(ring);
        box.SetObserver([this](Property property) {
            if (property == Property::Graphics) {
                // The graphic has to be read inside the callback: once the change has returned,
                // ChangedGraphic is null again.
                seen.push_back(box.ChangedGraphic());
            }
        });
    }

    PictureBox box{"Box"};
    Line hand{"Hand"};
    Shape ring{"Ring"};
    std::vector<const Control*> seen;
};

TEST_F(PictureBoxNotices, NameTheGraphicWhoseLookOrPlaceChanged) {
    struct Case {
        std::string what;
        std::function<void()> change;
        const Control* graphic;
    };
    // The cases share one box and run in order, so each must write a value that differs from what
    // the earlier ones left.
    const std::vector<Case> cases = {
        {"line end", [&] { hand.SetX2(3); }, &hand},
        {"line width", [&] { hand.SetBorderWidth(4); }, &hand},
        {"line hidden", [&] { hand.SetVisible(false); }, &hand},
        {"shape moved", [&] { ring.Move(1, 1, 5, 5); }, &ring},
        {"shape fill", [&] { ring.SetFillColor(colors::kWhite); }, &ring},
        {"shape outline", [&] { ring.SetBorderColor(colors::kWhite); }, &ring},
        {"order", [&] { ring.ZOrder(0); }, nullptr},
    };
    for (const Case& k : cases) {
        seen.clear();
        k.change();
        // This demands exactly one notice per change. For the order case that is one null entry, a
        // notice that names no graphic, which is not the same as an empty list.
        EXPECT_EQ(seen, std::vector<const Control*>{k.graphic}) << k.what;
        EXPECT_EQ(box.ChangedGraphic(), nullptr) << k.what;
    }
}

TEST_F(PictureBoxNotices, AWriteThatChangesNothingTellsNobody) {
    hand.SetX2(3);
    ring.SetFillColor(colors::kWhite);
    // The two writes above only set known values, and their notices are dropped here. The writes
    // below repeat those values or the ones the controls start with.
    seen.clear();
    hand.SetX1(0);
    hand.SetX2(3);
    ring.SetFillColor(colors::kWhite);
    ring.SetVisible(true);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace tavrolo::toolkit
