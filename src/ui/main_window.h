#pragma once
// The main window: toolbar, department panels, display tables, the car-information and file
// frames, the secretary strip with the message log, and the cash, calendar and "次の月へ" button.
// Every value it shows comes from the Game; it changes the game only on the player's own gesture.
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "actions/development.h"
#include "actions/manager_posts.h"
#include "ui/department_panels.h"
#include "ui/main_tables.h"
#include "ui/save_load.h"

class QAbstractButton;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

namespace gh {
struct Game;
class TurnHost;
}  // namespace gh

namespace gh::ui {

class GridView;
class ManagerDialog;
class ShareDialog;
class TalentDialog;

// The two screen layouts that the new-game dialog offers.
enum class ScreenLayout { Large1024x768, Small800x600 };

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Without a host the window answers the turn's questions with its own modal windows.
    explicit MainWindow(Game& game, TurnHost* host = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Places the frames and the secretary strip for a screen layout and sizes the window to it.
    void applyLayout(ScreenLayout layout);
    ScreenLayout layout() const { return layout_; }

    // Shows the engine's current values in every label, list and table.
    void refresh();

    // Toolbar buttons 1 to 17, as the player presses them.
    void pressToolbarButton(int index);

    GridView* grid(MainGrid id) const { return grids_.at(id); }
    const DepartmentPanels& panels() const { return *panels_; }
    QPushButton* nextMonthButton() const { return nextMonth_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* openButton() const { return open_; }
    // The save and open dialogs; a test may put scripted ones in their place.
    void setFileDialogs(std::unique_ptr<GameFileDialogs> dialogs) { files_ = std::move(dialogs); }

    // How the window tells the player something; a message box unless a test listens instead.
    void setMessenger(std::function<void(const QString&)> tell) { tell_ = std::move(tell); }
    // How the window asks a Yes/No question; a message box unless a test answers instead.
    void setQuestioner(std::function<bool(const QString&)> ask) { ask_ = std::move(ask); }

    // The dialogs of the player's commands, once opened (null before).
    ManagerDialog* managerDialog() const { return managerDialog_; }
    TalentDialog* talentDialog() const { return talentDialog_; }
    ShareDialog* shareDialog() const { return shareDialog_; }
    const NewCarPanel& newCarPanel() const { return newCar_; }

    // The car-information frame's controls.
    QListWidget* ownModelList() const { return ownModels_; }
    const UpDownArrows& priceUpDown() const { return price_; }
    const UpDownArrows& adBudgetUpDown() const { return adBudget_; }
    QPushButton* stopProductionButton() const { return stopProduction_; }

    // The game's own message boxes carry this title.
    static QString title() { return QStringLiteral("Gearhaven"); }

signals:
    // The window became the active one (after start-up, after a dialog or report closed).
    void activated();

public slots:
    // "次の月へ": plays one month; the button stays disabled while the month runs.
    void playNextMonth();
    void toggleSecretary();
    void toggleCarInfo();
    void toggleFileFrame();
    void showHelpMessage();
    void openHomepage();
    // "保存": saves the game into a file the player chooses.
    void saveGame();
    // "開く": loads a saved game in place of the running one and shows it.
    void openSavedGame();
    // The new-game dialog's "開く": the game cannot be played or saved until a load succeeds.
    void openSavedGameInstead();

protected:
    void changeEvent(QEvent* event) override;
    // Enter in the player's car list stops the picked car's production.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildGrids();
    void buildStatusBlock();
    void buildCarInfoFrame();
    void buildFileFrame();
    void buildSecretaryStrip();
    // Shows exactly the named panel and grids, hides the other panels and grids.
    void showView(std::initializer_list<Panel> shownPanels, std::initializer_list<MainGrid> shownGrids);
    void showF1View();
    void rebuildAdModelList();
    void rebuildModelChangeCandidates();
    // Fills a list with the names of every car of the player, in table order.
    void fillWithOwnModels(QListWidget* list);
    // The model-change list keeps its own choice and order of cars; a car no longer in the table
    // leaves it, and the other items keep their pick, which names the car itself.
    void dropStoppedCarsFromModelChangeList();
    // The advertising, model-change and dismissal panels show their list's picked row as it stands
    // now, and no figures when the list holds no pick.
    void followPanelPicks();
    // A pick in the car list picks the same car in the model-change list, when that list offers it.
    void followInModelChangeList(const QListWidgetItem* picked);
    void refreshCompanyFilterNames();
    void tell(const QString& message);
    bool ask(const QString& question);
    // Connects each control of the panels and the car frame to its command.
    void wirePlayerActions();
    // The new-car and model-change panels, the "変更" buttons, the model filters and the grids'
    // sorting clicks.
    void wireDevelopmentAndLists();
    void showNewCarPanel();
    void startNewCar();
    void startModelChange();
    void openManagerDialog(ManagerPost post);
    void openTalentDialog();
    void openShareDialog();
    // A click on the filtered list's row of one of the player's cars picks that car.
    void pickOwnModel(const std::string& name);
    void wireBar(QScrollBar* bar, std::function<void(int)> move);
    void hireApplicant();
    void dismissStaff();
    void stopProduction(int gesture);
    // Shows an engine command's answer, if it has one, and the game as it now stands.
    void after(const std::string& answer);

    Game& game_;
    // The new-car panel's category, bars and labels: window state, kept from turn to turn.
    NewCarPanel newCar_;
    // The three dialogs are made at their first opening and only hidden afterwards.
    ManagerDialog* managerDialog_ = nullptr;
    TalentDialog* talentDialog_ = nullptr;
    ShareDialog* shareDialog_ = nullptr;
    std::unique_ptr<TurnHost> ownHost_;
    TurnHost* host_;
    ScreenLayout layout_ = ScreenLayout::Large1024x768;
    std::function<void(const QString&)> tell_;
    std::function<bool(const QString&)> ask_;
    std::unique_ptr<GameFileDialogs> files_;
    // The advertising panel still shows a car's figures (a pick's, or those of the start, a month or
    // a game before) that go once its list is seen without a pick. Its bars, moved with no car
    // picked, write their value into the label, and that value stays.
    bool adPanelHoldsFigures_ = true;

    std::array<QToolButton*, 17> toolbar_{};
    std::unique_ptr<DepartmentPanels> panels_;
    std::map<MainGrid, GridView*> grids_;

    QLabel* cash_ = nullptr;
    QLabel* year_ = nullptr;
    QLabel* month_ = nullptr;
    QPushButton* nextMonth_ = nullptr;
    QPushButton* secretaryButton_ = nullptr;
    QPushButton* carInfoButton_ = nullptr;
    QPushButton* fileButton_ = nullptr;

    QGroupBox* carInfoFrame_ = nullptr;
    QListWidget* ownModels_ = nullptr;
    UpDownArrows price_;
    UpDownArrows adBudget_;
    QPushButton* stopProduction_ = nullptr;
    QGroupBox* fileFrame_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* open_ = nullptr;
    QLabel* marketSize_ = nullptr;
    QLabel* gameYears_ = nullptr;
    QLabel* yearsLeft_ = nullptr;

    QLabel* secretaryCaption_ = nullptr;
    QLabel* secretaryPicture_ = nullptr;
    QFrame* outerShape_ = nullptr;
    QFrame* innerShape_ = nullptr;
};

// The game's font: a Japanese Gothic face at the size the window was designed for.
void useGameFont();

}  // namespace gh::ui
