// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in their designed faces and sizes, or in the
// metric-compatible stand-in where "Courier New" is not installed, and the
// readouts' digits whole inside their boxes.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "shown_window.h"

namespace tavrolo {
namespace {

using toolkit::Control;
using toolkit::TextBox;

// The inside of a line edit's frame.
QRect InsideFrame(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    return edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
}

// The part of a line edit its text is drawn in: QLineEdit keeps two pixels
// clear at either side inside the frame.
QRect TextArea(const QLineEdit& edit) { return InsideFrame(edit).adjusted(2, 0, -2, 0); }

// The smallest rectangle holding every pixel that stands out from the
// background as text does; the faint shades of a frame do not.
QRect Ink(const QImage& image, const QColor& background) {
    constexpr int kTextContrast = 64;
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (std::abs(qGray(image.pixel(x, y)) - qGray(background.rgb())) > kTextContrast) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

class FontsTest : public testing::ShownWindowTest {
    Q_OBJECT

private slots:
    // Sizes are the design's points at 96 dots per inch.
    void everyTextIsInCourierNewOrItsStandIn() {
        struct Case {
            const Control* control;
            int pixels;
        };
        const std::vector<Case> cases = {
            {&c().Frame1, 13},  {&c().CkLimit, 13},    {&c().CkSwap, 13},   {&c().Label1, 13},
            {&c().Label2, 13},  {&c().Label3, 13},     {&c().Tempi(0), 19}, {&c().Tempi(1), 19},
            {&c().CbAvvia, 21}, {&c().CbSospendi, 21}, {&c().WLim, 24},     {&c().BLim, 24},
            {&c().TnT1(0), 32}, {&c().TnT1(1), 32},    {&c().TnT1(2), 32},  {&c().TnT2(0), 32},
            {&c().TnT2(1), 32}, {&c().TnT2(2), 32},
        };
        for (const Case& k : cases) {
            const QFontInfo shown(w().WidgetOf(*k.control)->font());
            const QByteArray what =
                QByteArray::fromStdString(k.control->Name()) + " in " + shown.family().toUtf8();
            QVERIFY2(shown.family() == "Courier New" || shown.family() == "Liberation Mono",
                     what.constData());
            QVERIFY2(shown.bold(), what.constData());
            QVERIFY2(shown.fixedPitch(), what.constData());
            QCOMPARE(shown.pixelSize(), k.pixels);
        }
    }

    // The widest two digits the readouts and limit boxes show, measured in
    // the widget's own font against the room the box gives its text, and
    // then as drawn: the digits' ink clear of every edge of the box.
    void digitsFitTheirBoxes() {
        std::vector<TextBox*> boxes = {&c().WLim, &c().BLim};
        for (std::int16_t i = 0; i < window::kReadoutBoxes; ++i) {
            boxes.push_back(&c().TnT1(i));
            boxes.push_back(&c().TnT2(i));
        }
        for (TextBox* box : boxes) {
            auto* edit = w().Widget<QLineEdit>(*box);
            const QByteArray name = QByteArray::fromStdString(box->Name()) + "(" +
                                    QByteArray::number(box->Index()) + ")";
            const QFontMetrics metrics(edit->font());
            int widest = 0;
            for (char d = '0'; d <= '9'; ++d) {
                widest = std::max(widest, metrics.horizontalAdvance(QString(2, QChar(d))));
            }
            QVERIFY2(widest <= TextArea(*edit).width(), name.constData());

            box->SetText("88");
            // No cursor: only the digits are ink.
            edit->clearFocus();
            const QImage inside = edit->grab().toImage().copy(InsideFrame(*edit));
            const QRect ink = Ink(inside, edit->palette().color(QPalette::Base));
            QVERIFY2(!ink.isEmpty() && inside.rect().adjusted(1, 1, -1, -1).contains(ink),
                     name.constData());
            // Nothing of the digits is cut off.
            QVERIFY2(ink.width() >= metrics.tightBoundingRect("88").width() - 1, name.constData());
        }
    }
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::FontsTest)
#include "fonts_test.moc"
