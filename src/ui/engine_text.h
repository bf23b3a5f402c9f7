#pragma once
// The engine keeps its texts in UTF-8; the windows show them as QString.
#include <QString>
#include <string_view>

namespace gh::ui {

inline QString engineText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace gh::ui
