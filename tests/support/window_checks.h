#pragma once
// Checks of the main window against the game it shows, shared by the window's tests. Each answers
// an empty text when the window is right, else what it found.
#include <QListWidget>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "actions/advertising.h"
#include "actions/car_info.h"
#include "actions/development.h"
#include "actions/staffing.h"
#include "core/game.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"

namespace gh::test {

// The car panel shows the picked car's figures as a fresh pick of it shows them now, and nothing
// without a pick.
inline QString carPanelFault(const Game& game, const ui::MainWindow& window) {
    const QList<QListWidgetItem*> picked = window.ownModelList()->selectedItems();
    const Grid& shown = game.carInfo;
    if (picked.isEmpty()) {
        for (int row = 0; row < shown.rows(); ++row)
            if (!shown.text(row, 1).empty())
                return QString("row %1 shows %2 with no car picked").arg(row).arg(QString::fromStdString(shown.text(row, 1)));
    } else {
        Game fresh = game;
        showCarInfo(fresh, window.ownModelList()->row(picked.front()));
        for (int row = 0; row < shown.rows(); ++row)
            for (int col = 0; col < 2; ++col)
                if (shown.text(row, col) != fresh.carInfo.text(row, col))
                    return QString("row %1 shows %2, the picked car has %3")
                        .arg(row)
                        .arg(QString::fromStdString(shown.text(row, col)), QString::fromStdString(fresh.carInfo.text(row, col)));
    }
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
