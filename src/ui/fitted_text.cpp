#include "ui/fitted_text.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QVariant>

namespace gh::ui {

namespace {

// The size the label was drawn with, kept so that a shorter text later gets it back.
constexpr const char* DrawnSize = "drawnPointSize";
// The width the label had when its text was last fitted.
constexpr const char* FittedWidth = "fittedWidth";

// The width the text may take: the label's inside, less the indent a framed label keeps.
qreal roomFor(const QLabel* label, const QFont& font) {
    qreal room = label->contentsRect().width() - 2 * label->margin();
    if (label->indent() > 0)
        room -= label->indent();
    else if (label->indent() < 0 && label->frameWidth() > 0)
        room -= QFontMetricsF(font).horizontalAdvance(QLatin1Char('x')) / 2;
    return room;
}

bool fits(const QLabel* label, const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text) <= roomFor(label, font);
}

}  // namespace

void setFittedText(QLabel* label, const QString& text) {
    // The same text in a label of the same width keeps the size it was fitted in.
    if (label->text() == text && label->property(FittedWidth).toInt() == label->width()) return;
    QVariant drawn = label->property(DrawnSize);
    if (!drawn.isValid()) {
        drawn = label->font().pointSizeF();
        label->setProperty(DrawnSize, drawn);
    }
    QFont font = label->font();
    font.setPointSizeF(drawn.toReal());
    while (!fits(label, font, text) && font.pointSizeF() - FaceStep >= SmallestPoints)
        font.setPointSizeF(font.pointSizeF() - FaceStep);
    if (label->font() != font) label->setFont(font);
    label->setText(text);
    label->setProperty(FittedWidth, label->width());
}

}  // namespace gh::ui
