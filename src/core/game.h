#pragma once
// The whole state of one game. Rules take Game& and read and write these tables; nothing lives in
// globals, so two games in one process (a load checked into a fresh state, a test) never meet.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/controls.h"
#include "core/dashboard.h"
#include "core/game_file_limits.h"  // UnassignedStaffLimit
#include "core/grid.h"
#include "core/random.h"

namespace gh {

// The eleven departments that can be left to automatic management, in the order of their "自動"
// switches on the automation panel (登用, 解雇, 店舗, ﾌﾞﾗﾝﾄﾞ, 広告, 新車開発, ﾓﾃﾞﾙﾁｪﾝｼﾞ, 生産, 技術, 金融, 裏F1).
enum class Department { Hire, Dismiss, Stores, Brand, Advertising, NewCar, ModelChange, Production,
                        Technology, Finance, League };
constexpr int DepartmentCount = 11;

struct LogLine {
    std::string text;
    bool colored = false;  // drawn in colour 3 of the 16-colour palette

    bool operator==(const LogLine&) const = default;
};

// A list box of the main window whose item 0 stands for every item: the rows it filters match the
// text of a selected item.
struct FilterList {
    std::vector<std::string> items;
    std::vector<bool> selected;  // one flag per item

    bool operator==(const FilterList&) const = default;
};

// The monthly report window's tables. The window exists from the first turn played in a run of the
// program (created), and keeps its cells between showings; nothing of it is saved.
struct ReportTables {
    bool created = false;
    Grid topModels;        // 12 x 4: the month's ten best-selling models
    Grid companyUnits;     // 13 x 4: units by company, the month and its comparisons
    std::array<Grid, 2> raceResults;  // 9 x 3 each: the month's two races, places 1 to 8
    Grid seasonStandings;  // 13 x 2
    Grid yearEndResults;   // 13 x 10: the closed year of every company
    Grid companyData;      // 13 x 8
    Grid awardScratch;     // 2 x 3, never shown
    // The captions the showing's fills write; each keeps its text until a fill rewrites it.
    bool championShown = false;  // the "優勝" label and the champion beside it
    std::string champion;        // the season's winner, named in the report after September
    std::array<std::string, 6> departmentWinners;  // "name(company)": 店舗, ブランド, 生産, 技術, 金融, Ｆ１
    std::string bestPerson, bestPersonCompany;
    std::array<std::string, 4> carOfTheYear;         // the winner, then the three special awards
    std::array<std::string, 4> carOfTheYearCompany;  // the company under each of them
    // The five stacked pages, in frame order: league, best person, year end, car of the year,
    // company data. At most one is visible.
    std::array<bool, 5> pageVisible{};

    bool operator==(const ReportTables&) const = default;
};

// The market's demand factor before any month has computed one.
constexpr double StartingDemandFactor = 1.0;

struct Game {
    Game() = default;
    explicit Game(Random rng) : random(std::move(rng)) {}

    Random random;

    // World tables. A table is built by its builder at the moment start-up (or a first use) needs
    // it; the flags record that, since the league tables in particular are built lazily.
    Grid sheet;                       // the company sheet, 100 x 26
    bool sheetBuilt = false;
    std::array<Grid, 12> modelTables; // index company - 1
    Grid developmentQueue;
    bool modelTablesBuilt = false;
    Grid f1Teams;
    std::array<Grid, 2> f1Races;
    Grid f1Season;
    bool leagueBuilt = false;

    // Talent
    std::array<Grid, 12> staffLists;  // index company - 1
    Grid talentPool;
    Grid surnames, givenNames, categoryDraw;
    bool talentBuilt = false;
    bool nameTablesBuilt = false;
    // The player's staff who hold no post and run no project, in the order the player sees them.
    std::vector<std::string> unassignedStaff;

    // The player's car list: model table 1's names in table order.
    std::vector<std::string> ownModelList;

    // The advertising panel's car list, rebuilt from model table 1 when the panel opens.
    std::vector<std::string> adModelList;
    // The colour (16-colour palette) of the car-information grid's status row; -1 until a car is picked.
    int carInfoStatusColor = -1;

    // The main window's filter lists of companies and of categories.
    FilterList companyFilter;
    FilterList categoryFilter;

    // The player's panel (master copy of company 1's department values) and calendar.
    Dashboard panel;
    // The up-down controls and scroll bars through which the player sets the panel's values.
    PanelControls panelControls;
    // The player's statement on the main window (9 x 12, titles in the even columns); its units
    // cell (1, 11) feeds the next month's sales.
    Grid playerStatement;
    // The dismissal panel's copy of unassignedStaff, rebuilt by the player's month.
    std::vector<std::string> unassignedStaffCopy;

    // The "自動" switch (on/off) and level slider (0 to 10) of each department, by Department.
    std::array<bool, DepartmentCount> autoSwitch{};
    std::array<int, DepartmentCount> autoLevel{10, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    bool isAutomatic(Department d) const { return autoSwitch[static_cast<int>(d)]; }
    int autoLevelOf(Department d) const { return autoLevel[static_cast<int>(d)]; }

    // The main window's market figures (4 x 2) and the message log of the month.
    Grid marketFigures;
    std::vector<LogLine> messageLog;

    // The main window's display tables: laid out once by initMainWindowTables, filled by the turn
    // and the player's commands. Some rules read them back, and a player's sort reorders their rows.
    Grid filteredModels;     // 13 x 15, the all-models list through the company and category filters
    Grid allModels;          // 13 x 15, every model of every company
    Grid companyComparison;  // 14 x 66, two fixed rows: company i in row i + 1, sheet row j in column j
    Grid f1Standings;        // 19 x 13, two fixed rows: strengths, the season's races, totals
    Grid modelChangeInfo;    // 6 x 2, no fixed row
    Grid adInfo;             // 6 x 2, no fixed row
    Grid departmentSummary;  // 7 x 12, the player's six departments
    Grid ownStaff;           // the player's staff
    Grid allStaff;           // every company's staff
    Grid carInfo;            // 28 x 2, the chosen model of the player

    ReportTables report;
    // The direction flag (0 or 1) that the two model lists' header clicks share; not saved.
    int modelSortToggle = 0;

    // Numbers the main window keeps between the monthly steps.
    double priceReference = 400;
    double demandFactor = StartingDemandFactor;
    double materialPriceIndexCopy = 1.0;

    Grid& staffList(int company) { return staffLists.at(company - 1); }
    const Grid& staffList(int company) const { return staffLists.at(company - 1); }
    Grid& modelTable(int company) { return modelTables.at(company - 1); }
    const Grid& modelTable(int company) const { return modelTables.at(company - 1); }

    void log(std::string text) { messageLog.push_back({std::move(text), false}); }
    void logColored(std::string text) { messageLog.push_back({std::move(text), true}); }

    // A game is a value: a copy is a whole second game, and two games are equal when every table,
    // list, figure and the random stream are. A turn that cannot finish puts its copy back.
    bool operator==(const Game&) const = default;
};

}  // namespace gh
