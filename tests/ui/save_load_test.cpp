/*
 * Tests for saving and loading through GameFileDialogs and through MainWindow's open and save
 * buttons. ScriptedDialogs replaces the file chooser and the message sink, so each case can script
 * an answer and read back what the player was told. startedGame builds a game from a seed and a
 * company name, and the cases tell games apart by the name held at cell (0, 1) of the sheet. Files
 * live in a QTemporaryDir, and encodeGame snapshots show that failed or cancelled operations leave
 * a game unchanged.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "core/game.h"
#include "lifecycle/new_game.h"
#include "lifecycle/start_up.h"
#include "savefile/savefile.h"
#include "talent/person.h"
#include "ui/department_panels.h"
#include "ui/main_window.h"
#include "world/model_table.h"
#include "world/sheet.h"
#include "ui/save_load.h"
#include <QListWidget>
#include <QPushButton>
#include <QGroupBox>
#include <QScrollBar>
#include <QToolButton>

using namespace gh;
using namespace gh::ui;

namespace {

// Answers the dialog as a player would and keeps what the game told.
class ScriptedDialogs : public GameFileDialogs {
public:
    ScriptedDialogs() : GameFileDialogs(nullptr) {}
    // An empty answer acts as a cancelled dialog: the cancel case leaves it empty and expects
    // false with nothing told.
    QString answer;
    QStringList told;
    QList<bool> asked;  // true for a save dialog

protected:
    // Records every call in order, so a save followed by a load yields {true, false}.
    QString chooseFile(bool saving) override {
        asked << saving;
        return answer;
    }
    void tell(const QString& message) override { told << message; }
};

Game startedGame(std::uint64_t seed, const char* name) {
    Game game{Random(seed)};
    startUp(game);
    NewGameChoices choices;
    choices.companyName = name;
    (void)newGameStart(game, choices);
    // Every person has an ability and a salary, even where the talent builder leaves them out.
    auto fill = [](Grid& list, int first) {
        // Staff lists start at row 1, leaving their first row alone, while the talent pool is
        // filled from row 0.
        for (int row = first; row < list.rows(); ++row)
            for (int col : {person::Ability, person::Salary})
                if (list.text(row, col).empty()) list.setNumber(row, col, 1);
    };
    for (auto& list : game.staffLists) fill(list, 1);
    fill(game.talentPool, 0);
    return game;
}

// Copies of the player's first car under other names, each at its own price and budget.
void addCars(Game& game, const std::vector<std::pair<std::string, std::string>>& namesAndPrices) {
    // Each new row copies every column of row 1 of the player's table, so it keeps the table's
    // width before name, price and budget are replaced.
    Grid& own = game.modelTable(PlayerCompany);
    for (const auto& [name, price] : namesAndPrices) {
        std::vector<std::string> cells;
        for (int col = 0; col < own.cols(); ++col) cells.push_back(own.text(1, col));
        cells[model::ModelName] = name;
        cells[model::Price] = price;
        cells[model::AdBudget] = "40";
        own.addRow(std::move(cells));
        // The name also goes into ownModelList so the window's model lists can pick the car.
        game.ownModelList.push_back(name);
    }
}

// Collects the whole column, row 0 included.
std::vector<std::string> column(const Grid& grid, int col) {
    std::vector<std::string> cells;
    for (int row = 0; row < grid.rows(); ++row) cells.push_back(grid.text(row, col));
    return cells;
}

}  // namespace

class SaveLoadDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void savedGameComesBackThroughTheDialogs() {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        Game game = startedGame(1, "ギア自動車");
        dialogs.answer = dir.filePath("game.ghv");
        QVERIFY(dialogs.save(game));
        QVERIFY(dialogs.told.isEmpty());

        Game other = startedGame(2, "別会社");
        // Loading into a game of another seed and name has to replace its sheet; on failure the
        // messages told become the failure text.
        QVERIFY2(dialogs.load(other), qPrintable(dialogs.told.join("\n")));
        QCOMPARE(QString::fromStdString(other.sheet.text(0, 1)), QStringLiteral("ギア自動車"));
        QCOMPARE(dialogs.asked, (QList<bool>{true, false}));
        QCOMPARE(dialogs.lastFile(), dir.filePath("game.ghv"));
    }

    void cancelledDialogsStaySilentAndChangeNothing() {
        ScriptedDialogs dialogs;
        Game game = startedGame(3, "ギア自動車");
        // A full encoding of the game, compared byte for byte afterwards to prove that nothing
        // changed.
        std::string before = encodeGame(game);
        // The answer is still empty, so both dialogs count as cancelled.
        QVERIFY(!dialogs.save(game));
        QVERIFY(!dialogs.load(game));
        QVERIFY(dialogs.told.isEmpty());
        QVERIFY(encodeGame(game) == before);
        QVERIFY(dialogs.lastFile().isEmpty());
    }

    void failuresAreToldOnce() {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        Game game = startedGame(4, "ギア自動車");
        std::string before = encodeGame(game);
        // The file does not exist: the load fails, is told once, and must not create the file.
        dialogs.answer = dir.filePath("none.ghv");
        QVERIFY(!dialogs.load(game));
        QCOMPARE(dialogs.told.size(), 1);
        QVERIFY(!QFile::exists(dir.filePath("none.ghv")));
        QVERIFY(encodeGame(game) == before);
        // The fresh temporary folder has no "missing" directory, so this save cannot write.
        dialogs.answer = dir.filePath("missing/game.ghv");
        QVERIFY(!dialogs.save(game));
        QCOMPARE(dialogs.told.size(), 2);

        // A file the player protected stays as it was, and he is told why.
        const QString kept = dir.filePath("kept.ghv");
        dialogs.answer = kept;
        QVERIFY(dialogs.save(game));
        // The saved file is made read-only, and the cash change below means a save that did
        // succeed would alter its bytes.
        QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray earlier = file.readAll();
        file.close();
        game.panel.cash = "777";
        QVERIFY(!dialogs.save(game));
        QCOMPARE(dialogs.told.size(), 3);
        QVERIFY2(dialogs.told.last().contains(QStringLiteral("書き込み")), qPrintable(dialogs.told.last()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The earlier bytes are still there, so the failed save left the protected file untouched.
        QCOMPARE(file.readAll(), earlier);
    }

    void mainWindowShowsTheLoadedGameAndKeepsPlayBlockedUntilALoadSucceeds() {
        QTemporaryDir dir;
        Game saved = startedGame(5, "保存した会社");
        QVERIFY(saveGame(saved, dir.filePath("game.ghv").toStdString()));

        Game game = startedGame(6, "今の会社");
        MainWindow window(game);
        auto owned = std::make_unique<ScriptedDialogs>();
        ScriptedDialogs* dialogs = owned.get();
        // The window takes ownership of the dialogs; the raw pointer stays usable only while the
        // window lives and is used to script answers.
        window.setFileDialogs(std::move(owned));

        // The answer is empty, so this open is cancelled and play stays blocked.
        window.openSavedGameInstead();  // the new-game dialog's "開く", cancelled
        QVERIFY(!window.nextMonthButton()->isEnabled());
        QVERIFY(!window.saveButton()->isEnabled());

        dialogs->answer = dir.filePath("game.ghv");
        window.openButton()->click();
        QVERIFY2(dialogs->told.isEmpty(), qPrintable(dialogs->told.join("\n")));
        QVERIFY(window.nextMonthButton()->isEnabled());
        QVERIFY(window.saveButton()->isEnabled());
        QCOMPARE(QString::fromStdString(game.sheet.text(0, 1)), QStringLiteral("保存した会社"));
        // The company filter names the loaded player's company before the 車種 button is pressed.
        QCOMPARE(window.panels().companyFilterList()->item(PlayerCompany)->text(), QStringLiteral("保存した会社"));
        // Every car of the loaded game, in table order, in both lists the load refills.
        QStringList cars;
        // Row 1 onward, leaving the table's first row out, as the window's lists do.
        for (int row = 1; row < saved.modelTable(PlayerCompany).rows(); ++row)
            cars << QString::fromStdString(saved.modelTable(PlayerCompany).text(row, model::ModelName));
        QVERIFY(!cars.isEmpty());
        for (QListWidget* list : {window.panels().adModelList(), window.panels().modelChangeCandidateList()}) {
            QStringList shown;
            for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
            QCOMPARE(shown, cars);
        }

        dialogs->answer = dir.filePath("copy.ghv");
        window.saveButton()->click();
        QVERIFY(QFile::exists(dir.filePath("copy.ghv")));
    }

    // file is the scripted answer, with an empty one meaning cancel; replaced says whether the
    // saved company should end up in the game; small switches to the 800x600 layout.
    void everyLoadEndsWithTheFocusOnProductionStop_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("small");
        QTest::newRow("loaded") << "game.ghv" << true << false;
        QTest::newRow("cancelled") << "" << false << false;
        QTest::newRow("failed") << "missing.ghv" << false << false;
        QTest::newRow("loaded, 800x600") << "game.ghv" << true << true;
    }
    void everyLoadEndsWithTheFocusOnProductionStop() {
        QFETCH(QString, file);
        QFETCH(bool, replaced);
        QFETCH(bool, small);
        QTemporaryDir dir;
        Game saved = startedGame(9, "保存した会社");
        QVERIFY(saveGame(saved, dir.filePath("game.ghv").toStdString()));
        Game game = startedGame(10, "今の会社");
        MainWindow window(game);
        // In the small layout the file frame is opened first, and the load must close it again.
        if (small) window.applyLayout(ScreenLayout::Small800x600);
        auto owned = std::make_unique<ScriptedDialogs>();
        ScriptedDialogs* dialogs = owned.get();
        window.setFileDialogs(std::move(owned));
        dialogs->answer = file.isEmpty() ? QString() : dir.filePath(file);
        if (small) window.toggleFileFrame();
        // Focus starts on the open button, so the final check proves the load moved it there.
        window.openButton()->setFocus();
        QCOMPARE(window.focusWidget(), window.openButton());
        window.openButton()->click();
        if (small) QVERIFY(window.findChild<QGroupBox*>("fileFrame")->isHidden());
        QCOMPARE(QString::fromStdString(game.sheet.text(0, 1)), replaced ? QStringLiteral("保存した会社") : QStringLiteral("今の会社"));
        QCOMPARE(window.focusWidget(), window.stopProductionButton());
    }

    // The previous game's picks would otherwise write its price and budget into whichever car of
    // the loaded game now sits at the picked place.
    void aLoadLeavesNoPickOfTheGameBefore_data() {
        QTest::addColumn<bool>("fromNewGameDialog");
        QTest::newRow("開く") << false;
        QTest::newRow("new-game dialog") << true;
    }
    void aLoadLeavesNoPickOfTheGameBefore() {
        QFETCH(bool, fromNewGameDialog);
        QTemporaryDir dir;
        Game saved = startedGame(7, "保存した会社");
        // The saved game gets two extra cars, and untouched keeps a copy to compare its model
        // table against at the end.
        addCars(saved, {{"Beta", "200"}, {"Gamma", "200"}});
        QVERIFY(saveGame(saved, dir.filePath("game.ghv").toStdString()));
        Game untouched = saved;

        Game game = startedGame(8, "今の会社");
        addCars(game, {{"Delta", "300"}, {"Epsilon", "300"}});
        // Two staff names are put in the unassigned list so a staff pick can be made before the
        // load.
        game.unassignedStaff = {game.staffList(PlayerCompany).text(1, person::PersonName),
                                game.staffList(PlayerCompany).text(2, person::PersonName)};
        MainWindow window(game);
        auto owned = std::make_unique<ScriptedDialogs>();
        ScriptedDialogs* dialogs = owned.get();
        window.setFileDialogs(std::move(owned));

        // Picks are made on several toolbar views: a model-change candidate, an own model, an
        // advertised model and an unassigned person.
        window.pressToolbarButton(7);
        window.panels().modelChangeCandidateList()->setCurrentRow(0);
        window.ownModelList()->setCurrentRow(2);
        window.pressToolbarButton(5);
        window.panels().adModelList()->setCurrentRow(2);
        window.pressToolbarButton(2);
        window.panels().unassignedStaffList()->setCurrentRow(1);
        // The own-model pick has written a price of 300, from the current game's added cars, into
        // carInfo, so a figure of the game before the load is on the panel.
        QCOMPARE(game.carInfo.text(3, 1), std::string("300"));

        dialogs->answer = dir.filePath("game.ghv");
        if (fromNewGameDialog)
            window.openSavedGameInstead();
        else
            window.openButton()->click();
        QVERIFY2(dialogs->told.isEmpty(), qPrintable(dialogs->told.join("\n")));

        for (QListWidget* list : {window.ownModelList(), window.panels().adModelList(),
                                  window.panels().modelChangeCandidateList(), window.panels().unassignedStaffList()}) {
            QVERIFY2(list->selectedItems().isEmpty(), qPrintable(list->objectName()));
            QVERIFY2(!list->currentItem(), qPrintable(list->objectName()));
        }
        // No figure of a car or person of the game before stays on a panel.
        const Game start = startedGame(7, "保存した会社");
        for (auto [shown, atStart] : {std::pair{&game.carInfo, &start.carInfo}, std::pair{&game.adInfo, &start.adInfo},
                                      std::pair{&game.modelChangeInfo, &start.modelChangeInfo}})
            QVERIFY(column(*shown, 1) == column(*atStart, 1));
        // Nothing is picked, so the advertising and dismissal labels are empty.
        QCOMPARE(game.panel.selectedModelAdSpend, std::string());
        QCOMPARE(game.panel.selectedStaffAbility, std::string());
        QCOMPARE(game.panel.selectedStaffSalary, std::string());
        // The price control is back at the value a fresh game shows, not the old pick's.
        QCOMPARE(game.panelControls.price.value(), start.panelControls.price.value());

        // Arrows and bars without a pick change no car.
        QTest::mouseClick(window.priceUpDown().down, Qt::LeftButton);
        QTest::mouseClick(window.adBudgetUpDown().up, Qt::LeftButton);
        window.pressToolbarButton(5);
        window.panels().widgets().adCoarse->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QVERIFY(game.modelTable(PlayerCompany) == untouched.modelTable(PlayerCompany));
    }
};

QTEST_MAIN(SaveLoadDialogsTest)
#include "save_load_test.moc"
