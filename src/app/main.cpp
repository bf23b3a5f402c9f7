#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <optional>

#include "core/game.h"
#include "core/numtext.h"
#include "lifecycle/start_up.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/music.h"
#include "ui/new_game_dialog.h"
#include "ui/qt_translation.h"
#include "ui/qt_turn_host.h"
#include "ui/report_window.h"

namespace {

// "--screenshots DIR": starts a new game with a fixed seed and name, saves the new-game dialog, the
// main window after its first month in both layouts and the monthly report's pages as pictures for
// the documentation, and quits.
std::optional<QString> screenshotFolder(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf("--screenshots");
    if (at < 0 || at + 1 >= arguments.size()) return std::nullopt;
    return arguments.at(at + 1);
}

void saveShot(QWidget& window, const QString& folder, const QString& name) {
    QApplication::processEvents();
    window.grab().save(QDir(folder).filePath(name));
}

// Plays on without windows, every department automatic, to a report of each kind of page, and saves
// the report as the player would see it after that month.
void saveReportShots(gh::Game& game, QWidget* owner, const QString& folder) {
    struct Shot {
        const char* playedMonth;
        int fromYear;  // the league page shows from the fourth year on
        const char* file;
    };
    const Shot shots[] = {{"10", 1, "report-company-data.png"},
                          {"11", 1, "report-best-person.png"},
                          {"1", 2, "report-car-of-the-year.png"},
                          {"9", 4, "report-league.png"}};
    game.autoSwitch.fill(true);
    gh::ScriptedTurnHost host;
    gh::ui::ReportWindow report(owner);
    for (const Shot& shot : shots) {
        do {
            if (gh::playTurn(game, host) == gh::TurnOutcome::ProgramEnds) return;
        } while (game.panel.playedMonth != shot.playedMonth || gh::captionNumber(game.panel.yearNumber) < shot.fromYear);
        report.showTables(game);
        report.show();
        saveShot(report, folder, shot.file);
        report.hide();
    }
}

void takeScreenshots(gh::ui::NewGameDialog& dialog, gh::ui::MainWindow& window, const QString& folder, gh::Game& game) {
    QDir().mkpath(folder);
    dialog.setMessenger([](const QString&) {});
    QTimer::singleShot(300, &dialog, [&dialog, &window, folder, &game] {
        dialog.nameBox()->setText(QStringLiteral("ギア自動車"));
        saveShot(dialog, folder, "new-game-dialog.png");
        dialog.newGameButton()->click();
        QTimer::singleShot(300, &window, [&window, folder, &game] {
            // The window as a player sees it once a month has been played and its report closed.
            window.nextMonthButton()->click();
            saveShot(window, folder, "main-window-1024x768.png");
            window.applyLayout(gh::ui::ScreenLayout::Small800x600);
            QTimer::singleShot(300, &window, [&window, folder, &game] {
                saveShot(window, folder, "main-window-800x600.png");
                saveReportShots(game, &window, folder);
                QApplication::quit();
            });
        });
    });
}

}  // namespace

int main(int argc, char** argv) {
    gh::ui::useJapaneseLocale();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gearhaven");
    gh::ui::useGameFont();
    gh::ui::useJapaneseQtTexts();
    const std::optional<QString> shots = screenshotFolder(QApplication::arguments());

    // Music plays from the start; a machine without sound goes on in silence.
    gh::ui::SoundDevice sound;
    std::unique_ptr<gh::ui::MusicPort> mainPort = sound.makePort();
    gh::ui::BackgroundMusic music(*mainPort, gh::ui::dataFile(QStringLiteral("m1107.mid")));
    if (!shots) music.start();
    gh::ui::HelpWindow help;
    help.listenForF1();

    constexpr std::uint64_t ScreenshotSeed = 20240601;
    gh::Game game{gh::Random(shots ? ScreenshotSeed : gh::Random::clockSeed())};
    gh::startUp(game);

    gh::ui::QtTurnHost host(nullptr, &sound, &music);
    // The pictures' month answers its questions without windows, so nothing waits for a player.
    gh::ScriptedTurnHost pictureHost;
    gh::ui::MainWindow window(game, shots ? static_cast<gh::TurnHost*>(&pictureHost) : &host);
    host.setOwner(&window);

    gh::ui::NewGameDialog dialog(game, shots ? nullptr : &music);
    QObject::connect(&dialog, &gh::ui::NewGameDialog::layoutChosen, &window, [&window](bool small) {
        window.applyLayout(small ? gh::ui::ScreenLayout::Small800x600 : gh::ui::ScreenLayout::Large1024x768);
    });
    dialog.setCanOpenSavedGames(true);
    if (shots) takeScreenshots(dialog, window, *shots, game);
    const int outcome = dialog.exec();
    if (outcome == gh::ui::NewGameDialog::Closed) return 0;

    // A player who turned the music off hears it stop as soon as the main window is in front.
    QObject::connect(&window, &gh::ui::MainWindow::activated, &music, [&music, &dialog] { music.gate(dialog.musicOn()); });
    window.refresh();
    window.show();
    if (outcome == gh::ui::NewGameDialog::OpenSavedGame) window.openSavedGameInstead();
    return app.exec();
}
