// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the clock repaints. The tick rewrites the readouts and the hands ten
// times a second, mostly with what they already show: only a widget whose
// look changed may repaint, and a dial only where a hand was and now is.
#include <QApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <map>
#include <string>

#include "read_back.h"
#include "toolkit/qt/picture_box_widget.h"

namespace tavrolo {
namespace {

using toolkit::qt::PictureBoxWidget;

// Counts the paint events of a window's widgets and gathers their regions.
class PaintLog final : public QObject {
public:
    explicit PaintLog(QWidget& top) {
        top.installEventFilter(this);
        for (QWidget* widget : top.findChildren<QWidget*>()) {
            widget->installEventFilter(this);
        }
    }

    int Count(const QWidget& widget) const {
        const auto it = counts_.find(&widget);
        return it == counts_.end() ? 0 : it->second;
    }
    QRegion Region(const QWidget& widget) const {
        const auto it = regions_.find(&widget);
        return it == regions_.end() ? QRegion() : it->second;
    }
    // Every widget painted since the last Clear(), as "name xcount", joined.
    QString Painted() const {
        QStringList painted;
        for (const auto& [widget, count] : counts_) {
            painted << widget->objectName() + " x" + QString::number(count);
        }
        painted.sort();
        return painted.join(", ");
    }
    void Clear() {
        counts_.clear();
        regions_.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const auto* widget = static_cast<const QWidget*>(watched);
            ++counts_[widget];
            regions_[widget] += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    std::map<const QWidget*, int> counts_;
    std::map<const QWidget*, QRegion> regions_;
};

// A point of a dial's scale on its widget.
QPointF OnDial(testing::ShownWindow& w, const toolkit::PictureBox& dial, QPointF point) {
    return static_cast<PictureBoxWidget*>(w.WidgetOf(dial))->Mapping().map(point);
}
QPointF Tip(const toolkit::Line& hand) { return {hand.X2(), hand.Y2()}; }

QString Describe(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class RepaintTest : public testing::ShownWindowTest {
    Q_OBJECT

private slots:
    // The focused readout box would blink its cursor; that is the one
    // repaint an idle window makes, and it is kept out of the counts.
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    void idleTicksRepaintNothing() {
        w().Tick();
        PaintLog log(w().Top());
        for (int i = 0; i < 10; ++i) {
            w().Tick();
        }
        QCOMPARE(log.Painted(), QString());

        // The same counting sees a readout that does change, and its hand.
        c().TnT1(2).SetText("07");
        w().Tick();
        QCOMPARE(log.Painted(), QString("Oro1 x1, TnT1(2) x1"));
    }

    // Ten ticks within one second of a running game: the seconds of the
    // player on move change once, so that box and that dial repaint once;
    // the other player's readout and dial, the backing boxes behind the
    // readouts, the move area and the window do not repaint at all.
    void runningGameRepaintsOnceASecondWhatChanged() {
        w().Tick();
        PaintLog log(w().Top());
        QTest::mouseClick(w().WidgetOf(c().CbAvvia), Qt::LeftButton);
        for (double step : {0.05, 1.0, 1.0}) {
            w().Tick(step);
        }
        log.Clear();

        const toolkit::Line& second = c().LancW(2);
        const toolkit::PictureBox& dial = c().Oro1;
        const QPointF before = OnDial(w(), dial, Tip(second));
        const std::string shownBefore = c().TnT1(2).Text();
        for (int i = 0; i < 10; ++i) {
            w().Tick();
        }
        QVERIFY(c().TnT1(2).Text() != shownBefore);
        QCOMPARE(log.Painted(), QString("Oro1 x1, TnT1(2) x1"));

        // The dial repainted where the second hand was and is, and where
        // the minute hand crept by a tenth of a degree; not its far side.
        const QPointF after = OnDial(w(), dial, Tip(second));
        const QPointF centre = OnDial(w(), dial, QPointF(0, 0));
        const QPointF minute = OnDial(w(), dial, Tip(c().LancW(1)));
        const QRectF hands = QRectF(centre, before).normalized() |
                             QRectF(centre, after).normalized() |
                             QRectF(centre, minute).normalized();
        // The minute hand's pen is 2 pixels wide; a pixel for rounding and
        // one for antialiasing on each side.
        const QRect allowed = hands.adjusted(-3, -3, 3, 3).toAlignedRect();
        const QRegion region = log.Region(*w().WidgetOf(dial));
        QVERIFY2(allowed.contains(region.boundingRect()),
                 qPrintable(Describe(region.boundingRect()) + " outside " + Describe(allowed)));
        QVERIFY(region.contains(before.toPoint()));
        QVERIFY(region.contains(after.toPoint()));
    }

    // What a partial repaint leaves on the screen must be what a full
    // painting shows: a hand that moved leaves no trail behind.
    void movedHandsLeaveNoTrail() {
        w().Tick();
        PaintLog log(w().Top());
        QTest::mouseClick(w().WidgetOf(c().CbAvvia), Qt::LeftButton);
        // Seventy seconds: every second the second hand, every minute the
        // hour hand moves; the minute hand creeps all along.
        for (int i = 0; i < 70; ++i) {
            w().Tick(1.0);
        }
        QTest::mouseRelease(w().WidgetOf(c().AreaMossa), Qt::LeftButton, {}, QPoint(20, 20));
        for (int i = 0; i < 70; ++i) {
            w().Tick(1.0);
        }
        QVERIFY(log.Count(*w().WidgetOf(c().Oro1)) >= 70);
        QVERIFY(log.Count(*w().WidgetOf(c().Oro2)) >= 70);

        // The screen as the partial repaints left it, then as a full
        // repaint of the dial leaves it, read back the same way.
        for (const toolkit::PictureBox* dial : {&c().Oro1, &c().Oro2}) {
            QWidget& widget = *w().WidgetOf(*dial);
            const QImage left = qt_testing::OnScreen(w(), widget);
            widget.repaint();
            QVERIFY2(qt_testing::OnScreen(w(), widget) == left, dial->Name().c_str());
        }
    }
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::RepaintTest)
#include "repaint_test.moc"
