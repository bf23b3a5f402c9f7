#pragma once
// Checks of the main window against the game it shows, shared by the window's tests. Each answers
// an empty text when the window is right, else what it found.
#include <QListWidget>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "actions/advertising.h"
#include "actions/development.h"
#include "actions/staffing.h"
#include "core/game.h"
#include "core/numtext.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::test {

// What the car panel should read for list entry `picked` of the player's cars: column 0 of the
// status row, then column 1 of every row. Worked out here from the car's own cells in model table
// 1 and from the development queue, not by the panel's code: the cost rows follow from the car's
// overhead and stay empty while it has none (a car that has not sold yet); without a pick, or
// with an entry that no longer names its row, everything is empty.
inline std::vector<std::string> carPanelOf(const Game& game, int picked) {
    std::vector<std::string> shown(static_cast<std::size_t>(1 + game.carInfo.rows()));
    const Grid& cars = game.modelTable(PlayerCompany);
    const int row = picked + 1;
    if (picked < 0 || static_cast<std::size_t>(picked) >= game.ownModelList.size() || row >= cars.rows() ||
        cars.text(row, model::ModelName) != game.ownModelList[static_cast<std::size_t>(picked)])
        return shown;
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
    auto differs = [](const std::string& shown, const std::string& expected, const QString& where) {
        return shown == expected ? QString()
                                 : QString("%1 shows \"%2\", the picked car's cells give \"%3\"")
                                       .arg(where, QString::fromStdString(shown), QString::fromStdString(expected));
    };
    if (QString fault = differs(shown.text(0, 0), expected.front(), "the status caption"); !fault.isEmpty()) return fault;
    for (int row = 0; row < shown.rows(); ++row)
        if (QString fault = differs(shown.text(row, 1), expected.at(static_cast<std::size_t>(1 + row)), QString("row %1").arg(row));
            !fault.isEmpty())
            return fault;
    ui::GridView* view = window.grid(ui::MainGrid::CarInfo);
    for (int row = 0; row < shown.rows(); ++row)
        if (view->cellText(row, 1) != QString::fromStdString(shown.text(row, 1)))
            return QString("the car grid's row %1 reads %2, the game %3")
                .arg(row)
                .arg(view->cellText(row, 1), QString::fromStdString(shown.text(row, 1)));
    return {};
}

// The advertising, model-change and dismissal panels each show their list's picked row as a fresh
// pick of it shows it now, and no figures without a pick. Without a pick the advertising label may
// still read the bars' value: the bars move it, and change no car.
inline QString departmentPanelFault(const Game& game, const ui::MainWindow& window) {
    const ui::DepartmentPanels& panels = window.panels();
    auto pickOf = [](const QListWidget* list) {
        const QList<QListWidgetItem*> picked = list->selectedItems();
        return picked.isEmpty() ? -1 : list->row(picked.front());
    };
    auto differs = [](const char* what, const std::string& shown, const std::string& expected) {
        return shown == expected ? QString()
                                 : QString("%1 shows \"%2\", expected \"%3\"")
                                       .arg(what, QString::fromStdString(shown), QString::fromStdString(expected));
    };
    Game fresh = game;
    for (Grid* grid : {&fresh.adInfo, &fresh.modelChangeInfo})
        for (int row = 0; row < grid->rows(); ++row) grid->setText(row, 1, "");
    fresh.panel.selectedModelAdSpend.clear();
    fresh.panel.selectedStaffAbility.clear();
    fresh.panel.selectedStaffSalary.clear();

    const int ad = pickOf(panels.adModelList());
    if (ad >= 0) showAdModel(fresh, ad);
    else if (game.panel.selectedModelAdSpend == std::to_string(game.panelControls.adFine.value()))
        fresh.panel.selectedModelAdSpend = game.panel.selectedModelAdSpend;
    const int candidate = pickOf(panels.modelChangeCandidateList());
    if (candidate >= 0) showModelChangeInfo(fresh, panels.modelChangeCandidateList()->item(candidate)->text().toStdString());
    const int person = pickOf(panels.unassignedStaffList());
    if (person >= 0) showStaffMember(fresh, person);

    for (int row = 0; row < game.adInfo.rows(); ++row)
        if (QString fault = differs("the advertising grid", game.adInfo.text(row, 1), fresh.adInfo.text(row, 1)); !fault.isEmpty())
            return fault + QString(" in row %1").arg(row);
    for (int row = 0; row < game.modelChangeInfo.rows(); ++row)
        if (QString fault = differs("the model-change grid", game.modelChangeInfo.text(row, 1), fresh.modelChangeInfo.text(row, 1));
            !fault.isEmpty())
            return fault + QString(" in row %1").arg(row);
    if (ad >= 0 && game.panelControls.adFine.value() != fresh.panelControls.adFine.value())
        return QString("the advertising bars stand at %1, the picked car's budget is %2")
            .arg(game.panelControls.adFine.value())
            .arg(fresh.panelControls.adFine.value());
    for (const QString& fault : {differs("the advertising label", game.panel.selectedModelAdSpend, fresh.panel.selectedModelAdSpend),
                                 differs("the staff ability", game.panel.selectedStaffAbility, fresh.panel.selectedStaffAbility),
                                 differs("the staff salary", game.panel.selectedStaffSalary, fresh.panel.selectedStaffSalary)})
        if (!fault.isEmpty()) return fault;
    for (auto [id, grid] : {std::pair{ui::MainGrid::AdInfo, &game.adInfo}, std::pair{ui::MainGrid::ModelChangeInfo, &game.modelChangeInfo}})
        for (int row = 0; row < grid->rows(); ++row)
            if (window.grid(id)->cellText(row, 1) != QString::fromStdString(grid->text(row, 1)))
                return QString("a panel grid's row %1 reads %2, the game %3")
                    .arg(row)
                    .arg(window.grid(id)->cellText(row, 1), QString::fromStdString(grid->text(row, 1)));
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
