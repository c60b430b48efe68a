// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_icon.h"

#include <QDirIterator>
#include <QImageReader>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tavrolo::desktop {

namespace {

// Qt on X11 hands the window manager the window icon's sizes up to this
// many pixels and drops the rest.
constexpr int kLargestWindowIcon = 128;

}  // namespace

std::vector<QImage> DecodeWindowIconImages() {
    std::vector<QImage> images;
    QDirIterator it(QStringLiteral(":/icon"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Reading an image's size reads its header alone.
        QImageReader reader(it.next());
        const QSize size = reader.size();
        if (size.width() <= kLargestWindowIcon && size.height() <= kLargestWindowIcon) {
            images.push_back(reader.read());
        }
    }
    return images;
}

QIcon WindowIconOf(const std::vector<QImage>& images) {
    QIcon icon;
    for (const QImage& image : images) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace tavrolo::desktop
