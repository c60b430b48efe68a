// The floor for the process benchmark: the least a Qt Widgets window of the
// clock's size can cost while a 100 ms timer rewrites one label. Whatever
// the clock spends beyond this is its own.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kClientWidth = 633;
constexpr int kClientHeight = 513;
constexpr int kTimerPeriodMs = 100;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle("Floor");
    window.setFixedSize(kClientWidth, kClientHeight);
    auto* label = new QLabel(&window);
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(label);

    QElapsedTimer sinceStart;
    sinceStart.start();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&] { label->setText(QString::number(sinceStart.elapsed() / 100)); });
    timer.start(kTimerPeriodMs);

    window.show();
    return app.exec();
}
