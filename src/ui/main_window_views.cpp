// What the player sees and switches without changing the company: the toolbar's views, the frame
// toggles of the small layout, help and the homepage, and the start of a month.
#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <algorithm>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QListWidget>
#include <QSignalBlocker>
#include <QUrl>

#include "core/game.h"
#include "actions/toolbar.h"
#include "player/projects.h"
#include "core/numtext.h"
#include "turn/turn.h"
#include "ui/help_window.h"
#include "ui/save_load.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::ui {

namespace {
// The league opens to the player in the fourth year.
constexpr double FirstF1Year = 4;
constexpr const char* HomepageAddress = "https://gearhaven.example.org/";

constexpr MainGrid DisplayGrids[] = {MainGrid::DepartmentSummary, MainGrid::PlayerStatement, MainGrid::F1Standings,
                                     MainGrid::CompanyComparison, MainGrid::AllModels,       MainGrid::FilteredModels,
                                     MainGrid::OwnStaff,          MainGrid::AllStaff};
}  // namespace

void MainWindow::pressToolbarButton(int index) {
    const std::initializer_list<MainGrid> ownDepartment = {MainGrid::DepartmentSummary, MainGrid::PlayerStatement,
                                                               MainGrid::OwnStaff};
    switch (index) {
        case 1: showView({Panel::Hire}, ownDepartment); break;
        case 2:
            showView({Panel::Fire}, ownDepartment);
            rebuildUnassignedCopy(game_);
            {
                // A rebuilt list has no selection, and the panel then shows nobody's figures.
                QListWidget* list = panels_->unassignedStaffList();
                const QSignalBlocker blocker(list);
                list->clear();
            }
            refresh();
            break;
        case 3: showView({Panel::Store}, ownDepartment); break;
        case 4: showView({Panel::Brand}, ownDepartment); break;
        case 5:
            showView({Panel::Advertising}, ownDepartment);
            rebuildAdModelList();
            break;
        case 6: showView({Panel::NewCar}, ownDepartment); break;
        case 7:
            showView({Panel::ModelChange}, ownDepartment);
            rebuildModelChangeCandidates();
            break;
        case 8: showView({Panel::Production}, ownDepartment); break;
        case 9: showView({Panel::Technology}, ownDepartment); break;
        case 10: showView({Panel::Finance}, ownDepartment); break;
        case 11: showF1View(); break;
        case 12: showView({Panel::F1}, {MainGrid::CompanyComparison, MainGrid::OwnStaff}); break;
        case 13:
            showView({Panel::ModelList}, {MainGrid::FilteredModels, MainGrid::OwnStaff});
            refreshCompanyFilterNames();
            break;
        case 14: showView({Panel::F1}, {MainGrid::AllModels, MainGrid::AllStaff}); break;
        case 15: showView({Panel::Automation}, {MainGrid::AllModels, MainGrid::AllStaff}); break;
        case 16: openTalentDialog(); break;
        case 17: openShareDialog(); break;
        default: break;
    }
}

void MainWindow::showView(std::initializer_list<Panel> shownPanels, std::initializer_list<MainGrid> shownGrids) {
    for (int i = 0; i < PanelCount; ++i) {
        const auto which = static_cast<Panel>(i);
        panels_->panel(which)->setVisible(std::find(shownPanels.begin(), shownPanels.end(), which) != shownPanels.end());
    }
    panels_->categoryGroup()->setVisible(!panels_->panel(Panel::NewCar)->isHidden());
    for (MainGrid id : DisplayGrids)
        grids_.at(id)->setVisible(std::find(shownGrids.begin(), shownGrids.end(), id) != shownGrids.end());
}

void MainWindow::showF1View() {
    for (Panel which : {Panel::Hire, Panel::Finance, Panel::Fire, Panel::Store, Panel::Brand, Panel::NewCar,
                        Panel::ModelChange, Panel::Production, Panel::Technology, Panel::Automation, Panel::ModelList})
        panels_->panel(which)->hide();
    panels_->categoryGroup()->hide();
    const auto year = parseCellNumber(game_.panel.yearNumber);
    if (year && *year >= FirstF1Year) {
        panels_->panel(Panel::F1)->show();
        grids_.at(MainGrid::F1Standings)->show();
    } else {
        tell("裏F1は４年目から開幕します。");
    }
    panels_->panel(Panel::Advertising)->hide();
    for (MainGrid id : {MainGrid::DepartmentSummary, MainGrid::PlayerStatement, MainGrid::CompanyComparison,
                        MainGrid::AllModels, MainGrid::AllStaff, MainGrid::FilteredModels})
        grids_.at(id)->hide();
    grids_.at(MainGrid::OwnStaff)->show();
}

void MainWindow::refreshCompanyFilterNames() {
    gh::refreshCompanyFilterNames(game_);
    refresh();
}

void MainWindow::rebuildAdModelList() {
    gh::rebuildAdModelList(game_);
    // A rebuilt list has no selection, and the panel then shows no car.
    QListWidget* list = panels_->adModelList();
    {
        const QSignalBlocker blocker(list);
        list->clear();
    }
    adPanelHoldsFigures_ = true;
    refresh();
}

void MainWindow::rebuildModelChangeCandidates() {
    QListWidget* list = panels_->modelChangeCandidateList();
    {
        const QSignalBlocker blocker(list);
        list->clear();
        for (const std::string& name : modelChangeCandidates(game_)) list->addItem(QString::fromStdString(name));
    }
    // With no model picked the panel shows none.
    refresh();
}

void MainWindow::fillWithOwnModels(QListWidget* list) {
    const QSignalBlocker blocker(list);
    list->clear();
    if (!game_.modelTablesBuilt) return;
    const Grid& own = game_.modelTable(PlayerCompany);
    for (int row = 1; row < own.rows(); ++row) list->addItem(QString::fromStdString(own.text(row, model::ModelName)));
}

void MainWindow::toggleSecretary() {
    const bool showSecretary = secretaryCaption_->isHidden();
    for (QWidget* part : {static_cast<QWidget*>(secretaryCaption_), static_cast<QWidget*>(secretaryPicture_),
                          static_cast<QWidget*>(grids_.at(MainGrid::MessageLog)),
                          static_cast<QWidget*>(innerShape_), static_cast<QWidget*>(outerShape_)})
        part->setVisible(showSecretary);
    grids_.at(MainGrid::PlayerStatement)->setVisible(!showSecretary);
}

void MainWindow::toggleCarInfo() { carInfoFrame_->setVisible(carInfoFrame_->isHidden()); }

void MainWindow::saveGame() { files_->save(game_); }

void MainWindow::openSavedGame() {
    if (files_->load(game_)) {
        // The lists are emptied before they are filled again, so none holds a pick of the game
        // before. Both car lists hold every car after a load; the model-change panel narrows its
        // own again when the player next opens it.
        for (QListWidget* list : {ownModels_, panels_->adModelList(), panels_->unassignedStaffList()}) clearList(list);
        fillWithOwnModels(panels_->modelChangeCandidateList());
        adPanelHoldsFigures_ = true;
        refresh();
        nextMonth_->setEnabled(true);
        save_->setEnabled(true);
    }
    // Every load, however it ends, leaves the small layout's two frames closed and the focus on
    // "生産中止", away from "開く".
    if (layout_ == ScreenLayout::Small800x600) {
        fileFrame_->hide();
        carInfoFrame_->hide();
    }
    stopProduction_->setFocus();
}

void MainWindow::openSavedGameInstead() {
    // In the small layout the frames come forward while the file dialog is open.
    if (layout_ == ScreenLayout::Small800x600) {
        carInfoFrame_->show();
        fileFrame_->show();
    }
    nextMonth_->setEnabled(false);
    save_->setEnabled(false);
    openSavedGame();
}

void MainWindow::toggleFileFrame() { fileFrame_->setVisible(fileFrame_->isHidden()); }

void MainWindow::showHelpMessage() { tell(HelpButtonMessage); }

void MainWindow::tell(const QString& message) {
    if (tell_)
        tell_(message);
    else
        QMessageBox::information(this, title(), message);
}

void MainWindow::openHomepage() {
    // A missing browser is no reason to stop the game.
    QDesktopServices::openUrl(QUrl(HomepageAddress));
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit activated();
}

void MainWindow::playNextMonth() {
    if (!nextMonth_->isEnabled()) return;
    nextMonth_->setEnabled(false);
    TurnOutcome outcome = TurnOutcome::Played;
    try {
        outcome = playTurn(game_, *host_);
        // Every month the world step applies the model filters, which brings the filtered list
        // forward in place of the full one; the department tables stay on top of it.
        grids_.at(MainGrid::AllModels)->hide();
        grids_.at(MainGrid::FilteredModels)->show();
    } catch (const std::exception& error) {
        // A month that cannot finish is not played: the game is as it was before the press, and so
        // is the view. The player keeps the window.
        tell(QString::fromStdString(error.what()));
    }
    // The month may have changed every car: the advertising panel keeps figures only for a pick.
    adPanelHoldsFigures_ = true;
    refresh();
    nextMonth_->setEnabled(true);
    // While the month played, the disabled button handed the focus on and a list took it, which
    // makes a row current without picking it. The focus comes back and no row looks picked.
    nextMonth_->setFocus();
    for (QListWidget* list : {ownModels_, panels_->adModelList(), panels_->modelChangeCandidateList(),
                              panels_->unassignedStaffList()})
        dropCurrentWithoutPick(list);
    if (outcome != TurnOutcome::Played) {
        close();
        QApplication::quit();
    }
}

}  // namespace gh::ui
