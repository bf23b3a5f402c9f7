#include "ui/fitted_text.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QVariant>

namespace gh::ui {

namespace {

// What a label keeps of its fitting, under one property: the window refreshes its labels at every
// press, and a property is looked up by its name.
constexpr const char* FitProperty = "fittedText";
struct LabelFit {
    qreal drawnPoints;     // the size the label was drawn with, which a shorter text gets back
    QString drawnToolTip;  // its own tooltip, which gives way to the whole text while that is cut
    QString text;          // the text last fitted, whole
    int width;             // the label's width then
    bool cut;              // not even the smallest size held it
};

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
    const QVariant kept = label->property(FitProperty);
    const auto* known =
        kept.metaType() == QMetaType::fromType<LabelFit>() ? static_cast<const LabelFit*>(kept.constData()) : nullptr;
    // The same text in a label of the same width keeps the size it was fitted in, or stays cut; a
    // label shows its whole text unless it was cut. A refresh asks this of every label, so it is
    // answered without a copy.
    if (known && known->width == label->width() && (known->cut ? known->text == text : label->text() == text)) return;
    LabelFit fit = known ? *known : LabelFit{label->font().pointSizeF(), label->toolTip(), {}, -1, false};
    QFont font = label->font();
    font.setPointSizeF(fit.drawnPoints);
    bool whole = fits(label, font, text);
    while (!whole && font.pointSizeF() - FaceStep >= SmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - FaceStep);
        whole = fits(label, font, text);
    }
    // Not even the smallest size holds it: the text is cut in the label's own size, which reads
    // best, and the tooltip shows it whole.
    if (!whole) font.setPointSizeF(fit.drawnPoints);
    if (label->font() != font) label->setFont(font);
    label->setText(whole ? text : QFontMetricsF(font).elidedText(text, Qt::ElideRight, roomFor(label, font)));
    if (!whole || fit.cut) label->setToolTip(whole ? fit.drawnToolTip : text);
    fit.text = text;
    fit.width = label->width();
    fit.cut = !whole;
    label->setProperty(FitProperty, QVariant::fromValue(fit));
}

}  // namespace gh::ui
