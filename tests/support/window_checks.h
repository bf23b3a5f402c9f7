#pragma once
// Checks of the main window against the game it shows, shared by the window's tests. Each answers
// an empty text when the window is right, else what it found.
#include <QListWidget>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "actions/car_info.h"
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
