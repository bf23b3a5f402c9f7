/*
 * Tests the end-of-period window with its ranking file and music, plus the background music and
 * the bankruptcy notice. The window is given a folder and, optionally, a music port. fill scores
 * the ended game, writes an entry to ranking.dat in that folder and fills the standings, the
 * ranking and a notice about the file. showFor shows the window and returns the player's choice
 * once a button is clicked. FakePort stands in for the sound output and counts plays and stops.
 * endedGame builds a twelve-company sheet in year 13 in which the player's company has the
 * smallest capital.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "core/game.h"
#include "lifecycle/ranking.h"
#include "ui/end_of_period_window.h"
#include "ui/music.h"
#include "world/sheet.h"

using namespace gh;
using namespace gh::ui;

namespace {

// A port that plays nothing and records what the window asked of it.
class FakePort : public MusicPort {
public:
    // Counts as open only for a non-empty file name, so an empty piece leaves the port closed.
    bool open(const QString& file) override {
        opened = file;
        open_ = !file.isEmpty();
        return open_;
    }
    void playFromStart() override { ++plays; }
    void stop() override { ++stops; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    // Emits done, as the sound output does when a piece ends; looping code answers by playing
    // again.
    void finishPiece() { emit done(); }

    QString opened;
    int plays = 0;
    int stops = 0;

private:
    bool open_ = false;
};

// Every sheet row is 0, so any figure the window reads is a number. Capital is 3000 + 100 ×
// company: 3100 for the player, up to 4200 for company 12, which therefore leads the standings.
Game endedGame() {
    Game game;
    game.sheet = Grid(sheet::Rows, sheet::Cols);
    for (int company = 1; company <= CompanyCount; ++company) {
        const int column = valueColumn(company);
        for (int row = 1; row < sheet::Rows; ++row) game.sheet.setText(row, column, "0");
        game.sheet.setText(sheet::CompanyName, column, company == 1 ? "自社" : "会社" + std::to_string(company));
        game.sheet.setNumber(sheet::Capital, column, 3000 + 100 * company);
    }
    game.panel.yearNumber = "13";
    return game;
}

// Entries are the file's rows less the header row.
int rankingEntries(const QString& folder) {
    std::ifstream in((folder + "/ranking.dat").toStdString(), std::ios::binary);
    return readRanking(in).rows() - 1;
}

}  // namespace

class EndOfPeriodWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The timer fires once showFor's wait is running. It re-activates and re-shows the window,
    // checks the file while the window is up, then presses continue. A fill count of 1 and one
    // entry at that moment show that filling happens before the player chooses and not again on
    // activation.
    void fillsOncePerShowingNeverOnReactivation() {
        QTemporaryDir folder;
        FakePort port;
        EndOfPeriodWindow window(folder.path(), &port);
        Game game = endedGame();

        int entriesWhileShown = -1;
        QTimer::singleShot(0, &window, [&] {
            // The window becomes active again, as it does when another window was in front.
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&window, &activate);
            window.activateWindow();
            window.show();
            entriesWhileShown = rankingEntries(folder.path());
            window.continueButton()->click();
        });
        QCOMPARE(window.showFor(game), EndOfPeriodChoice::Continue);
        QCOMPARE(window.fillCount(), 1);
        QCOMPARE(entriesWhileShown, 1);
        QVERIFY(window.isHidden());

        // The player's company (capital 3100) is last of twelve.
        QCOMPARE(window.playerScore(), QString("92"));  // 4 x Floor(310 / 13)
        QCOMPARE(window.playerPlace(), QString("12位"));
        QCOMPARE(window.standingsTable()->rowCount(), 12);
        QCOMPARE(window.standingsTable()->horizontalHeaderItem(0)->text(), QString("順位"));
        QCOMPARE(window.standingsTable()->item(0, 1)->text(), QString("会社12"));
        QCOMPARE(window.rankingTable()->rowCount(), 1);
        QCOMPARE(window.rankingTable()->horizontalHeaderItem(ranking::PlayedAt)->text(), QString("日時"));
        QCOMPARE(window.rankingTable()->item(0, ranking::CompanyName)->text(), QString("自社"));
        QVERIFY(window.rankingNotice()->text().isEmpty());

        // A later showing (a game loaded from before its end and played out again) adds one more.
        QTimer::singleShot(0, &window, [&] { window.endButton()->click(); });
        QCOMPARE(window.showFor(game), EndOfPeriodChoice::End);
        QCOMPARE(window.fillCount(), 2);
        QCOMPARE(rankingEntries(folder.path()), 2);
        QCOMPARE(window.rankingTable()->rowCount(), 2);
    }

    // Checked with two folders: one where nothing blocks the file, and one where a directory sits
    // at ranking.dat and a non-empty directory at its lock path, so a warning naming ranking.dat
    // is expected. In both the frame must fit the available screen area, and every visible button
    // and the notice must lie inside the window. The notice shows only for the blocked folder.
    void fitsTheScreenWithItsButtonsInReach() {
        // Without a notice, and with the longest: neither the lock nor the file can be used.
        QTemporaryDir quiet, troubled;
        QVERIFY(QDir(troubled.path()).mkpath("ranking.dat.lock/inside") && QDir(troubled.path()).mkdir("ranking.dat"));
        for (const QString& folder : {quiet.path(), troubled.path()}) {
            EndOfPeriodWindow window(folder);
            if (folder == troubled.path()) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ranking\\.dat"));
            window.fill(endedGame());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QRect room = window.screen()->availableGeometry();
            QVERIFY2(room.contains(window.frameGeometry()), "the window is larger than the screen");
            for (QWidget* widget : std::initializer_list<QWidget*>{window.continueButton(), window.endButton(),
                                                                    window.rankingNotice()})
                QVERIFY(!widget->isVisible() ||
                        window.rect().contains(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size())));
            QCOMPARE(window.rankingNotice()->isVisible(), folder == troubled.path());
        }
    }

    // fill opens the end piece from the data files and plays it once. When the piece ends it is
    // played again.
    void playsTheEndPieceAndLoopsIt() {
        QTemporaryDir folder;
        FakePort port;
        EndOfPeriodWindow window(folder.path(), &port);
        window.fill(endedGame());
        QVERIFY(port.opened.endsWith("m1105.mid"));
        QVERIFY(QFile::exists(port.opened));
        QCOMPARE(port.plays, 1);
        port.finishPiece();
        QCOMPARE(port.plays, 2);
    }

    // Before start, nothing is open and an ended piece is ignored. After start, each end replays
    // the piece. gate(true) leaves the music open; gate(false) closes it with one stop, after
    // which an ended piece starts nothing.
    void backgroundMusicLoopsWhileOpenAndStaysSilentOnceClosed() {
        FakePort port;
        BackgroundMusic music(port, dataFile("m1107.mid"));
        QVERIFY(!music.isOpen());
        port.finishPiece();
        QCOMPARE(port.plays, 0);

        music.start();
        QVERIFY(music.isOpen());
        QCOMPARE(port.plays, 1);
        port.finishPiece();
        QCOMPARE(port.plays, 2);

        music.gate(true);
        QVERIFY(music.isOpen());
        music.gate(false);
        QVERIFY(!music.isOpen());
        QCOMPARE(port.stops, 1);
        port.finishPiece();
        QCOMPARE(port.plays, 2);
    }

    // An empty piece name plays nothing. The device's own port refuses a missing file, opens the
    // data file and is closed again.
    void aMissingPieceOrDeviceMeansSilence() {
        FakePort port;
        BackgroundMusic missing(port, QString());
        missing.start();
        QCOMPARE(port.plays, 0);

        // With or without a sound output a device's port keeps the open state the windows rely on
        // (nothing is played here, so the test stays quiet on a machine with speakers).
        SoundDevice device;
        auto real = device.makePort();
        QVERIFY(!real->open("/nonexistent/m1107.mid"));
        QVERIFY(!real->isOpen());
        QVERIFY(real->open(dataFile("m1107.mid")));
        QVERIFY(real->isOpen());
        real->close();
        QVERIFY(!real->isOpen());
    }

    // The window shows every entry that could be kept and says, in its own words under the ranking,
    // what became of the file: a damaged file copied aside, an entry not kept.
    void theWindowSaysWhatBecameOfTheRankingFile() {
        // Two entries, scores 500 and 400, are written, then one byte inside the first entry is
        // overwritten.
        QTemporaryDir folder;
        const std::string path = (folder.path() + "/ranking.dat").toStdString();
        {
            Grid two = emptyRanking();
            two.addRow({"甲", "500", "1", "1", "1", "0", "", "普通", "13", "2024/05/01 21:07:45"});
            two.addRow({"乙", "400", "1", "1", "1", "0", "", "普通", "13", "2024/05/01 21:07:45"});
            std::ofstream out(path, std::ios::binary);
            writeRanking(out, two);
        }
        {
            // The first entry's name gets a tag no reader knows.
            std::fstream damage(path, std::ios::binary | std::ios::in | std::ios::out);
            damage.seekp(25);
            damage.put('\x09');
        }
        // fill warns about ranking.dat.bak, keeps a copy of the damaged file there and says in the
        // notice that the file was rewritten. The table holds three rows: the damaged entry with
        // an empty name but its score of 500, the entry 乙 and the new entry.
        EndOfPeriodWindow window(folder.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ranking\\.dat\\.bak"));
        window.fill(endedGame());
        window.show();
        QVERIFY(window.rankingNotice()->isVisible());
        QVERIFY2(window.rankingNotice()->text().contains(folder.path() + "/ranking.dat.bak") &&
                     window.rankingNotice()->text().contains("書き直し"),
                 qPrintable(window.rankingNotice()->text()));
        QCOMPARE(window.rankingTable()->rowCount(), 3);
        QCOMPARE(window.rankingTable()->item(0, ranking::CompanyName)->text(), QString(""));
        QCOMPARE(window.rankingTable()->item(0, ranking::Score)->text(), QString("500"));
        QCOMPARE(window.rankingTable()->item(1, ranking::CompanyName)->text(), QString("乙"));
        QVERIFY(QFile::exists(folder.path() + "/ranking.dat.bak"));

        // A directory named ranking.dat blocks the file. The notice says the entry was not
        // recorded, yet the table still shows the new entry and the player's place.
        QTemporaryDir other;
        QVERIFY(QDir(other.path()).mkdir("ranking.dat"));
        EndOfPeriodWindow beside(other.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ranking\\.dat"));
        beside.fill(endedGame());
        beside.show();
        QVERIFY(beside.rankingNotice()->isVisible());
        QVERIFY2(beside.rankingNotice()->text().contains(other.path() + "/ranking.dat") &&
                     beside.rankingNotice()->text().contains("歴代ランキングに記録しませんでした"),
                 qPrintable(beside.rankingNotice()->text()));
        QCOMPARE(beside.rankingTable()->rowCount(), 1);
        QCOMPARE(beside.playerPlace(), QString("12位"));

        // The next showing keeps the entry and has nothing to tell.
        QVERIFY(QDir(other.path()).rmdir("ranking.dat"));
        beside.fill(endedGame());
        QVERIFY(!beside.rankingNotice()->isVisible());
        QCOMPARE(rankingEntries(other.path()), 1);
    }

    // The notice has a title and a single label and no buttons.
    void theBankruptcyNoticeSaysSo() {
        BankruptcyNotice notice;
        QCOMPARE(notice.windowTitle(), QString("倒産"));
        QVERIFY(notice.findChild<QLabel*>());
        QCOMPARE(notice.findChild<QLabel*>()->text(), QString("倒産しました。"));
        QVERIFY(notice.findChildren<QPushButton*>().isEmpty());
    }
};

QTEST_MAIN(EndOfPeriodWindowTest)
#include "end_of_period_window_test.moc"
