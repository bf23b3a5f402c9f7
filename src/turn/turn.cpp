#include "turn/turn.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/market_figures.h"
#include "core/grid.h"
#include "core/numtext.h"
#include "market/world_step.h"
#include "player/player_step.h"
#include "rivals/rival_step.h"
#include "savefile/savefile.h"
#include "staff/staff_step.h"
#include "turn/blocks.h"
#include "turn/display_tables.h"
#include "turn/main_window_tables.h"
#include "turn/turn_host.h"
#include "world/sheet.h"

namespace gh {
namespace {

// A month whose result holds a figure the game file cannot keep.
class UnstorableMonth : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MonthCase {
    std::string_view month;  // the month to be played, as the calendar caption holds it
    int next;
    ReportPage page;
};
constexpr MonthCase monthCases[] = {
    {"4", 5, ReportPage::League},        {"5", 6, ReportPage::League},       {"6", 7, ReportPage::League},
    {"7", 8, ReportPage::League},        {"8", 9, ReportPage::League},       {"9", 10, ReportPage::League},
    {"10", 11, ReportPage::CompanyData}, {"11", 12, ReportPage::BestPerson}, {"12", 1, ReportPage::YearEnd},
    {"1", 2, ReportPage::CarOfTheYear},  {"2", 3, ReportPage::League},       {"3", 4, ReportPage::League},
};

// The fourteen monthly steps, every turn, in this order. Each step decides by its own rules whether
// it has anything to do.
void runMonthlySteps(Game& game, TurnHost& host) {
    staffMonthStep(game);
    for (int company = 2; company <= CompanyCount; ++company) rivalMonthStep(game, company);
    worldMonthStep(game, host);
    playerMonthStep(game, host);
}

void clearStandings(Grid& standings) {
    for (int row = 1; row < standings.rows(); ++row)
        for (int col = 1; col < standings.cols(); ++col) standings.setText(row, col, "0");
}

// The cumulative return on assets grows by each company's closed year.
void cumulativeRoaUpdate(Game& game) {
    for (int company = 1; company <= CompanyCount; ++company) {
        int col = valueColumn(company);
        game.sheet.setNumber(sheet::CumulativeRoa, col,
                             game.sheet.number(sheet::CumulativeRoa, col) + game.sheet.number(sheet::ReturnOnAssets, col));
    }
}

// A negative cash balance is met by a loan of 1000 once per turn, whatever the deficit; the next
// turn's end tests the cash again. The sheet's cash cell follows from the panel in the next month.
void playerCashLoan(Game& game) {
    Dashboard& panel = game.panel;
    if (captionNumber(panel.cash) >= 0) return;
    game.sheet.setNumber(sheet::TotalDebt, valueColumn(PlayerCompany),
                         game.sheet.number(sheet::TotalDebt, valueColumn(PlayerCompany)) + 1000);
    panel.totalDebt = cellText(captionNumber(panel.totalDebt) + 1000);
    panel.cash = cellText(captionNumber(panel.cash) + 1000);
    game.log("現金がなくなったので１０００億円調達しました。");
}

}  // namespace

TurnOutcome endOfTurnRules(Game& game, TurnHost& host, const Game* pressed) {
    const Dashboard& panel = game.panel;
    double year = captionNumber(panel.yearNumber);
    double month = captionNumber(panel.currentMonth);
    if (year == 4 && (month == 1 || month == 2)) clearStandings(game.f1Standings);
    if (year < 4) game.report.pageVisible[static_cast<int>(ReportPage::League)] = false;
    // Every step that can still fail (a figure it cannot read, the file's bounds) comes before the
    // report, so the player reads no report of a month that is not kept; and before the end of the
    // period, which writes the player's entry into the ranking file that no restore takes back. The
    // report and the period's window read neither the cumulative return nor the cash and the debt
    // that the loan changes, and these steps draw nothing, so both show what they showed before them.
    if (captionNumber(panel.playedMonth) == 12) cumulativeRoaUpdate(game);
    double gameYears = game.marketFigures.number(figures::GameYearsRow, figures::GameYearsCol);
    playerCashLoan(game);
    const bool bankrupt = game.sheet.number(sheet::Capital, valueColumn(PlayerCompany)) < 0;
    if (std::optional<std::string> problem = unstorableFigure(game, pressed)) throw UnstorableMonth(*problem);
    // The pair year 1, month 1 follows only the first turn of a game, which shows no report.
    if (!(year == 1 && month == 1)) host.showReport(game);
    if (gameYears + 1 == year && month == 1) {
        if (host.showEndOfPeriod(game) == EndOfPeriodChoice::End) return TurnOutcome::ProgramEnds;
    }
    if (bankrupt) {
        host.showBankruptcy(game);
        return TurnOutcome::Bankrupt;
    }
    return TurnOutcome::Played;
}

void calendarAdvance(Game& game, TurnHost& host) {
    ensureReportTables(game);
    Dashboard& panel = game.panel;
    const std::string month = panel.currentMonth;
    for (const MonthCase& c : monthCases) {
        if (c.month != month) continue;
        if (c.next == 1) panel.yearNumber = cellText(captionNumber(panel.yearNumber) + 1);
        panel.currentMonth = std::to_string(c.next);
        panel.playedMonth = month;
        runMonthlySteps(game, host);
        for (int page = 0; page < static_cast<int>(game.report.pageVisible.size()); ++page)
            game.report.pageVisible[page] = page == static_cast<int>(c.page);
        return;
    }
}

namespace {
// What the player reads of a month not played, after its reason.
std::string notPlayed(const std::string& reason) {
    return reason + "ため、この月は進めませんでした。ゲームは「次の月へ」を押す前のままです。";
}

// The calendar a turn can play from: a month caption "1" to "12" and a year that is a number. Any
// other caption comes only from a damaged file; it would send the report tables to columns that
// are not months, so the turn refuses to start and changes nothing. The year stays within what the
// game file holds, so the month that would raise it past that is not played either.
void checkCalendar(const Dashboard& panel) {
    bool known = false;
    for (const MonthCase& c : monthCases) known |= c.month == panel.currentMonth;
    if (!known) throw TurnError("暦の月（「" + panel.currentMonth + "」）が壊れているため、次の月へ進めません。");
    const double year = captionNumber(panel.yearNumber) + (panel.currentMonth == "12" ? 1 : 0);
    constexpr auto lastYear = savefile::limit::Year.maximum;
    if (year > static_cast<double>(lastYear))
        throw TurnError(notPlayed("年が上限（" + std::to_string(lastYear) + "年）に達している"));
}

// The month itself, from the prologue to the end-of-turn rules. A figure it cannot read ends it with
// a TurnError that names the part of the month and the cell; a figure it would leave beyond what the
// game file holds, with one that names the figure.
TurnOutcome playMonth(Game& game, TurnHost& host, const Game& pressed) {
    const char* part = "月の始めの処理";
    auto stopped = [&](const char* reason, const std::exception& error) {
        return TurnError(notPlayed(reason) + "\n（" + part + "：" + error.what() + "）");
    };
    try {
        turnPrologue(game);
        part = "各社の月の処理";
        calendarAdvance(game, host);
        part = "部門の概要";
        departmentSummaryLabels(game);
        part = "裏F1";
        leagueMonth(game);
        part = "裏F1の順位と社員の表";
        leagueAndStaffDisplay(game);
        part = "部門の概要";
        departmentSummaryValues(game);
        part = "市場のシェア";
        marketShareUpdate(game);
        part = "企業別の販売台数";
        companyUnitsUpdate(game);
        part = "決算の表";
        yearEndResultsFill(game);
        part = "企業の比較";
        companyComparisonRefresh(game);
        part = "全車種の一覧";
        allModelsRebuild(game);
        part = "全社員の一覧";
        allStaffRebuild(game);
        part = "月の締めくくり";
        return endOfTurnRules(game, host, &pressed);
    } catch (const UnstorableMonth& error) {
        throw TurnError(notPlayed("保存できない値になる") + "\n" + error.what());
    } catch (const CellError& error) {
        throw stopped("数値でないデータがある", error);
    } catch (const std::invalid_argument& error) {
        throw stopped("数値でない表示がある", error);
    } catch (const std::out_of_range& error) {
        throw stopped("表の大きさが合わない", error);
    } catch (const std::runtime_error& error) {
        throw stopped("データが壊れている", error);
    }
}
}  // namespace

TurnOutcome playTurn(Game& game, TurnHost& host) {
    checkCalendar(game.panel);
    // The month is played whole or not at all. A step that fails halfway would leave the calendar
    // moved on and a half-played month that could be saved, and every further press would skip
    // another month; so the game as it stood before the press is kept aside and put back on any
    // failure, answers given to the month's questions included. The copy costs a fraction of the month.
    Game before = game;
    try {
        return playMonth(game, host, before);
    } catch (...) {
        game = std::move(before);
        throw;
    }
}

}  // namespace gh
