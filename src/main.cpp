// Opens the clock's window in its design state and runs it until the
// window is closed.
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include "ctimers.h"
#include "toolkit/qt/window_backing.h"
#include "toolkit/time_of_day.h"
#include "window/texts.h"

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A chess clock seen from the front: a case with two faces and the two
// push buttons on top, one of them pressed.
QIcon ClockIcon() {
    constexpr int kSide = 256;
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(0x20, 0x20, 0x20), 8);

    p.setPen(outline);
    p.setBrush(QColor(0x8b, 0x5a, 0x2b));
    p.drawRect(QRectF(70, 40, 36, 36));
    p.drawRect(QRectF(150, 58, 36, 18));
    p.drawRoundedRect(QRectF(12, 72, 232, 150), 20, 20);

    const QPointF centres[] = {{72, 147}, {184, 147}};
    for (const QPointF& centre : centres) {
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawEllipse(centre, 48, 48);
        p.setPen(QPen(Qt::black, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, centre + QPointF(0, -36));
        p.drawLine(centre, centre + QPointF(24, 12));
    }
    return QIcon(pixmap);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    namespace texts = tavrolo::window::texts;
    QApplication::setApplicationName(ToQString(texts::kProductName));
    QApplication::setApplicationVersion(ToQString(texts::kVersion));
    app.setProperty("applicationDescription", ToQString(texts::kDescription));
    QApplication::setWindowIcon(ClockIcon());

    tavrolo::toolkit::MonotonicTimeOfDay time;
    tavrolo::CTimers form(time);
    tavrolo::toolkit::qt::WindowBacking backing(form.Controls().CTimers);
    // The window initialises before it shows and before the timer first fires.
    form.Initialize();
    backing.Show();
    return QApplication::exec();
}
