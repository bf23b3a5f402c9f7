#pragma once
// A label whose text may be longer than the label was drawn for (a person's or a car's name in a
// name's full length) shows it whole in a smaller size of its face rather than cut.
#include <QString>

class QLabel;

namespace gh::ui {

// Sets the text in the label's own size, or in the largest smaller size that holds it whole.
void setFittedText(QLabel* label, const QString& text);

}  // namespace gh::ui
