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
// The whole text of the label, which shows it cut when not even the smallest size holds it, and
// what the label showed of it.
constexpr const char* WholeText = "wholeText";
constexpr const char* ShownText = "shownText";
// The tooltip the label was drawn with, which gives way to the whole text while that is cut.
constexpr const char* DrawnToolTip = "drawnToolTip";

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
    const QVariant whole = label->property(WholeText);
    if (whole.isValid() && whole.toString() == text && label->text() == label->property(ShownText).toString() &&
        label->property(FittedWidth).toInt() == label->width())
        return;
    QVariant drawn = label->property(DrawnSize);
    if (!drawn.isValid()) {
        drawn = label->font().pointSizeF();
        label->setProperty(DrawnSize, drawn);
        label->setProperty(DrawnToolTip, label->toolTip());
    }
    QFont font = label->font();
    font.setPointSizeF(drawn.toReal());
    while (!fits(label, font, text) && font.pointSizeF() - FaceStep >= SmallestPoints)
        font.setPointSizeF(font.pointSizeF() - FaceStep);
    // Not even the smallest size holds it: the text is cut in the label's own size, which reads
    // best, and the tooltip shows it whole.
    const bool cut = !fits(label, font, text);
    if (cut) font.setPointSizeF(drawn.toReal());
    if (label->font() != font) label->setFont(font);
    label->setText(cut ? QFontMetricsF(font).elidedText(text, Qt::ElideRight, roomFor(label, font)) : text);
    const QString tooltip = cut ? text : label->property(DrawnToolTip).toString();
    if (label->toolTip() != tooltip) label->setToolTip(tooltip);
    label->setProperty(WholeText, text);
    label->setProperty(ShownText, label->text());
    label->setProperty(FittedWidth, label->width());
}

}  // namespace gh::ui
