// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/control_widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <functional>

#include "toolkit/controls.h"
#include "toolkit/picture_box.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/design_palette.h"
#include "toolkit/qt/focus_ring.h"
#include "toolkit/qt/guard.h"
#include "toolkit/qt/look.h"
#include "toolkit/qt/picture_box_widget.h"
#include "toolkit/qt/scale_mapping.h"
#include "toolkit/qt/to_qstring.h"

namespace tavrolo::toolkit::qt {

namespace {

using Apply = std::function<void(Property)>;

// Every property a widget shows from the start. The font comes first: a
// label that sizes itself and a check box's wrapped caption are measured
// in it.
constexpr Property kInitialState[] = {
    Property::Font,    Property::TextAlignment, Property::Border,    Property::AutoSize,
    Property::Place,   Property::Visible,       Property::Enabled,   Property::Caption,
    Property::Text,    Property::Value,         Property::BackColor, Property::ForeColor,
    Property::ToolTip, Property::AccessibleName};

Qt::Alignment ToQAlignment(Alignment alignment) {
    return alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

// The control's place in its container's widget, in logical pixels.
QRect PlaceInParent(const Control& control) {
    if (const PictureBox* box = As<PictureBox>(control.Parent())) {
        const QRectF inner = InnerArea(
            box->Border(), QSizeF(TwipsToPixels(0, 0, box->Width(), box->Height()).size()));
        const QTransform mapping = ScaleToPixels(box->GetScale(), inner);
        return mapping
            .mapRect(QRectF(control.Left(), control.Top(), control.Width(), control.Height()))
            .toRect();
    }
    return TwipsToPixels(control.Left(), control.Top(), control.Width(), control.Height());
}

void SetGeometry(QWidget& widget, const QRect& place) {
    if (widget.geometry() != place) {
        widget.setGeometry(place);
    }
}

// A colour role of the widget for its active and inactive states; a disabled
// widget keeps the desktop's disabled look.
void SetRoleColor(QWidget& widget, QPalette::ColorRole role, Color color) {
    QPalette palette = widget.palette();
    const QColor shown = ToQColor(color, DesignPalette());
    if (palette.color(QPalette::Active, role) == shown &&
        palette.color(QPalette::Inactive, role) == shown) {
        return;
    }
    palette.setColor(QPalette::Active, role, shown);
    palette.setColor(QPalette::Inactive, role, shown);
    widget.setPalette(palette);
}

// A control without a font of its own shows its container's.
void ShowFont(const Font& font, QWidget& widget) {
    if (font.pointSize > 0) {
        const QFont shown = ToQFont(font);
        if (!widget.testAttribute(Qt::WA_SetFont) || widget.font() != shown) {
            widget.setFont(shown);
        }
    } else if (widget.testAttribute(Qt::WA_SetFont)) {
        widget.setFont(QFont());
    }
}

}  // namespace

void ShowWidgetTexts(const Control& control, QWidget& widget, Property property) {
    switch (property) {
        case Property::Font:
            ShowFont(control.GetFont(), widget);
            break;
        case Property::ToolTip:
            if (widget.toolTip() != ToQString(control.ToolTipText())) {
                widget.setToolTip(ToQString(control.ToolTipText()));
            }
            break;
        case Property::AccessibleName:
            // Without a name of its own, a widget is named by its caption.
            if (widget.accessibleName() != ToQString(control.AccessibleName())) {
                widget.setAccessibleName(ToQString(control.AccessibleName()));
            }
            break;
        default:
            break;
    }
}

namespace {

void ApplyCommon(const Control& control, QWidget& widget, Property property) {
    ShowWidgetTexts(control, widget, property);
    switch (property) {
        case Property::Place:
            SetGeometry(widget, PlaceInParent(control));
            break;
        case Property::Visible:
            if (widget.isHidden() == control.Visible()) {
                widget.setVisible(control.Visible());
            }
            break;
        case Property::Enabled:
            if (widget.testAttribute(Qt::WA_Disabled) == control.Enabled()) {
                widget.setEnabled(control.Enabled());
            }
            break;
        case Property::Focus:
            widget.setFocus(Qt::OtherFocusReason);
            break;
        default:
            break;
    }
}

void Bind(Control& control, QWidget& widget, Apply specific) {
    ReadThroughModel(widget, control);
    widget.setObjectName(ToQString(control.QualifiedName()));
    Apply apply = [&control, &widget, specific = std::move(specific)](Property property) {
        ApplyCommon(control, widget, property);
        if (specific) {
            specific(property);
        }
    };
    for (Property property : kInitialState) {
        apply(property);
    }
    control.SetObserver(std::move(apply));
}

void ShowText(const TextBox& box, QLineEdit& edit) {
    const QString text = ToQString(box.Text());
    // Rewriting the same text would move the cursor under the user's hands.
    if (edit.text() != text) {
        edit.setText(text);
    }
}

void ShowValue(const CheckBox& box, QCheckBox& check) {
    const bool ticked = box.Value() == 1;
    if (check.isChecked() != ticked) {
        const QSignalBlocker quiet(check);
        check.setChecked(ticked);
    }
}

// A check box caption wraps to the width beside the tick, as the design's
// tall check boxes expect.
void ShowCaption(const CheckBox& box, QCheckBox& check) {
    const int indicator =
        check.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &check) +
        check.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &check);
    const QString caption = ToQString(box.Caption());
    const QString text = WrapToWidth(caption, check.fontMetrics(), check.width() - indicator);
    if (check.text() != text) {
        check.setText(text);
    }
    // A screen reader reads the caption, not the lines it is broken into.
    const QString name = box.AccessibleName().empty() ? caption : ToQString(box.AccessibleName());
    if (check.accessibleName() != name) {
        check.setAccessibleName(name);
    }
}

// A label that sizes itself to its text keeps its top and, when centred,
// its centre; otherwise its left edge.
void PlaceLabel(const Label& label, QLabel& text) {
    QRect place = PlaceInParent(label);
    if (label.AutoSize()) {
        const QSize fit = text.sizeHint();
        const int left = label.TextAlignment() == Alignment::Center
                             ? place.center().x() - fit.width() / 2
                             : place.left();
        place = QRect(left, place.top(), fit.width(), fit.height());
    }
    SetGeometry(text, place);
}

}  // namespace

QWidget* CreateTextBox(TextBox& box, QWidget& parent) {
    auto* edit = new FocusRinged<QLineEdit>(&parent);
    // Only the user's typing: the model's own writes come back through
    // the observer and must not raise the change event a second time.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&box, edit](const QString& text) {
        Guarded(box, "change", [&box, &text] { box.UserType(text.toStdString()); });
        ShowText(box, *edit);
    });
    Bind(box, *edit, [&box, edit](Property property) {
        switch (property) {
            case Property::Text:
                ShowText(box, *edit);
                break;
            case Property::BackColor:
                SetRoleColor(*edit, QPalette::Base, box.BackColor());
                break;
            case Property::ForeColor:
                SetRoleColor(*edit, QPalette::Text, box.ForeColor());
                break;
            case Property::Selection:
                edit->setSelection(box.SelectionStart(), box.SelectionLength());
                break;
            case Property::Border:
                edit->setFrame(box.Border() != BorderStyle::None);
                // A box without a frame fills itself with its background, as
                // its panel does: a rewritten readout then repaints no
                // backing box behind it.
                edit->setAutoFillBackground(box.Border() == BorderStyle::None);
                break;
            case Property::TextAlignment:
                edit->setAlignment(ToQAlignment(box.TextAlignment()) | Qt::AlignVCenter);
                break;
            default:
                break;
        }
    });
    return edit;
}

QWidget* CreateCommandButton(CommandButton& button, QWidget& parent) {
    auto* push = new FocusRinged<QPushButton>(&parent);
    QObject::connect(push, &QPushButton::clicked, push,
                     [&button] { Guarded(button, "click", [&button] { button.UserClick(); }); });
    Bind(button, *push, [&button, push](Property property) {
        if (property == Property::Caption) {
            push->setText(ToQString(button.Caption()));
        }
    });
    return push;
}

QWidget* CreateCheckBox(CheckBox& box, QWidget& parent) {
    auto* check = new FocusRinged<QCheckBox>(&parent);
    QObject::connect(check, &QCheckBox::clicked, check, [&box, check] {
        Guarded(box, "click", [&box] { box.UserClick(); });
        ShowValue(box, *check);
    });
    Bind(box, *check, [&box, check](Property property) {
        switch (property) {
            case Property::Place:
            case Property::Caption:
            case Property::Font:
            case Property::AccessibleName:
                ShowCaption(box, *check);
                break;
            case Property::Value:
                ShowValue(box, *check);
                break;
            default:
                break;
        }
    });
    return check;
}

QWidget* CreateFrame(Frame& frame, QWidget& parent) {
    auto* group = new QGroupBox(&parent);
    Bind(frame, *group, [&frame, group](Property property) {
        if (property == Property::Caption) {
            group->setTitle(ToQString(frame.Caption()));
        }
    });
    return group;
}

QWidget* CreateLabel(Label& label, QWidget& parent) {
    auto* text = new QLabel(&parent);
    text->setTextFormat(Qt::PlainText);
    Bind(label, *text, [&label, text](Property property) {
        switch (property) {
            case Property::Caption:
                text->setText(ToQString(label.Caption()));
                PlaceLabel(label, *text);
                break;
            case Property::TextAlignment:
                text->setAlignment(ToQAlignment(label.TextAlignment()) | Qt::AlignTop);
                PlaceLabel(label, *text);
                break;
            case Property::Place:
            case Property::Font:
            case Property::AutoSize:
                PlaceLabel(label, *text);
                break;
            default:
                break;
        }
    });
    return text;
}

QWidget* CreatePictureBox(PictureBox& box, QWidget& parent) {
    auto* picture = new PictureBoxWidget(box, &parent);
    Bind(box, *picture, [picture](Property property) {
        switch (property) {
            case Property::BackColor:
            case Property::Scale:
            case Property::Border:
                picture->update();
                break;
            case Property::Graphics:
                picture->ShowGraphicChange();
                break;
            default:
                break;
        }
    });
    return picture;
}

void ReleaseControlWidget(Control& control) { control.SetObserver(nullptr); }

}  // namespace tavrolo::toolkit::qt
