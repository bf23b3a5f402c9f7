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

using namespace gh;
using namespace gh::ui;

namespace {

// Answers the dialog as a player would and keeps what the game told.
class ScriptedDialogs : public GameFileDialogs {
public:
    ScriptedDialogs() : GameFileDialogs(nullptr) {}
    QString answer;
    QStringList told;
    QList<bool> asked;  // true for a save dialog

protected:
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
        for (int row = first; row < list.rows(); ++row)
            for (int col : {person::Ability, person::Salary})
                if (list.text(row, col).empty()) list.setNumber(row, col, 1);
    };
    for (auto& list : game.staffLists) fill(list, 1);
    fill(game.talentPool, 0);
    return game;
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
        QVERIFY2(dialogs.load(other), qPrintable(dialogs.told.join("\n")));
        QCOMPARE(QString::fromStdString(other.sheet.text(0, 1)), QStringLiteral("ギア自動車"));
        QCOMPARE(dialogs.asked, (QList<bool>{true, false}));
        QCOMPARE(dialogs.lastFile(), dir.filePath("game.ghv"));
    }

    void cancelledDialogsStaySilentAndChangeNothing() {
        ScriptedDialogs dialogs;
        Game game = startedGame(3, "ギア自動車");
        std::string before = encodeGame(game);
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
        dialogs.answer = dir.filePath("none.ghv");
        QVERIFY(!dialogs.load(game));
        QCOMPARE(dialogs.told.size(), 1);
        QVERIFY(!QFile::exists(dir.filePath("none.ghv")));
        QVERIFY(encodeGame(game) == before);
        dialogs.answer = dir.filePath("missing/game.ghv");
        QVERIFY(!dialogs.save(game));
        QCOMPARE(dialogs.told.size(), 2);

        // A file the player protected stays as it was, and he is told why.
        const QString kept = dir.filePath("kept.ghv");
        dialogs.answer = kept;
        QVERIFY(dialogs.save(game));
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
        window.setFileDialogs(std::move(owned));

        window.openSavedGameInstead();  // the new-game dialog's "開く", cancelled
        QVERIFY(!window.nextMonthButton()->isEnabled());
        QVERIFY(!window.saveButton()->isEnabled());

        dialogs->answer = dir.filePath("game.ghv");
        window.openButton()->click();
        QVERIFY2(dialogs->told.isEmpty(), qPrintable(dialogs->told.join("\n")));
        QVERIFY(window.nextMonthButton()->isEnabled());
        QVERIFY(window.saveButton()->isEnabled());
        QCOMPARE(QString::fromStdString(game.sheet.text(0, 1)), QStringLiteral("保存した会社"));
        // Every car of the loaded game, in table order, in both lists the load refills.
        QStringList cars;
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
};

QTEST_MAIN(SaveLoadDialogsTest)
#include "save_load_test.moc"
