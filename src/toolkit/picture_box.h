// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "toolkit/color.h"
#include "toolkit/control.h"

namespace tavrolo::toolkit {

// How a picture box addresses its inside: the top-left corner of the inner
// area is (left, top), and the inner area is `width` by `height` units.
struct Scale {
    float left = 0, top = 0, width = 1, height = 1;
};

// A picture box: a coloured surface with an optional border, on which its
// shapes and lines are drawn, in its own scale. By default the scale is
// twips with the origin at the inner top-left corner. Changing the scale
// moves nothing on the screen: the places of the box's shapes and lines are
// re-expressed in the new units.
class PictureBox final : public Container {
public:
    static constexpr Kind kKind = Kind::PictureBox;
    explicit PictureBox(std::string name) : Container(kKind, std::move(name)) {}

    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color) { Assign(backColor_, color, Property::BackColor); }

    BorderStyle Border() const { return border_; }
    void SetBorder(BorderStyle border) { Assign(border_, border, Property::Border); }

    // The inner area in twips: the box less its border.
    float InnerWidthTwips() const;
    float InnerHeightTwips() const;

    const Scale& GetScale() const { return scale_; }
    float ScaleLeft() const { return scale_.left; }
    float ScaleTop() const { return scale_.top; }
    float ScaleWidth() const { return scale_.width; }
    float ScaleHeight() const { return scale_.height; }
    void SetScaleLeft(float v);
    void SetScaleTop(float v);
    void SetScaleWidth(float v);
    void SetScaleHeight(float v);
    // Twips from the inner top-left corner, the design scale; set once the
    // box has its design size and before anything is placed inside it.
    void ResetScaleToTwips();

    // The button codes of the mouse-up event for the two main buttons; other
    // buttons give other codes.
    static constexpr std::int16_t kLeftButton = 1;
    static constexpr std::int16_t kRightButton = 2;

    // Mouse-up: the button (1 left, 2 right, other codes for other buttons),
    // the shift state and the place in the box's scale. The button is passed
    // by reference: the handler may rewrite it for its own use.
    using MouseUpHandler =
        std::function<void(std::int16_t& button, std::int16_t shift, float x, float y)>;
    void OnMouseUp(MouseUpHandler handler) { onMouseUp_ = std::move(handler); }
    // The user released a mouse button over the box; ignored while disabled.
    void UserMouseUp(std::int16_t button, std::int16_t shift, float x, float y);
    // A key that stands for mouse button `button` was tapped: raises the
    // mouse-up event as a release of that button over the box's centre,
    // with no shift state; ignored while disabled, as the button would be.
    void UserKeyTap(std::int16_t button);

    // Tells the observer of Property::Graphics. Meanwhile ChangedGraphic()
    // names the graphic, so that only its part of the box need be redrawn.
    void GraphicChanged(const Control* graphic) override;
    // While the observer is told of Property::Graphics: the shape or line
    // whose look or place changed, or nullptr when their order changed and
    // the whole drawing may look different. nullptr at any other time.
    const Control* ChangedGraphic() const { return changedGraphic_; }

private:
    void SetScaleField(float Scale::*field, float v);
    void Rescale(const Scale& next);

    Color backColor_ = colors::kSystemButtonFace;
    BorderStyle border_ = BorderStyle::None;
    Scale scale_;
    MouseUpHandler onMouseUp_;
    const Control* changedGraphic_ = nullptr;
};

// A shape or a line: drawn by its picture box, never taking input or focus.
// Any change to it is a change to its picture box's drawing.
class Graphic : public Control {
public:
    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color color) { Assign(borderColor_, color, Property::ForeColor); }
    // In pixels.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int pixels) { Assign(borderWidth_, pixels, Property::Graphics); }

    // 0 brings the graphic to the front of its picture box, 1 to the back.
    void ZOrder(int position);

    // Re-expresses the place from one scale of the container in another.
    virtual void Rescale(const Scale& from, const Scale& to) = 0;

protected:
    using Control::Control;

    void Notify(Property property) override;

private:
    Color borderColor_ = colors::kSystemWindowText;
    int borderWidth_ = 1;
};

// The kinds of control that are graphics, drawn by their picture box.
enum class GraphicKind { Shape, Line };

// Which graphic a control of `kind` is, or none: the one place that tells
// graphics from the other kinds, for code that cares only about graphics.
constexpr std::optional<GraphicKind> GraphicKindOf(Kind kind) {
    switch (kind) {
        case Kind::Shape:
            return GraphicKind::Shape;
        case Kind::Line:
            return GraphicKind::Line;
        case Kind::Window:
        case Kind::Timer:
        case Kind::CommandButton:
        case Kind::CheckBox:
        case Kind::TextBox:
        case Kind::Frame:
        case Kind::Label:
        case Kind::PictureBox:
            break;
    }
    return std::nullopt;
}

constexpr bool IsGraphic(Kind kind) { return GraphicKindOf(kind).has_value(); }

// `control` as the graphic it is, or nullptr when it is none.
inline Graphic* AsGraphic(Control& control) {
    return IsGraphic(control.GetKind()) ? static_cast<Graphic*>(&control) : nullptr;
}

enum class ShapeKind { Oval = 2, Circle = 3 };

// A shape occupies its box (Left, Top, Width, Height): an oval fills it, a
// circle is the largest circle centred in it.
class Shape final : public Graphic {
public:
    static constexpr Kind kKind = Kind::Shape;
    explicit Shape(std::string name) : Graphic(kKind, std::move(name)) {}

    // Which shape it is; GetKind() tells the kind of control, Kind::Shape.
    ShapeKind GetShapeKind() const { return shapeKind_; }
    void SetShapeKind(ShapeKind kind) { Assign(shapeKind_, kind, Property::Graphics); }

    Color FillColor() const { return fillColor_; }
    void SetFillColor(Color color) { Assign(fillColor_, color, Property::BackColor); }
    // Solid or transparent fill.
    bool FillSolid() const { return fillSolid_; }
    void SetFillSolid(bool solid) { Assign(fillSolid_, solid, Property::Graphics); }

    void Rescale(const Scale& from, const Scale& to) override;

private:
    ShapeKind shapeKind_ = ShapeKind::Oval;
    Color fillColor_ = colors::kBlack;
    bool fillSolid_ = false;
};

class Line final : public Graphic {
public:
    static constexpr Kind kKind = Kind::Line;
    explicit Line(std::string name) : Graphic(kKind, std::move(name)) {}

    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void SetX1(float v) { Assign(x1_, v, Property::Place); }
    void SetY1(float v) { Assign(y1_, v, Property::Place); }
    void SetX2(float v) { Assign(x2_, v, Property::Place); }
    void SetY2(float v) { Assign(y2_, v, Property::Place); }

    void Rescale(const Scale& from, const Scale& to) override;

private:
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

}  // namespace tavrolo::toolkit
