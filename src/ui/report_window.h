#pragma once
// The monthly report: the month's best-selling models and the units by company above, and below
// one of five stacked pages (league, company data, best person, year end, car of the year) that the
// turn chose. Modal; the turn goes on when the player closes it.
#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;

namespace gh {
struct Game;
}

namespace gh::ui {

class GridView;

class ReportWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReportWindow(QWidget* parent = nullptr);

    // Shows the report of the month just played and returns when the player closes it. The
    // showing's fills (standings, best sellers, awards, company data) run here, once, before the
    // window appears; activating the window again runs nothing. A sort click reorders the engine's
    // rows.
    void present(Game& game);
    // Copies the report's tables, captions and page choice into the window without showing it.
    void showTables(const Game& game);
    // The game whose report tables the sort clicks reorder; none while the window is closed.
    void attach(Game* game) { game_ = game; }

    GridView* topModels() const { return topModels_; }
    GridView* companyUnits() const { return companyUnits_; }
    GridView* raceResult(int index) const { return races_[index]; }
    GridView* seasonStandings() const { return seasonStandings_; }
    GridView* yearEndResults() const { return yearEnd_; }
    GridView* companyData() const { return companyData_; }
    QGroupBox* page(int frame) const { return pages_[frame]; }
    QLabel* champion() const { return champion_; }
    QLabel* championTitle() const { return championTitle_; }
    QLabel* departmentWinner(int department) const { return departmentWinners_[department]; }
    QLabel* bestPerson() const { return bestPerson_; }
    QLabel* bestPersonCompany() const { return bestPersonCompany_; }
    QLabel* carOfTheYear(int place) const { return cars_[place]; }
    QLabel* carOfTheYearCompany(int place) const { return carCompanies_[place]; }

    // The sort clicks: the year-end results numeric descending; the company data descending, and
    // for its two costs and two ratios (columns 2 to 5) ascending, lowest first.
    void sortYearEndResults(int col);
    void sortCompanyData(int col);

private:
    Game* game_ = nullptr;
    GridView* topModels_;
    GridView* companyUnits_;
    std::array<GridView*, 2> races_;
    GridView* seasonStandings_;
    GridView* yearEnd_;
    GridView* companyData_;
    std::array<QGroupBox*, 5> pages_;
    QLabel* championTitle_;
    QLabel* champion_;
    std::array<QLabel*, 6> departmentWinners_;
    QLabel* bestPerson_;
    QLabel* bestPersonCompany_;
    std::array<QLabel*, 4> cars_;
    std::array<QLabel*, 4> carCompanies_;
};

}  // namespace gh::ui
