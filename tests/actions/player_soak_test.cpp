// Whole games in which the player presses buttons at random between the months, some departments
// automatic: every caption and car figure stays a finite number, and the lists that name rows by
// position stay in step with the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "actions/advertising.h"
#include "actions/car_info.h"
#include "actions/development.h"
#include "actions/grid_sort.h"
#include "actions/manager_posts.h"
#include "actions/model_filter.h"
#include "actions/model_names.h"
#include "actions/loans.h"
#include "actions/network_controls.h"
#include "actions/panel_controls.h"
#include "actions/production_stop.h"
#include "actions/staffing.h"
#include "actions/share_trading.h"
#include "actions/talent_creation.h"
#include "actions/toolbar.h"
#include "core/numtext.h"
#include "player/projects.h"
#include "talent/person.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "turn/turn_fixture.h"

using namespace gh;

namespace {

// Plays as a player would between two months. Each press picks one of 23 actions and feeds it
// random choices, including no selection. Every choice comes from one generator seeded at
// construction, so the presses depend only on the seed and the game's state.
class RandomPlayer {
public:
    explicit RandomPlayer(unsigned seed) : pick_(seed) {}

    void playBetweenMonths(Game& game) {
        // Zero to seven presses, so some months pass with none.
        for (int presses = below(8); presses > 0; --presses) press(game);
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick_); }
    // Picks from -1 to n-1, where -1 stands for no selection. For n = 3, below(4) gives 0 to 3,
    // less one. An empty list always gives -1.
    int anyOf(std::size_t n) { return n == 0 ? -1 : below(static_cast<int>(n) + 1) - 1; }  // -1: no pick
    Arrow arrow() { return below(2) ? Arrow::Up : Arrow::Down; }
    BarMove barMove() { return static_cast<BarMove>(below(4)); }

    void press(Game& game) {
        PanelControls& c = game.panelControls;
        // Cases 11 and 12 run the same action, so price and advertising presses come twice as
        // often as any other.
        switch (below(23)) {
            case 0: pressStoreArrow(game, arrow()); break;
            case 1: pressSalespersonArrow(game, arrow()); break;
            case 2: pressCapacityArrow(game, arrow()); break;
            case 3: setBrandCoarseBar(game, movedBarValue(c.brandCoarse, barMove())); break;
            case 4: setResearchBar(game, movedBarValue(c.research, barMove())); break;
            case 5: setF1FundsBar(game, movedBarValue(c.f1Funds, barMove())); break;
            case 6:
                // The spinner moves 100 either way and the setter clamps it; the borrow then goes
                // by the resulting caption.
                setLoanAmountControl(game, std::int64_t{c.loanAmount.value()} + 100 * (below(2) ? 1 : -1));
                borrow(game);
                break;
            case 7:
                setRepaymentControl(game, std::int64_t{c.repaymentAmount.value()} + 100 * (below(2) ? 1 : -1));
                repay(game);
                break;
            case 8: hireApplicant(game); break;
            case 9: {
                // The copy is rebuilt first so the picked index refers to the list as it stands
                // now.
                rebuildUnassignedCopy(game);
                const int picked = anyOf(game.unassignedStaffCopy.size());
                showStaffMember(game, picked);
                // Dismissal runs only when the prompt's kind is Ask.
                if (dismissalPrompt(game, picked).kind == Prompt::Kind::Ask) dismissStaff(game, picked);
                break;
            }
            case 10: {
                const int picked = anyOf(game.ownModelList.size());
                // Stopping runs only on an Act prompt; other kinds leave the car in production.
                if (productionStopPrompt(game, picked, StopGesture::EnterKey).kind == Prompt::Kind::Act)
                    stopProduction(game, picked);
                break;
            }
            case 11:
            case 12: {
                const int picked = anyOf(game.ownModelList.size());
                showCarInfo(game, picked);
                pressPriceArrow(game, picked, arrow());
                pressAdBudgetArrow(game, picked, arrow());
                break;
            }
            case 13: {
                rebuildAdModelList(game);
                const int picked = anyOf(game.adModelList.size());
                showAdModel(game, picked);
                setAdCoarseBar(game, picked, movedBarValue(c.adCoarse, barMove()));
                break;
            }
            case 14: modelChangeCandidates(game); break;
            case 15: setAutoSwitch(game, static_cast<Department>(below(DepartmentCount)), below(2)); break;
            case 16: {
                chooseCategory(newCar_, below(CategoryPresetCount));
                // The price bar moves by -10 to +10 from where it stands.
                movePriceBar(newCar_, newCar_.priceBar.value() + below(21) - 10);
                startNewCar(game, newCar_, generateModelName(game.random), yes);
                break;
            }
            case 17: {
                const std::vector<std::string> candidates = modelChangeCandidates(game);
                const int picked = anyOf(candidates.size());
                // No pick starts a model change with an empty name.
                startModelChange(game, picked < 0 ? "" : candidates[static_cast<std::size_t>(picked)], yes);
                break;
            }
            case 18: {
                const auto post = static_cast<ManagerPost>(below(ManagerPostCount));
                // Sorting first makes the index drawn next refer to the sorted order.
                sortCandidates(game);
                if (below(2)) appointManager(game, post, anyOf(game.unassignedStaff.size()));
                else dismissManager(game, post);
                break;
            }
            case 19: {
                // A true result from seedSharesIfMissing ends this press before the share desk is
                // used.
                if (seedSharesIfMissing(game)) break;
                showShareMarket(game, shares_);
                chooseListedCompany(shares_, below(ListedCompanyCount));
                if (below(2)) {
                    setBuySpinner(shares_, below(5));
                    buyShares(game, shares_);
                } else {
                    setSellSpinner(shares_, shares_.sellSpinner.value() - below(2));
                    sellShares(game, shares_);
                }
                break;
            }
            case 20: {
                // One name in four is empty.
                reels_.name = below(4) ? generateModelName(game.random) : "";
                startTalentCreation(game, reels_, yes);
                // At most eight spins, ending early once the timer stops; a stop that creates a
                // person clears the reels.
                for (int tries = 0; tries < 8 && reels_.timerRunning; ++tries) {
                    spinReels(game, reels_);
                    // The window clears the reels once its message about the person is read.
                    if (stopReel(game, reels_, below(ReelCount)).created) clearTalentReels(reels_);
                }
                break;
            }
            case 21:
                if (below(2)) toggleCompanyFilter(game, below(13));
                else toggleCategoryFilter(game, below(7));
                break;
            case 22:
                sortModelList(game, below(2) ? game.allModels : game.filteredModels, below(15));
                sortStaffTable(game.ownStaff, below(4));
                sortCompanyComparison(game.companyComparison, below(66));
                break;
        }
    }

    // Accepts every confirmation the actions ask for.
    static bool yes(const std::string&) { return true; }

    std::mt19937 pick_;
    NewCarPanel newCar_;
    ShareDesk shares_;
    TalentReels reels_;
};

// Accepts a caption or cell only when it parses to a finite number, so NaN and infinities fail.
bool isNumber(const std::string& text) {
    auto value = parseCellNumber(text);
    return value && std::isfinite(*value);
}

void expectPlayerConsistent(const Game& game, const std::string& when) {
    const Dashboard& p = game.panel;
    for (const std::string* caption : {&p.cash, &p.totalDebt, &p.storeCount, &p.salespersonCount, &p.productionCapacity,
                                       &p.brandExpense, &p.researchExpense, &p.f1Funds, &p.loanAmount, &p.repaymentAmount})
        ASSERT_TRUE(isNumber(*caption)) << when << ": caption \"" << *caption << "\"";
    for (int post = 0; post < ManagerPostCount; ++post)
        ASSERT_TRUE(isNumber(managerAbility(game, static_cast<ManagerPost>(post)))) << when << ": post " << post;
    for (int stock = 1; stock <= ListedCompanyCount; ++stock) {
        const auto held = game.sheet.tryNumber(sheet::SharesHeld, stock);
        ASSERT_TRUE(held && *held >= 0) << when << ": shares of " << stock;
    }
    ASSERT_TRUE(isNumber(game.sheet.text(sheet::Capital, valueColumn(PlayerCompany)))) << when;
    const Grid& own = game.modelTable(PlayerCompany);
    // Two rows means the header plus at least one car, so the player's model table never loses its
    // last car.
    ASSERT_GE(own.rows(), 2) << when << ": the last car is never stopped";
    // ownModelList names rows by position: entry i is table row i + 1. Sizes and names must
    // therefore match row for row.
    ASSERT_EQ(game.ownModelList.size(), static_cast<std::size_t>(own.rows() - 1)) << when;
    for (int row = model::FirstRow; row < own.rows(); ++row) {
        ASSERT_EQ(game.ownModelList[static_cast<std::size_t>(row - 1)], own.text(row, model::ModelName)) << when;
        for (int col : {model::Price, model::AdBudget, model::Freshness})
            ASSERT_TRUE(isNumber(own.text(row, col))) << when << ": car (" << row << ", " << col << ")";
    }
    const Grid& staff = game.staffList(PlayerCompany);
    // Each unassigned name must still have a row in the player's staff list.
    for (const std::string& name : game.unassignedStaff) {
        bool found = false;
        for (int row = 1; row < staff.rows() && !found; ++row) found = staff.text(row, person::PersonName) == name;
        ASSERT_TRUE(found) << when << ": unassigned " << name << " has no staff row";
    }
}

}  // namespace

TEST(PlayerSoak, RandomPressesBetweenMonthsKeepThePlayersFiguresAndListsSound) {
    for (std::uint64_t seed : {11u, 12u}) {
        Game game = test::turnGame(seed);
        // Four departments run automatically, so their actions interleave with the player's
        // presses.
        for (Department automatic : {Department::Hire, Department::NewCar, Department::ModelChange, Department::Finance})
            setAutoSwitch(game, automatic, true);
        RandomPlayer player(static_cast<unsigned>(seed));
        ScriptedTurnHost host;
        // 1 + 12 * 8 gives 97 months, which is eight years and one month.
        for (int month = 1; month <= 1 + 12 * 8; ++month) {
            const std::string when = "seed " + std::to_string(seed) + " month " + std::to_string(month);
            player.playBetweenMonths(game);
            expectPlayerConsistent(game, when + " after the presses");
            ASSERT_NE(playTurn(game, host), TurnOutcome::ProgramEnds) << when;
            expectPlayerConsistent(game, when);
            // An ASSERT inside expectPlayerConsistent returns only from that helper, so the loop
            // stops here instead of playing on with a broken game.
            if (HasFatalFailure()) return;
        }
    }
}
