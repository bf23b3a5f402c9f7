#pragma once
// The window layout is designed in twips (1/1440 inch). At 96 dpi 15 twips make one pixel; Qt's
// high-DPI scaling takes care of other screens.
#include <QRect>
#include <QWidget>

namespace gh::ui {

constexpr int TwipsPerPixel = 15;

constexpr int px(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

inline void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

inline void moveTo(QWidget* widget, int left, int top) { widget->move(px(left), px(top)); }

}  // namespace gh::ui
