#pragma once
// The secretary beside the message log, drawn rather than shipped as an image file.
#include <QPixmap>
#include <QSize>

namespace gh::ui {
QPixmap secretaryPixmap(QSize size);
}
