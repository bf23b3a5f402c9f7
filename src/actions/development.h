#pragma once
// Starting a new car or a model change: both queue a development project under the manager of
// their post (player/projects.h times it), take him off the post for the project's length and
// charge 200 億円.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gh {
struct Game;

// The player's answer to a Yes/No question the command asks before it acts.
using Confirm = std::function<bool(const std::string& question)>;

// What a command tells the player, and whether it went ahead.
struct ActionOutcome {
    bool done = false;
    std::string message;  // shown with an OK button when not empty
};

// Names the player types are stored in one text record of the game file.
bool isStorableName(std::string_view name);

// ---- New car ----

struct CategoryPreset {
    std::string_view category;  // the caption of the option, and the new car's Category
    int minPrice, maxPrice, defaultPrice;
    int minCost, maxCost, defaultCost;
};
constexpr int CategoryPresetCount = 6;
const CategoryPreset& categoryPreset(int option);  // option 0 to 5

// A scroll bar whose range the category sets. Changing the range can move the value; every
// change of the value runs the bar's change handler, which writes its label.
class RangedBar {
public:
    constexpr RangedBar(int minimum, int maximum, int value) : min_(minimum), max_(maximum), value_(value) {}
    int value() const { return value_; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    // Each returns true when the value moved.
    bool setMaximum(int maximum);
    bool setMinimum(int minimum);
    bool setValue(int value);

private:
    int clamp(int value) const;
    int min_, max_, value_;
};

// The new-car panel: the chosen category, the price and cost bars and their labels. Start-up
// chooses the first category, so a new Game starts on its preset.
struct NewCarPanel {
    int category = 0;
    RangedBar priceBar{100, 300, 200};
    RangedBar costBar{60, 300, 130};
    std::string priceCaption = "200";  // NewCarPrice
    std::string costCaption = "130";   // NewCarCost
};

// An option button's click: the category and its preset range and defaults.
void chooseCategory(NewCarPanel& panel, int option);
// The player moves a bar.
void movePriceBar(NewCarPanel& panel, int value);
void moveCostBar(NewCarPanel& panel, int value);

// "新車開発". The outcome says when the name box is to be emptied (a duplicate name, a start). An
// accepted name is kept in its code page 932 form (cp932::storedForm).
struct NewCarOutcome : ActionOutcome {
    bool clearName = false;
};
NewCarOutcome startNewCar(Game& game, const NewCarPanel& panel, const std::string& typedName, const Confirm& confirm);

// ---- Model change ----

// The info grid shows the figures of the player's model of this name; no such model leaves it.
void showModelChangeInfo(Game& game, std::string_view name);
// The info grid as the picked model stands now; with no model picked ("") or none of that name
// left, it is empty.
void followModelChangePick(Game& game, std::string_view name);

// "モデルチェンジ" for the model chosen in the candidate list ("" when none is chosen). The outcome
// says when the list's selection is to be cleared.
struct ModelChangeOutcome : ActionOutcome {
    bool clearSelection = false;
};
ModelChangeOutcome startModelChange(Game& game, const std::string& name, const Confirm& confirm);

}  // namespace gh
