// The player's gestures on the panels reach the engine's commands, and the widgets follow the game.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "../actions/action_fixture.h"
#include "../support/window_checks.h"
#include "actions/car_info.h"
#include "core/game.h"
#include "talent/person.h"
#include "turn/scripted_host.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"
#include "ui/manager_dialog.h"
#include "world/model_table.h"
#include "world/sheet.h"

using namespace gh;
using namespace gh::ui;
using test::pickOf;

namespace {

// Every slot starts from the shared fixture game seeded with 77.
Game newGame() { return test::newGame(77); }

// Adds a car of the player's with freshness 0.5, price 200 and the given ad budget; slots read the
// 200 back as the car panel's price.
void addCar(Game& game, const std::string& name, const std::string& adBudget) {
    test::addOwnCar(game, name, "0.5", "200", adBudget);
}

// Clicks the centre of the row's rectangle in the viewport, so the list goes through its own mouse
// handling, unlike setCurrentRow.
void press(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

}  // namespace

// Each slot builds its own game and window, works them through mouse, key and slider events, then
// checks the Game the window was built on.
class PlayerActionsTest : public QObject {
    Q_OBJECT
private slots:
    void storeArrowBuysStoresAndMirrorsTheLabel() {
        Game game = newGame();
        MainWindow window(game);
        window.pressToolbarButton(3);
        const PanelWidgets& w = window.panels().widgets();
        // One step up buys 100 stores: 100 becomes 200 and cash 2000 becomes 1900. A step down
        // takes the count back to 100 but returns no cash.
        QTest::mouseClick(w.stores.up, Qt::LeftButton);
        QCOMPARE(game.panel.storeCount, std::string("200"));
        QCOMPARE(game.panel.cash, std::string("1900"));
        QCOMPARE(window.findChild<QLabel*>("cash")->text(), QString("1900"));
        QTest::mouseClick(w.stores.down, Qt::LeftButton);
        QCOMPARE(game.panel.storeCount, std::string("100"));
        QCOMPARE(game.panel.cash, std::string("1900"));
    }

    void onlyTheStoreAndCapacityArrowsStopAfterOneStep() {
        Game game = newGame();
        MainWindow window(game);
        // True when the named box holds exactly two arrow buttons and both repeat while held.
        const auto held = [&](const char* name) {
            const QList<QToolButton*> arrows = window.findChild<QWidget*>(name)->findChildren<QToolButton*>();
            return arrows.size() == 2 && arrows[0]->autoRepeat() && arrows[1]->autoRepeat();
        };
        // The store and capacity arrows act once per press; the salesperson, loan, repayment,
        // price and ad budget arrows repeat.
        QVERIFY(!held("storeUpDown"));
        QVERIFY(!held("capacityUpDown"));
        QVERIFY(held("salespersonUpDown"));
        QVERIFY(held("loanUpDown"));
        QVERIFY(held("repaymentUpDown"));
        QVERIFY(window.priceUpDown().up->autoRepeat() && window.adBudgetUpDown().down->autoRepeat());
    }

    void brandArrowsMoveBothBarsAndMirroringRunsNothing() {
        Game game = newGame();
        MainWindow window(game);
        window.pressToolbarButton(4);
        const PanelWidgets& w = window.panels().widgets();
        // A coarse step adds 10 to the brand expense, here reaching 210, and the fine bar follows.
        // A fine step takes 1 off, giving 209, and the coarse bar follows.
        w.brandCoarse->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(game.panel.brandExpense, std::string("210"));
        QCOMPARE(w.brandFine->value(), 210);
        QCOMPARE(w.brandCoarse->value(), 210);
        w.brandFine->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(game.panel.brandExpense, std::string("209"));
        QCOMPARE(w.brandCoarse->value(), 209);
        // The automation writes the label; a refresh shows it and leaves the bars and the game alone.
        game.panel.brandExpense = "250";
        window.refresh();
        QCOMPARE(game.panel.brandExpense, std::string("250"));
        QCOMPARE(w.brandFine->value(), 209);
    }

    void borrowingFromTheFinancePanel() {
        Game game = newGame();
        MainWindow window(game);
        window.pressToolbarButton(10);
        const PanelWidgets& w = window.panels().widgets();
        // Three steps of 100 set the loan amount to 300.
        for (int i = 0; i < 3; ++i) QTest::mouseClick(w.loanAmount.up, Qt::LeftButton);
        QCOMPARE(game.panel.loanAmount, std::string("300"));
        // Borrowing adds 300 to cash (2000 to 2300) and to debt, then resets the amount to 0 for
        // the next loan.
        QTest::mouseClick(w.borrow, Qt::LeftButton);
        QCOMPARE(game.panel.cash, std::string("2300"));
        QCOMPARE(game.panel.totalDebt, std::string("300"));
        QCOMPARE(game.panel.loanAmount, std::string("0"));
    }

    void hiringAsksFirstAndANoChangesNothing() {
        Game game = newGame();
        // Makes row 100 of the talent pool the applicant, so the hire button has someone to offer.
        game.panel.applicantName = game.talentPool.text(100, person::PersonName);
        MainWindow window(game);
        QStringList asked;
        bool answer = false;
        // The questioner records each question and returns answer, so the slot sets the reply
        // before each press.
        window.setQuestioner([&](const QString& q) { asked << q; return answer; });
        const int staff = game.staffList(PlayerCompany).rows();
        QTest::mouseClick(window.panels().widgets().hire, Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(game.staffList(PlayerCompany).rows(), staff);
        answer = true;
        QTest::mouseClick(window.panels().widgets().hire, Qt::LeftButton);
        // A yes adds one staff row and clears the applicant. The third press then finds nobody and
        // asks nothing, leaving two questions.
        QCOMPARE(game.staffList(PlayerCompany).rows(), staff + 1);
        QCOMPARE(window.findChild<QLabel*>("applicantName")->text(), QString());
        QTest::mouseClick(window.panels().widgets().hire, Qt::LeftButton);
        QCOMPARE(asked.size(), 2);  // no contact left: no question
    }

    void pressingDismissalAgainRebuildsTheListWithoutAPick() {
        Game game = newGame();
        // Names from rows 1 and 2 of the player's staff list become the unassigned staff that the
        // dismissal panel (button 2) shows.
        game.unassignedStaff = {game.staffList(PlayerCompany).text(1, person::PersonName),
                                game.staffList(PlayerCompany).text(2, person::PersonName)};
        MainWindow window(game);
        QStringList asked;
        window.setQuestioner([&](const QString& q) { asked << q; return false; });
        window.pressToolbarButton(2);
        QListWidget* list = window.panels().unassignedStaffList();
        QCOMPARE(list->count(), 2);
        // Picking row 1 fills selectedStaffAbility. It must be non-empty for its clearing below to
        // mean anything.
        list->setCurrentRow(1);
        const std::string ability = game.panel.selectedStaffAbility;
        // The appointment dialog takes the first name; the panel's next opening shows one name, unpicked.
        game.unassignedStaff.erase(game.unassignedStaff.begin());
        // Reopening the panel rebuilds the list from game.unassignedStaff and drops the pick along
        // with the ability shown.
        window.pressToolbarButton(2);
        QCOMPARE(list->count(), 1);
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(game.panel.selectedStaffAbility, std::string());
        QVERIFY(!ability.empty());
        game.unassignedStaff.push_back(game.staffList(PlayerCompany).text(1, person::PersonName));
        window.pressToolbarButton(2);
        // The list was rebuilt and nothing is picked, so the dismiss button must not ask about
        // anyone.
        QTest::mouseClick(window.panels().widgets().dismiss, Qt::LeftButton);
        QVERIFY(asked.isEmpty());  // no name picked: no question
    }

    void stoppingACarByEnterAndTheLastCarStays() {
        Game game = newGame();
        addCar(game, "Beta", "25");
        MainWindow window(game);
        QStringList told;
        window.setMessenger([&](const QString& m) { told << m; });
        QListWidget* cars = window.ownModelList();
        QCOMPARE(cars->count(), 2);
        // With no car picked, the stop button only asks for a pick.
        QTest::mouseClick(window.stopProductionButton(), Qt::LeftButton);
        QCOMPARE(told, QStringList{"生産を中止したい車種を選んでください。"});
        cars->setCurrentRow(1);
        // Row 1 is Beta; the car panel shows its category in row 11.
        QCOMPARE(game.carInfo.text(11, 1), std::string("普通車"));
        // Return on the car list stops the picked car: the model table keeps its header row plus
        // one car, so 2 rows.
        QTest::keyClick(cars, Qt::Key_Return);
        QCOMPARE(game.modelTable(PlayerCompany).rows(), 2);
        QCOMPARE(cars->count(), 1);
        cars->setCurrentRow(0);
        // The only remaining car cannot be stopped, and Return on it says nothing, so the single
        // message stays.
        QTest::keyClick(cars, Qt::Key_Return);
        QCOMPARE(cars->count(), 1);
        QCOMPARE(told.size(), 1);
    }

    // The car list and the model-change list pick the same car whichever of them the player uses,
    // and the model change renews the car the car panel shows.
    void aPressInTheCarListActsOnTheCarItLandsOn() {
        Game game = newGame();
        addCar(game, "Beta", "25");
        MainWindow window(game);
        QStringList asked;
        window.setQuestioner([&](const QString& q) { asked << q; return false; });
        // Button 7 opens the model change panel with both cars as candidates.
        window.pressToolbarButton(7);
        QListWidget* candidates = window.panels().modelChangeCandidateList();
        QCOMPARE(candidates->count(), 2);  // the first car's freshness 1 and Beta's 0.5
        QListWidget* cars = window.ownModelList();
        const QString first = cars->item(0)->text();
        const auto press = [](QListWidget* list, int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        };

        // Picking by code in the car list also moves the model change pick.
        cars->setCurrentRow(1);
        QVERIFY(candidates->currentItem());
        QCOMPARE(candidates->currentItem()->text(), QString("Beta"));
        press(cars, 0);
        QCOMPARE(cars->currentRow(), 0);
        QVERIFY(candidates->currentItem());
        QCOMPARE(candidates->currentItem()->text(), first);
        // The question names the car now picked, the first one.
        QTest::mouseClick(window.panels().widgets().startModelChange, Qt::LeftButton);
        QCOMPARE(asked, QStringList{first + "をモデルチェンジします。"});

        const int beta = candidates->row(candidates->findItems("Beta", Qt::MatchExactly).front());
        // A press in the candidate list moves the car list to Beta's row 1.
        press(candidates, beta);
        QCOMPARE(cars->currentRow(), 1);
        // A pick by the keys follows too.
        candidates->setCurrentRow(candidates->row(candidates->findItems(first, Qt::MatchExactly).front()));
        QCOMPARE(cars->currentRow(), 0);
        press(candidates, beta);
        QCOMPARE(cars->currentRow(), 1);
        // The car panel now shows Beta: its category in row 11 and its price, 200, in row 3.
        QCOMPARE(game.carInfo.text(11, 1), std::string("普通車"));
        QCOMPARE(game.carInfo.text(3, 1), std::string("200"));
        // A press on the car already held picks it again in a model-change list rebuilt since.
        window.pressToolbarButton(7);
        QVERIFY(!candidates->currentItem());
        press(cars, 1);
        QVERIFY(candidates->currentItem());
        QCOMPARE(candidates->currentItem()->text(), QString("Beta"));
    }

    // After a stop, no list of the player's cars shows the stopped car or holds a pick that now
    // names another car; a later car is still found.
    void everyCarListFollowsAProductionStop() {
        Game game = newGame();
        addCar(game, "Beta", "25");
        addCar(game, "Gamma", "35");
        MainWindow window(game);
        QStringList told;
        window.setMessenger([&](const QString& m) { told << m; });
        // Every question is answered yes, so the stop goes through.
        window.setQuestioner([](const QString&) { return true; });
        window.pressToolbarButton(7);
        QListWidget* candidates = window.panels().modelChangeCandidateList();
        // The advertising list (button 5) and the car list both pick Beta, row 1, before the stop.
        window.pressToolbarButton(5);
        QListWidget* ads = window.panels().adModelList();
        ads->setCurrentRow(1);
        window.ownModelList()->setCurrentRow(1);
        QTest::mouseClick(window.stopProductionButton(), Qt::LeftButton);
        QCOMPARE(window.ownModelList()->count(), 2);

        const QString first = window.ownModelList()->item(0)->text();
        QStringList shown;
        for (int i = 0; i < ads->count(); ++i) shown << ads->item(i)->text();
        // The advertising list loses Beta and its pick, keeping the first car and Gamma in order.
        QCOMPARE(shown, (QStringList{first, "Gamma"}));
        QVERIFY(ads->selectedItems().isEmpty());
        QCOMPARE(candidates->count(), 2);
        QVERIFY(candidates->findItems("Beta", Qt::MatchExactly).isEmpty());
        QVERIFY(candidates->selectedItems().isEmpty());
        // Row 1 of the advertising list is now Gamma: its spend, 35, must show rather than Beta's
        // 25, with no message.
        ads->setCurrentRow(1);
        QVERIFY2(told.isEmpty(), qPrintable(told.join("\n")));
        QCOMPARE(game.panel.selectedModelAdSpend, std::string("35"));
    }

    // The month's refill of the car list (the automation's new car) leaves no car picked, so an
    // arrow pressed afterwards changes no car.
    void theCarListRefilledByTheMonthHoldsNoPick() {
        Game game = newGame();
        addCar(game, "Beta", "25");
        MainWindow window(game);
        QListWidget* cars = window.ownModelList();
        // Beta is picked before refresh refills the list with Gamma.
        cars->setCurrentRow(1);
        addCar(game, "Gamma", "35");
        window.refresh();
        QCOMPARE(cars->count(), 3);
        QVERIFY(cars->selectedItems().isEmpty());
        QVERIFY(!cars->currentItem());
        // A copy of the model table; the price and ad budget arrows below must leave the table
        // equal to it.
        const Grid before = game.modelTable(PlayerCompany);
        QTest::mouseClick(window.priceUpDown().down, Qt::LeftButton);
        QTest::mouseClick(window.adBudgetUpDown().up, Qt::LeftButton);
        QVERIFY(game.modelTable(PlayerCompany) == before);
    }

    // With nobody left unassigned (all dismissed but one, who takes a post), every "変更" still
    // opens the dialog on an empty list, and its buttons work there.
    void theAppointmentDialogOpensOnAnEmptyCandidateList() {
        Game game = newGame();
        // Keeps only one name, so after the appointment below nobody is unassigned.
        const std::string last = game.unassignedStaff.front();
        game.unassignedStaff = {last};
        MainWindow window(game);
        const PanelWidgets& w = window.panels().widgets();
        // While the dialog is shown, press one of its buttons and close it.
        const auto visit = [&](ManagerPost post, QPushButton* (ManagerDialog::*button)() const, QStringList* listed) {
            QTimer::singleShot(0, &window, [&window, button, listed] {
                ManagerDialog* dialog = window.managerDialog();
                if (listed) {
                    listed->clear();
                    for (int i = 0; i < dialog->candidateList()->count(); ++i) *listed << dialog->candidateList()->item(i)->text();
                }
                QMetaObject::invokeMethod(dialog, [dialog, button] { (dialog->*button)()->click(); dialog->hide(); },
                                          Qt::QueuedConnection);
            });
            // The manager buttons are indexed by ManagerPost.
            QTest::mouseClick(w.managerButtons.at(static_cast<std::size_t>(post)), Qt::LeftButton);
        };
        QStringList listed;
        // Appoint with no candidate picked only closes: the list shows the one name and the sales
        // post stays empty.
        visit(ManagerPost::Sales, &ManagerDialog::appointButton, &listed);
        QCOMPARE(listed, QStringList{QString::fromStdString(last)});
        QCOMPARE(game.panel.salesManagerName, std::string());  // nothing picked: only closed

        // Drives the dialog directly to appoint the last name to sales, which empties the
        // unassigned list.
        window.managerDialog()->setPost(ManagerPost::Sales);
        window.managerDialog()->show();
        window.managerDialog()->candidateList()->setCurrentRow(0);
        window.managerDialog()->appointButton()->click();
        QCOMPARE(game.panel.salesManagerName, last);
        QVERIFY(game.unassignedStaff.empty());

        // Close, appoint and dismiss for the brand post on an empty list change nothing.
        visit(ManagerPost::Brand, &ManagerDialog::closeButton, &listed);
        QVERIFY(listed.isEmpty());
        visit(ManagerPost::Brand, &ManagerDialog::appointButton, &listed);
        visit(ManagerPost::Brand, &ManagerDialog::dismissButton, &listed);
        QVERIFY(game.unassignedStaff.empty());
        QCOMPARE(game.panel.brandManagerName, std::string());
        // Dismissing the sales manager makes that name the only unassigned person again and clears
        // the post.
        visit(ManagerPost::Sales, &ManagerDialog::dismissButton, &listed);
        QVERIFY(listed.isEmpty());
        QCOMPARE(game.unassignedStaff, std::vector<std::string>{last});
        QCOMPARE(game.panel.salesManagerName, std::string());
    }

    // A gesture on a list that holds nothing changes nothing and asks nothing.
    void gesturesOnEmptyListsChangeNothing() {
        Game game = newGame();
        // Empties the unassigned staff, its copy and the applicant, so each panel's list has
        // nothing to act on.
        game.unassignedStaff.clear();
        game.unassignedStaffCopy.clear();
        game.panel.applicantName.clear();
        MainWindow window(game);
        QStringList talked;
        window.setMessenger([&](const QString& m) { talked << m; });
        window.setQuestioner([&](const QString& q) { talked << q; return true; });
        const PanelWidgets& w = window.panels().widgets();
        struct Gesture {
            const char* what;
            std::function<void()> act;
        };
        // Each gesture first opens its panel with a toolbar button, so the list it touches is the
        // one that panel shows.
        const Gesture gestures[] = {
            {"dismiss", [&] { window.pressToolbarButton(2); QTest::mouseClick(w.dismiss, Qt::LeftButton); }},
            {"hire", [&] { window.pressToolbarButton(1); QTest::mouseClick(w.hire, Qt::LeftButton); }},
            {"staff list keys", [&] {
                 window.pressToolbarButton(2);
                 QTest::keyClick(window.panels().unassignedStaffList(), Qt::Key_Down);
             }},
            {"model change without candidates", [&] {
                 window.pressToolbarButton(7);
                 window.panels().modelChangeCandidateList()->clear();
                 QTest::keyClick(window.panels().modelChangeCandidateList(), Qt::Key_Down);
                 QTest::mouseClick(w.startModelChange, Qt::LeftButton);
             }},
            {"advertising bars", [&] {
                 window.pressToolbarButton(5);
                 window.panels().adModelList()->clear();
                 w.adCoarse->triggerAction(QAbstractSlider::SliderSingleStepAdd);
             }},
        };
        // The model table and cash are recorded and the talk cleared before each gesture; both
        // must be unchanged after it.
        for (const Gesture& gesture : gestures) {
            const Grid models = game.modelTable(PlayerCompany);
            const std::string cash = game.panel.cash;
            talked.clear();
            gesture.act();
            QVERIFY2(game.modelTable(PlayerCompany) == models, gesture.what);
            QVERIFY2(game.panel.cash == cash, gesture.what);
            // Only the model change without candidates may say something; every other gesture must
            // stay silent.
            QVERIFY2(talked.isEmpty() || gesture.what == std::string("model change without candidates"),
                     qPrintable(QString(gesture.what) + ": " + talked.join(" / ")));
        }
    }

    // After a month the focus is back on "次の月へ", no list holds a pick, the car panel is empty
    // and the car commands act on no car; a press on a car (the one that focus made current too)
    // picks it, and the panel then shows that car as it stands after each month.
    void afterAMonthNothingLooksPickedUntilAPress() {
        Game game = newGame();
        addCar(game, "Beta", "25");
        ScriptedTurnHost host;
        MainWindow window(game, &host);
        QStringList told;
        window.setMessenger([&](const QString& m) { told << m; });
        // The window is shown and active, so focus and focusWidget behave as they do for a player.
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.nextMonthButton()->setFocus();
        QTest::mouseClick(window.nextMonthButton(), Qt::LeftButton);
        QVERIFY2(told.isEmpty(), qPrintable(told.join("\n")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.nextMonthButton()));
        QListWidget* cars = window.ownModelList();
        // None of the four lists keeps a selection or a current row after the month.
        for (QListWidget* list : {cars, window.panels().adModelList(), window.panels().modelChangeCandidateList(),
                                  window.panels().unassignedStaffList()}) {
            QVERIFY2(list->selectedItems().isEmpty(), qPrintable(list->objectName()));
            QVERIFY2(list->currentRow() < 0, qPrintable(list->objectName()));
        }
        // carPanelFault returns an empty string when the car panel agrees with the game.
        QCOMPARE(test::carPanelFault(game, window), QString());
        const Grid before = game.modelTable(PlayerCompany);
        QTest::mouseClick(window.priceUpDown().up, Qt::LeftButton);
        QTest::mouseClick(window.adBudgetUpDown().up, Qt::LeftButton);
        QVERIFY(game.modelTable(PlayerCompany) == before);
        // Return with no pick asks for a car and stops nothing: still two cars plus the header, 3
        // rows.
        QTest::keyClick(cars, Qt::Key_Return);
        QCOMPARE(told, QStringList{"生産を中止したい車種を選んでください。"});
        QCOMPARE(game.modelTable(PlayerCompany).rows(), 3);

        // The focus gives the list a current row without a pick; a press on that very row picks it.
        cars->setFocus();
        QVERIFY(cars->selectedItems().isEmpty());
        // max(0, ...) presses row 0 when focus left no current row.
        press(cars, std::max(0, cars->currentRow()));
        const int picked = std::max(0, cars->currentRow());
        QCOMPARE(cars->selectedItems().size(), 1);
        QCOMPARE(test::carPanelFault(game, window), QString());
        // A reference, so later reads see the table as commands change it. The rows are picked
        // plus 1 because row 0 is the header.
        const Grid& models = game.modelTable(PlayerCompany);
        const double price = models.number(picked + 1, model::Price);
        QTest::mouseClick(window.priceUpDown().up, Qt::LeftButton);
        // One price step adds 10.
        QCOMPARE(models.number(picked + 1, model::Price), price + 10);

        // A month changes the car's sales and the automation its budget: the panel follows, and the
        // budget arrow steps from the budget the car has.
        game.autoSwitch[static_cast<int>(Department::Advertising)] = true;
        window.refresh();
        QTest::mouseClick(window.nextMonthButton(), Qt::LeftButton);
        // told already held the stop request, so a size of 1 means the month itself said nothing.
        QVERIFY2(told.size() == 1, qPrintable(told.join("\n")));
        QCOMPARE(cars->selectedItems().size(), 1);
        QCOMPARE(test::carPanelFault(game, window), QString());
        const double budget = models.number(picked + 1, model::AdBudget);
        QTest::mouseClick(window.adBudgetUpDown().up, Qt::LeftButton);
        // The budget step adds 5 to what the car holds after the month.
        QCOMPARE(models.number(picked + 1, model::AdBudget), budget + 5);
        QCOMPARE(test::carPanelFault(game, window), QString());
    }

    // Two cars of one name: a press acts on the row pressed, and the model-change list following
    // the pick does not move it to the first of them.
    void aPressPicksTheCarPressedAmongCarsOfOneName() {
        Game game = newGame();
        addCar(game, "Beta", "25");
        addCar(game, "Beta", "45");
        // Model table row 3 is the second Beta, shown in car list row 2; its price becomes 250 to
        // tell the two apart.
        game.modelTable(PlayerCompany).setText(3, model::Price, "250");
        MainWindow window(game);
        window.pressToolbarButton(7);
        QListWidget* cars = window.ownModelList();
        // Rows 2, 1, 2: each press must land on that row and not on the first Beta, with the model
        // change panel open.
        for (int row : {2, 1, 2}) {
            press(cars, row);
            QCOMPARE(cars->currentRow(), row);
            QCOMPARE(pickOf(cars), row);
            QCOMPARE(test::carPanelFault(game, window), QString());
        }
        QCOMPARE(game.carInfo.text(3, 1), std::string("250"));
        // The price step acts on row 3 alone: 250 becomes 240, while the first Beta stays at 200.
        QTest::mouseClick(window.priceUpDown().down, Qt::LeftButton);
        QCOMPARE(game.modelTable(PlayerCompany).text(3, model::Price), std::string("240"));
        QCOMPARE(game.modelTable(PlayerCompany).text(2, model::Price), std::string("200"));
    }

    // A new car extends the car list and keeps its pick; a stop leaves no pick and an empty panel.
    void theCarPanelFollowsANewCarAndAStop() {
        Game game = newGame();
        addCar(game, "Beta", "25");
        MainWindow window(game);
        window.setQuestioner([](const QString&) { return true; });
        window.setMessenger([](const QString&) {});
        QListWidget* cars = window.ownModelList();
        // Beta is picked before a new car is started from panel 6.
        press(cars, 1);
        window.pressToolbarButton(6);
        window.panels().widgets().newCarName->setText("GT-X");
        QTest::mouseClick(window.panels().widgets().startNewCar, Qt::LeftButton);
        QCOMPARE(cars->count(), 3);
        // The new car joins as a third item, and the pick stays on Beta at row 1.
        QCOMPARE(pickOf(cars), 1);
        QCOMPARE(test::carPanelFault(game, window), QString());
        // Stopping Beta leaves two cars and no pick, so pickOf gives -1.
        QTest::mouseClick(window.stopProductionButton(), Qt::LeftButton);
        QCOMPARE(cars->count(), 2);
        QCOMPARE(pickOf(cars), -1);
        QCOMPARE(test::carPanelFault(game, window), QString());
    }

    // A press on a new car right after its start, and again after a month of its development,
    // shows no costs: never those of the car pressed before it.
    void aNewCarShowsNoCostsOfTheCarPickedBeforeIt() {
        Game game = test::newGame(1, "ギア自動車", 1000, 1);
        ScriptedTurnHost host;
        MainWindow window(game, &host);
        QStringList told;
        window.setMessenger([&](const QString& m) { told << m; });
        window.setQuestioner([](const QString&) { return true; });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Four months with the scripted host give the first car its costs.
        for (int month = 0; month < 4; ++month) QTest::mouseClick(window.nextMonthButton(), Qt::LeftButton);
        QListWidget* cars = window.ownModelList();
        QCOMPARE(cars->item(0)->text(), QString("ギア自動車"));
        press(cars, 0);
        GridView* panel = window.grid(MainGrid::CarInfo);
        // Rows 5 to 8 of the car panel hold the first car's costs.
        for (int row = 5; row <= 8; ++row) QVERIFY2(!panel->cellText(row, 1).isEmpty(), "the first car has its costs");

        window.pressToolbarButton(6);
        const PanelWidgets& w = window.panels().widgets();
        // Gives Zeta the first category.
        w.categories.front()->click();
        w.newCarName->setText("Zeta");
        QTest::mouseClick(w.startNewCar, Qt::LeftButton);
        QCOMPARE(told, QStringList());
        // The new car is the last item in the car list.
        const int zeta = cars->count() - 1;
        QCOMPARE(cars->item(zeta)->text(), QString("Zeta"));
        auto showsNoCosts = [&](const char* when) {
            QCOMPARE(pickOf(cars), zeta);
            // A price of 200 in row 3 shows the panel holds Zeta; empty rows 5 to 8 mean no costs
            // came over from the first car.
            QCOMPARE(panel->cellText(3, 1), QString("200"));
            for (int row = 5; row <= 8; ++row)
                QVERIFY2(panel->cellText(row, 1).isEmpty(),
                         qPrintable(QString("%1, row %2 reads %3").arg(when).arg(row).arg(panel->cellText(row, 1))));
            QCOMPARE(test::carPanelFault(game, window), QString());
        };
        press(cars, zeta);
        showsNoCosts("after the start");
        QTest::mouseClick(window.nextMonthButton(), Qt::LeftButton);
        showsNoCosts("a month later");
    }

    void advertisingPickAndBars() {
        Game game = newGame();
        addCar(game, "Beta", "25");
        MainWindow window(game);
        window.pressToolbarButton(5);
        QListWidget* list = window.panels().adModelList();
        QCOMPARE(list->count(), 2);
        const PanelWidgets& w = window.panels().widgets();
        // Before a pick the bars change only themselves.
        w.adCoarse->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // Beta, model table row 2, keeps its 25.
        QCOMPARE(game.modelTable(PlayerCompany).text(2, model::AdBudget), std::string("25"));
        list->setCurrentRow(1);
        // The pick sets the fine bar to Beta's 25; a coarse step then writes 35 into row 2, and
        // the fine bar follows.
        QCOMPARE(w.adFine->value(), 25);
        w.adCoarse->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(game.modelTable(PlayerCompany).text(2, model::AdBudget), std::string("35"));
        QCOMPARE(w.adFine->value(), 35);
    }

    // The advertising, model-change and dismissal panels show their list's pick as it stands now,
    // through a month that changes it, and nothing once their list has lost the pick; the bars then
    // change no car, and a press fills the panel again.
    void theDepartmentPanelsShowOnlyTheirPick() {
        struct Case {
            const char* what;
            std::function<void(Game&, MainWindow&)> event;
            // Whether the event leaves a pick in the advertising list.
            bool adPickStays;
        };
        const Case cases[] = {
            {"a month that changes the picked car",
             [](Game& game, MainWindow& window) {
                 game.autoSwitch[static_cast<int>(Department::Advertising)] = true;
                 window.refresh();
                 QTest::mouseClick(window.nextMonthButton(), Qt::LeftButton);
             },
             true},
            {"every panel opened again",
             [](Game&, MainWindow& window) {
                 // Reopening the dismissal, advertising and model change panels rebuilds their
                 // lists.
                 for (int button : {2, 5, 7}) window.pressToolbarButton(button);
             },
             false},
            {"a car added that refills the lists",
             [](Game& game, MainWindow& window) {
                 addCar(game, "Gamma", "35");
                 // Copies the car list into the advertising list so both refill with Gamma.
                 game.adModelList = game.ownModelList;
                 window.refresh();
             },
             false},
            {"the picked person dismissed",
             [](Game&, MainWindow& window) { QTest::mouseClick(window.panels().widgets().dismiss, Qt::LeftButton); },
             true},
        };
        for (const Case& c : cases) {
            Game game = newGame();
            addCar(game, "Beta", "25");
            ScriptedTurnHost host;
            MainWindow window(game, &host);
            QStringList told;
            window.setMessenger([&](const QString& m) { told << m; });
            window.setQuestioner([](const QString&) { return true; });
            // The panels must agree with the game even before any pick.
            QCOMPARE(test::departmentPanelFault(game, window), QString());
            const DepartmentPanels& panels = window.panels();
            // Picks staff row 1, the first candidate and advertising row 1, each with a press.
            window.pressToolbarButton(2);
            press(panels.unassignedStaffList(), 1);
            window.pressToolbarButton(7);
            QVERIFY2(panels.modelChangeCandidateList()->count() > 0, c.what);
            press(panels.modelChangeCandidateList(), 0);
            window.pressToolbarButton(5);
            press(panels.adModelList(), 1);
            QVERIFY2(!game.panel.selectedStaffAbility.empty(), c.what);
            QCOMPARE(test::departmentPanelFault(game, window), QString());

            // The event runs with every pick in place; it must say nothing, and
            // departmentPanelFault must still find each panel agreeing with the game.
            c.event(game, window);
            QVERIFY2(told.isEmpty(), qPrintable(told.join("\n")));
            QVERIFY2(test::departmentPanelFault(game, window).isEmpty(),
                     qPrintable(QString(c.what) + ": " + test::departmentPanelFault(game, window)));
            QCOMPARE(pickOf(panels.adModelList()) >= 0, c.adPickStays);
            // When the pick is lost, the ad spend is cleared and a coarse step changes no car; a
            // press on row 0 then fills the spend again.
            if (!c.adPickStays) {
                QCOMPARE(game.panel.selectedModelAdSpend, std::string());
                const Grid before = game.modelTable(PlayerCompany);
                panels.widgets().adCoarse->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                QVERIFY2(game.modelTable(PlayerCompany) == before, c.what);
                press(panels.adModelList(), 0);
                QVERIFY2(!game.panel.selectedModelAdSpend.empty(), c.what);
            }
            QVERIFY2(test::departmentPanelFault(game, window).isEmpty(),
                     qPrintable(QString(c.what) + ": " + test::departmentPanelFault(game, window)));
        }
    }

    void automationSwitchFollowsTheClick() {
        Game game = newGame();
        MainWindow window(game);
        window.pressToolbarButton(15);
        // Index 2 of autoSwitches and autoLevels is the stores department.
        QCheckBox* stores = window.panels().widgets().autoSwitches.at(2);
        stores->click();
        QVERIFY(game.isAutomatic(Department::Stores));
        // Setting the level box to 8 stores 8 as the stores level.
        window.panels().widgets().autoLevels.at(2)->setValue(8);
        QCOMPARE(game.autoLevelOf(Department::Stores), 8);
        // A second click turns stores automation off again.
        stores->click();
        QVERIFY(!game.isAutomatic(Department::Stores));
    }
};

QTEST_MAIN(PlayerActionsTest)
#include "player_actions_test.moc"
