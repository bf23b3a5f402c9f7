/*
 * Builds the display grids of the main window and the monthly report: their sizes, fixed rows and
 * columns, and header labels. Two helpers write a run of texts down a column or along a row. Three
 * builders return the models list, the company comparison and the league standings; the last two
 * read company and row names from the company sheet. initMainWindowTables assigns the main
 * window's grids but keeps a market-figures grid that already has rows. ensureReportTables builds
 * the report's grids only once and then marks them created.
 */
#include "turn/main_window_tables.h"

#include <string>
#include <vector>

#include "core/game.h"
#include "core/market_figures.h"
#include "player/statement.h"
#include "turn/blocks.h"
#include "turn/display_tables.h"
#include "world/sheet.h"

namespace gh {
namespace {

// A two-line header keeps its second line after a carriage return, as the grids draw it.
std::string twoLines(const std::string& first, const std::string& second) { return first + "\r" + second; }

// Writes texts[i] at row firstRow + i of column col, in order; for example, firstRow 0 with six
// labels fills rows 0 to 5.
void writeColumn(Grid& grid, int col, int firstRow, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) grid.setText(firstRow + static_cast<int>(i), col, texts[i]);
}

// The same as writeColumn, but along a row: texts[i] goes to column firstCol + i.
void writeRow(Grid& grid, int row, int firstCol, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) grid.setText(row, firstCol + static_cast<int>(i), texts[i]);
}

// The grid has one fixed header row and one fixed column. Its fifteen header texts fill row 0 from
// column 0, and each two-line text puts its unit on the second line.
Grid modelsList() {
    Grid grid(listing::Rows, listing::Cols, 1, 1);
    writeRow(grid, 0, 0,
             {"車種名", twoLines("年間販売台数", "　(台)"), twoLines("売上高", "　(億)"),
              twoLines("販売価格", "　(万)"), twoLines("製造原価", "　(万)"), twoLines("一台当り経費", "　(万)"),
              twoLines("一台当り総原価", "　(万)"), twoLines("一台当り利益", "　(万)"),
              twoLines("年間利益(予想)", "　(億)"), "人気度", twoLines("広告費", "　(億)"), "カテゴリー", "代目",
              twoLines("累計販売台数", "　(台)"), "企業名"});
    return grid;
}

// An inclusive range of comparison-grid columns, with the title written over each column in it.
struct Section {
    int first, last;
    const char* title;
};
// Columns 11, 12 and 35 fall in no range, so they keep an empty section title.
constexpr Section comparisonSections[] = {{1, 6, "店舗"},   {7, 10, "ブランド"}, {13, 18, "生産"},
                                          {19, 23, "技術"}, {24, 29, "金融"},    {30, 34, "裏F1"},
                                          {36, 46, "損益"}, {47, 54, "経費"},    {55, 57, "資産"},
                                          {58, 65, "データ"}};

// The comparison runs crosswise to the sheet. Each sheet row from 1 to LastSheetRow becomes a
// column, headed by the name in the sheet's column 0. Each company becomes a row, headed by its
// name. The two fixed rows hold the section titles and the row names.
Grid companyComparison(const Grid& sheet) {
    Grid grid(comparison::Rows, comparison::Cols, 2, 1);
    for (const Section& section : comparisonSections)
        for (int col = section.first; col <= section.last; ++col) grid.setText(comparison::SectionRow, col, section.title);
    for (int row = 1; row <= comparison::LastSheetRow; ++row)
        grid.setText(comparison::RowNameRow, row, sheet.text(row, 0));
    for (int company = 1; company <= CompanyCount; ++company)
        grid.setText(comparison::companyRow(company), 0, sheet.text(sheet::CompanyName, valueColumn(company)));
    return grid;
}

// Company names head columns 1 to CompanyCount in row 0. Column 0 labels the strength row, the
// sixteen race rows and the total row.
Grid leagueStandings(const Grid& sheet) {
    Grid grid(f1standings::Rows, f1standings::Cols, 2, 1);
    for (int company = 1; company <= CompanyCount; ++company)
        grid.setText(0, company, sheet.text(sheet::CompanyName, valueColumn(company)));
    grid.setText(f1standings::StrengthRow, 0, "強さ");
    for (int race = 1; race <= 16; ++race) grid.setText(f1standings::raceRow(race), 0, "第" + std::to_string(race) + "戦");
    grid.setText(f1standings::TotalRow, 0, "合計");
    return grid;
}

}  // namespace

void initMainWindowTables(Game& game) {
    game.filteredModels = modelsList();
    game.allModels = modelsList();
    game.companyComparison = companyComparison(game.sheet);

    // An existing market-figures grid with rows is kept as it is, but its market-size cell is set
    // to 1000 in either case.
    if (game.marketFigures.rows() == 0) game.marketFigures = Grid(figures::Rows, figures::Cols, 1, 1);
    game.marketFigures.setText(figures::MarketSizeRow, figures::MarketSizeCol, "1000");
    game.f1Standings = leagueStandings(game.sheet);

    // Both info grids have six label rows, no fixed row and one fixed column. Column 0 holds the
    // labels and column 1 is left for values.
    game.modelChangeInfo = Grid(6, 2, 0, 1);
    writeColumn(game.modelChangeInfo, 0, 0, {"年間販売台数", "累計販売台数", "販売価格", "製造原価", "カテゴリー", "代目"});
    game.adInfo = Grid(6, 2, 0, 1);
    writeColumn(game.adInfo, 0, 0, {"年間販売台数", "売上高", "利益", "人気度", "カテゴリー", "販売価格"});

    // The first block's labels are written here only; the turn rewrites the other five.
    game.departmentSummary = Grid(summary::Rows, summary::Cols, 1, 0);
    writeColumn(game.departmentSummary, 0, 0, {"店舗", "店舗数", "販売員数", "経費", "販売員能力", "責任者", "責任者能力"});
    departmentSummaryLabels(game);
    game.ownStaff = Grid(4, 4, 1, 1);
    writeRow(game.ownStaff, 0, 1, {"能力", "給与", "年齢"});
    game.allStaff = Grid(4, 4, 1, 1);
    writeRow(game.allStaff, 0, 0, {"人名", "能力", "給与", "社名"});

    // Twenty-seven labels fill rows 1 to 27 below the fixed header row, running from annual units
    // through the twelve months to the start of sales.
    game.carInfo = Grid(28, 2, 1, 1);
    writeColumn(game.carInfo, 0, 1,
                {"年間販売台数", "売上高", "販売価格", "製造原価", "一台当り経費", "一台当り総原価", "一台当り利益",
                 "年間利益(予想)", "人気度", "広告費", "カテゴリー", "代目", "累計販売台数", "月別販売台数", "１月",
                 "２月", "３月", "４月", "５月", "６月", "７月", "８月", "９月", "１０月", "１１月", "１２月",
                 "販売開始年月"});
    layOutPlayerStatement(game);
}

// The report's grids have a header row and no fixed column.
void ensureReportTables(Game& game) {
    ReportTables& report = game.report;
    // The created flag makes every later call return at once, so the report's grids and their
    // contents carry over from turn to turn.
    if (report.created) return;
    // Column 2 of the top-models header row is left blank.
    report.topModels = Grid(12, 4, 1, 0);
    report.topModels.setText(0, 0, "順位");
    report.topModels.setText(0, 1, "車種名");
    report.topModels.setText(0, 3, "社名");
    // Every race-result grid gets the same layout: place labels down the Place column for places 1
    // to Places, plus two column headers.
    for (Grid& race : report.raceResults) {
        race = Grid(raceresult::Rows, raceresult::Cols, 1, 0);
        for (int place = 1; place <= raceresult::Places; ++place)
            race.setText(place, raceresult::Place, std::to_string(place) + "位");
        race.setText(0, raceresult::TeamName, "チーム名(社名)");
        race.setText(0, raceresult::Points, "ポイント");
    }
    report.seasonStandings = Grid(13, 2, 1, 0);
    report.seasonStandings.setText(0, 1, "ポイント");
    // Every company's previous month reads 5000 in the first turn after the window is made.
    report.companyUnits = Grid(units::Rows, units::Cols, 1, 0);
    for (int company = 1; company <= CompanyCount; ++company) report.companyUnits.setText(company, units::MonthUnits, "5000");
    report.yearEndResults = Grid(yearend::Rows, yearend::Cols, 1, 0);
    writeRow(report.yearEndResults, 0, 1,
             {"収入", "営業利益", "経常利益", "純利益", "販売台数", "シェア", "ＲＯＥ", "ＲＯＡ", "経常利益/収入"});
    // The company-data and award grids are only sized here and get no header texts.
    report.companyData = Grid(13, 8, 1, 0);
    report.awardScratch = Grid(2, 3, 1, 1);
    report.created = true;
}

}  // namespace gh
