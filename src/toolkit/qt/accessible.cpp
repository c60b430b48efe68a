// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <optional>
#include <unordered_map>

#include "toolkit/qt/picture_box_widget.h"
#include "toolkit/qt/to_qstring.h"

namespace tavrolo::toolkit::qt {

namespace {

// The control behind each widget that is read through the model.
std::unordered_map<const QObject*, const Control*>& ReadControls() {
    static std::unordered_map<const QObject*, const Control*> controls;
    return controls;
}

const Control* ReadControlOf(const QObject* object) {
    const auto it = ReadControls().find(object);
    return it == ReadControls().end() ? nullptr : it->second;
}

// The control's own text of kind `t`, where it works its texts out.
std::optional<QString> SpokenText(const Control* control, QAccessible::Text t) {
    if (control == nullptr || !control->GetSpeaker()) {
        return std::nullopt;
    }
    switch (t) {
        case QAccessible::Name:
            return ToQString(control->GetSpeaker()().name);
        case QAccessible::Description:
            return ToQString(control->GetSpeaker()().description);
        case QAccessible::Value: {
            const std::string value = control->GetSpeaker()().value;
            return value.empty() ? std::nullopt : std::optional(ToQString(value));
        }
        default:
            return std::nullopt;
    }
}

class SpokenWidget : public QAccessibleWidget {
public:
    SpokenWidget(QWidget* widget, QAccessible::Role role, const Control* control)
        : QAccessibleWidget(widget, role), control_(control) {}

    QString text(QAccessible::Text t) const override {
        return SpokenText(control_, t).value_or(QAccessibleWidget::text(t));
    }

protected:
    const Control* SpokenBy() const { return control_; }

private:
    const Control* control_;
};

// A text box: its name, description and value are its control's where the
// control works them out, its text, caret, selection and editing the line
// edit's, as Qt's own interface for a line edit gives them, and the places
// of its characters.
class SpokenTextBox final : public SpokenWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    SpokenTextBox(QLineEdit* edit, const Control* control)
        : SpokenWidget(edit, QAccessible::EditableText, control), edit_(*edit) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        switch (t) {
            case QAccessible::TextInterface:
                return static_cast<QAccessibleTextInterface*>(this);
            case QAccessible::EditableTextInterface:
                return static_cast<QAccessibleEditableTextInterface*>(this);
            default:
                return SpokenWidget::interface_cast(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = SpokenWidget::state();
        s.editable = !edit_.isReadOnly();
        s.selectableText = true;
        return s;
    }

    // The text.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return SpokenText(SpokenBy(), t).value_or(edit_.text());
        }
        return SpokenWidget::text(t);
    }
    QString text(int startOffset, int endOffset) const override {
        return edit_.text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit_.text().size()); }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The caret and the selection.
    int cursorPosition() const override { return edit_.cursorPosition(); }
    void setCursorPosition(int position) override { edit_.setCursorPosition(position); }
    int selectionCount() const override { return edit_.hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit_.hasSelectedText()) {
            *startOffset = edit_.selectionStart();
            *endOffset = edit_.selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            edit_.deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            edit_.setSelection(startOffset, endOffset - startOffset);
        }
    }

    // Where the characters are: one line of text in the box's font, placed
    // as the box aligns it.
    QRect characterRect(int offset) const override {
        const QString text = edit_.text();
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        const QFontMetrics metrics = edit_.fontMetrics();
        const QRect inside = edit_.contentsRect().marginsRemoved(edit_.textMargins());
        const int width = metrics.horizontalAdvance(text);
        const int left = (edit_.alignment() & Qt::AlignHCenter) != 0
                             ? inside.left() + (inside.width() - width) / 2
                             : inside.left();
        // A readout's digits are taller than its box: the part on show.
        const QRect local = QRect(left + metrics.horizontalAdvance(text.left(offset)),
                                  inside.top() + (inside.height() - metrics.height()) / 2,
                                  metrics.horizontalAdvance(text.at(offset)), metrics.height()) &
                            edit_.rect();
        return QRect(edit_.mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit_.cursorPositionAt(edit_.mapFromGlobal(point));
    }
    // The box is as wide as its text: nothing to scroll.
    void scrollToSubstring(int, int) override {}

    // Editing, as typing would edit: the model hears of it as it hears of
    // the user's keys.
    void deleteText(int startOffset, int endOffset) override {
        edit_.setSelection(startOffset, endOffset - startOffset);
        edit_.del();
    }
    void insertText(int offset, const QString& text) override {
        edit_.setCursorPosition(offset);
        edit_.insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        edit_.setSelection(startOffset, endOffset - startOffset);
        edit_.insert(text);
    }

private:
    QLineEdit& edit_;
};

// The notification an announcement shows as, the window's last child.
class AnnouncementAccessible final : public QAccessibleObject {
public:
    explicit AnnouncementAccessible(Announcer* announcer)
        : QAccessibleObject(announcer), announcer_(*announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&announcer_.Window());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? announcer_.Text() : QString();
    }
    QRect rect() const override { return announcer_.Window().geometry(); }

private:
    Announcer& announcer_;
};

// The clock's window, a frame named by its title. Its children are its
// widgets and, last, the notification of its announcements, which is no
// widget, so that a screen reader walking the window finds it too.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + (Announcement() != nullptr ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        return index == QAccessibleWidget::childCount() ? Announcement()
                                                        : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child == Announcement() ? QAccessibleWidget::childCount()
                                                           : QAccessibleWidget::indexOfChild(child);
    }

private:
    QAccessibleInterface* Announcement() const {
        auto* announcer = widget()->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
        return announcer == nullptr ? nullptr : QAccessible::queryAccessibleInterface(announcer);
    }
};

QAccessibleInterface* BackingAccessible(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new AnnouncementAccessible(announcer);
    }
    // Qt takes a bare QWidget for a client area, a "filler" to a screen
    // reader, even where it is a window of its own: the clock's window is a
    // frame.
    if (object->isWidgetType() && object->metaObject() == &QWidget::staticMetaObject) {
        auto* widget = static_cast<QWidget*>(object);
        if (widget->isWindow()) {
            return new WindowAccessible(widget);
        }
    }
    const Control* control = ReadControlOf(object);
    if (auto* picture = qobject_cast<PictureBoxWidget*>(object)) {
        return new SpokenWidget(picture, QAccessible::Graphic, control);
    }
    // Every text box: Qt's own line edit tells no place of its characters,
    // so a screen reader takes each for a line of its own and reads a limit
    // of "15" as "1".
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit != nullptr && control != nullptr) {
        return new SpokenTextBox(edit, control);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(BackingAccessible);
        return true;
    }();
    (void)installed;
}

void ReadThroughModel(QWidget& widget, const Control& control) {
    InstallAccessibleInterfaces();
    ReadControls()[&widget] = &control;
    QObject::connect(&widget, &QObject::destroyed,
                     [object = &widget](QObject*) { ReadControls().erase(object); });
}

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window) {
    InstallAccessibleInterfaces();
}

void Announcer::Announce(const QString& text) {
    text_ = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace tavrolo::toolkit::qt
