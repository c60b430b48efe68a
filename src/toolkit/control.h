// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/color.h"

namespace tavrolo::toolkit {

class Container;

// What changed on a control, as told to its observer (the backing).
enum class Property {
    Place,  // Left, Top, Width or Height
    Visible,
    Enabled,
    Caption,
    Text,
    Value,
    BackColor,
    ForeColor,
    Scale,      // a picture box's coordinate system
    Graphics,   // a shape or line inside a picture box, or their order
    Focus,      // the program asked for the keyboard focus to move here
    Selection,  // a text box's selected text
    Font,
    ToolTip,
    AccessibleName,
    Interval,       // a timer's period
    TextAlignment,  // a text box's or a label's
    Border,         // a text box's or a picture box's border style
    AutoSize,       // a label sizing itself to its text
};

// What a screen reader is told of a control, beyond its kind.
struct SpokenTexts {
    std::string name;
    std::string description;
    // What the control holds, said aloud; empty leaves it to the control's
    // kind (a text box's text).
    std::string value;
};

// What a control is. Every control reports its kind, so that code that
// treats kinds differently (the backing, which gives each kind its own
// widget) chooses by a switch over it: a switch that names every kind and
// has no default is checked by the compiler (-Wswitch), and a kind added
// here then fails to compile until each such switch handles it. Code that
// cares about one kind alone asks As<T>.
enum class Kind {
    Window,
    Timer,
    CommandButton,
    CheckBox,
    TextBox,
    Frame,
    Label,
    PictureBox,
    Shape,
    Line,
};

struct Font {
    std::string name;
    float pointSize = 0;
    bool bold = false;

    friend bool operator==(const Font&, const Font&) = default;
};

enum class Alignment { Left, Center };
enum class BorderStyle { None, FixedSingle, Sunken };

// Places and sizes are in twips, shown at 15 twips to the logical pixel
// (96 dots per inch); Qt's device-pixel ratio carries high-DPI screens.
inline constexpr float kTwipsPerPixel = 15;

// How many pixels a border takes on each side.
constexpr int BorderPixels(BorderStyle border) {
    switch (border) {
        case BorderStyle::None:
            return 0;
        case BorderStyle::FixedSingle:
            return 1;
        case BorderStyle::Sunken:
            return 2;
    }
    return 0;
}

// Everything the window is built from. Properties read back exactly what was
// last written. A setter that stores a different value tells the observer;
// a setter that stores the same value tells nobody, so the backing never
// redraws a control whose look did not change.
//
// Places and sizes are single-precision numbers in the container's units:
// twips on the window and in frames, the picture box's scale inside a
// picture box. The copy constructor serves control arrays: it copies every
// property but leaves the copy without container, observer or handlers.
class Control {
public:
    Control(const Control& other);
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    // Fixed when the control is made: a control of kind K is of the class
    // of the same name, so a switch over the kind may cast to that class.
    Kind GetKind() const { return kind_; }

    const std::string& Name() const { return name_; }
    // The name that tells this control from every other on the window: its
    // own name, or an array element's name with its index, as "TnT1(0)".
    std::string QualifiedName() const;
    Container* Parent() const { return parent_; }

    // The index within its control array, or -1 for a control of its own.
    std::int16_t Index() const { return index_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetLeft(float left) { Move(left, top_); }
    void SetTop(float top) { Move(left_, top); }
    void SetWidth(float width) { Move(left_, top_, width, height_); }
    void SetHeight(float height) { Move(left_, top_, width_, height); }
    // Without width and height the size is kept.
    void Move(float left, float top, std::optional<float> width = std::nullopt,
              std::optional<float> height = std::nullopt);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { Assign(visible_, visible, Property::Visible); }

    // A disabled control takes no input and raises no events from the user.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { Assign(enabled_, enabled, Property::Enabled); }

    // Place in the keyboard focus order; -1 for controls that never take
    // focus. Fixed by the design: the backing orders the widgets once, so
    // setting it once the control is backed throws std::logic_error.
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int tabIndex);

    const Font& GetFont() const { return font_; }
    void SetFont(Font font) { Assign(font_, std::move(font), Property::Font); }

    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(std::string text) { Assign(toolTip_, std::move(text), Property::ToolTip); }

    // What a screen reader calls the control. Empty for a control that its
    // caption names, so that the name follows the caption ("Start", "End").
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(std::string name) {
        Assign(accessibleName_, std::move(name), Property::AccessibleName);
    }
    // For a control whose state changes too often to be told at each change
    // (a readout rewritten by every tick): what a screen reader is told,
    // worked out each time it asks, so that the changes themselves cost
    // nothing. Without one the reader is told AccessibleName(). Not copied
    // to the elements of a control array.
    using Speaker = std::function<SpokenTexts()>;
    const Speaker& GetSpeaker() const { return speaker_; }
    void SpeakBy(Speaker speaker) { speaker_ = std::move(speaker); }

    // Asks for the keyboard focus to move to this control.
    void SetFocus();

    // One observer at a time: the backing widget that mirrors this control.
    void SetObserver(std::function<void(Property)> observer) { observer_ = std::move(observer); }

protected:
    Control(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

    virtual void Notify(Property property);

    // Calls an event's handler, where one is set.
    template <typename Handler, typename... Args>
    static void Raise(const Handler& handler, const Args&... args) {
        if (handler) {
            handler(args...);
        }
    }

    // Stores `value` and tells the observer, unless the field holds it
    // already. Taken by value and moved in, so that a text is copied once.
    template <typename T>
    void Assign(T& field, T value, Property property) {
        if (field == value) {
            return;
        }
        field = std::move(value);
        Notify(property);
    }

    // Re-expresses a place given in `from`'s units in `to`'s units; used when
    // a picture box changes its scale and its contents must stay put.
    friend class Container;
    friend class PictureBox;
    template <typename T>
    friend class ControlArray;

    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;

private:
    Kind kind_;
    std::string name_;
    Container* parent_ = nullptr;
    std::int16_t index_ = -1;
    std::string tag_;
    bool visible_ = true;
    bool enabled_ = true;
    int tabIndex_ = -1;
    Font font_;
    std::string toolTip_;
    std::string accessibleName_;
    Speaker speaker_;
    std::function<void(Property)> observer_;
};

// A control that holds others, in stacking order: front first.
class Container : public Control {
public:
    Container(const Container&) = delete;

    const std::vector<Control*>& Children() const { return children_; }

    // Adds `child` behind the children already there.
    void AddChild(Control& child);
    // Adds `child` in front of the children already there.
    void AddChildInFront(Control& child);
    // 0 brings `child` to the front, 1 sends it to the back.
    void SetZOrder(Control& child, int position);

    // Called when the drawing of the children changed (shapes and lines are
    // painted by their container rather than by a widget of their own):
    // `graphic` is the child whose look or place changed, or nullptr when
    // the children's order changed.
    virtual void GraphicChanged(const Control* /*graphic*/) {}

protected:
    using Control::Control;

    void Adopt(Control& child);
    std::vector<Control*> children_;
};

// `control` as a `T`, the class of kind `T::kKind`, where it is of that
// kind; else nullptr. For code that cares about one kind alone: the kind is
// asked and the cast made in this one place.
template <typename T>
T* As(Control* control) {
    return control != nullptr && control->GetKind() == T::kKind ? static_cast<T*>(control)
                                                                : nullptr;
}
template <typename T>
const T* As(const Control* control) {
    return control != nullptr && control->GetKind() == T::kKind ? static_cast<const T*>(control)
                                                                : nullptr;
}

}  // namespace tavrolo::toolkit
