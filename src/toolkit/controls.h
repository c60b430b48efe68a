// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/control.h"
#include "toolkit/keys.h"

namespace tavrolo::toolkit {

// The single window. It raises its initialisation event once, from
// Initialize(), which the program calls after every control exists and
// before the window is first shown.
class Window final : public Container {
public:
    static constexpr Kind kKind = Kind::Window;
    explicit Window(std::string name) : Container(kKind, std::move(name)) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) {
        Assign(caption_, std::move(caption), Property::Caption);
    }

    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color) { Assign(backColor_, color, Property::BackColor); }

    // The inner area, in twips; the window has a fixed size.
    float ClientWidth() const { return Width(); }
    float ClientHeight() const { return Height(); }

    void OnInitialize(std::function<void()> handler) { onInitialize_ = std::move(handler); }
    void Initialize();

    // The control that has, or was last asked to take, the keyboard focus.
    // The backing reports the user's own focus moves here.
    Control* FocusedControl() const { return focused_; }
    void SetFocusedControl(Control* control) { focused_ = control; }

    // Keyboard and mouse input anywhere in the window, wherever the focus
    // is. The backing reports every key press and release (with the
    // platform's auto-repeat flag), every mouse button pressed or released
    // on the window, and the window losing the keyboard, each once; each
    // raises its handler, and what the keys mean is the handlers' to decide.
    using KeyHandler = std::function<void(Key key, bool autoRepeat)>;
    void OnKeyPress(KeyHandler handler) { onKeyPress_ = std::move(handler); }
    void OnKeyRelease(KeyHandler handler) { onKeyRelease_ = std::move(handler); }
    void OnMouseButton(std::function<void()> handler) { onMouseButton_ = std::move(handler); }
    void OnKeyboardLost(std::function<void()> handler) { onKeyboardLost_ = std::move(handler); }
    void UserKeyPress(Key key, bool autoRepeat) { Raise(onKeyPress_, key, autoRepeat); }
    void UserKeyRelease(Key key, bool autoRepeat) { Raise(onKeyRelease_, key, autoRepeat); }
    void UserMouseButton() { Raise(onMouseButton_); }
    void UserKeyboardLost() { Raise(onKeyboardLost_); }

    // Tells the user something. The message is shown without holding up the
    // handler that asks for it: the handler runs to its end, the user reads
    // the message afterwards. Every message is also kept, in order.
    void ShowMessage(std::string text);
    const std::vector<std::string>& MessagesShown() const { return messages_; }
    void OnMessage(std::function<void(const std::string&)> sink) { onMessage_ = std::move(sink); }

    // Tells a screen reader of something that has just happened ("Black to
    // move") without moving the focus. Nothing is shown on the window.
    void Announce(const std::string& text) { Raise(onAnnouncement_, text); }
    void OnAnnouncement(std::function<void(const std::string&)> sink) {
        onAnnouncement_ = std::move(sink);
    }

private:
    Control* focused_ = nullptr;
    std::vector<std::string> messages_;
    std::function<void(const std::string&)> onMessage_;
    std::function<void(const std::string&)> onAnnouncement_;
    std::string caption_;
    Color backColor_ = colors::kSystemButtonFace;
    std::function<void()> onInitialize_;
    bool initialized_ = false;
    KeyHandler onKeyPress_;
    KeyHandler onKeyRelease_;
    std::function<void()> onMouseButton_;
    std::function<void()> onKeyboardLost_;
};

// A periodic timer. The backing calls Fire() every Interval() milliseconds
// while it is enabled, and a new interval takes effect at once, as the
// backing arms its timer again; tests call it by hand.
class Timer final : public Control {
public:
    static constexpr Kind kKind = Kind::Timer;
    explicit Timer(std::string name) : Control(kKind, std::move(name)) {}

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds) { Assign(interval_, milliseconds, Property::Interval); }

    void OnTimer(std::function<void()> handler) { onTimer_ = std::move(handler); }
    void Fire();

private:
    int interval_ = 0;
    std::function<void()> onTimer_;
    bool firing_ = false;
};

class CommandButton final : public Control {
public:
    static constexpr Kind kKind = Kind::CommandButton;
    explicit CommandButton(std::string name) : Control(kKind, std::move(name)) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) {
        Assign(caption_, std::move(caption), Property::Caption);
    }

    void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    // A click by the user; ignored while the button is disabled.
    void UserClick();

private:
    std::string caption_;
    std::function<void()> onClick_;
};

class CheckBox final : public Control {
public:
    static constexpr Kind kKind = Kind::CheckBox;
    explicit CheckBox(std::string name) : Control(kKind, std::move(name)) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) {
        Assign(caption_, std::move(caption), Property::Caption);
    }

    // 1 ticked, 0 not ticked. Writing it raises no event.
    std::int16_t Value() const { return value_; }
    void SetValue(std::int16_t value) { Assign(value_, value, Property::Value); }

    void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    // A click by the user: Value is toggled first, then the click runs.
    // Ignored while the box is disabled.
    void UserClick();

private:
    std::string caption_;
    std::int16_t value_ = 0;
    std::function<void()> onClick_;
};

// A text box. Every write of Text raises the change event at once, inside
// the write, also when the text does not change: the readouts' colours
// depend on the write, not on the digits. Typing raises it the same way.
class TextBox final : public Control {
public:
    static constexpr Kind kKind = Kind::TextBox;
    explicit TextBox(std::string name) : Control(kKind, std::move(name)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color) { Assign(backColor_, color, Property::BackColor); }
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color) { Assign(foreColor_, color, Property::ForeColor); }

    Alignment TextAlignment() const { return alignment_; }
    void SetTextAlignment(Alignment alignment) {
        Assign(alignment_, alignment, Property::TextAlignment);
    }
    BorderStyle Border() const { return border_; }
    void SetBorder(BorderStyle border) { Assign(border_, border, Property::Border); }

    // The selected part of the text: `length` characters from `start`.
    int SelectionStart() const { return selStart_; }
    int SelectionLength() const { return selLength_; }
    void Select(int start, int length);
    void SelectAll() { Select(0, static_cast<int>(text_.size())); }

    // The change event, with the box's index within its array.
    void OnChange(std::function<void(std::int16_t index)> handler) {
        onChange_ = std::move(handler);
    }
    // The user typed, leaving `text` in the box; ignored while disabled.
    void UserType(std::string text);

private:
    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    Color backColor_ = colors::kSystemWindowBackground;
    Color foreColor_ = colors::kSystemWindowText;
    Alignment alignment_ = Alignment::Left;
    BorderStyle border_ = BorderStyle::FixedSingle;
    std::function<void(std::int16_t)> onChange_;
};

class Frame final : public Container {
public:
    static constexpr Kind kKind = Kind::Frame;
    explicit Frame(std::string name) : Container(kKind, std::move(name)) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) {
        Assign(caption_, std::move(caption), Property::Caption);
    }

private:
    std::string caption_;
};

class Label final : public Control {
public:
    static constexpr Kind kKind = Kind::Label;
    explicit Label(std::string name) : Control(kKind, std::move(name)) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) {
        Assign(caption_, std::move(caption), Property::Caption);
    }

    Alignment TextAlignment() const { return alignment_; }
    void SetTextAlignment(Alignment alignment) {
        Assign(alignment_, alignment, Property::TextAlignment);
    }
    // The label sizes itself to its text.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { Assign(autoSize_, autoSize, Property::AutoSize); }

private:
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    bool autoSize_ = false;
};

}  // namespace tavrolo::toolkit
