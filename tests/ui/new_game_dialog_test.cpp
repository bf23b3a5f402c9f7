/*
 * Checks the new-game dialog against a Game that has only been through startUp, and the help
 * window beside it. A Fixture seeds the game, builds the dialog over it and gathers the dialog's
 * messages in told. Each slot sets choices through the dialog's accessors or real key and mouse
 * events, presses a button, then reads both the widgets and what the press stored in game.sheet
 * and game.marketFigures. A refused start is checked by finding nothing stored. The last slots
 * cover the help window's modality and that closing the main window still ends the event loop.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "core/game.h"
#include "core/market_figures.h"
#include "lifecycle/start_up.h"
#include "ui/help_window.h"
#include "ui/new_game_dialog.h"
#include "world/sheet.h"

using namespace gh;
using gh::ui::NewGameDialog;

namespace {

// The messenger lambda captures this, so a Fixture must stay where it was built; each slot makes
// one as a local and never copies it. The dialog is built only after startUp has run on the game.
struct Fixture {
    Game game{Random(11)};
    QStringList told;
    std::unique_ptr<NewGameDialog> dialog;
    Fixture() {
        startUp(game);
        dialog = std::make_unique<NewGameDialog>(game);
        dialog->setMessenger([this](const QString& message) { told << message; });
    }
    // The name cell of the player's company column; slots use it to tell whether a press stored
    // anything.
    std::string sheetName() const { return game.sheet.text(sheet::CompanyName, valueColumn(PlayerCompany)); }
    std::string figure(int row, int col) const { return game.marketFigures.text(row, col); }
};

// Returns the first label whose text equals the given one, or null, so QVERIFY on the result
// checks that some label shows that text.
QLabel* labelWithText(QWidget* parent, const QString& text) {
    for (QLabel* label : parent->findChildren<QLabel*>())
        if (label->text() == text) return label;
    return nullptr;
}

}  // namespace

class NewGameDialogTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheDefaultChoices() {
        Fixture f;
        NewGameDialog& d = *f.dialog;
        QCOMPARE(d.windowTitle(), QString("Gearhaven"));
        QCOMPARE(d.companyName(), QString());
        // Eight characters at most, which theNameBoxTakesEightCharacters checks by typing nine.
        QCOMPARE(d.nameBox()->maxLength(), 8);
        QCOMPARE(d.marketBar()->minimum(), 500);
        QCOMPARE(d.marketBar()->maximum(), 3000);
        // The bar runs from 500 to 3000 and starts at 1000, which gives 12 years.
        QCOMPARE(d.marketSize(), 1000);
        QCOMPARE(d.yearsText(), QString("12"));
        QVERIFY(labelWithText(&d, "1000"));
        QCOMPARE(d.difficulty(), 4);
        QVERIFY(d.difficultyOption(4)->isChecked());
        QCOMPARE(d.difficultyText(), QString("通常。販売台数１倍、材料費値引きなし。通常でも難しいです。"));
        QVERIFY(d.musicOn());
        QCOMPARE(d.musicBox()->text(), QString("ON"));
        QVERIFY(!d.smallLayout());
        QCOMPARE(d.layoutOption(false)->text(), QString("PCの解像度が１０２４×７６８の方用"));
        QCOMPARE(d.layoutOption(true)->text(), QString("PCの解像度が　８００×６００の方用"));
        QCOMPARE(d.newGameButton()->text(), QString("新しく始める"));
        QCOMPARE(d.newGameButton()->toolTip(), QString("新しくゲームを始めます。"));
        QCOMPARE(d.openButton()->text(), QString("開く"));
        QCOMPARE(d.openButton()->toolTip(), QString("以前セーブしたところから始めます。"));
        QCOMPARE(d.nameBox()->toolTip(), QString("会社名を８文字以内で決めてください。"));
        QCOMPARE(labelWithText(&d, "年数")->toolTip(),
                 QString("市場規模に応じて決まります。年数を過ぎてもプレイできます。"));
        QCOMPARE(labelWithText(&d, "市場規模を選んでください")->toolTip(),
                 QString("自動車市場の大きさです。１２社合計の販売台数の最大値です。"));
        const QStringList names = {"易しい", "やや易しい", "普通", "やや難しい", "難しい"};
        for (int level = 1; level <= 5; ++level) QCOMPARE(d.difficultyOption(level)->text(), names[level - 1]);
    }

    void untouchedChoicesStartTheDefaultGame() {
        Fixture f;
        f.dialog->nameBox()->setText("ギア自動車");
        QTest::mouseClick(f.dialog->newGameButton(), Qt::LeftButton);
        QCOMPARE(f.told, QStringList{"それでは始めます。"});
        // A successful start closes the dialog with NewGameStarted and writes the name, market
        // size, years and player name into the figures.
        QCOMPARE(f.dialog->result(), int(NewGameDialog::NewGameStarted));
        QVERIFY(f.dialog->isHidden());
        QCOMPARE(f.sheetName(), std::string("ギア自動車"));
        QCOMPARE(f.figure(figures::MarketSizeRow, figures::MarketSizeCol), std::string("1000"));
        QCOMPARE(f.figure(figures::GameYearsRow, figures::GameYearsCol), std::string("12"));
        QCOMPARE(f.figure(figures::PlayerCompanyNameRow, figures::PlayerCompanyNameCol), std::string("ギア自動車"));
        // The default difficulty stores an empty code, unlike levels 1, 2, 3 and 5.
        QCOMPARE(f.game.sheet.text(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol), std::string(""));
    }

    void anEmptyOrUnstorableNameIsRefusedAndNothingStored() {
        struct Case { QString name; QString message; };
        // Three refusals: an empty name, the bankruptcy marker, and a name holding a character
        // that cannot be stored.
        for (const auto& [name, message] : {Case{"", "会社名を決めてください"},
                                            {"破綻", "「破綻」は倒産した会社の印なので、会社名には使えません。"},
                                            {"車😀", "会社名に使えない文字が含まれています。別の会社名を決めてください。"}}) {
            Fixture f;
            const std::string before = f.sheetName();
            f.dialog->show();
            f.dialog->nameBox()->setText(name);
            QTest::mouseClick(f.dialog->newGameButton(), Qt::LeftButton);
            QCOMPARE(f.told, QStringList{message});
            QVERIFY(f.dialog->isVisible());
            // The sheet name and the years figure staying as they were show that a refused name
            // stores nothing at all.
            QCOMPARE(f.sheetName(), before);
            QCOMPARE(f.figure(figures::GameYearsRow, figures::GameYearsCol), std::string(""));
        }
    }

    void theNameBoxTakesEightCharacters() {
        Fixture f;
        QTest::keyClicks(f.dialog->nameBox(), "Gearhaven");
        // Typed keys pass through maxLength, so the ninth character is dropped instead of the
        // whole text being refused.
        QCOMPARE(f.dialog->companyName(), QString("Gearhave"));
    }

    void theMarketSizeSetsTheYears() {
        struct Case { int size; QString years; };
        // Sizes either side of a step: 1079 still gives 12 years and 1080 gives 13; the ends 500
        // and 3000 give 8 and 29. The years are checked in the label and again in the stored
        // figures.
        for (auto [size, years] : {Case{500, "8"}, {1000, "12"}, {1079, "12"}, {1080, "13"}, {3000, "29"}}) {
            Fixture f;
            f.dialog->marketBar()->setValue(size);
            QCOMPARE(f.dialog->yearsText(), years);
            QVERIFY(labelWithText(f.dialog.get(), QString::number(size)));
            f.dialog->nameBox()->setText("自社");
            f.dialog->newGameButton()->click();
            QCOMPARE(QString::fromStdString(f.figure(figures::MarketSizeRow, figures::MarketSizeCol)),
                     QString::number(size));
            QCOMPARE(QString::fromStdString(f.figure(figures::GameYearsRow, figures::GameYearsCol)), years);
        }
    }

    void eachDifficultyStoresItsCode() {
        struct Case { int level; std::string code; QString description; };
        const Case cases[] = {{1, "1", "通常より販売台数３倍、材料費５０％引き。"},
                              {2, "2", "通常より販売台数２倍、材料費３３％引き。"},
                              {3, "3", "通常より販売台数１．５倍、材料費２０％引き。"},
                              {4, "", "通常。販売台数１倍、材料費値引きなし。通常でも難しいです。"},
                              {5, "5", "通常より販売台数０．８倍、材料費２０％アップ"}};
        for (const auto& c : cases) {
            Fixture f;
            f.dialog->show();
            // Level 4 is already checked, so it gets no click; the others are clicked at (6, 8)
            // from the button's top-left corner.
            if (c.level != 4) QTest::mouseClick(f.dialog->difficultyOption(c.level), Qt::LeftButton, {}, QPoint(6, 8));
            QCOMPARE(f.dialog->difficulty(), c.level);
            QCOMPARE(f.dialog->difficultyText(), c.description);
            f.dialog->nameBox()->setText("自社");
            f.dialog->newGameButton()->click();
            QCOMPARE(f.game.sheet.text(sheet::DifficultyCodeRow, sheet::DifficultyCodeCol), c.code);
        }
    }

    void openSaysLoadingIsNotAvailableUntilWired() {
        Fixture f;
        f.dialog->show();
        f.dialog->openButton()->click();
        // Until setCanOpenSavedGames(true) the open button only sends one message and the dialog
        // stays up; afterwards it closes with OpenSavedGame.
        QCOMPARE(f.told.size(), 1);
        QVERIFY(f.dialog->isVisible());
        f.dialog->setCanOpenSavedGames(true);
        f.dialog->openButton()->click();
        QCOMPARE(f.dialog->result(), int(NewGameDialog::OpenSavedGame));
        QVERIFY(f.dialog->isHidden());
    }

    void escapeDoesNotCloseTheDialogAndTheLayoutChoiceIsAnnounced() {
        Fixture f;
        f.dialog->show();
        // Escape must leave the dialog open.
        QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
        QVERIFY(f.dialog->isVisible());
        QSignalSpy chosen(f.dialog.get(), &NewGameDialog::layoutChosen);
        // The small-layout option emits layoutChosen once, carrying true.
        QTest::mouseClick(f.dialog->layoutOption(true), Qt::LeftButton, {}, QPoint(6, 8));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toBool(), true);
        QVERIFY(f.dialog->smallLayout());
    }

    void f1ShowsTheHelpOverTheModalDialog() {
        Fixture f;
        gh::ui::HelpWindow help;
        QVERIFY(help.hasPage());
        help.listenForF1();
        // open() shows the dialog window-modal without blocking. F1 in its name box must still
        // bring up the help at application modality, and the key types nothing into the box.
        f.dialog->open();
        QTest::keyClick(f.dialog->nameBox(), Qt::Key_F1);
        QVERIFY(help.isVisible());
        QCOMPARE(help.windowModality(), Qt::ApplicationModal);
        QCOMPARE(f.dialog->companyName(), QString());
    }

    void helpOutsideAModalDialogLeavesTheOtherWindowsUsable() {
        gh::ui::HelpWindow help;
        help.present();
        QCOMPARE(help.windowModality(), Qt::NonModal);
        // A path with no file behind it gives a help window without a page.
        gh::ui::HelpWindow missing("/nonexistent/help.html");
        QVERIFY(!missing.hasPage());
    }

    void closingTheMainWindowEndsTheProgramWhileHelpIsOpen() {
        // The help window is no reason for the program to go on once the player closed the game.
        QWidget mainWindow;
        gh::ui::HelpWindow help;
        mainWindow.show();
        help.present();
        // The close is queued so it happens inside exec. The second timer ends the loop with 1
        // after five seconds, so a help window that kept the program alive fails the check instead
        // of hanging the run.
        QTimer::singleShot(0, &mainWindow, [&] { mainWindow.close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_MAIN(NewGameDialogTest)
#include "new_game_dialog_test.moc"
