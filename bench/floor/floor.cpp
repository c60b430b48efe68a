// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the process benchmark: the least a Qt Widgets window of the
// clock's size can cost while a 100 ms timer rewrites one label. Like a
// readout, the label is small, is written on every firing and shows whole
// seconds, so it repaints once a second; whatever the clock spends beyond
// this is its own.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kClientWidth = 633;
constexpr int kClientHeight = 513;
constexpr QRect kLabelPlace{20, 20, 120, 24};
constexpr int kTimerPeriodMs = 100;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle("Floor");
    window.setFixedSize(kClientWidth, kClientHeight);
    QLabel label(&window);
    label.setGeometry(kLabelPlace);

    QElapsedTimer sinceStart;
    sinceStart.start();
    // Shown from the first frame on, as the clock's readouts are.
    const auto showElapsed = [&] {
        label.setText(
            QTime(0, 0).addMSecs(static_cast<int>(sinceStart.elapsed())).toString("hh:mm:ss"));
    };
    showElapsed();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, showElapsed);
    timer.start(kTimerPeriodMs);

    window.show();
    return app.exec();
}
