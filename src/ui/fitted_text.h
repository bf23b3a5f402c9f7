#pragma once
// A label whose text may be longer than the label was drawn for (a person's or a car's name in a
// name's full length) shows it whole in a smaller size of its face rather than cut; only a text
// that not even the smallest size holds is cut, ending in "…" in the label's own size, and shown
// whole in its tooltip.
#include <QString>

class QLabel;

namespace gh::ui {

// A text too long for its place is drawn smaller by this step, down to the smallest size of a
// Japanese face that is still read at a glance; a text that would need less is cut. Labels and
// grid columns follow the same rule.
constexpr qreal FaceStep = 0.5;
constexpr qreal SmallestPoints = 6;

// Sets the text in the label's own size, or in the largest smaller size that holds it whole, or cut
// in its own size.
void setFittedText(QLabel* label, const QString& text);

}  // namespace gh::ui
