#pragma once
// "人材作成": the talent creation window. Five reels spin on a 10 ms timer until the player stops
// each; the fifth stop makes the person. Hidden between showings, so the name and the reels stay.
#include <QDialog>
#include <array>

#include "actions/talent_creation.h"
#include "ui/player_talk.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace gh::ui {

class TalentDialog : public QDialog {
    Q_OBJECT
public:
    explicit TalentDialog(Game& game, QWidget* parent = nullptr);

    PlayerTalk& talk() { return talk_; }
    const TalentReels& reels() const { return reels_; }
    QLineEdit* nameBox() const { return name_; }
    QLabel* abilityLabel() const { return ability_; }
    QLabel* reelLabel(int reel) const;  // the label the reel shows now
    QPushButton* stopButton(int reel) const { return stops_.at(static_cast<std::size_t>(reel)); }
    QPushButton* createButton() const { return create_; }
    QPushButton* closeButton() const { return close_; }
    QTimer* timer() const { return timer_; }

signals:
    // A person was made: the staff lists and the cash changed.
    void created();

public slots:
    // Escape and the frame's close: "閉じる", refused while the reels spin.
    void reject() override;

private:
    void start();
    void tick();
    void stop(int reel);
    void closeWindow();
    void showReels();
    void tellAll(const TalentOutcome& outcome);

    Game& game_;
    TalentReels reels_;
    PlayerTalk talk_;
    QLineEdit* name_;
    QLabel* ability_;
    std::array<QLabel*, ReelCount> spinning_{};
    std::array<QLabel*, ReelCount> frozen_{};
    std::array<QPushButton*, ReelCount> stops_{};
    QPushButton* create_;
    QPushButton* close_;
    QTimer* timer_;
};

}  // namespace gh::ui
