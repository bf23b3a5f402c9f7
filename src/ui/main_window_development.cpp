// The player's development commands and lists on the main window: the new-car and model-change
// panels, the manager posts' "変更" buttons, the talent and share dialogs of the toolbar, the
// model filters and the display grids that sort on a click. Every gesture calls its engine
// command; refresh() then mirrors the engine under signal blockers.
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "actions/grid_sort.h"
#include "actions/model_filter.h"
#include "actions/model_names.h"
#include "actions/prompt.h"
#include "actions/toolbar.h"
#include "core/game.h"
#include "ui/engine_text.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"
#include "ui/manager_dialog.h"
#include "ui/share_dialog.h"
#include "ui/talent_dialog.h"

namespace gh::ui {

namespace {

std::string selectedText(const QListWidget* list) {
    const int row = pickedRow(list);
    return row >= 0 ? list->item(row)->text().toStdString() : std::string();
}

void mirrorBar(QScrollBar* bar, const RangedBar& value) {
    const QSignalBlocker blocker(bar);
    bar->setRange(std::min(value.minimum(), value.maximum()), std::max(value.minimum(), value.maximum()));
    bar->setValue(value.value());
}

// The player's own change of a multi-selection list: every item whose selection now differs from
// the engine's list is toggled there, in item order.
void toggleChangedItems(Game& game, const QListWidget* list, FilterList& filter, void (*toggle)(Game&, int)) {
    for (int i = 0; i < list->count(); ++i) {
        const auto item = static_cast<std::size_t>(i);
        const bool engineSelected = item < filter.selected.size() && filter.selected[item];
        if (list->item(i)->isSelected() != engineSelected) toggle(game, i);
    }
}

}  // namespace

void MainWindow::wireDevelopmentAndLists() {
    const PanelWidgets& w = panels_->widgets();
    for (int option = 0; option < CategoryPresetCount; ++option)
        connect(w.categories.at(static_cast<std::size_t>(option)), &QRadioButton::clicked, this, [this, option] {
            chooseCategory(newCar_, option);
            refresh();
        });
    // When actionTriggered arrives the bar's position already holds where the gesture takes it.
    connect(w.newCarPrice, &QAbstractSlider::actionTriggered, this, [this, bar = w.newCarPrice](int) {
        movePriceBar(newCar_, bar->sliderPosition());
        refresh();
        bar->setSliderPosition(bar->value());
    });
    connect(w.newCarCost, &QAbstractSlider::actionTriggered, this, [this, bar = w.newCarCost](int) {
        moveCostBar(newCar_, bar->sliderPosition());
        refresh();
        bar->setSliderPosition(bar->value());
    });
    connect(w.randomName, &QPushButton::clicked, this, [this, name = w.newCarName] {
        name->setText(engineText(generateModelName(game_.random)));
    });
    connect(w.startNewCar, &QPushButton::clicked, this, &MainWindow::startNewCar);

    QListWidget* candidates = panels_->modelChangeCandidateList();
    // The car list follows every pick here, by keys as by a press; a press on the car already held
    // moves no item, so it reaches the car list through the press alone. A pick from code (one in
    // the car list) runs the list's click as the player's own does.
    connect(candidates, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) { pickOwnModel(item->text().toStdString()); });
    connect(candidates, &QListWidget::itemSelectionChanged, this, [this, candidates] {
        const int row = pickedRow(candidates);
        if (row < 0) {
            refresh();
            return;
        }
        const std::string name = candidates->item(row)->text().toStdString();
        showModelChangeInfo(game_, name);
        refresh();
        pickOwnModel(name);
    });
    connect(w.startModelChange, &QPushButton::clicked, this, &MainWindow::startModelChange);

    for (std::size_t post = 0; post < w.managerButtons.size(); ++post)
        connect(w.managerButtons[post], &QPushButton::clicked, this,
                [this, post] { openManagerDialog(static_cast<ManagerPost>(post)); });

    QListWidget* companies = panels_->companyFilterList();
    QListWidget* categories = panels_->categoryFilterList();
    auto filterChanged = [this](QListWidget* list, FilterList& filter, void (*toggle)(Game&, int)) {
        toggleChangedItems(game_, list, filter, toggle);
        grids_.at(MainGrid::AllModels)->hide();
        grids_.at(MainGrid::FilteredModels)->show();
        refresh();
    };
    connect(companies, &QListWidget::itemSelectionChanged, this, [this, companies, filterChanged] {
        filterChanged(companies, game_.companyFilter, toggleCompanyFilter);
    });
    connect(categories, &QListWidget::itemSelectionChanged, this, [this, categories, filterChanged] {
        filterChanged(categories, game_.categoryFilter, toggleCategoryFilter);
    });

    GridView* filtered = grids_.at(MainGrid::FilteredModels);
    connect(filtered, &GridView::gridPressed, this, [this](int row, int col) {
        if (row != 0) return;  // a data row picks a car instead
        sortModelList(game_, game_.filteredModels, col);
        refresh();
    });
    connect(filtered, &GridView::gridClicked, this, [this](int row, int) {
        if (auto name = ownModelOnFilteredRow(game_, row)) pickOwnModel(*name);
    });
    connect(grids_.at(MainGrid::AllModels), &GridView::gridClicked, this, [this](int, int col) {
        sortModelList(game_, game_.allModels, col);
        refresh();
    });
    connect(grids_.at(MainGrid::CompanyComparison), &GridView::gridClicked, this, [this](int, int col) {
        sortCompanyComparison(game_.companyComparison, col);
        refresh();
    });
    for (MainGrid id : {MainGrid::OwnStaff, MainGrid::AllStaff}) {
        Grid& table = id == MainGrid::OwnStaff ? game_.ownStaff : game_.allStaff;
        connect(grids_.at(id), &GridView::gridClicked, this, [this, &table](int, int col) {
            sortStaffTable(table, col);
            refresh();
        });
    }
}

void MainWindow::showNewCarPanel() {
    const PanelWidgets& w = panels_->widgets();
    for (int option = 0; option < CategoryPresetCount; ++option) {
        QRadioButton* button = w.categories.at(static_cast<std::size_t>(option));
        const QSignalBlocker blocker(button);
        if (option == newCar_.category) button->setChecked(true);
    }
    mirrorBar(w.newCarPrice, newCar_.priceBar);
    mirrorBar(w.newCarCost, newCar_.costBar);
    w.newCarPriceLabel->setText(engineText(newCar_.priceCaption));
    w.newCarCostLabel->setText(engineText(newCar_.costCaption));
}

void MainWindow::startNewCar() {
    QLineEdit* name = panels_->widgets().newCarName;
    const NewCarOutcome outcome = gh::startNewCar(game_, newCar_, name->text().toStdString(),
                                                  [this](const std::string& question) { return ask(engineText(question)); });
    if (outcome.clearName) name->clear();
    // The new car joins the end of the car lists; the car picked before stays picked.
    extendList(ownModels_, game_.ownModelList);
    extendList(panels_->adModelList(), game_.adModelList);
    after(outcome.message);
}

void MainWindow::startModelChange() {
    QListWidget* list = panels_->modelChangeCandidateList();
    const ModelChangeOutcome outcome = gh::startModelChange(
        game_, selectedText(list), [this](const std::string& question) { return ask(engineText(question)); });
    if (outcome.clearSelection) {
        const QSignalBlocker blocker(list);
        list->clearSelection();
        list->setCurrentRow(-1);
    }
    after(outcome.message);
}

void MainWindow::pickOwnModel(const std::string& name) {
    const QString text = engineText(name);
    // The car already picked stays picked when it bears the name: two cars may share one.
    const int held = pickedRow(ownModels_);
    if (held >= 0 && ownModels_->item(held)->text() == text) return;
    for (int row = 0; row < ownModels_->count(); ++row) {
        if (ownModels_->item(row)->text() != text) continue;
        // Selecting the car runs the car list's own click, which fills the car-information panel.
        ownModels_->setCurrentRow(row);
        return;
    }
    tell(engineText(gone::Model));
}

void MainWindow::openManagerDialog(ManagerPost post) {
    if (!managerDialog_) {
        managerDialog_ = new ManagerDialog(game_, this);
        managerDialog_->talk().setMessenger([this](const QString& message) { tell(message); });
        // The post's name and ability on the panel follow a dismissal while the dialog is open.
        connect(managerDialog_, &ManagerDialog::postChanged, this, &MainWindow::refresh);
    }
    managerDialog_->openFor(post);
    refresh();
}

void MainWindow::openTalentDialog() {
    if (!talentDialog_) {
        talentDialog_ = new TalentDialog(game_, this);
        talentDialog_->talk().setMessenger([this](const QString& message) { tell(message); });
        talentDialog_->talk().setQuestioner([this](const QString& question) { return ask(question); });
        connect(talentDialog_, &TalentDialog::created, this, &MainWindow::refresh);
    }
    talentDialog_->exec();
    refresh();
}

void MainWindow::openShareDialog() {
    seedSharesIfMissing(game_);
    if (!shareDialog_) {
        shareDialog_ = new ShareDialog(game_, this);
        connect(shareDialog_, &ShareDialog::traded, this, &MainWindow::refresh);
    }
    shareDialog_->exec();
    refresh();
}

}  // namespace gh::ui
