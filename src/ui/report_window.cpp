/*
 * Builds the monthly report dialog once: two grids across the top, and below them five group-box
 * pages that all take the same rectangle, so only the ones made visible show. present attaches the
 * game, has the engine fill the report, copies its tables and captions into the widgets, runs the
 * dialog modally and then detaches the game. Sort clicks on the year-end and company-data grids
 * have the engine reorder its rows and redraw only that grid. Every grid and label is a child of
 * the dialog or of one of its pages.
 */
#include "ui/report_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/game.h"
#include "report/report_fill.h"
#include "turn/display_tables.h"
#include "turn/report_sorts.h"
#include "ui/engine_text.h"
#include "ui/fitted_text.h"
#include "ui/grid_view.h"
#include "ui/twips.h"

namespace gh::ui {
namespace {

const QString WindowColour = "rgb(192, 192, 255)";
const QString CellColour = "rgb(255, 255, 128)";
// A QColor rather than style-sheet text, because it is set cell by cell on the header row.
const QColor HeaderColour(255, 224, 192);

// The header row is the grid's fixed row 0, drawn in its own colour over the cells' colour.
GridView* reportGrid(int rows, int cols, QWidget* parent, int left, int top, int width, int height) {
    auto* grid = new GridView(rows, cols, 1, 0, parent);
    grid->setStyleSheet("QTableWidget, QTableView { background: " + CellColour + "; color: black; }");
    // Each header cell gets its own background, which is drawn over the cell colour the style
    // sheet gives the whole grid.
    for (int col = 0; col < cols; ++col) grid->setCellBackground(0, col, HeaderColour);
    // The player cannot type into a cell, but clicks still emit cellClicked, which the sort
    // connections in the constructor rely on.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The designed columns overrun two of the grids by a pixel or two; a scroll bar for that
    // would cover their last row and the header's end.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(grid, left, top, width, height);
    return grid;
}

// A points value of 0 keeps the inherited font size. An empty colour sets no style sheet, so the
// label keeps the window's text colour; the window's sheet still gives it the window background.
QLabel* label(const QString& text, QWidget* parent, int left, int top, int width, int height, double points = 0,
              const QString& colour = {}) {
    auto* shown = new QLabel(text, parent);
    place(shown, left, top, width, height);
    if (points > 0) {
        QFont font = shown->font();
        font.setPointSizeF(points);
        shown->setFont(font);
    }
    if (!colour.isEmpty()) shown->setStyleSheet("color: " + colour + ";");
    return shown;
}

// The two award titles are one caption whose run of blanks breaks it into two lines; the lines sit
// close together so both fit the caption's height.
void titleLines(QLabel* title) {
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    title->setContentsMargins(0, 0, 0, 0);
    title->setStyleSheet("line-height: 90%;");
}

// Every page frame gets this same rectangle, so the pages lie on top of one another and showTables
// decides which ones are seen.
QGroupBox* pageFrame(const QString& caption, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    place(frame, 240, 3480, 9735, 3615);
    return frame;
}

}  // namespace

ReportWindow::ReportWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString());
    setModal(true);
    // A fixed size keeps every place() position inside the window as designed.
    setFixedSize(px(10695), px(8160));
    setStyleSheet("QDialog, QGroupBox, QLabel { background: " + WindowColour + "; }");

    label("車種別月間販売台数トップ１０", this, 360, 360, 4215, 375, 15.75, "rgb(255, 128, 0)");
    topModels_ = reportGrid(12, 4, this, 240, 840, 5655, 2535);
    for (int col : {1, 2, 3}) topModels_->setColumnWidthTwips(col, 1400);
    topModels_->setColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    label("企業別月間販売台数", this, 6120, 0, 3135, 375, 15.75, "rgb(255, 128, 0)");
    companyUnits_ = reportGrid(units::Rows, units::Cols, this, 6120, 360, 4335, 3135);
    companyUnits_->setColumnWidthTwips(0, 1200);
    companyUnits_->setColumnWidthTwips(1, 1200);
    companyUnits_->setColumnWidthTwips(3, 1020);

    // showTables loops over all five slots of pages_, so each page built here must be stored in
    // its own slot, indexed by its ReportPage value.
    pages_[static_cast<int>(ReportPage::League)] = pageFrame("裏Ｆ１", this);
    QGroupBox* league = pages_[static_cast<int>(ReportPage::League)];
    races_[0] = reportGrid(raceresult::Rows, raceresult::Cols, league, 240, 360, 3255, 2055);
    races_[1] = reportGrid(raceresult::Rows, raceresult::Cols, league, 3600, 360, 3255, 2295);
    for (GridView* race : races_) race->setColumnWidthTwips(raceresult::TeamName, 1400);
    seasonStandings_ = reportGrid(13, 2, league, 7440, 360, 2175, 3135);
    seasonStandings_->setColumnWidthTwips(0, 1300);
    // The title and the name share one row; showTables shows or hides both together from
    // championShown.
    championTitle_ = label("優勝", league, 240, 2640, 1575, 735, 36, "rgb(0, 0, 255)");
    champion_ = label(QString(), league, 1680, 2640, 5535, 735, 36, "rgb(0, 0, 64)");

    pages_[static_cast<int>(ReportPage::YearEnd)] = pageFrame("決算", this);
    yearEnd_ = reportGrid(yearend::Rows, yearend::Cols, pages_[static_cast<int>(ReportPage::YearEnd)], 240, 360, 9375, 3135);
    for (int col : {0, 9}) yearEnd_->setColumnWidthTwips(col, 1300);
    for (int col : {6, 7, 8}) yearEnd_->setColumnWidthTwips(col, 600);

    pages_[static_cast<int>(ReportPage::CompanyData)] = pageFrame("Company Data", this);
    companyData_ = reportGrid(companydata::Rows, companydata::Cols, pages_[static_cast<int>(ReportPage::CompanyData)],
                              240, 360, 9375, 3015);
    companyData_->setColumnWidthTwips(companydata::CompanyName, 1200);
    companyData_->setColumnWidthTwips(companydata::ProductionCostPerCar, 1600);
    companyData_->setColumnWidthTwips(companydata::SalesCostPerCar, 1600);
    companyData_->setColumnWidthTwips(companydata::MaterialRatio, 1000);
    companyData_->setColumnWidthTwips(companydata::BrandPower, 1000);

    pages_[static_cast<int>(ReportPage::BestPerson)] = pageFrame("The Best Person", this);
    QGroupBox* best = pages_[static_cast<int>(ReportPage::BestPerson)];
    auto* awards = new QGroupBox("部門賞", best);
    place(awards, 240, 1560, 9375, 1815);
    // Only the name captions' left edges and widths vary. Each winner label's left edge depends on
    // its index: 1200 for the first three, 5640 for the last three. i % 3 picks the row, so for
    // example i = 4 ("金融") goes to top 240 + 480 = 720, beside "ブランド".
    struct Department { const char* name; int left, width; };
    const Department departments[] = {{"店舗", 240, 735},  {"ブランド", 120, 1095}, {"生産", 240, 735},
                                      {"技術", 4920, 735}, {"金融", 4920, 735},     {"Ｆ１", 4920, 615}};
    for (int i = 0; i < 6; ++i) {
        const Department& d = departments[i];
        label(d.name, awards, d.left, 240 + 480 * (i % 3), d.width, 375, 15.75);
        departmentWinners_[i] = label(QString(), awards, i < 3 ? 1200 : 5640, 240 + 480 * (i % 3), 3615, 375, 15.75);
    }
    // The run of blanks is what makes the word wrap split this caption into its two lines.
    titleLines(label("The Best         Person", best, 120, 360, 2295, 975, 24));
    bestPerson_ = label(QString(), best, 2520, 240, 6975, 975, 48);
    bestPersonCompany_ = label(QString(), best, 8040, 1200, 1455, 255);

    pages_[static_cast<int>(ReportPage::CarOfTheYear)] = pageFrame("Car Of The Year", this);
    QGroupBox* car = pages_[static_cast<int>(ReportPage::CarOfTheYear)];
    titleLines(label("Car Of           The Year ", car, 240, 480, 2535, 975, 24));
    // Index 0 is the main award. Indices 1 to 3 are the special prizes, spaced 2760 apart: i = 2
    // puts cars_[3] at left 600 + 5520 = 6120 and its company at 1560 + 5520 = 7080.
    cars_[0] = label(QString(), car, 3000, 480, 6375, 975, 48);
    carCompanies_[0] = label(QString(), car, 8040, 1440, 1335, 255);
    auto* special = new QGroupBox("特別賞", car);
    place(special, 240, 1920, 9135, 1335);
    for (int i = 0; i < 3; ++i) {
        cars_[i + 1] = label(QString(), special, 600 + 2760 * i, 480, 2295, 375, 15.75);
        carCompanies_[i + 1] = label(QString(), special, 1560 + 2760 * i, 840, 1335, 255);
    }

    // Both buttons accept, so exec in present returns the same result whichever one the player
    // presses.
    auto* closeSide = new QPushButton("閉じる", this);
    place(closeSide, 5400, 1800, 615, 1335);
    auto* closeBottom = new QPushButton("閉じる", this);
    place(closeBottom, 240, 7200, 9735, 735);
    connect(closeSide, &QPushButton::clicked, this, &QDialog::accept);
    connect(closeBottom, &QPushButton::clicked, this, &QDialog::accept);

    // The row is dropped, so a click anywhere in a column, its header included, sorts by that
    // column.
    connect(yearEnd_, &QTableWidget::cellClicked, this, [this](int, int col) { sortYearEndResults(col); });
    connect(companyData_, &QTableWidget::cellClicked, this, [this](int, int col) { sortCompanyData(col); });
}

void ReportWindow::showTables(const Game& game) {
    const ReportTables& report = game.report;
    // Without a created report nothing is copied, and every widget keeps what it showed before.
    if (!report.created) return;
    topModels_->showGrid(report.topModels);
    companyUnits_->showGrid(report.companyUnits);
    for (int i = 0; i < 2; ++i) races_[i]->showGrid(report.raceResults[i]);
    seasonStandings_->showGrid(report.seasonStandings);
    yearEnd_->showGrid(report.yearEndResults);
    companyData_->showGrid(report.companyData);
    // Each page's visibility comes from the flag at the same index, so the flags choose which
    // stacked page the player sees.
    for (int frame = 0; frame < static_cast<int>(pages_.size()); ++frame) pages_[frame]->setVisible(report.pageVisible[frame]);
    championTitle_->setVisible(report.championShown);
    champion_->setVisible(report.championShown);
    // A name at its full length may be wider than its caption was drawn for; it shows smaller.
    setFittedText(champion_, engineText(report.champion));
    // The loop runs over all six winner labels, so it reads six entries of
    // report.departmentWinners.
    for (int i = 0; i < static_cast<int>(departmentWinners_.size()); ++i)
        setFittedText(departmentWinners_[i], engineText(report.departmentWinners[i]));
    setFittedText(bestPerson_, engineText(report.bestPerson));
    setFittedText(bestPersonCompany_, engineText(report.bestPersonCompany));
    // Place 0 is the main award and places 1 to 3 are the special prizes, in the same order as the
    // labels built in the constructor.
    for (int place = 0; place < static_cast<int>(cars_.size()); ++place) {
        setFittedText(cars_[place], engineText(report.carOfTheYear[place]));
        setFittedText(carCompanies_[place], engineText(report.carOfTheYearCompany[place]));
    }
}

// The game is attached before the fill and the modal loop, because sort clicks arrive while exec
// runs. It is detached afterwards, so a click that reaches the closed window changes nothing.
void ReportWindow::present(Game& game) {
    attach(&game);
    fillReport(game);
    showTables(game);
    exec();
    attach(nullptr);
}

void ReportWindow::sortYearEndResults(int col) {
    // No game is attached outside present, so the click is ignored.
    if (!game_) return;
    gh::sortYearEndResults(*game_, col);
    yearEnd_->showGrid(game_->report.yearEndResults);
}

void ReportWindow::sortCompanyData(int col) {
    if (!game_) return;
    gh::sortCompanyData(*game_, col);
    companyData_->showGrid(game_->report.companyData);
}

}  // namespace gh::ui
