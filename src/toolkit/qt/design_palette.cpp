// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/design_palette.h"

#include <QColor>
#include <iterator>

namespace tavrolo::toolkit::qt {

namespace {

// Every role, as the window shows it while it takes input (active and
// inactive alike) and where a control is disabled.
struct RoleColors {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kLightGrey = 0xffefefef;
constexpr QRgb kGreyedOut = 0xffbebebe;

constexpr RoleColors kDesignColors[] = {
    {QPalette::WindowText, kBlack, kGreyedOut},
    {QPalette::Button, kLightGrey, kLightGrey},
    {QPalette::Light, kWhite, kWhite},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, kGreyedOut},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, kBlack, kGreyedOut},
    {QPalette::BrightText, kWhite, kWhite},
    {QPalette::ButtonText, kBlack, kGreyedOut},
    {QPalette::Base, kWhite, kLightGrey},
    {QPalette::Window, kLightGrey, kLightGrey},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, kWhite, kWhite},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, kBlack, kBlack},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, kBlack, kBlack},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

static_assert(std::size(kDesignColors) == QPalette::NColorRoles, "every role has its colour");

}  // namespace

QPalette DesignPalette() {
    // Each role set, in every group: a widget's palette passes the roles set
    // on it to its children, over the palettes a desktop theme gives the
    // kinds of widget.
    QPalette palette;
    for (const RoleColors& colors : kDesignColors) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, colors.role, QColor::fromRgba(colors.enabled));
        }
        palette.setColor(QPalette::Disabled, colors.role, QColor::fromRgba(colors.disabled));
    }
    return palette;
}

}  // namespace tavrolo::toolkit::qt
