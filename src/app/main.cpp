#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTimer>
#include <optional>

#include "core/game.h"
#include "lifecycle/new_game.h"
#include "lifecycle/start_up.h"
#include "ui/main_window.h"

namespace {

// "--screenshots DIR": plays a fixed new game without a player and saves the windows as pictures
// for the documentation, then quits.
std::optional<QString> screenshotFolder(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf("--screenshots");
    if (at < 0 || at + 1 >= arguments.size()) return std::nullopt;
    return arguments.at(at + 1);
}

void saveShot(QWidget& window, const QString& folder, const QString& name) {
    QApplication::processEvents();
    window.grab().save(QDir(folder).filePath(name));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gearhaven");
    gh::ui::useGameFont();
    const std::optional<QString> shots = screenshotFolder(QApplication::arguments());

    constexpr std::uint64_t ScreenshotSeed = 20240601;
    gh::Game game{gh::Random(shots ? ScreenshotSeed : gh::Random::clockSeed())};
    gh::startUp(game);
    if (shots) {
        gh::NewGameChoices choices;
        choices.companyName = "ギア自動車";
        (void)gh::newGameStart(game, choices);
    }
    gh::ui::MainWindow window(game);
    window.show();

    if (shots) {
        QDir().mkpath(*shots);
        QTimer::singleShot(300, &window, [&] {
            saveShot(window, *shots, "main-window-1024x768.png");
            window.applyLayout(gh::ui::ScreenLayout::Small800x600);
            QTimer::singleShot(300, &window, [&] {
                saveShot(window, *shots, "main-window-800x600.png");
                QApplication::quit();
            });
        });
    }
    return app.exec();
}
