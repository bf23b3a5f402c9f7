#pragma once
// Checks of the main window against the game it shows, shared by the window's tests. Each answers
// an empty text when the window is right, else what it found.
#include <QListWidget>
#include <QScrollBar>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/numtext.h"
#include "talent/person.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::test {

// The row of model table 1 that entry `picked` of a car list names (entry i names row i + 1), or
// nothing without a pick or when the entry no longer names that row.
inline std::optional<int> carRowOf(const Game& game, const std::vector<std::string>& list, int picked) {
    const Grid& cars = game.modelTable(PlayerCompany);
    const int row = picked + 1;
    if (picked < 0 || static_cast<std::size_t>(picked) >= list.size() || row >= cars.rows() ||
        cars.text(row, model::ModelName) != list[static_cast<std::size_t>(picked)])
        return std::nullopt;
    return row;
}

// Empty when a panel shows what the picked row's own cells give, else where and what differs.
inline QString shownFault(const QString& where, const std::string& shown, const std::string& expected) {
    return shown == expected ? QString()
                             : QString("%1 shows \"%2\", the picked row's cells give \"%3\"")
                                   .arg(where, QString::fromStdString(shown), QString::fromStdString(expected));
}

// Empty when column 1 of a panel's table reads, row by row, the texts `expected` gives from `first`
// on; else the first row that differs.
inline QString columnFault(const QString& what, const Grid& grid, const std::vector<std::string>& expected,
                           std::size_t first = 0) {
    for (int row = 0; row < grid.rows(); ++row)
        if (QString fault = shownFault(QString("%1's row %2").arg(what).arg(row), grid.text(row, 1),
                                       expected.at(first + static_cast<std::size_t>(row)));
            !fault.isEmpty())
            return fault;
    return {};
}

// Empty when the window's grid shows column 1 of the game's table, else the first row that differs.
inline QString mirrorFault(const ui::MainWindow& window, ui::MainGrid id, const Grid& grid) {
    const ui::GridView* view = window.grid(id);
    for (int row = 0; row < grid.rows(); ++row)
        if (view->cellText(row, 1) != QString::fromStdString(grid.text(row, 1)))
            return QString("the window's grid row %1 reads %2, the game %3")
                .arg(row)
                .arg(view->cellText(row, 1), QString::fromStdString(grid.text(row, 1)));
    return {};
}

// What the car panel should read for list entry `picked` of the player's cars: column 0 of the
// status row, then column 1 of every row. Worked out here from the car's own cells in model table
// 1 and from the development queue, not by the panel's code: the cost rows follow from the car's
// overhead and stay empty while it has none (a car that has not sold yet); without a pick, or
// with an entry that no longer names its row, everything is empty.
inline std::vector<std::string> carPanelOf(const Game& game, int picked) {
    std::vector<std::string> shown(static_cast<std::size_t>(1 + game.carInfo.rows()));
    const std::optional<int> picks = carRowOf(game, game.ownModelList, picked);
    if (!picks) return shown;
    const int row = *picks;
    const Grid& cars = game.modelTable(PlayerCompany);
    auto value = [&](int panelRow) -> std::string& { return shown.at(static_cast<std::size_t>(1 + panelRow)); };
    const Grid& queue = game.developmentQueue;
    for (int project = project::FirstRow; project < queue.rows(); ++project) {
        if (queue.text(project, project::ModelName) != cars.text(row, model::ModelName)) continue;
        shown.front() = "ﾓﾃﾞﾙﾁｪﾝｼﾞ中";
        value(0) = queue.text(project, project::DueYear) + "年" + queue.text(project, project::DueMonth) + "月完成";
    }
    const std::pair<int, int> copied[] = {{1, model::AnnualUnits}, {2, model::AnnualRevenue}, {3, model::Price},
                                          {9, model::Popularity},  {10, model::AdBudget},     {11, model::Category},
                                          {12, model::Generation}, {13, model::CumulativeUnits}, {27, model::LaunchDate}};
    for (auto [panelRow, column] : copied) value(panelRow) = cars.text(row, column);
    for (int month = 1; month <= 12; ++month) value(14 + month) = cars.text(row, model::monthUnits(month));
    value(14) = "----------";
    // The material factor of each difficulty code; any other code pays the whole material cost.
    const std::string& difficulty = game.sheet.text(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol);
    double material = 1;
    for (auto [code, factor] : {std::pair{"1", 0.5}, {"2", 0.67}, {"3", 0.8}, {"5", 1.2}})
        if (difficulty == code) material = factor;
    const double unitCost = cars.number(row, model::UnitCost);
    value(4) = cellText(std::floor(material * unitCost)) + "(" + cars.text(row, model::UnitCost) + ")";
    if (!cars.isEmpty(row, model::UnitOverhead)) {
        const double overhead = cars.number(row, model::UnitOverhead);
        const double total = std::floor(overhead + material * unitCost);
        value(5) = cellText(std::floor(overhead));
        value(6) = cellText(total);
        value(7) = cellText(cars.number(row, model::Price) - total);
        const double lastMonthUnits = cars.number(row, model::monthUnits(static_cast<int>(captionNumber(game.panel.playedMonth))));
        value(8) = cellText(std::floor(*parseCellNumber(value(7)) * lastMonthUnits / 10000 * 12));
    }
    return shown;
}

inline int pickOf(const QListWidget* list) {
    const QList<QListWidgetItem*> picked = list->selectedItems();
    return picked.isEmpty() ? -1 : list->row(picked.front());
}

// The car panel, in the game and on the screen, shows what carPanelOf says of the picked car.
inline QString carPanelFault(const Game& game, const ui::MainWindow& window) {
    const std::vector<std::string> expected = carPanelOf(game, pickOf(window.ownModelList()));
    const Grid& shown = game.carInfo;
    if (QString fault = shownFault("the status caption", shown.text(0, 0), expected.front()); !fault.isEmpty()) return fault;
    if (QString fault = columnFault("the car grid", shown, expected, 1); !fault.isEmpty()) return fault;
    return mirrorFault(window, ui::MainGrid::CarInfo, shown);
}

// What the advertising panel should show for entry `picked` of its car list, worked out here from
// the car's own cells in model table 1 (entry i names row i + 1), not by the panel's code: column 1
// of its grid, the budget's text, and where both bars stand (the budget to the nearest whole
// number, within the bars' reach). Without a pick, or with an entry that no longer names its row,
// the grid and the label are empty and the bars stay wherever they were.
struct AdPanel {
    std::vector<std::string> figures;
    std::string spend;
    std::optional<std::int32_t> bars;
};

inline AdPanel adPanelOf(const Game& game, int picked) {
    AdPanel shown{std::vector<std::string>(static_cast<std::size_t>(game.adInfo.rows())), {}, {}};
    const std::optional<int> picks = carRowOf(game, game.adModelList, picked);
    if (!picks) return shown;
    const int row = *picks;
    const Grid& cars = game.modelTable(PlayerCompany);
    constexpr int Rows[] = {model::AnnualUnits, model::AnnualRevenue, model::AnnualProfit,
                            model::Popularity,  model::Category,      model::Price};
    for (std::size_t line = 0; line < std::size(Rows) && line < shown.figures.size(); ++line)
        shown.figures[line] = cars.text(row, Rows[line]);
    shown.spend = cars.text(row, model::AdBudget);
    shown.bars = static_cast<std::int32_t>(std::clamp<double>(std::nearbyint(cars.number(row, model::AdBudget)), ScrollBarValue::Minimum, ScrollBarValue::Maximum));
    return shown;
}

// Column 1 of the model-change grid for the car the candidate list picks by its name ("" for
// none): the figures of the last row of model table 1 that bears the name, and nothing when no row
// does.
inline std::vector<std::string> modelChangePanelOf(const Game& game, const std::string& picked) {
    std::vector<std::string> shown(static_cast<std::size_t>(game.modelChangeInfo.rows()));
    const Grid& cars = game.modelTable(PlayerCompany);
    int row = cars.rows() - 1;
    while (row >= model::FirstRow && (picked.empty() || cars.text(row, model::ModelName) != picked)) --row;
    if (row < model::FirstRow) return shown;
    constexpr int Rows[] = {model::AnnualUnits, model::CumulativeUnits, model::Price,
                            model::UnitCost,    model::Category,        model::Generation};
    for (std::size_t line = 0; line < std::size(Rows) && line < shown.size(); ++line) shown[line] = cars.text(row, Rows[line]);
    return shown;
}

// The dismissal panel's ability and salary for entry `picked` of the unassigned staff: those of the
// last row of the player's staff list (from row 1, under the header) that bears the picked name, and
// nothing without a pick or without such a row.
inline std::pair<std::string, std::string> staffPanelOf(const Game& game, int picked) {
    if (picked < 0 || static_cast<std::size_t>(picked) >= game.unassignedStaffCopy.size()) return {};
    const std::string& name = game.unassignedStaffCopy[static_cast<std::size_t>(picked)];
    const Grid& staff = game.staffList(PlayerCompany);
    for (int row = staff.rows() - 1; row >= 1; --row)
        if (staff.text(row, person::PersonName) == name) return {staff.text(row, person::Ability), staff.text(row, person::Salary)};
    return {};
}

// The advertising, model-change and dismissal panels each show what adPanelOf, modelChangePanelOf
// and staffPanelOf say of their list's pick, in the game and on the screen. Without a pick the
// advertising label may still read the bars' value: the bars move it, and change no car.
inline QString departmentPanelFault(const Game& game, const ui::MainWindow& window) {
    const ui::DepartmentPanels& panels = window.panels();
    const int adPick = pickOf(panels.adModelList());
    const AdPanel ad = adPanelOf(game, adPick);
    const QListWidget* candidates = panels.modelChangeCandidateList();
    const int candidate = pickOf(candidates);
    const std::vector<std::string> modelChange =
        modelChangePanelOf(game, candidate >= 0 ? candidates->item(candidate)->text().toStdString() : std::string());
    const auto [ability, salary] = staffPanelOf(game, pickOf(panels.unassignedStaffList()));

    for (const QString& fault : {columnFault("the advertising grid", game.adInfo, ad.figures),
                                 columnFault("the model-change grid", game.modelChangeInfo, modelChange)})
        if (!fault.isEmpty()) return fault;
    if (ad.bars)
        for (auto [what, bar] : {std::pair{"fine", &game.panelControls.adFine}, std::pair{"coarse", &game.panelControls.adCoarse}})
            if (bar->value() != *ad.bars)
                return QString("the advertising %1 bar stands at %2, the picked car's budget %3 puts it at %4")
                    .arg(what)
                    .arg(bar->value())
                    .arg(QString::fromStdString(ad.spend))
                    .arg(*ad.bars);
    const bool labelReadsBars = adPick < 0 && game.panel.selectedModelAdSpend == cellText(game.panelControls.adFine.value());
    for (const QString& fault : {labelReadsBars ? QString() : shownFault("the advertising label", game.panel.selectedModelAdSpend, ad.spend),
                                 shownFault("the staff ability", game.panel.selectedStaffAbility, ability),
                                 shownFault("the staff salary", game.panel.selectedStaffSalary, salary)})
        if (!fault.isEmpty()) return fault;
    for (auto [id, grid] : {std::pair{ui::MainGrid::AdInfo, &game.adInfo}, std::pair{ui::MainGrid::ModelChangeInfo, &game.modelChangeInfo}})
        if (QString fault = mirrorFault(window, id, *grid); !fault.isEmpty()) return fault;
    const ui::PanelWidgets& w = panels.widgets();
    for (auto [bar, value] : {std::pair{w.adFine, &game.panelControls.adFine}, std::pair{w.adCoarse, &game.panelControls.adCoarse}})
        if (bar->value() != value->value())
            return QString("an advertising bar of the window stands at %1, the game's at %2").arg(bar->value()).arg(value->value());
    return {};
}

inline QStringList listItems(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

inline QStringList engineItems(const std::vector<std::string>& items) {
    QStringList texts;
    for (const std::string& item : items) texts << QString::fromStdString(item);
    return texts;
}

// Every list of the window holds what the game's list holds, and the car list names model table
// 1's rows in order.
inline QString listFault(const Game& game, const ui::MainWindow& window) {
    const ui::DepartmentPanels& panels = window.panels();
    struct Mirror {
        const char* what;
        const QListWidget* list;
        const std::vector<std::string>& items;
    };
    for (const Mirror& mirror : {Mirror{"car list", window.ownModelList(), game.ownModelList},
                                 Mirror{"advertising list", panels.adModelList(), game.adModelList},
                                 Mirror{"dismissal list", panels.unassignedStaffList(), game.unassignedStaffCopy}}) {
        if (listItems(mirror.list) != engineItems(mirror.items))
            return QString("%1 shows [%2], the game holds [%3]")
                .arg(mirror.what, listItems(mirror.list).join(", "), engineItems(mirror.items).join(", "));
    }
    for (const QString& name : listItems(panels.modelChangeCandidateList()))
        if (!engineItems(game.ownModelList).contains(name)) return "the model-change list offers " + name + ", no car of the player";
    return {};
}

}  // namespace gh::test
