// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the clock's window in its design state and runs it until the
// window is closed.
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <future>
#include <vector>

#include "ctimers.h"
#include "toolkit/qt/window_backing.h"
#include "toolkit/time_of_day.h"
#include "window/texts.h"

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt on X11 hands the window manager the window icon's sizes up to this
// many pixels and drops the rest.
constexpr int kLargestWindowIcon = 128;

// The icon's images as rendered for each size from the drawing the desktop
// shows for the program (data/tavrolo.svg), decoded; a size the window
// system never receives is left out. Reading an image's size reads its
// header alone.
std::vector<QImage> DecodeIconImages() {
    std::vector<QImage> images;
    QDirIterator it(QStringLiteral(":/icon"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QImageReader reader(it.next());
        const QSize size = reader.size();
        if (size.width() <= kLargestWindowIcon && size.height() <= kLargestWindowIcon) {
            images.push_back(reader.read());
        }
    }
    return images;
}

QIcon IconOf(const std::vector<QImage>& images) {
    QIcon icon;
    for (const QImage& image : images) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    namespace texts = tavrolo::window::texts;
    QApplication::setApplicationName(ToQString(texts::kProductName));
    QApplication::setApplicationVersion(ToQString(texts::kVersion));
    app.setProperty("applicationDescription", ToQString(texts::kDescription));
    QApplication::setDesktopFileName(QStringLiteral(TAVROLO_APP_ID));
    // The window takes its icon when it is first shown. Decoding the images
    // on a thread of their own while the window is built keeps them off the
    // way to the first frame.
    std::future<std::vector<QImage>> iconImages = std::async(std::launch::async, DecodeIconImages);

    tavrolo::toolkit::MonotonicTimeOfDay time;
    tavrolo::CTimers form(time);
    tavrolo::toolkit::qt::WindowBacking backing(form.Controls().CTimers);
    // The window initialises before it shows and before the timer first fires.
    form.Initialize();
    QApplication::setWindowIcon(IconOf(iconImages.get()));
    backing.Show();
    return QApplication::exec();
}
