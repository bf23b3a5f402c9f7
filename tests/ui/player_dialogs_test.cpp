// The three dialogs of the player's commands: manager appointment, share trading and talent
// creation, driven as the player drives them.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "../support/modal_dialog.h"
#include "../support/new_game.h"
#include "../support/scripted_files.h"
#include "../support/window_checks.h"
#include "core/game.h"
#include "savefile/savefile.h"
#include "talent/person.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"
#include "ui/manager_dialog.h"
#include "ui/save_load.h"
#include "ui/share_dialog.h"
#include "ui/talent_dialog.h"
#include "world/sheet.h"

using namespace gh;
using namespace gh::ui;
using test::pickOf;
using test::whileOpen;

namespace {

// Every test that calls this starts from a game built by test::newGame with the same argument, 31;
// only the reload test also builds a second game, with 32.
Game newGame() { return test::newGame(31); }

// Returns the texts in row order, so a test can check membership with contains or find a row with
// indexOf.
QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// Clicks the centre of the row's rectangle on the viewport, so the pick goes through the view's
// own mouse handling as a player's click does. The rectangle is where the row is drawn now, so a
// row scrolled out of view must be scrolled in first.
void clickItem(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Nothing in the list looks picked when it takes the focus, as it does when its dialog is shown
// or the player tabs to it: no selected row, and no current row that the view would outline.
QString looksPickedWithFocus(QListWidget* list) {
    // A FocusIn event is sent straight to the list rather than through setFocus, so the list
    // handles it whether or not its window is active.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(list, &focusIn);
    // An empty result means nothing looks picked; otherwise the text says why, and a QCOMPARE
    // against an empty QString prints it on failure.
    if (!list->selectedItems().isEmpty()) return "a row is selected";
    if (list->currentIndex().isValid()) return QString("row %1 is current").arg(list->currentRow());
    return {};
}

}  // namespace

// Each private slot is one test, run in turn by QTEST_MAIN; a slot ending in _data supplies the
// rows for the test of the same name.
class PlayerDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Row 0 of the staff grid is skipped, so the candidates number rows−1. They must come in
    // falling ability order, and appointing one removes that name from unassignedStaff.
    void appointmentListsCandidatesByAbilityAndFillsThePost() {
        Game game = newGame();
        Grid& staff = game.staffList(PlayerCompany);
        game.unassignedStaff.clear();
        for (int row = 1; row < staff.rows(); ++row) game.unassignedStaff.push_back(staff.text(row, person::PersonName));
        ManagerDialog dialog(game);
        QCOMPARE(dialog.windowTitle(), QString("幹部"));
        dialog.setPost(ManagerPost::Production);
        dialog.show();
        QListWidget* list = dialog.candidateList();
        QCOMPARE(list->count(), staff.rows() - 1);
        QVERIFY(list->selectedItems().isEmpty());
        // The ability text is parsed with stod, and staffAbility's result is dereferenced without
        // a check, so every listed candidate is taken to be on the staff.
        auto abilityOf = [&](int i) { return std::stod(*staffAbility(game, list->item(i)->text().toStdString())); };
        for (int i = 0; i + 1 < list->count(); ++i) QVERIFY(abilityOf(i) >= abilityOf(i + 1));

        const QString chosen = list->item(2)->text();
        clickItem(list, 2);
        QCOMPARE(dialog.abilityDisplay()->text(), QString::fromStdString(*staffAbility(game, chosen.toStdString())));
        dialog.appointButton()->click();
        QVERIFY(dialog.isHidden());
        QCOMPARE(QString::fromStdString(game.panel.productionManagerName), chosen);
        // rows−1 candidates less the one just appointed leaves rows−2.
        QCOMPARE(static_cast<int>(game.unassignedStaff.size()), staff.rows() - 2);
        QVERIFY(std::find(game.unassignedStaff.begin(), game.unassignedStaff.end(), chosen.toStdString()) ==
                game.unassignedStaff.end());

        // A new visit picks nobody and shows no ability; a dismissal lists the manager again and
        // keeps the dialog.
        dialog.show();
        // Showing the dialog again clears the pick made on the last visit, so the display is empty
        // before any click.
        QCOMPARE(dialog.abilityDisplay()->text(), QString());
        // Dismissal empties the name, sets the ability to "0", puts the person back among the
        // candidates and leaves the dialog open.
        dialog.dismissButton()->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(game.panel.productionManagerName, std::string());
        QCOMPARE(game.panel.productionManagerAbility, std::string("0"));
        QVERIFY(items(list).contains(chosen));
        QVERIFY(list->selectedItems().isEmpty());
        dialog.closeButton()->click();
        QVERIFY(dialog.isHidden());
    }

    void appointingWithoutASelectionOnlyCloses() {
        Game game = newGame();
        ManagerDialog dialog(game);
        dialog.setPost(ManagerPost::Sales);
        dialog.show();
        // The copy is taken before the click, so any change the click makes to the unassigned
        // staff fails the comparison.
        const auto before = game.unassignedStaff;
        dialog.appointButton()->click();
        QVERIFY(dialog.isHidden());
        QCOMPARE(game.panel.salesManagerName, std::string());
        QCOMPARE(game.unassignedStaff, before);
    }

    // Without a pick the dialog shows no ability: neither the one picked in the visit before, nor
    // the appointed person's, nor a figure of the game before a load, nor, after a dismissal has
    // sorted the list again, the one picked before it.
    void theAppointmentDialogShowsNoAbilityWithoutAPick_data() {
        QTest::addColumn<QString>("between");
        // Each row's name is its gesture: close, appoint, dismiss then close, or close then load a
        // saved game.
        for (const char* gesture : {"閉じる", "任命", "任命解除", "開く"}) QTest::newRow(gesture) << QString(gesture);
    }
    void theAppointmentDialogShowsNoAbilityWithoutAPick() {
        QFETCH(QString, between);
        // The folder and the file in it are removed when the test ends, since QTemporaryDir
        // removes its folder on destruction by default.
        QTemporaryDir folder;
        const QString file = folder.filePath("saved.ghv");
        // The saved game is built with a different argument and its own company name, so a later
        // load can be seen in the sheet.
        QVERIFY(saveGame(test::newGame(32, "セーブ自動車"), file.toStdString()).ok);
        Game game = newGame();
        MainWindow window(game);
        QStringList told;
        // File dialogs go through test::ScriptedFiles, given the saved path and the told list. The
        // load below expects nothing to be added to told.
        window.setFileDialogs(std::make_unique<test::ScriptedFiles>(&file, &told));
        window.pressToolbarButton(3);
        QPushButton* change = window.panels().widgets().managerButtons.front();

        // whileOpen is given the click that opens the modal dialog and the checks to run while it
        // is open.
        whileOpen<ManagerDialog>(window, [&] { change->click(); }, [&](ManagerDialog& dialog) {
            QCOMPARE(dialog.abilityDisplay()->text(), QString());
            clickItem(dialog.candidateList(), 1);
            QVERIFY(!dialog.abilityDisplay()->text().isEmpty());
            if (between == "任命解除") {
                dialog.dismissButton()->click();
                QVERIFY(dialog.candidateList()->selectedItems().isEmpty());
                QCOMPARE(dialog.abilityDisplay()->text(), QString());
            }
            (between == "任命" ? dialog.appointButton() : dialog.closeButton())->click();
        });
        // The company name read from the sheet proves the load replaced the game, so the second
        // visit checks that no figure from before the load is shown.
        if (between == "開く") {
            window.openButton()->click();
            QCOMPARE(told, QStringList());
            QCOMPARE(game.sheet.text(sheet::CompanyName, valueColumn(PlayerCompany)), std::string("セーブ自動車"));
        }

        // The second visit must open with an empty display, yet still show the ability of a row
        // once it is clicked.
        whileOpen<ManagerDialog>(window, [&] { change->click(); }, [&](ManagerDialog& dialog) {
            QCOMPARE(dialog.abilityDisplay()->text(), QString());
            QListWidget* list = dialog.candidateList();
            clickItem(list, 0);
            QCOMPARE(dialog.abilityDisplay()->text(),
                     QString::fromStdString(*staffAbility(game, list->item(0)->text().toStdString())));
        });
    }

    // A candidate who is no longer on the staff has no ability to show, and leaves none of the
    // candidate picked before him in view.
    void aCandidateOffTheStaffShowsNoAbility() {
        Game game = newGame();
        // This name is not in the staff grid, so staffAbility finds no ability for it.
        game.unassignedStaff.push_back("退社した人");
        ManagerDialog dialog(game);
        dialog.show();
        QListWidget* list = dialog.candidateList();
        // indexOf returns qsizetype; the cast fits the int row arguments below.
        const int gone = static_cast<int>(items(list).indexOf("退社した人"));
        QVERIFY(gone >= 0 && list->count() >= 2);
        // Another row is picked first so that an ability is on display, then the departed one.
        // Each row is scrolled into view because clickItem clicks where the row is drawn.
        for (int row : {gone == 0 ? 1 : 0, gone}) {
            list->scrollToItem(list->item(row));
            clickItem(list, row);
            QCOMPARE(pickOf(list), row);
        }
        // The earlier candidate's ability must not stay shown after a pick that has none.
        QCOMPARE(dialog.abilityDisplay()->text(), QString());
    }

    // The 幹部 and 株 lists open with no row looking picked when nothing is, also once they hold the
    // focus; the arrow keys still pick from the top, and a company once chosen stays chosen.
    void theDialogListsOpenWithNoRowLookingPicked() {
        Game game = newGame();
        MainWindow window(game);
        window.pressToolbarButton(3);
        QPushButton* change = window.panels().widgets().managerButtons.front();
        // Two visits check that the first visit's Down key leaves nothing looking picked on the
        // next opening.
        for (int visit = 1; visit <= 2; ++visit)
            whileOpen<ManagerDialog>(window, [&] { change->click(); }, [&](ManagerDialog& dialog) {
                QListWidget* list = dialog.candidateList();
                QCOMPARE(looksPickedWithFocus(list), QString());
                QTest::keyClick(list, Qt::Key_Down);
                QCOMPARE(pickOf(list), 0);
                dialog.closeButton()->click();
            });

        // Toolbar button 17 opens the share dialog. The first visit picks row 2 so that the second
        // can check the pick survives a close and a focus change.
        whileOpen<ShareDialog>(window, [&] { window.pressToolbarButton(17); }, [&](ShareDialog& dialog) {
            QCOMPARE(looksPickedWithFocus(dialog.companyList()), QString());
            clickItem(dialog.companyList(), 2);
        });
        whileOpen<ShareDialog>(window, [&] { window.pressToolbarButton(17); }, [&](ShareDialog& dialog) {
            QListWidget* companies = dialog.companyList();
            QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(companies, &focusIn);
            QCOMPARE(pickOf(companies), 2);
            QCOMPARE(companies->currentRow(), 2);
        });
    }

    void sharesAreBoughtAndSoldThroughTheWindow() {
        Game game = newGame();
        // The price goes in at sheet index 2, which list row 1 and grid row 2 both show, as the
        // checks after the buy confirm.
        game.sheet.setNumber(sheet::SharePrice, 2, 250);
        game.panel.cash = "2000";
        ShareDialog dialog(game);
        QCOMPARE(dialog.windowTitle(), QString("株"));
        int traded = 0;
        connect(&dialog, &ShareDialog::traded, [&] { ++traded; });
        dialog.show();
        QCOMPARE(dialog.shareGrid()->cellText(2, 0), QString("イン〒ル"));
        QCOMPARE(dialog.shareGrid()->cellText(2, 1), QString("250"));
        clickItem(dialog.companyList(), 1);
        QCOMPARE(dialog.sellCount()->text(), QString("0"));
        // Three presses of the up button give 3 shares at 250, a cost of 750, and cash of 2000−750
        // = 1250 after the buy.
        for (int i = 0; i < 3; ++i) dialog.buySpinner().up->click();
        QCOMPARE(dialog.buyCount()->text(), QString("3"));
        QCOMPARE(dialog.buyCost()->text(), QString("750"));
        dialog.buyButton()->click();
        QCOMPARE(game.panel.cash, std::string("1250"));
        QCOMPARE(game.sheet.text(sheet::SharesHeld, 2), std::string("3"));
        QCOMPARE(dialog.shareGrid()->cellText(2, 3), QString("250"));
        // The traded signal fires once for the single buy.
        QCOMPARE(traded, 1);

        // Reopened, the window offers every share held.
        dialog.closeButton()->click();
        dialog.show();
        // On reopening, the sell count starts at all 3 held, worth 3×250 = 750, and selling them
        // brings the cash back to 2000.
        QCOMPARE(dialog.sellCount()->text(), QString("3"));
        QCOMPARE(dialog.saleProceeds()->text(), QString("750"));
        dialog.sellButton()->click();
        QCOMPARE(game.panel.cash, std::string("2000"));
        QCOMPARE(game.sheet.text(sheet::SharesHeld, 2), std::string("0"));
        QCOMPARE(dialog.sellCount()->text(), QString("0"));
        QCOMPARE(dialog.saleProceeds()->text(), QString("0"));
    }

    // Down from list row 1 reaches row 2, the company at sheet index 3. Its 5 shares at 40 sell
    // for 200, and cash ends at 1190, which is 10 below 1000+200.
    void theArrowKeysChooseAsAClickDoes() {
        Game game = newGame();
        game.sheet.setNumber(sheet::SharePrice, 2, 250);
        game.sheet.setNumber(sheet::SharePrice, 3, 40);
        game.sheet.setNumber(sheet::SharesHeld, 3, 5);
        game.sheet.setNumber(sheet::AveragePurchasePrice, 3, 30);
        game.panel.cash = "1000";
        ShareDialog shares(game);
        shares.show();
        QListWidget* companies = shares.companyList();
        clickItem(companies, 1);
        QTest::keyClick(companies, Qt::Key_Down);
        QCOMPARE(companies->currentRow(), 2);
        QCOMPARE(shares.sellCount()->text(), QString("5"));
        QCOMPARE(shares.saleProceeds()->text(), QString("200"));
        // The sale is of the company the list shows: gain 50, 40 of it to the capital.
        shares.sellButton()->click();
        QCOMPARE(game.panel.cash, std::string("1190"));
        QCOMPARE(game.sheet.text(sheet::SharesHeld, 3), std::string("0"));

        ManagerDialog managers(game);
        managers.setPost(ManagerPost::Sales);
        managers.show();
        QListWidget* candidates = managers.candidateList();
        QVERIFY(candidates->count() >= 2);
        clickItem(candidates, 0);
        // The key press alone must move the pick to row 1 and refresh the display, and the
        // appointment uses that row.
        QTest::keyClick(candidates, Qt::Key_Down);
        const std::string second = candidates->item(1)->text().toStdString();
        QCOMPARE(managers.abilityDisplay()->text(), QString::fromStdString(*staffAbility(game, second)));
        managers.appointButton()->click();
        QCOMPARE(game.panel.salesManagerName, second);
    }

    void talentReelsSpinOnTheTimerAndTheFifthStopCreates() {
        Game game = newGame();
        // Cash starts at 30; the check after the creation expects −70, so a creation here costs
        // 100.
        game.panel.cash = "30";
        TalentDialog dialog(game);
        QStringList told;
        // What the dialog shows while its message is read: the ability, the five reels, the name.
        QStringList abilityWhileTold, nameWhileTold;
        QList<int> reelSumWhileTold;
        // The messenger records each message together with what the dialog showed at that moment,
        // so the checks can tell the state before the reset from the state after it.
        dialog.talk().setMessenger([&](const QString& message) {
            told << message;
            abilityWhileTold << dialog.abilityLabel()->text();
            nameWhileTold << dialog.nameBox()->text();
            int sum = 0;
            for (int reel = 0; reel < ReelCount; ++reel) sum += dialog.reelLabel(reel)->text().toInt();
            reelSumWhileTold << sum;
        });
        // Every question is answered yes, so no confirmation stops the creation.
        dialog.talk().setQuestioner([](const QString&) { return true; });
        dialog.show();
        QCOMPARE(dialog.timer()->interval(), 10);
        QVERIFY(!dialog.stopButton(0)->isEnabled());

        dialog.createButton()->click();
        // Creating without a name only asks for one and does not start the reels.
        QCOMPARE(told, QStringList{"名前を決めてください"});
        QVERIFY(!dialog.timer()->isActive());

        told.clear();
        abilityWhileTold.clear();
        nameWhileTold.clear();
        reelSumWhileTold.clear();
        QTest::keyClicks(dialog.nameBox(), "Rookie");
        dialog.createButton()->click();
        QVERIFY(told.isEmpty());
        QVERIFY(dialog.timer()->isActive());
        QVERIFY(!dialog.closeButton()->isEnabled());
        // Neither Escape nor the frame's close ends a creation whose reels spin.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.timer()->isActive());
        // Each timer tick draws from the game's random source, so a rising draw count shows the
        // reels are turning.
        const auto drawsBefore = game.random.drawCount();
        // The reels turn on the timer's ticks; a busy machine may take a while to deliver the first.
        QTRY_VERIFY(game.random.drawCount() > drawsBefore);
        // The count of draws since the start must be a multiple of ReelCount; drawCount is
        // unsigned, hence 0u.
        QCOMPARE((game.random.drawCount() - drawsBefore) % ReelCount, 0u);

        const int staffRows = game.staffList(PlayerCompany).rows();
        // Stopping a reel freezes its shown value. Reel 2 is stopped last; that fifth stop creates
        // the talent and resets the dialog, so its label reads "0" afterwards.
        for (int reel : {0, 4, 1, 3, 2}) {
            const QString shown = dialog.reelLabel(reel)->text();
            dialog.stopButton(reel)->click();
            QCOMPARE(dialog.reelLabel(reel)->text(), reel == 2 ? QString("0") : shown);
        }
        QCOMPARE(told.size(), 1);
        QVERIFY(told.front().startsWith("人材が作成されました。\n名前:Rookie\n能力:"));
        // The message stands over the stopped reels and the ability it names; the reset follows.
        const QString ability = told.front().section("能力:", 1);
        QCOMPARE(abilityWhileTold, QStringList{ability});
        QCOMPARE(nameWhileTold, QStringList{"Rookie"});
        // The ability is 50 plus the sum of the five stopped reels, so a message reading 能力:63
        // must have seen reels summing to 13.
        QCOMPARE(reelSumWhileTold, QList<int>{ability.toInt() - 50});
        // The new person is appended at the old row count, and the name goes into unassignedStaff
        // with an @ in front.
        QCOMPARE(QString::fromStdString(game.staffList(PlayerCompany).text(staffRows, person::Ability)), ability);
        QCOMPARE(game.staffList(PlayerCompany).rows(), staffRows + 1);
        QCOMPARE(game.unassignedStaff.back(), std::string("@Rookie"));
        QCOMPARE(game.panel.cash, std::string("-70"));
        QVERIFY(!dialog.timer()->isActive());
        QVERIFY(dialog.closeButton()->isEnabled());
        QCOMPARE(dialog.nameBox()->text(), QString());
        // The reset empties the name, stops the timer, enables the close button again and puts the
        // ability back at 50.
        QCOMPARE(dialog.abilityLabel()->text(), QString("50"));
        dialog.closeButton()->click();
        QVERIFY(dialog.isHidden());
    }
};

// QTEST_MAIN builds the application object and runs every test slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PlayerDialogsTest)
#include "player_dialogs_test.moc"
