// The new-car and model-change panels, the "変更" buttons, the toolbar's dialogs, the model filters
// and the grids' sorting clicks, driven on the main window as the player drives them.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "../actions/action_fixture.h"
#include "../support/modal_dialog.h"
#include "core/game.h"
#include "talent/person.h"
#include "turn/display_tables.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"
#include "ui/manager_dialog.h"
#include "ui/share_dialog.h"
#include "ui/talent_dialog.h"
#include "world/model_table.h"
#include "world/sheet.h"

using namespace gh;
using namespace gh::ui;
using test::whileOpen;

namespace {

// Fixture for each test: the seeded game with its calendar set to month 1 of year 2, and a main
// window over it whose messenger and questioner record every message in told and every question in
// asked. The window is built in the constructor body, after the calendar is set, so it is made
// over that calendar.
struct Window {
    Game game = test::newGame(41);
    QStringList told, asked;
    // The questioner's reply to every question; true lets the asked action go ahead.
    bool answer = true;
    std::unique_ptr<MainWindow> window;
    Window() {
        game.panel.yearNumber = "2";
        game.panel.currentMonth = "1";
        window = std::make_unique<MainWindow>(game);
        window->setMessenger([this](const QString& message) { told << message; });
        window->setQuestioner([this](const QString& question) {
            asked << question;
            return answer;
        });
    }
    // Shortcut to the panel widgets the tests click and read.
    const PanelWidgets& w() const { return window->panels().widgets(); }
};

// Item texts in row order, so a test can find a row by its text instead of assuming where the
// seeded game placed it.
QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// Clicks the centre of the item's rectangle on the viewport, so the list reacts through its mouse
// handling as it would for the player, not through a direct selection call; the row must hold an
// item.
void clickItem(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

}  // namespace

class DevelopmentPanelsTest : public QObject {
    Q_OBJECT
private slots:
    // Toolbar button 6 opens the new-car panel at a price of 200. The large-truck category sets
    // the price to 1000, the cost to 600 and the slider's top to 2000. One page step and one
    // single step then add 11 between them, giving 1011 on both the slider and the label.
    void aNewCarIsDesignedAndStarted() {
        Window f;
        f.window->pressToolbarButton(6);
        QCOMPARE(f.w().newCarPriceLabel->text(), QString("200"));
        f.w().categories[4]->click();  // 大型トラック
        QCOMPARE(f.w().newCarPriceLabel->text(), QString("1000"));
        QCOMPARE(f.w().newCarCostLabel->text(), QString("600"));
        QCOMPARE(f.w().newCarPrice->maximum(), 2000);
        f.w().newCarPrice->triggerAction(QAbstractSlider::SliderPageStepAdd);
        f.w().newCarPrice->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(f.w().newCarPriceLabel->text(), QString("1011"));
        QCOMPARE(f.w().newCarPrice->value(), 1011);

        // The name button replaces whatever the box held with a name of two to four characters.
        f.w().newCarName->setText("something long");
        // The draw count shows that the name button takes its name from the game's random stream.
        const auto drawsBefore = f.game.random.drawCount();
        f.w().randomName->click();
        QVERIFY(f.game.random.drawCount() > drawsBefore);
        QVERIFY(f.w().newCarName->text().size() >= 2 && f.w().newCarName->text().size() <= 4);

        f.w().newCarName->setText("GT-X");
        // The questioner says yes, so the car is added as the last model row with the slider's
        // price and the chosen category, the name box is emptied and the own-model list gains the
        // name.
        f.w().startNewCar->click();
        QCOMPARE(f.asked, QStringList{"GT-Xを開発します。"});
        const Grid& models = f.game.modelTable(PlayerCompany);
        QCOMPARE(models.text(models.rows() - 1, model::ModelName), std::string("GT-X"));
        QCOMPARE(models.text(models.rows() - 1, model::Price), std::string("1011"));
        QCOMPARE(models.text(models.rows() - 1, model::Category), std::string("大型トラック"));
        QCOMPARE(f.w().newCarName->text(), QString());
        QCOMPARE(f.window->ownModelList()->item(f.window->ownModelList()->count() - 1)->text(), QString("GT-X"));
        QCOMPARE(f.window->findChild<QLabel*>("cash")->text(), QString("1800"));

        // The same name again is refused and the box emptied.
        f.w().newCarName->setText("GT-X");
        // The second start with a name already in the model table is refused with a message, and
        // no model row is added.
        f.w().startNewCar->click();
        QCOMPARE(f.told, QStringList{"同じ名前の車種があります。"});
        QCOMPARE(f.w().newCarName->text(), QString());
    }

    // A car named Old, with popularity 40, is added and the window refreshed so it appears in the
    // candidate list. Toolbar button 7 opens the model-change panel. A click on Old fills the
    // change figures and selects Old in the own-model list. Starting queues a project for it; a
    // second start is refused and clears the candidate selection.
    void aModelChangeStartsFromTheCandidateList() {
        Window f;
        test::addOwnCar(f.game, "Old", "0.2");
        f.game.modelTable(PlayerCompany).setText(f.game.modelTable(PlayerCompany).rows() - 1, model::Popularity, "40");
        f.window->refresh();
        f.window->pressToolbarButton(7);
        QListWidget* list = f.window->panels().modelChangeCandidateList();
        // indexOf gives -1 when Old is not listed, which the next check catches.
        const int row = static_cast<int>(items(list).indexOf("Old"));
        QVERIFY(row >= 0);
        clickItem(list, row);
        QCOMPARE(f.game.modelChangeInfo.text(2, 1), std::string("200"));
        QVERIFY(f.window->ownModelList()->currentItem());
        QCOMPARE(f.window->ownModelList()->currentItem()->text(), QString("Old"));
        f.w().startModelChange->click();
        QCOMPARE(f.asked, QStringList{"Oldをモデルチェンジします。"});
        const Grid& queue = f.game.developmentQueue;
        QCOMPARE(queue.text(queue.rows() - 1, project::ModelName), std::string("Old"));
        f.w().startModelChange->click();
        QCOMPARE(f.told, QStringList{"その車種は現在、モデルチェンジを行っています。"});
        QVERIFY(list->selectedItems().isEmpty());
    }

    // Toolbar button 9 opens the manager panel. Button 5 opens the appointment dialog, and
    // whileOpen runs the second lambda while that modal dialog is up. Appointing the first
    // candidate fills only the technology post, so button 5 belongs to that post.
    void theChangeButtonsOpenTheAppointmentDialogForTheirPost() {
        Window f;
        const std::string first = f.game.unassignedStaff.front();
        f.window->pressToolbarButton(9);
        whileOpen<ManagerDialog>(*f.window, [&] { f.w().managerButtons[5]->click(); }, [&](ManagerDialog& dialog) {
            dialog.candidateList()->setCurrentRow(0);
            dialog.appointButton()->click();
        });
        QVERIFY(!f.game.panel.techManagerName.empty());
        QCOMPARE(f.game.panel.salesManagerName, std::string());
        QCOMPARE(f.w().managerButtons.size(), std::size_t{8});
    }

    // The panel's post labels follow a dismissal while the dialog is still open.
    void aDismissalInTheAppointmentDialogShowsOnThePanelAtOnce() {
        // A technology manager named 技術太郎 with ability 77 is set, and the window refreshed so the
        // technology panel shows both before the dialog opens.
        Window f;
        f.game.panel.techManagerName = "技術太郎";
        f.game.panel.techManagerAbility = "77";
        f.window->refresh();
        f.window->pressToolbarButton(9);
        // Texts of every label on the technology panel, read again at each call so it reflects the
        // panel's current state.
        const auto shown = [&] {
            QStringList texts;
            for (const QLabel* label : f.window->panels().panel(Panel::Technology)->findChildren<QLabel*>()) texts << label->text();
            return texts;
        };
        QVERIFY(shown().contains("技術太郎") && shown().contains("77"));
        // Dismissing keeps the dialog open, yet the panel already shows 0 where the name and
        // ability were.
        whileOpen<ManagerDialog>(*f.window, [&] { f.w().managerButtons[5]->click(); }, [&](ManagerDialog& dialog) {
            dialog.dismissButton()->click();
            QVERIFY(dialog.isVisible());
            QVERIFY(!shown().contains("技術太郎"));
            QVERIFY(!shown().contains("77"));
            QVERIFY(shown().contains("0"));
        });
    }

    // The share price of column 2 is emptied before toolbar button 17 opens the share dialog.
    // Afterwards the cell holds a value again, so the dialog fills an empty market first. Toolbar
    // button 16 opens the talent dialog, which is closed at once.
    void theToolbarOpensTheTalentAndShareDialogs() {
        Window f;
        f.game.sheet.setText(sheet::SharePrice, 2, "");
        whileOpen<ShareDialog>(*f.window, [&] { f.window->pressToolbarButton(17); }, [&](ShareDialog& dialog) {
            QCOMPARE(dialog.shareGrid()->cellText(1, 0), QString("ウェルマート"));
            dialog.closeButton()->click();
        });
        QVERIFY2(!f.game.sheet.isEmpty(sheet::SharePrice, 2), "an empty market is seeded first");
        whileOpen<TalentDialog>(*f.window, [&] { f.window->pressToolbarButton(16); },
                                [&](TalentDialog& dialog) { dialog.closeButton()->click(); });
    }

    // The full list is cut to its header row, and three cars are added: A (5 units, 普通車), B (9,
    // 軽自動車) and C (7, 普通車). Toolbar button 13 opens the filters. Turning すべて off and 普通車 on leaves
    // the header, A and C, with C on row 2. Only the filtered grid is shown.
    void filterListsAndHeaderClicksReorderTheModelLists() {
        Window f;
        f.game.allModels.setRows(1);
        for (auto [name, units, category, company] :
             {std::tuple{"A", "5", "普通車", "X社"}, {"B", "9", "軽自動車", "Y社"}, {"C", "7", "普通車", "Y社"}}) {
            // Columns not set below are 0, so every column reads as a number when it is sorted.
            std::vector<std::string> cells(listing::Cols, "0");
            cells[listing::ModelName] = name;
            cells[listing::AnnualUnits] = units;
            cells[listing::Category] = category;
            cells[listing::CompanyName] = company;
            f.game.allModels.addRow(cells);
        }
        f.window->pressToolbarButton(13);
        QListWidget* categories = f.window->panels().categoryFilterList();
        clickItem(categories, 0);  // "すべて" off
        clickItem(categories, 1);  // 普通車 on
        QCOMPARE(f.game.filteredModels.rows(), 3);
        QCOMPARE(f.game.filteredModels.text(2, listing::ModelName), std::string("C"));
        GridView* filtered = f.window->grid(MainGrid::FilteredModels);
        QVERIFY(!filtered->isHidden());
        QVERIFY(f.window->grid(MainGrid::AllModels)->isHidden());
        // Only a press on header row 0 sorts. The press on the unit column puts C (7) ahead of A
        // (5).
        emit filtered->gridPressed(1, listing::AnnualUnits);  // a data row: no sort
        QCOMPARE(f.game.filteredModels.text(1, listing::ModelName), std::string("A"));
        emit filtered->gridPressed(0, listing::AnnualUnits);
        QCOMPARE(f.game.filteredModels.text(1, listing::ModelName), std::string("C"));
        QCOMPARE(filtered->cellText(1, 0), QString("C"));

        // The flag the filtered list set turns the full list's next numeric sort to ascending.
        GridView* all = f.window->grid(MainGrid::AllModels);
        // In the full list a click on a data row leaves A first. The header click then puts B,
        // with 9 units, on row 1.
        emit all->gridClicked(2, listing::AnnualUnits);
        QCOMPARE(f.game.allModels.text(1, listing::ModelName), std::string("A"));
        emit all->gridClicked(0, listing::AnnualUnits);
        QCOMPARE(f.game.allModels.text(1, listing::ModelName), std::string("B"));
    }

    // The filtered list is replaced with the player's first car and a name that is not in his
    // models, both under his company name, and the window is refreshed to show them. A click on
    // the first row selects row 0 of the own-model list. A click on the second row only gets the
    // notice that the car is gone.
    void aClickOnThePlayersFilteredRowPicksTheCar() {
        Window f;
        f.window->pressToolbarButton(13);
        // The filtered list as the month left it: the player's first car and a car he no longer has.
        Grid& filtered = f.game.filteredModels;
        filtered.setRows(1);
        const std::string company = f.game.sheet.text(sheet::CompanyName, valueColumn(PlayerCompany));
        for (const std::string& name : {f.game.ownModelList.front(), std::string("Gone")}) {
            std::vector<std::string> cells(listing::Cols, "0");
            cells[listing::ModelName] = name;
            cells[listing::CompanyName] = company;
            filtered.addRow(cells);
        }
        f.window->refresh();
        emit f.window->grid(MainGrid::FilteredModels)->gridClicked(1, 3);
        QCOMPARE(f.window->ownModelList()->currentRow(), 0);
        emit f.window->grid(MainGrid::FilteredModels)->gridClicked(2, 3);
        QCOMPARE(f.told, QStringList{"この車種はもうありません。"});
    }
};

// Supplies main with the application object. The moc include is needed because the Q_OBJECT class
// is defined in this .cpp file.
QTEST_MAIN(DevelopmentPanelsTest)
#include "development_panels_test.moc"
