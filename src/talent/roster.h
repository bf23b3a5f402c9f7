#pragma once
// The notable persons every game starts with in pool rows 0 to 419. Each name carries the mark
// "*"; three names repeat an earlier entry's name with an ability of their own.
#include <array>
#include <string_view>

namespace gh {

struct NotableEntry {
    std::string_view name;  // UTF-8, mark included
    int ability;
};

constexpr int NotableCount = 420;

const std::array<NotableEntry, NotableCount>& notableRoster();

}  // namespace gh
