// The window's own share of a gesture: a press goes through the real main window (offscreen), its
// engine command, the refresh of every label, list and table, and the paint that follows. The game
// is late in the largest market, where the tables are longest.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <stdexcept>

#include "support/model_row.h"
#include "support/new_game.h"
#include "core/game.h"
#include "lifecycle/new_game.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "ui/department_panels.h"
#include "ui/main_window.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace {

using namespace gh;
using namespace gh::ui;

constexpr int LateMonths = 300;
constexpr int OwnCars = 40;

void startQt() {
    static int argc = 1;
    static char name[] = "gearhaven_window_bench";
    static char* argv[] = {name, nullptr};
    // Left to the end of the process: destroyed among the other statics at exit, after parts of
    // Qt it still needs, it would crash once every figure had been printed.
    static QApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* made = new QApplication(argc, argv);
        useGameFont();
        return made;
    }();
    (void)application;
}

// Market 3000, every department automatic, 300 months played and the player's list at 40 cars.
const Game& lateLargeGame() {
    static const Game game = [] {
        Game played = test::newGame(7, "ベンチ自動車", MaxMarketSize);
        played.autoSwitch.fill(true);
        ScriptedTurnHost host;
        for (int month = 0; month < LateMonths; ++month) playTurn(played, host);
        Grid& own = played.modelTable(PlayerCompany);
        for (int car = static_cast<int>(played.ownModelList.size()); car < OwnCars; ++car) {
            const std::string name = "ベンチ" + std::to_string(car);
            test::appendModel(own, {.name = name});
            played.ownModelList.push_back(name);
        }
        return played;
    }();
    return game;
}

const Game& newLargeGame() {
    static const Game game = test::newGame(7, "ベンチ自動車", MaxMarketSize);
    return game;
}

// A window over its own copy of the game, with a host and messages that never wait for a player.
struct ShownWindow {
    Game game;
    ScriptedTurnHost host;
    MainWindow window;

    explicit ShownWindow(const Game& from) : game(from), window(game, &host) {
        window.setMessenger([](const QString&) {});
        window.setQuestioner([](const QString&) { return false; });
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) throw std::runtime_error("the window never showed");
        QApplication::processEvents();
    }

    void pressCar(int row) {
        QListWidget* list = window.ownModelList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        QApplication::processEvents();
    }

    void press(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
};

// Picks among the cars the list shows, a different one each time.
void BM_WindowCarPickLate(benchmark::State& state) {
    startQt();
    ShownWindow shown(lateLargeGame());
    int row = 0;
    for (auto _ : state) {
        shown.pressCar(row);
        row = (row + 1) % 3;
    }
    // A press that missed its row would have measured nothing.
    if (!shown.window.ownModelList()->currentItem() || !shown.window.ownModelList()->currentItem()->isSelected())
        state.SkipWithError("the press picked no car");
}
BENCHMARK(BM_WindowCarPickLate)->Unit(benchmark::kMillisecond);

// The price's up arrow and then its down arrow on a picked car, so the price stays where it was.
void priceArrows(benchmark::State& state, const Game& from) {
    startQt();
    ShownWindow shown(from);
    shown.pressCar(0);
    if (shown.window.ownModelList()->currentRow() != 0) state.SkipWithError("the press picked no car");
    bool up = true;
    for (auto _ : state) {
        shown.press(up ? shown.window.priceUpDown().up : shown.window.priceUpDown().down);
        up = !up;
    }
}
void BM_WindowPriceArrowLate(benchmark::State& state) { priceArrows(state, lateLargeGame()); }
void BM_WindowPriceArrowEarly(benchmark::State& state) { priceArrows(state, newLargeGame()); }
BENCHMARK(BM_WindowPriceArrowLate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowPriceArrowEarly)->Unit(benchmark::kMillisecond);

// "次の月へ" and everything the window shows of the month, one month further each time.
void BM_WindowMonthLate(benchmark::State& state) {
    startQt();
    ShownWindow shown(lateLargeGame());
    for (auto _ : state) shown.press(shown.window.nextMonthButton());
}
BENCHMARK(BM_WindowMonthLate)->Unit(benchmark::kMillisecond);

}  // namespace
