#pragma once
// The value of a department control on the player's panel. A value set from code runs the control's
// change handler only when the value actually changes; these types report that, and the action
// functions (actions/panel_controls.h) run the handler. The Qt widgets only mirror the value.
#include <algorithm>
#include <cstdint>

namespace gh {

// An up-down control: a 32-bit whole number held within its range; an arrow moves it by its step.
class UpDownValue {
public:
    constexpr UpDownValue(std::int32_t minimum, std::int32_t maximum, std::int32_t step, std::int32_t initial)
        : min_(minimum), max_(maximum), step_(step), value_(initial) {}

    std::int32_t value() const { return value_; }
    std::int32_t minimum() const { return min_; }
    std::int32_t maximum() const { return max_; }
    std::int32_t step() const { return step_; }

    // Takes the value, brought into range as the control brings it; true when the value changed.
    bool set(std::int64_t value) {
        auto clamped = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, min_, max_));
        if (clamped == value_) return false;
        value_ = clamped;
        return true;
    }
    // A new range leaves the value as it is; the next arrow or set brings it in.
    void setRange(std::int32_t minimum, std::int32_t maximum) {
        min_ = minimum;
        max_ = std::max(minimum, maximum);
    }
    bool arrowUp() { return set(std::int64_t{value_} + step_); }
    bool arrowDown() { return set(std::int64_t{value_} - step_); }

    bool operator==(const UpDownValue&) const = default;

private:
    std::int32_t min_, max_, step_, value_;
};

// A horizontal scroll bar: a 16-bit whole number from 0 to 32767, moved by its arrow or page step.
class ScrollBarValue {
public:
    static constexpr std::int32_t Minimum = 0;
    static constexpr std::int32_t Maximum = 32767;

    constexpr ScrollBarValue(std::int32_t arrowStep, std::int32_t pageStep, std::int32_t initial)
        : arrowStep_(arrowStep), pageStep_(pageStep), value_(static_cast<std::int16_t>(initial)) {}

    std::int32_t value() const { return value_; }
    std::int32_t arrowStep() const { return arrowStep_; }
    std::int32_t pageStep() const { return pageStep_; }

    // Takes the value, brought into 0..32767; true when the value changed.
    bool set(std::int64_t value) {
        auto clamped = static_cast<std::int16_t>(std::clamp<std::int64_t>(value, Minimum, Maximum));
        if (clamped == value_) return false;
        value_ = clamped;
        return true;
    }

    bool operator==(const ScrollBarValue&) const = default;

private:
    std::int32_t arrowStep_, pageStep_;
    std::int16_t value_;
};

// The controls through which the player sets the panel's department values, at their
// start-up settings. Their positions are not saved; a load sets them from the loaded captions.
struct PanelControls {
    UpDownValue stores{100, 1000000, 100, 100};           // -> StoreCount
    UpDownValue salespeople{1000, 10000000, 200, 1000};   // -> SalespersonCount
    UpDownValue capacity{1, 9999999, 1, 10};              // -> ProductionCapacity
    ScrollBarValue brandCoarse{10, 1, 200};               // -> BrandExpense
    ScrollBarValue brandFine{1, 1, 200};                  // -> BrandExpense
    ScrollBarValue research{10, 1, 50};                   // -> ResearchExpense
    ScrollBarValue engineers{50, 1, 200};                 // -> EngineerCount
    ScrollBarValue f1Funds{10, 5, 0};                     // -> F1Funds
    ScrollBarValue f1Engineers{20, 10, 10};               // -> F1EngineerCount
    UpDownValue loanAmount{0, 99999999, 100, 0};          // -> LoanAmount
    UpDownValue repaymentAmount{0, 99999999, 100, 0};     // -> RepaymentAmount
    UpDownValue price{60, 3000, 10, 200};                 // -> the chosen car's Price
    UpDownValue adBudget{0, 1000000, 5, 200};             // -> the chosen car's AdBudget
    ScrollBarValue adCoarse{10, 100, 0};                  // -> the advertised car's AdBudget
    ScrollBarValue adFine{1, 1, 0};                       // -> the advertised car's AdBudget

    bool operator==(const PanelControls&) const = default;
};

}  // namespace gh
