#pragma once
// The end-of-period window: the period's music, every company's score ranked, the player's score
// and place, and the all-time ranking with the player's new entry. The player continues the same
// game or ends the program. Each showing fills the window exactly once; the window becoming active
// again (Qt activates windows often) never adds a second ranking entry.
#include <QDialog>
#include <memory>

#include "turn/turn_host.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace gh {
struct Game;
class Grid;
}  // namespace gh

namespace gh::ui {

class BackgroundMusic;
class MusicPort;

// The per-user folder that keeps "ranking.dat".
QString rankingFolder();

class EndOfPeriodWindow : public QDialog {
    Q_OBJECT
public:
    // port plays "m1105.mid" (null: no music); folder holds the ranking file.
    EndOfPeriodWindow(QString folder, MusicPort* port = nullptr, QWidget* parent = nullptr);
    ~EndOfPeriodWindow() override;

    // Shows the window modally for the end of the period and returns the player's choice; the
    // caller ends the program on End.
    EndOfPeriodChoice showFor(const Game& game);
    // The fill of one showing: music, standings, the player's score and place, the ranking step.
    void fill(const Game& game);

    int fillCount() const { return fills_; }
    QString playerScore() const;
    QString playerPlace() const;
    QTableWidget* standingsTable() const { return standings_; }
    QTableWidget* rankingTable() const { return ranking_; }
    // What became of the ranking file when the entry was not kept as shown (or a damaged file was
    // copied aside); hidden when there is nothing to tell.
    QLabel* rankingNotice() const { return rankingNotice_; }
    QPushButton* continueButton() const { return continue_; }
    QPushButton* endButton() const { return end_; }

private:
    enum Result { Continued = QDialog::Accepted, Ended = 2 };

    QString folder_;
    std::unique_ptr<BackgroundMusic> music_;
    int fills_ = 0;
    QLabel* score_;
    QLabel* place_;
    QTableWidget* standings_;
    QTableWidget* ranking_;
    QLabel* rankingNotice_;
    QPushButton* continue_;
    QPushButton* end_;
};

// The bankruptcy notice: caption "倒産", the line "倒産しました。" and no buttons. Closing it ends
// the program (the caller does so when exec() returns).
class BankruptcyNotice : public QDialog {
    Q_OBJECT
public:
    explicit BankruptcyNotice(QWidget* parent = nullptr);
};

}  // namespace gh::ui
