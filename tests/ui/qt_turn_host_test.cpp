// The Qt turn host shows the turn's windows modally over the main window and lets the player
// answer; the windows it made go with whichever of the host and the window goes first.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/game.h"
#include "lifecycle/new_game.h"
#include "lifecycle/start_up.h"
#include "turn/scripted_host.h"
#include "turn/turn.h"
#include "ui/qt_turn_host.h"

using namespace gh;
using namespace gh::ui;

namespace {

Game playedGame() {
    Game game{Random(11)};
    startUp(game);
    NewGameChoices choices;
    choices.companyName = "テスト自動車";
    if (newGameStart(game, choices)) qFatal("new game refused");
    ScriptedTurnHost silent;
    playTurn(game, silent);
    playTurn(game, silent);
    return game;
}

// Answers the next modal window as the player would: a message box with the given button, any
// other dialog by closing it.
void answerNextModal(QMessageBox::StandardButton button = QMessageBox::NoButton) {
    QTimer::singleShot(0, [button] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && button != QMessageBox::NoButton)
            box->button(button)->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

}  // namespace

class QtTurnHostTest : public QObject {
    Q_OBJECT
private slots:
    void questionsTakeThePlayersAnswer() {
        QWidget owner;
        QtTurnHost host(&owner);
        answerNextModal(QMessageBox::Yes);
        QVERIFY(host.askYesNo("雇いますか？"));
        answerNextModal(QMessageBox::No);
        QVERIFY(!host.askYesNo("雇いますか？"));
    }

    void reportWindowOutlivesNeitherTheHostNorTheWindow() {
        Game game = playedGame();
        {
            auto owner = std::make_unique<QWidget>();
            QtTurnHost host(owner.get());
            answerNextModal();
            host.showReport(game);
            owner.reset();  // the main window closes before the host
        }
        {
            QWidget owner;
            auto host = std::make_unique<QtTurnHost>(&owner);
            answerNextModal();
            host->showReport(game);
            answerNextModal();
            host->showReport(game);  // the same window again
            host.reset();  // the host goes first
            QVERIFY(owner.findChildren<QDialog*>().isEmpty());
        }
    }
};

QTEST_MAIN(QtTurnHostTest)
#include "qt_turn_host_test.moc"
