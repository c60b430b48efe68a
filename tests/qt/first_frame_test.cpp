// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's first frame, read off the screen before any tick: the dials
// show the readouts' 00:00:00 with all three hands at 12 o'clock, and no
// hand anywhere else, least of all on the hands' design place.
#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <cmath>
#include <map>
#include <memory>

#include "read_back.h"
#include "readouts/dials.h"
#include "toolkit/qt/picture_box_widget.h"

namespace tavrolo {
namespace {

using qt_testing::DefaultGraphicsColor;
using qt_testing::kBlack;
using qt_testing::kWhite;
using toolkit::qt::PictureBoxWidget;
using window::Player;

// Dial units from the centre, short of the long ticks, which start at 6.65.
constexpr double kInsideTheTicks = 6.3;
// Pixels from the centre, clear of the 4-pixel hour hand's sides and end.
constexpr int kClearOfTheCentre = 4;

// Counts every widget's paint events from before the window exists.
class PaintCounter final : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int Count(const QWidget* widget) const {
        const auto it = counts_.find(widget);
        return it == counts_.end() ? 0 : it->second;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++counts_[watched];
        }
        return false;
    }

private:
    std::map<const QObject*, int> counts_;
};

class FirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void dialsShowTheReadoutsFromTheFirstFrame_data() {
        QTest::addColumn<int>("player");
        QTest::addColumn<QRgb>("face");
        QTest::addColumn<QRgb>("hands");
        QTest::newRow("White") << int(Player::White) << kWhite << DefaultGraphicsColor();
        QTest::newRow("Black") << int(Player::Black) << kBlack << kWhite;
    }
    void dialsShowTheReadoutsFromTheFirstFrame() {
        QFETCH(int, player);
        QFETCH(QRgb, face);
        QFETCH(QRgb, hands);
        const auto p = static_cast<Player>(player);

        PaintCounter paints;
        testing::ShownWindow w;
        QVERIFY(w.Exposed());
        qt_testing::Settle();
        auto& widget = *static_cast<PictureBoxWidget*>(w.WidgetOf(w.c().Dial(p)));
        // What is on the screen is the dial's first and only paint: no tick
        // has run.
        QCOMPARE(paints.Count(&widget), 1);
        const QImage dial = qt_testing::OnScreen(w, widget);

        const QTransform mapping = widget.Mapping();
        const QPointF middle = mapping.map(QPointF(0, 0));
        const QPoint centre(static_cast<int>(std::floor(middle.x())),
                            static_cast<int>(std::floor(middle.y())));
        const int reach = static_cast<int>(kInsideTheTicks * mapping.m11());

        // All three hands stand on the centre column, straight up.
        for (int dy = kClearOfTheCentre; dy <= reach; ++dy) {
            QCOMPARE(dial.pixel(centre.x(), centre.y() - dy), hands);
        }
        // Down, left and right of the centre, inside the ticks: bare face.
        for (int d = kClearOfTheCentre; d <= reach; ++d) {
            QCOMPARE(dial.pixel(centre.x(), centre.y() + d), face);
            QCOMPARE(dial.pixel(centre.x() - d, centre.y()), face);
            QCOMPARE(dial.pixel(centre.x() + d, centre.y()), face);
        }

        // Where the hands' design copy lies, inside the ticks, the face
        // shows through. The design place is read from a window that is
        // only built, never initialised beyond its dials.
        const auto design = window::CreateFromDesign();
        readouts::ConstructDials(*design);
        const toolkit::Line& copy = design->Hands(p)(0);
        for (double t : {0.25, 0.5, 0.75}) {
            const QPointF at = mapping.map(QPointF(copy.X1() + t * (copy.X2() - copy.X1()),
                                                   copy.Y1() + t * (copy.Y2() - copy.Y1())));
            const QPoint pixel(static_cast<int>(std::floor(at.x())),
                               static_cast<int>(std::floor(at.y())));
            QVERIFY2(dial.pixel(pixel) == face,
                     qPrintable(QString("a hand at %1,%2").arg(pixel.x()).arg(pixel.y())));
        }

        // And the first tick, with no game on, paints nothing new.
        w.Tick();
        QCOMPARE(paints.Count(&widget), 1);
        QCOMPARE(qt_testing::OnScreen(w, widget), dial);
    }
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::FirstFrameTest)
#include "first_frame_test.moc"
