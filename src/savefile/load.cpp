// Reading the game file: the whole file is read and checked into a fresh state first; only then
// does it take the running game's place, in the order the player sees: captions, then the controls
// and what their handlers write back, then the main window's displays.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "actions/model_filter.h"
#include "actions/own_models.h"
#include "actions/panel_controls.h"
#include "core/file_replace.h"
#include "core/game.h"
#include "player/projects.h"
#include "core/market_figures.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "savefile/game_file.h"
#include "savefile/layout.h"
#include "savefile/savefile.h"
#include "savefile/text_figures.h"
#include "talent/person.h"
#include "turn/blocks.h"
#include "world/league.h"
#include "world/model_table.h"
#include "world/sheet.h"
#include "world/world.h"

namespace gh {
namespace {

using namespace savefile;

// Everything the file holds, checked, in the shape the running game will take.
struct SavedGame {
    Grid sheet{sheet::Rows, sheet::Cols};  // rows 1 to 99, columns 1 to 25 filled
    std::array<Grid, CompanyCount> staffLists;
    Grid talentPool;
    std::array<Grid, CompanyCount> modelTables;
    Grid developmentQueue;
    std::vector<std::string> unassignedStaff;
    std::array<std::string, PanelRecords.size()> panel;
    Grid statement{1 + StatementRows, 1 + StatementColumns};
    Grid settings{SettingsRows, SettingsColumns};
    std::array<bool, Departments> autoSwitch{};
    std::array<int, Departments> autoLevel{};
    Grid season{season::Rows, season::Cols};
};

[[noreturn]] void damaged(std::string_view section, const std::string& problem) {
    throw GameFileError("セーブファイルが壊れています（" + std::string(section) + "）：" + problem);
}

// A table of the running game, resized for the file: the same columns and fixed rows, so the
// header rows it keeps look as before.
Grid shapedLike(const Grid& running, std::int64_t rows, int cols) {
    if (running.cols() >= cols)
        return Grid(static_cast<int>(rows), running.cols(), running.fixedRows(), running.fixedCols());
    return Grid(static_cast<int>(rows), cols);
}

void readPersons(RecordReader& in, Grid& list, int first) {
    for (int row = first; row < list.rows(); ++row) list.setText(row, person::PersonName, in.text());
    for (int row = first; row < list.rows(); ++row) {
        list.setText(row, person::Ability, cellText(in.number()));
        list.setText(row, person::Salary, cellText(in.number()));
    }
}

void readModels(RecordReader& in, Grid& table) {
    for (int row = 1; row < table.rows(); ++row) {
        table.setText(row, model::ModelName, in.text());
        table.setText(row, model::Category, in.text());
    }
    for (int row = 1; row < table.rows(); ++row)
        for (int col = model::AnnualUnits; col < model::LaunchDate; ++col)
            if (col != model::Category) table.setText(row, col, cellText(in.number()));
}

void readQueue(RecordReader& in, Grid& queue) {
    for (int row = project::FirstRow; row < queue.rows(); ++row) {
        queue.setText(row, project::ModelName, in.text());
        queue.setText(row, project::ProjectManager, in.text());
    }
    for (int row = project::FirstRow; row < queue.rows(); ++row)
        for (int col = project::TargetPopularity; col <= project::DueMonth; ++col)
            queue.setText(row, col, cellText(in.number()));
}

SavedGame decode(std::string_view bytes, const Game& running) {
    if (bytes.empty()) throw GameFileError("セーブファイルが空です。");
    RecordReader in(bytes);
    SavedGame saved;
    // The fixed sections are asked for like the others, so a file that ends among them names the
    // record it ends in by the same rule.
    constexpr std::uint64_t sheetRows = SheetLastRow - SheetFirstRow + 1;
    in.require({{section::SheetValues, sheetRows * ((SheetLastColumn + 1) / 2)},
                {section::SheetTexts, sheetRows * ((SheetLastColumn - 1) / 2)},
                {section::StaffCounts, CompanyCount + 1}});

    in.beginSection(section::SheetValues);
    for (int row = SheetFirstRow; row <= SheetLastRow; ++row)
        for (int col = 1; col <= SheetLastColumn; col += 2) saved.sheet.setText(row, col, cellText(in.number()));
    in.beginSection(section::SheetTexts);
    for (int row = SheetFirstRow; row <= SheetLastRow; ++row)
        for (int col = 2; col < SheetLastColumn; col += 2) saved.sheet.setText(row, col, in.text());

    // Every count is checked, and the records it calls for are known to be in the file, before any
    // table is sized by it.
    in.beginSection(section::StaffCounts);
    std::array<std::int64_t, CompanyCount> staffRows;
    std::uint64_t staff = 0;
    for (auto& rows : staffRows) staff += (rows = in.count(limit::StaffRows)) - 1;
    std::int64_t poolRows = in.count(limit::PoolRows);
    const std::uint64_t persons = staff + poolRows;
    in.require({{section::StaffLists, 3 * staff}, {section::Pool, 3 * static_cast<std::uint64_t>(poolRows)},
                {section::ModelCounts, CompanyCount + 1}});
    for (int i = 0; i < CompanyCount; ++i)
        saved.staffLists[i] = shapedLike(running.staffLists[i], staffRows[i], person::Cols);
    saved.talentPool = shapedLike(running.talentPool, poolRows, person::Cols);

    in.beginSection(section::StaffLists);
    for (auto& list : saved.staffLists) readPersons(in, list, 1);
    in.beginSection(section::Pool);
    readPersons(in, saved.talentPool, 0);

    in.beginSection(section::ModelCounts);
    std::array<std::int64_t, CompanyCount> modelRows;
    std::uint64_t models = 0;
    for (auto& rows : modelRows) models += (rows = in.count(limit::ModelRows)) - 1;
    std::int64_t queueRows = in.count(limit::QueueRows);
    std::uint64_t projects = queueRows - project::FirstRow;
    in.require({{section::Models, 24 * models}, {section::Queue, 6 * projects}, {section::Unassigned, 1}});
    for (int i = 0; i < CompanyCount; ++i)
        saved.modelTables[i] = shapedLike(running.modelTables[i], modelRows[i], model::Cols);
    saved.developmentQueue = shapedLike(running.developmentQueue, queueRows, project::Cols);

    in.beginSection(section::Models);
    for (auto& table : saved.modelTables) readModels(in, table);
    in.beginSection(section::Queue);
    readQueue(in, saved.developmentQueue);

    in.beginSection(section::Unassigned);
    auto unassigned = in.count(limit::Unassigned);
    in.require({{section::Unassigned, static_cast<std::uint64_t>(unassigned)},
                {section::Panel, PanelRecords.size()},
                {section::Statement, StatementRows * StatementColumns},
                {section::Settings, SettingsRows * SettingsColumns},
                {section::Switches, Departments},
                {section::Levels, Departments},
                {section::ModelTexts, 6 * models},
                {section::PersonTexts, 2 * persons},
                {section::Season, season::Rows * season::Cols}});
    saved.unassignedStaff.reserve(unassigned);
    for (std::int64_t i = 0; i < unassigned; ++i) saved.unassignedStaff.push_back(in.text());

    in.beginSection(section::Panel);
    for (std::size_t i = 0; i < PanelRecords.size(); ++i) {
        if (i == CurrentMonthRecord)
            saved.panel[i] = cellText(static_cast<double>(in.count(limit::Month)));
        else if (i == YearNumberRecord)
            saved.panel[i] = cellText(static_cast<double>(in.count(limit::Year)));
        else
            saved.panel[i] = PanelRecords[i].isNumber ? cellText(in.number()) : in.text();
    }

    in.beginSection(section::Statement);
    for (int row = 1; row <= StatementRows; ++row)
        for (int col = 1; col <= StatementColumns; ++col) saved.statement.setText(row, col, in.text());
    in.beginSection(section::Settings);
    for (int row = 0; row < SettingsRows; ++row)
        for (int col = 0; col < SettingsColumns; ++col) saved.settings.setText(row, col, in.text());
    in.beginSection(section::Switches);
    for (auto& on : saved.autoSwitch) on = in.count(limit::Switch) == 1;
    in.beginSection(section::Levels);
    for (auto& level : saved.autoLevel) level = static_cast<int>(in.count(limit::Level));

    in.beginSection(section::ModelTexts);
    for (auto& table : saved.modelTables)
        for (int row = 1; row < table.rows(); ++row)
            for (int col = ModelTextColumnFirst; col < model::Cols; ++col) table.setText(row, col, in.text());
    in.beginSection(section::PersonTexts);
    auto readPersonTexts = [&](Grid& list, int first) {
        for (int row = first; row < list.rows(); ++row)
            for (int col = PersonTextColumnFirst; col < person::Cols; ++col) list.setText(row, col, in.text());
    };
    for (auto& list : saved.staffLists) readPersonTexts(list, 1);
    readPersonTexts(saved.talentPool, 0);

    in.beginSection(section::Season);
    for (int row = 0; row < season::Rows; ++row)
        for (int col = 0; col < season::Cols; ++col) saved.season.setText(row, col, in.text());

    checkTextFigures({saved.sheet, saved.staffLists, saved.talentPool, saved.modelTables, saved.season, saved.statement,
                      saved.settings},
                     [](std::string_view section, const std::string& problem) { damaged(section, problem); });
    return saved;
}

// The loaded table takes the running table's place; the header rows stay the running game's.
void replaceTable(Grid& running, Grid&& loaded, int headerRows) {
    for (int row = 0; row < headerRows && row < running.rows() && row < loaded.rows(); ++row)
        for (int col = 0; col < running.cols() && col < loaded.cols(); ++col)
            loaded.setText(row, col, running.text(row, col));
    running = std::move(loaded);
}

void copyCells(Grid& target, const Grid& source, int firstRow, int lastRow, int firstCol, int lastCol) {
    if (target.rows() < source.rows() || target.cols() < source.cols())
        target = Grid(source.rows(), source.cols(), target.fixedRows(), target.fixedCols());
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol; ++col) target.setText(row, col, source.text(row, col));
}

// The value a loaded caption gives its control: whole, and the nearest the control can hold, so a
// bar takes every value the player can set with it (0 to 32767).
std::int64_t upDownValue(const std::string& caption) {
    double value = RoundHalfEven(*parseCellNumber(caption));
    return static_cast<std::int64_t>(std::clamp(value, double{INT_MIN}, double{INT_MAX}));
}
std::int64_t barValue(const std::string& caption) {
    double value = RoundHalfEven(*parseCellNumber(caption));
    return static_cast<std::int64_t>(std::clamp(value, double{ScrollBarValue::Minimum}, double{ScrollBarValue::Maximum}));
}

void setControl(Game& game, PanelControl control, const std::string& caption) {
    switch (control) {
        case PanelControl::None: break;
        case PanelControl::Stores: setStoreControl(game, upDownValue(caption)); break;
        case PanelControl::Salespeople: setSalespersonControl(game, upDownValue(caption)); break;
        case PanelControl::Capacity: setCapacityControl(game, upDownValue(caption)); break;
        case PanelControl::BrandFine: setBrandFineBar(game, barValue(caption)); break;
        case PanelControl::Research: setResearchBar(game, barValue(caption)); break;
        case PanelControl::Engineers: setEngineerBar(game, barValue(caption)); break;
        case PanelControl::F1Funds: setF1FundsBar(game, barValue(caption)); break;
        case PanelControl::F1Engineers: setF1EngineerBar(game, barValue(caption)); break;
    }
}

// The company names are not in the file. The rivals bear their starting names and the player's
// company the name the file holds, whatever an earlier game left in the sheet; so league tables
// that the load builds name the teams as the saved game's league did.
void restoreCompanyNames(Game& game) {
    Game fresh;
    buildCompanySheet(fresh);
    for (int company = 2; company <= CompanyCount; ++company)
        game.sheet.setText(sheet::CompanyName, valueColumn(company), fresh.sheet.text(sheet::CompanyName, valueColumn(company)));
    game.sheet.setText(sheet::CompanyName, valueColumn(PlayerCompany),
                       game.marketFigures.text(figures::PlayerCompanyNameRow, figures::PlayerCompanyNameCol));
}

// A rival without staff has failed: the mark the monthly step writes stands from the load on.
void markFailedRivals(Game& game) {
    for (int company = 2; company <= CompanyCount; ++company)
        if (game.staffList(company).rows() <= 1) game.sheet.setText(sheet::CompanyName, valueColumn(company), FailureMark);
}

// The month before the one to be played: the month the saved game's last turn played.
std::string monthBefore(const std::string& currentMonth) {
    const int month = static_cast<int>(captionNumber(currentMonth));
    return std::to_string(month == 1 ? 12 : month - 1);
}

// The displays a turn fills, filled now from the loaded tables: the message log, the market frame,
// the league standings and the staff, the company comparison and the lists of every model and every
// person. Left as they were, they would show the replaced game until the next turn, and a pick in
// the model list would name one of its cars. Every figure they copy has been checked by the load.
void showLoadedGame(Game& game) {
    game.messageLog.clear();
    Dashboard& panel = game.panel;
    const Grid& market = game.marketFigures;
    panel.marketSizeDisplay = market.text(figures::MarketSizeRow, figures::MarketSizeCol);
    panel.gameYearsDisplay = market.text(figures::GameYearsRow, figures::GameYearsCol);
    const auto years = market.tryNumber(figures::GameYearsRow, figures::GameYearsCol);
    panel.yearsLeftDisplay = years ? cellText(*years - captionNumber(panel.yearNumber)) : "";
    panel.playedMonth = monthBefore(panel.currentMonth);
    if (game.f1Standings.rows() == 0) return;  // the tables are laid out by start-up
    leagueAndStaffDisplay(game);
    companyComparisonRefresh(game);
    allModelsRebuild(game);
    allStaffRebuild(game);
    applyModelFilter(game);
}

// The main window's displays that no record reaches: the department summary, the player's name
// over the league standings and in the company filter, the player's cars in table order, and the
// dismissal panel's copy of the unassigned staff. No pick of the game replaced stays, nor what it
// showed.
void rebuildMainWindow(Game& game) {
    if (game.departmentSummary.rows() > 0) departmentSummaryValues(game);
    if (game.f1Standings.rows() > 0)
        game.f1Standings.setText(0, 1, game.sheet.text(sheet::CompanyName, valueColumn(PlayerCompany)));
    showPlayerInCompanyFilter(game);
    refillOwnModelList(game);
    rebuildUnassignedCopy(game);
    forgetPicks(game);
    showLoadedGame(game);
}

void apply(Game& game, SavedGame&& saved) {
    // The sheet's row and column titles are not in the file; a game not yet started gets them here.
    if (!game.sheetBuilt) buildCompanySheet(game);
    copyCells(game.sheet, saved.sheet, SheetFirstRow, SheetLastRow, 1, SheetLastColumn);
    for (int i = 0; i < CompanyCount; ++i) replaceTable(game.staffLists[i], std::move(saved.staffLists[i]), 1);
    replaceTable(game.talentPool, std::move(saved.talentPool), 0);
    for (int i = 0; i < CompanyCount; ++i) replaceTable(game.modelTables[i], std::move(saved.modelTables[i]), 1);
    replaceTable(game.developmentQueue, std::move(saved.developmentQueue), project::FirstRow);
    game.unassignedStaff = std::move(saved.unassignedStaff);
    game.talentBuilt = game.modelTablesBuilt = true;

    // The captions are what the months read and copy into the sheet. A control that cannot hold a
    // saved value (a fraction, or a figure past its range such as the automatic budgets write)
    // takes the nearest one, and its change handler's write-back is undone: no load changes a
    // saved value on its own, so the panel and the sheet agree after it as they did before.
    for (std::size_t i = 0; i < PanelRecords.size(); ++i) {
        game.panel.*PanelRecords[i].caption = saved.panel[i];
        setControl(game, PanelRecords[i].control, saved.panel[i]);
        game.panel.*PanelRecords[i].caption = saved.panel[i];
    }

    copyCells(game.playerStatement, saved.statement, 1, StatementRows, 1, StatementColumns);
    copyCells(game.marketFigures, saved.settings, 0, SettingsRows - 1, 0, SettingsColumns - 1);
    // The rivals' next month sells with the factor the saved game's last month computed, never with
    // one left by a game played before in this process. A game saved before its first month has
    // computed none and plays that month with the start-up's.
    const std::string& factor = saved.settings.text(figures::DemandFactorRow, figures::DemandFactorCol);
    game.demandFactor = factor.empty() ? StartingDemandFactor : *parseCellNumber(factor);
    game.autoSwitch = saved.autoSwitch;
    game.autoLevel = saved.autoLevel;

    // The league's tables are not in the file: they are built from the loaded game at every load,
    // once its company names are in place, so a file gives the same game whatever ran before it.
    restoreCompanyNames(game);
    game.leagueBuilt = false;
    ensureLeagueTables(game);
    markFailedRivals(game);
    copyCells(game.f1Season, saved.season, 0, season::Rows - 1, 0, season::Cols - 1);
    // Nor is the report window's: it starts again as the first turn of a program makes it, so the
    // first report compares its units with 5000, not with a month of the game played before.
    game.report = ReportTables{};

    rebuildMainWindow(game);

    // The applicant of the month belonged to the game that was running.
    game.panel.applicantName.clear();
    game.panel.applicantAbility.clear();
    game.panel.applicantSalary.clear();
    game.panel.applicantAge.clear();
}

std::string loadFailure(const std::string& path, const std::string& reason) {
    return "「" + path + "」を読み込めませんでした。\n" + reason;
}

}  // namespace

// The loaded game is built aside, displays included, and takes the running game's place only when
// every step succeeded: a failure anywhere leaves the running game whole.
void decodeGameInto(Game& game, std::string_view bytes) {
    SavedGame saved = decode(bytes, game);
    Game loaded = game;
    apply(loaded, std::move(saved));
    game = std::move(loaded);
}

FileOutcome loadGame(Game& game, const std::string& path) {
    // Without O_NONBLOCK a FIFO would hold the open (and the game) until someone writes to it;
    // what is not a regular file is refused right after, before anything is read.
    // A socket cannot be opened at all (ENXIO); it is told as what else is not a regular file.
    constexpr std::string_view NotAFile = "ファイルではありません。";
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {false, loadFailure(path, errno == ENXIO ? std::string(NotAFile) : fileErrorText(errno))};
    std::string bytes;
    struct stat info{};
    std::string problem;
    if (::fstat(fd, &info) != 0)
        problem = fileErrorText(errno);
    else if (!S_ISREG(info.st_mode))
        problem = NotAFile;
    else if (static_cast<std::uint64_t>(info.st_size) > limit::FileBytes)
        problem = "セーブファイルではありません（大きすぎます）。";
    else {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                problem = got < 0 ? fileErrorText(errno) : "ファイルが途中で変わりました。";
                break;
            }
            done += static_cast<std::size_t>(got);
        }
    }
    ::close(fd);
    if (!problem.empty()) return {false, loadFailure(path, problem)};
    try {
        decodeGameInto(game, bytes);
    } catch (const std::exception& error) {
        return {false, loadFailure(path, error.what())};
    }
    return {};
}

}  // namespace gh
