#pragma once
// What the difficulty chosen for the game does to the player's company: how many more (or fewer)
// cars it sells and how much its materials cost. The code lives in the company sheet as text; ""
// and any code the game does not know play as the default level 4.
#include <string_view>

namespace gh {

struct DifficultyFactors {
    double sales = 1;
    double material = 1;
};

constexpr DifficultyFactors difficultyFactors(std::string_view code) {
    if (code == "1") return {3, 0.5};
    if (code == "2") return {2, 0.67};
    if (code == "3") return {1.5, 0.8};
    if (code == "5") return {0.8, 1.2};
    return {};
}

}  // namespace gh
