/*
 * Keeps the finance panel's borrow and repay amounts within bounds, and moves them into the cash
 * and the debt. All the figures are read from and written back to the panel's text captions. Each
 * setter caps its amount by calling itself again with the capped value.
 */
#include "actions/loans.h"

#include <algorithm>

#include "core/game.h"
#include "core/mathutil.h"
#include "core/numtext.h"

namespace gh {

namespace {

// A cap as the spinner takes it: whole, and never below nothing.
std::int64_t capValue(double amount) {
    // Rounds half to even, then clamps to 0..2147483647. A limit already below the debt therefore
    // gives a cap of 0.
    return static_cast<std::int64_t>(std::clamp(RoundHalfEven(amount), 0.0, 2147483647.0));
}

}  // namespace

void setLoanAmountControl(Game& game, std::int64_t value) {
    UpDownValue& control = game.panelControls.loanAmount;
    // The setter reports no move, so the recursion below ends. The caption is written only when
    // the value changed.
    if (!control.set(value)) return;
    Dashboard& panel = game.panel;
    panel.loanAmount = cellText(control.value());
    const double debt = captionNumber(panel.totalDebt);
    const double limit = captionNumber(panel.borrowingLimit);
    // For example, with a debt of 800 and a limit of 1000, a value of 300 first shows "300". Since
    // 1100 > 1000, the function is called again with 200, which shows "200"; 1000 is not above
    // 1000, so it stops there.
    if (debt + captionNumber(panel.loanAmount) > limit) setLoanAmountControl(game, capValue(limit - debt));
}

void setRepaymentControl(Game& game, std::int64_t value) {
    UpDownValue& control = game.panelControls.repaymentAmount;
    if (!control.set(value)) return;
    Dashboard& panel = game.panel;
    panel.repaymentAmount = cellText(control.value());
    const double debt = captionNumber(panel.totalDebt);
    // For example, with a debt of 50, a value of 80 is called again as 50.
    if (debt < control.value()) setRepaymentControl(game, capValue(debt));
}

void borrow(Game& game) {
    Dashboard& panel = game.panel;
    const double amount = captionNumber(panel.loanAmount);
    // Both figures use the caption as it stands, with no check against the limit or the debt here.
    panel.cash = cellText(captionNumber(panel.cash) + amount);
    panel.totalDebt = cellText(captionNumber(panel.totalDebt) + amount);
    panel.loanAmount = "0";
}

void repay(Game& game) {
    Dashboard& panel = game.panel;
    const double amount = captionNumber(panel.repaymentAmount);
    panel.cash = cellText(captionNumber(panel.cash) - amount);
    panel.totalDebt = cellText(captionNumber(panel.totalDebt) - amount);
    panel.repaymentAmount = "0";
}

}  // namespace gh
