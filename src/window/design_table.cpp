// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as designed. Every place, size, colour, text, font and initial
// state of the window lives here and nowhere else; handlers change the few
// properties that carry game state from these starting values.
#include <string>

#include "window/ctimers_controls.h"
#include "window/texts.h"

namespace tavrolo::window {

namespace {

using namespace tavrolo::toolkit;

// Places and sizes in twips: left, top, width, height.
struct Place {
    float left, top, width, height;
};

void Put(Control& control, Place p) { control.Move(p.left, p.top, p.width, p.height); }

Font CourierBold(float pointSize) { return Font{"Courier New", pointSize, true}; }

constexpr float kSmallPt = 9.75f;
constexpr float kFrameCaptionPt = 14.25f;
constexpr float kButtonPt = 15.75f;
constexpr float kLimitPt = 18.0f;
constexpr float kReadoutPt = 24.0f;

constexpr Place kWindowClient{2205, 750, 9495, 7695};
constexpr int kTimerIntervalMs = 100;

void BuildWindow(CTimersControls& c) {
    Put(c.CTimers, kWindowClient);
    c.CTimers.SetCaption(std::string(texts::kProductName) + " - " +
                         std::string(texts::kContactAddress));
    c.CTimers.SetBackColor(colors::kSystemButtonFace);
    c.CTime.SetInterval(kTimerIntervalMs);
}

void BuildDialBox(PictureBox& dial, Place place, std::string_view player, int tabIndex,
                  Window& window) {
    Put(dial, place);
    dial.SetAccessibleName(std::string(player) + " dial");
    dial.SetBackColor(colors::kLightGrey);
    dial.SetBorder(BorderStyle::None);
    dial.ResetScaleToTwips();
    dial.SetTabIndex(tabIndex);
    window.AddChild(dial);
}

void PutLine(Line& line, Place endPoints, Color color) {
    line.SetX1(endPoints.left);
    line.SetY1(endPoints.top);
    line.SetX2(endPoints.width);
    line.SetY2(endPoints.height);
    line.SetBorderColor(color);
    line.SetBorderWidth(1);
}

void PutRing(Shape& ring, Place place, Color fill, Color outline, int outlineWidth) {
    Put(ring, place);
    ring.SetShapeKind(ShapeKind::Oval);
    ring.SetFillSolid(true);
    ring.SetFillColor(fill);
    ring.SetBorderColor(outline);
    ring.SetBorderWidth(outlineWidth);
}

// The dials' graphics, front first in each box. Lines are given as
// (X1, Y1, X2, Y2).
void BuildDials(CTimersControls& c) {
    BuildDialBox(c.Oro2, {4800, 120, 4575, 4575}, texts::kBlackPlayer, 21, c.CTimers);
    BuildDialBox(c.Oro1, {120, 120, 4575, 4575}, texts::kWhitePlayer, 20, c.CTimers);

    PutLine(c.TicW.AddDesignElement(0, c.Oro1), {1800, 1919, 1560, 2281},
            colors::kSystemWindowText);
    PutLine(c.LancW.AddDesignElement(0, c.Oro1), {1201, 1919, 1439, 3479},
            colors::kSystemWindowText);
    PutRing(c.CorW, {360, 1080, 1695, 1695}, colors::kWhite, colors::kSystemWindowText, 5);
    c.Oro1.AddChild(c.CorW);

    PutLine(c.TicB.AddDesignElement(0, c.Oro2), {1800, 1800, 1560, 2159}, colors::kWhite);
    PutLine(c.LancB.AddDesignElement(0, c.Oro2), {1201, 1800, 1439, 3360}, colors::kWhite);
    PutRing(c.CorB, {240, 1080, 1695, 1695}, colors::kBlack, colors::kWhite, 4);
    c.Oro2.AddChild(c.CorB);
    PutRing(c.CorBB, {2160, 2280, 1935, 1815}, colors::kWhite, colors::kSystemWindowText, 3);
    c.CorBB.SetVisible(false);
    c.Oro2.AddChild(c.CorBB);
}

void BuildCommands(CTimersControls& c) {
    Put(c.Frame1, {5160, 6360, 4215, 1215});
    c.Frame1.SetCaption("Time Limit (Minutes)");
    c.Frame1.SetFont(CourierBold(kSmallPt));
    c.Frame1.SetTabIndex(12);
    c.CTimers.AddChild(c.Frame1);

    Put(c.CkSwap, {240, 6480, 2415, 375});
    c.CkSwap.SetCaption("Swap Positions");
    c.CkSwap.SetFont(CourierBold(kSmallPt));
    c.CkSwap.SetValue(0);
    c.CkSwap.SetTabIndex(10);
    c.CTimers.AddChild(c.CkSwap);

    Put(c.CbAvvia, {120, 6960, 2535, 615});
    c.CbAvvia.SetCaption(std::string(texts::kStart));
    c.CbAvvia.SetFont(CourierBold(kButtonPt));
    c.CbAvvia.SetTabIndex(7);
    c.CTimers.AddChild(c.CbAvvia);

    Put(c.AreaMossa, {3360, 5040, 2775, 1215});
    c.AreaMossa.SetBackColor(colors::kWhite);
    c.AreaMossa.SetBorder(BorderStyle::Sunken);
    c.AreaMossa.ResetScaleToTwips();
    c.AreaMossa.SetToolTipText("Use left and right mouse buttons to change the players' turn");
    c.AreaMossa.SetAccessibleName(std::string(texts::kMoveArea));
    c.AreaMossa.SetTabIndex(6);
    c.CTimers.AddChild(c.AreaMossa);
}

// A readout: its frame, three boxes (hours, minutes, seconds) and the
// backing box behind them.
struct ReadoutDesign {
    std::int16_t frameIndex;
    Place frame;
    std::string_view caption;
    int frameTab;
    int boxTabs[kReadoutBoxes];
    Color boxBack, boxFore, backing;
    int backingTab;
};

constexpr ReadoutDesign kBlackReadout{
    1,         {6480, 4920, 2655, 1335}, texts::kBlackPlayer, 2,
    {3, 4, 5}, colors::kBlack,           colors::kWhite,      colors::kBlack,
    19};
constexpr ReadoutDesign kWhiteReadout{
    0,           {360, 4920, 2655, 1335},         texts::kWhitePlayer,       0,
    {1, 11, 22}, colors::kSystemWindowBackground, colors::kSystemWindowText, colors::kWhite,
    18};

void BuildReadout(CTimersControls& c, const ReadoutDesign& d, ControlArray<TextBox>& boxes,
                  PictureBox& backing) {
    Frame& tempi = c.Tempi.AddDesignElement(d.frameIndex, c.CTimers);
    Put(tempi, d.frame);
    tempi.SetCaption(std::string(d.caption));
    tempi.SetFont(CourierBold(kFrameCaptionPt));
    tempi.SetTabIndex(d.frameTab);

    // The boxes overlap their neighbours by 15 twips; seconds lie in front.
    constexpr float kBoxLefts[kReadoutBoxes] = {240, 960, 1680};
    constexpr std::string_view kBoxUnits[kReadoutBoxes] = {" hours", " minutes", " seconds"};
    for (std::int16_t i = kReadoutBoxes - 1; i >= 0; --i) {
        TextBox& box = boxes.AddDesignElement(i, tempi);
        Put(box, {kBoxLefts[i], 600, 735, 495});
        box.SetAccessibleName(std::string(d.caption) + std::string(kBoxUnits[i]));
        box.SetText(std::string(texts::kReadoutZero));
        box.SetBackColor(d.boxBack);
        box.SetForeColor(d.boxFore);
        box.SetBorder(BorderStyle::None);
        box.SetTextAlignment(Alignment::Center);
        box.SetFont(CourierBold(kReadoutPt));
        box.SetTabIndex(d.boxTabs[i]);
    }
    Put(backing, {120, 480, 2415, 735});
    backing.SetAccessibleName(std::string(d.caption) + " readout");
    backing.SetBackColor(d.backing);
    backing.SetBorder(BorderStyle::Sunken);
    backing.ResetScaleToTwips();
    backing.SetTabIndex(d.backingTab);
    tempi.AddChild(backing);
}

void BuildReadouts(CTimersControls& c) {
    BuildReadout(c, kBlackReadout, c.TnT2, c.Picture2);
    BuildReadout(c, kWhiteReadout, c.TnT1, c.Picture1);
}

void BuildPauseAndLabel(CTimersControls& c) {
    Put(c.CbSospendi, {2760, 6480, 2295, 1095});
    c.CbSospendi.SetCaption(std::string(texts::kPause));
    c.CbSospendi.SetFont(CourierBold(kButtonPt));
    c.CbSospendi.SetEnabled(false);
    c.CbSospendi.SetTabIndex(8);
    c.CTimers.AddChild(c.CbSospendi);

    Put(c.Label1, {3360, 4800, 2775, 255});
    c.Label1.SetCaption("Move Area");
    c.Label1.SetTextAlignment(Alignment::Center);
    c.Label1.SetFont(CourierBold(kSmallPt));
    c.Label1.SetTabIndex(9);
    c.CTimers.AddChild(c.Label1);
}

void BuildLimitBox(TextBox& box, Place place, std::string_view player, int tabIndex, Frame& frame) {
    Put(box, place);
    box.SetAccessibleName(std::string(player) + " limit in minutes");
    box.SetText(std::string(texts::kDesignLimit));
    box.SetBorder(BorderStyle::FixedSingle);
    box.SetTextAlignment(Alignment::Center);
    box.SetFont(CourierBold(kLimitPt));
    box.SetTabIndex(tabIndex);
    frame.AddChild(box);
}

void BuildLimitLabel(Label& label, Place place, std::string_view caption, int tabIndex,
                     Frame& frame) {
    Put(label, place);
    label.SetCaption(std::string(caption));
    label.SetTextAlignment(Alignment::Center);
    label.SetAutoSize(true);
    label.SetFont(CourierBold(kSmallPt));
    label.SetTabIndex(tabIndex);
    frame.AddChild(label);
}

void BuildLimits(CTimersControls& c) {
    BuildLimitBox(c.BLim, {1080, 360, 735, 480}, texts::kBlackPlayer, 15, c.Frame1);
    BuildLimitBox(c.WLim, {240, 360, 735, 480}, texts::kWhitePlayer, 14, c.Frame1);

    Put(c.CkLimit, {2040, 360, 2055, 615});
    c.CkLimit.SetCaption("Activate Countdown");
    c.CkLimit.SetFont(CourierBold(kSmallPt));
    c.CkLimit.SetValue(1);
    c.CkLimit.SetTabIndex(13);
    c.Frame1.AddChild(c.CkLimit);

    BuildLimitLabel(c.Label3, {1140, 840, 615, 240}, texts::kBlackPlayer, 17, c.Frame1);
    BuildLimitLabel(c.Label2, {300, 840, 615, 240}, texts::kWhitePlayer, 16, c.Frame1);
}

}  // namespace

std::unique_ptr<CTimersControls> CreateFromDesign() {
    auto c = std::make_unique<CTimersControls>();
    // Window children are added front first, in the design's stacking order.
    BuildWindow(*c);
    BuildDials(*c);
    // The timer is never shown, but it belongs to the window like any control,
    // so whatever shows the window finds it there.
    c->CTimers.AddChild(c->CTime);
    BuildCommands(*c);
    BuildReadouts(*c);
    BuildPauseAndLabel(*c);
    BuildLimits(*c);
    return c;
}

}  // namespace tavrolo::window
