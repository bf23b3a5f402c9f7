#include "ui/main_tables.h"

#include <QHeaderView>
#include <stdexcept>

#include "ui/grid_view.h"

namespace gh::ui {

const std::vector<GridDesign>& mainGridDesigns() {
    static const std::vector<GridDesign> designs = {
        {MainGrid::FilteredModels, "filteredModelsGrid", 13, 15, 1, 1, 120, 4080, 11895, 4215, false},
        {MainGrid::AllModels, "allModelsGrid", 13, 15, 1, 1, 120, 4200, 11895, 4215, false},
        {MainGrid::CompanyComparison, "companyComparisonGrid", 14, 66, 2, 1, 120, 4080, 11955, 3555, false},
        {MainGrid::MarketFigures, "marketFiguresGrid", 4, 2, 1, 1, 9840, 9120, 2175, 1215, false},
        {MainGrid::F1Standings, "f1StandingsGrid", 19, 13, 2, 1, 120, 4080, 11655, 4575, false},
        // The panels' car figures reach a little further to each side than the controls around
        // them, so that the longest category shows whole beside its caption.
        {MainGrid::ModelChangeInfo, "modelChangeInfoGrid", 6, 2, 0, 1, 2220, 360, 2295, 1455, true},
        {MainGrid::AdInfo, "adInfoGrid", 6, 2, 0, 1, 2220, 1320, 2295, 1455, true},
        {MainGrid::DepartmentSummary, "departmentSummaryGrid", 7, 12, 1, 0, 120, 4080, 11655, 1695, true},
        {MainGrid::OwnStaff, "ownStaffGrid", 4, 4, 1, 1, 7560, 1080, 4695, 2535, true},
        {MainGrid::AllStaff, "allStaffGrid", 4, 4, 1, 1, 7560, 1080, 4695, 2775, false},
        // The car information's figures need more room than the frame's designed margin left them:
        // the grid reaches from the frame's left edge to its right.
        {MainGrid::CarInfo, "carInfoGrid", 28, 2, 1, 1, 60, 1680, 2655, 5535, true},
        {MainGrid::PlayerStatement, "playerStatementGrid", 9, 12, 1, 0, 120, 6120, 11895, 2055, true},
        {MainGrid::MessageLog, "messageLog", 7, 2, 1, 0, 3600, 8880, 7935, 1815, true},
    };
    return designs;
}

const GridDesign& designOf(MainGrid id) {
    for (const GridDesign& design : mainGridDesigns())
        if (design.id == id) return design;
    throw std::logic_error("main grid without a design");
}

namespace {

constexpr int StaffFigureTwips = 750;

struct Section {
    int firstColumn, lastColumn, color;
};

// The company comparison groups the sheet's rows into sections; each section's cells carry its
// colour in every row so that a column can be traced down the table.
constexpr Section ComparisonSections[] = {
    {1, 6, 7},   {7, 10, 10},  {13, 18, 11}, {19, 23, 12}, {24, 29, 13},
    {30, 34, 14}, {36, 46, 15}, {47, 54, 6},  {55, 57, 8},  {58, 65, 7},
};

// Two-block tables (department summary, statement): titles in the even columns.
void layOutTitleValueBlocks(GridView& view) {
    for (int col : {0, 4, 6, 8, 10}) view.setColumnWidthTwips(col, 1000);
    view.setColumnWidthTwips(2, 1100);
}

void layOutModelsGrid(GridView& view) {
    // The two-line titles are longer than their narrow columns; they wrap inside the tall header.
    view.setWordWrap(true);
    view.setRowHeightTwips(0, 600);
    constexpr int widths[] = {1000, 800, 700, 800, 800, 800, 800, 800, 800, 700, 700, 1000, 300, 900, 800};
    for (int col = 0; col < 15; ++col) view.setColumnWidthTwips(col, widths[col]);
}

void layOutCompanyComparison(GridView& view) {
    for (const Section& section : ComparisonSections)
        for (int row = 0; row < 14; ++row)
            for (int col = section.firstColumn; col <= section.lastColumn; ++col)
                view.setCellBackground(row, col, paletteColor(section.color));
    view.setColumnWidthTwips(0, 1200);
    for (int col : {4, 8, 16, 19}) view.setColumnWidthTwips(col, 1000);
    view.setColumnWidthTwips(7, 1500);
    for (int col : {20, 31}) view.setColumnWidthTwips(col, 1200);
    // Rows 11 and 12 of the sheet hold manager names and abilities the comparison does not show.
    for (int col : {11, 12}) view.setColumnWidthTwips(col, 0);
}

void layOutF1Standings(GridView& view) {
    view.setRowHeightTwips(0, 400);
    for (int col = 1; col <= 12; ++col) view.setColumnWidthTwips(col, 800);
}

}  // namespace

void layOutGrid(MainGrid id, GridView& view) {
    switch (id) {
        case MainGrid::FilteredModels:
        case MainGrid::AllModels: layOutModelsGrid(view); break;
        case MainGrid::CompanyComparison: layOutCompanyComparison(view); break;
        case MainGrid::MarketFigures: view.horizontalHeader()->setStretchLastSection(true); break;
        case MainGrid::F1Standings: layOutF1Standings(view); break;
        case MainGrid::ModelChangeInfo:
        case MainGrid::AdInfo:
        case MainGrid::CarInfo:
            view.setColumnWidthTwips(0, 1200);
            view.horizontalHeader()->setStretchLastSection(true);
            view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            break;
        case MainGrid::DepartmentSummary:
        case MainGrid::PlayerStatement: layOutTitleValueBlocks(view); break;
        // Ability, salary and age are short figures; narrower columns keep the side tables, scroll
        // bar included, within an 800-pixel screen.
        case MainGrid::OwnStaff:
            view.setColumnWidthTwips(0, 1600);
            for (int col : {1, 2, 3}) view.setColumnWidthTwips(col, StaffFigureTwips);
            break;
        case MainGrid::AllStaff:
            view.setColumnWidthTwips(0, 1600);
            for (int col : {1, 2}) view.setColumnWidthTwips(col, StaffFigureTwips);
            view.setColumnWidthTwips(3, 1600);
            break;
        case MainGrid::MessageLog: view.setColumnWidthTwips(0, 10000); break;
    }
}

}  // namespace gh::ui
