#pragma once
// The thirteen department panels that share one place at the top left of the main window, with
// their captions, value labels and controls. The value labels mirror the player's panel
// (Game::panel); controls whose action the engine does not offer yet stay disabled.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QSlider>
#include <QScrollBar>
#include <QToolButton>
#include <array>
#include <string>
#include <vector>

#include "core/dashboard.h"

namespace gh {
struct Game;
}

namespace gh::ui {

class GridView;

// An up-down control: its two arrows.
struct UpDownArrows {
    QWidget* box = nullptr;
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
};

// The controls of the panels through which the player acts.
struct PanelWidgets {
    QPushButton* hire = nullptr;
    QPushButton* dismiss = nullptr;
    UpDownArrows stores, salespeople, capacity, loanAmount, repaymentAmount;
    QScrollBar *brandCoarse = nullptr, *brandFine = nullptr, *research = nullptr, *engineers = nullptr,
               *f1Funds = nullptr, *f1Engineers = nullptr, *adCoarse = nullptr, *adFine = nullptr;
    QPushButton* borrow = nullptr;
    QPushButton* repay = nullptr;
    std::vector<QCheckBox*> autoSwitches;
    std::vector<QSlider*> autoLevels;
    // The new-car and model-change panels.
    QLineEdit* newCarName = nullptr;
    QPushButton* randomName = nullptr;
    QPushButton* startNewCar = nullptr;
    std::array<QRadioButton*, 6> categories{};
    QScrollBar *newCarPrice = nullptr, *newCarCost = nullptr;
    QLabel *newCarPriceLabel = nullptr, *newCarCostLabel = nullptr;
    QPushButton* startModelChange = nullptr;
    // The "変更" buttons of the eight manager posts, in the posts' order.
    std::vector<QPushButton*> managerButtons;
};

enum class Panel {
    Hire,
    Fire,
    Store,
    Brand,
    Advertising,
    NewCar,
    ModelChange,
    Production,
    Technology,
    Finance,
    F1,
    Automation,
    ModelList,
};
constexpr int PanelCount = 13;

// A label of the window that shows one field of the player's panel.
struct DashboardLabel {
    QLabel* label;
    std::string Dashboard::*field;
};

class DepartmentPanels {
public:
    // Builds every panel as a child of the window, at the shared place, in its start-up state.
    explicit DepartmentPanels(QWidget* window);

    QGroupBox* panel(Panel which) const { return panels_.at(static_cast<std::size_t>(which)); }
    QGroupBox* categoryGroup() const { return categoryGroup_; }
    GridView* modelChangeInfoGrid() const { return modelChangeInfo_; }
    GridView* adInfoGrid() const { return adInfo_; }
    QListWidget* unassignedStaffList() const { return unassignedStaff_; }
    QListWidget* adModelList() const { return adModels_; }
    QListWidget* modelChangeCandidateList() const { return modelChangeCandidates_; }
    QListWidget* companyFilterList() const { return companyFilter_; }
    QListWidget* categoryFilterList() const { return categoryFilter_; }
    const PanelWidgets& widgets() const { return widgets_; }

    // Mirrors the player's panel, its bars, the automation and the filter lists. The staff and
    // advertising lists are the window's to mirror: their picks decide what the labels show, so
    // they are mirrored before this runs.
    void refresh(const Game& game);

private:
    QGroupBox* addPanel(Panel which, const char* objectName, const QString& caption);
    void buildHire(QGroupBox* box);
    void buildFire(QGroupBox* box);
    void buildStore(QGroupBox* box);
    void buildBrand(QGroupBox* box);
    void buildAdvertising(QGroupBox* box);
    void buildNewCar(QGroupBox* box);
    void buildModelChange(QGroupBox* box);
    void buildProduction(QGroupBox* box);
    void buildTechnology(QGroupBox* box);
    void buildFinance(QGroupBox* box);
    void buildF1(QGroupBox* box);
    void buildAutomation(QGroupBox* box);
    void buildModelList(QGroupBox* box);

    // A caption and the label that shows a field of the player's panel.
    QLabel* addValueRow(QWidget* box, int top, const QString& caption, std::string Dashboard::*field,
                        const QString& tooltip = {});
    // A manager post: caption, name, ability and its "変更" button.
    void addManagerRow(QWidget* box, int top, const QString& caption, std::string Dashboard::*name,
                       std::string Dashboard::*ability);

    QWidget* window_;
    std::array<QGroupBox*, PanelCount> panels_{};
    QGroupBox* categoryGroup_ = nullptr;
    GridView* modelChangeInfo_ = nullptr;
    GridView* adInfo_ = nullptr;
    QListWidget* unassignedStaff_ = nullptr;
    QListWidget* adModels_ = nullptr;
    QListWidget* modelChangeCandidates_ = nullptr;
    QListWidget* companyFilter_ = nullptr;
    QListWidget* categoryFilter_ = nullptr;
    std::vector<QLabel*> autoCaptions_;
    PanelWidgets widgets_;
    std::vector<DashboardLabel> dashboardLabels_;
};

// Widgets shared by the panels and the frames beside them.
QLabel* makeCaption(QWidget* parent, const QString& text, int left, int top, int width, int height = 255);
QLabel* makeValueLabel(QWidget* parent, int left, int top, int width, int height = 255);
// A button whose action the engine does not offer yet is shown, but disabled.
QPushButton* makeButton(QWidget* parent, const QString& text, int left, int top, int width, int height,
                        const QString& tooltip = {});
// Shows the engine's items. A list whose items are unchanged keeps its selection; one whose items
// changed is rebuilt without a selection, since its picked place may now hold another item.
void mirrorList(QListWidget* list, const std::vector<std::string>& items);
// Empties a list without running its pick: a load leaves nothing picked of the game before.
void clearList(QListWidget* list);
// A list whose items begin the given ones takes the rest at its end, keeping its pick; any other
// list is left to mirrorList.
void extendList(QListWidget* list, const std::vector<std::string>& items);
// The row the player picked: the selected item, -1 for none. A row that is only current (Qt makes
// one current when the list takes the focus) is no pick.
int pickedRow(const QListWidget* list);
// Drops a current row that is no pick, so that the list shows no row as if picked.
void dropCurrentWithoutPick(QListWidget* list);

// A dialog's list that the focus leaves without a current row while nothing is picked: Qt would make
// the first row current and outline it, as if picked. The arrow keys still pick from the top.
class PickList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override;
};
// Two arrows that step a value up and down.
UpDownArrows makeUpDown(QWidget* parent, int left, int top, const QString& tooltip = {});

// Sets a list's height to the number of whole rows nearest to its drawn height: a row cut in half at
// the bottom would take a click meant for it and give it to the list's scrolling.
void showWholeRows(QListWidget* list);

}  // namespace gh::ui
