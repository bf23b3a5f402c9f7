#pragma once
// The finance panel: the amounts to borrow and to repay, and the two buttons that move them into
// the cash and the debt at once. An amount is capped when it changes, never when it is used: an
// amount chosen before the debt or the limit moved is borrowed or repaid as it stands.
#include <cstdint>

namespace gh {
struct Game;

// The loan up-down: the amount to borrow, capped at the room left under the borrowing limit.
void setLoanAmountControl(Game& game, std::int64_t value);
// The repayment up-down: the amount to repay, capped at the debt.
void setRepaymentControl(Game& game, std::int64_t value);
// "融資": cash and debt grow by the amount, which reads "0" afterwards (the spinner keeps its value).
void borrow(Game& game);
// "返済": cash and debt fall by the amount, which reads "0" afterwards.
void repay(Game& game);

}  // namespace gh
