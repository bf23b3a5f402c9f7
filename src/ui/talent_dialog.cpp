/*
 * Runs the talent-creation window: each reel is a spinning label and a frozen label stacked on one
 * spot, under its own Stop button. All game state lives in `reels_`, which the engine calls
 * `startTalentCreation`, `spinReels`, `stopReel`, `clearTalentReels` and `closeTalentCreation`
 * change. `showReels` then copies that state into the widgets, and it also starts or stops the
 * timer. Each timer tick refreshes only the spinning labels' text. When a stop reports a created
 * person, the reels are cleared and `created` is emitted.
 */
#include "ui/talent_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ui/department_panels.h"
#include "ui/engine_text.h"
#include "ui/twips.h"

namespace gh::ui {

namespace {

constexpr int TickMilliseconds = 10;
// The reels' columns from left to right hold reels 0, 4, 3, 2 and 1.
constexpr std::array<int, ReelCount> ReelLeft = {960, 3840, 3120, 2400, 1680};

// The Stop button and both labels of a reel take the same left edge, so each column lines up; reel
// 1 starts at 3840 twips, which is (3840 + 7) / 15 = 256 pixels.
QLabel* makeReel(QWidget* parent, int reel, int pointSize) {
    auto* label = new QLabel("0", parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    place(label, ReelLeft[static_cast<std::size_t>(reel)], 2040, 615, 495);
    return label;
}

}  // namespace

TalentDialog::TalentDialog(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
    setObjectName("talentDialog");
    setWindowTitle("人材作成");
    setModal(true);
    // 5085 by 3945 twips rounds to 339 by 263 pixels.
    setFixedSize(twipsRect(0, 0, 5085, 3945).size());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(palette);

    auto* frame = new QGroupBox("人材作成", this);
    place(frame, 240, 120, 4575, 3015);
    create_ = makeButton(frame, "人材作成", 360, 360, 1335, 495);
    makeCaption(frame, "名前", 360, 960, 375);
    name_ = new QLineEdit(frame);
    name_->setObjectName("talentName");
    place(name_, 840, 960, 1335, 270);
    makeCaption(frame, "能力", 2880, 120, 495);
    ability_ = new QLabel("50", frame);
    ability_->setObjectName("talentAbility");
    ability_->setAlignment(Qt::AlignCenter);
    QFont big = ability_->font();
    big.setPointSize(36);
    ability_->setFont(big);
    place(ability_, 2760, 480, 1455, 735);
    for (int reel = 0; reel < ReelCount; ++reel) {
        const auto i = static_cast<std::size_t>(reel);
        stops_[i] = makeButton(frame, "Stop", ReelLeft[i], 1440, 615, 375);
        stops_[i]->setObjectName(QString("stop%1").arg(reel));
        spinning_[i] = makeReel(frame, reel, 18);
        frozen_[i] = makeReel(frame, reel, 18);
        connect(stops_[i], &QPushButton::clicked, this, [this, reel] { stop(reel); });
    }
    close_ = makeButton(this, "閉じる", 240, 3360, 4575, 375);
    // With auto-default off, Enter in the name box presses neither button.
    for (QPushButton* button : {create_, close_}) button->setAutoDefault(false);

    timer_ = new QTimer(this);
    timer_->setInterval(TickMilliseconds);
    connect(timer_, &QTimer::timeout, this, &TalentDialog::tick);
    // The typed name goes straight into the engine state, so `startTalentCreation` reads it from
    // `reels_`.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) { reels_.name = text.toStdString(); });
    connect(create_, &QPushButton::clicked, this, &TalentDialog::start);
    connect(close_, &QPushButton::clicked, this, &TalentDialog::closeWindow);
    showReels();
}

QLabel* TalentDialog::reelLabel(int reel) const {
    const auto i = static_cast<std::size_t>(reel);
    // `showReels` makes only this label visible.
    return reels_.frozenShown[i] ? frozen_[i] : spinning_[i];
}

void TalentDialog::start() {
    // Any question the engine raises is put to the player through `talk_`, and the answer is
    // handed back to the engine.
    tellAll(startTalentCreation(game_, reels_, [this](const std::string& question) {
        return talk_.ask(this, engineText(question));
    }));
    showReels();
}

void TalentDialog::tick() {
    // Only the text changes each tick; visibility, buttons and the timer stay as `showReels` last
    // set them.
    spinReels(game_, reels_);
    for (int reel = 0; reel < ReelCount; ++reel)
        spinning_[static_cast<std::size_t>(reel)]->setText(engineText(reels_.spinning[static_cast<std::size_t>(reel)]));
}

void TalentDialog::stop(int reel) {
    const TalentOutcome outcome = stopReel(game_, reels_, reel);
    showReels();
    // The message stands over the stopped reels and the ability it names; the reset follows.
    tellAll(outcome);
    // Unless the stop made the person, the reels keep their state for the next stop.
    if (!outcome.created) return;
    clearTalentReels(reels_);
    showReels();
    emit created();
}

// No `closeEnabled` check is needed here, since `showReels` disables this button whenever it is
// false.
void TalentDialog::closeWindow() {
    closeTalentCreation(reels_);
    showReels();
    hide();
}

void TalentDialog::reject() {
    // Escape and the frame's close do nothing while closing is not allowed.
    if (!reels_.closeEnabled) return;
    closeTalentCreation(reels_);
    showReels();
    QDialog::reject();
}

void TalentDialog::showReels() {
    for (int reel = 0; reel < ReelCount; ++reel) {
        const auto i = static_cast<std::size_t>(reel);
        spinning_[i]->setText(engineText(reels_.spinning[i]));
        frozen_[i]->setText(engineText(reels_.frozen[i]));
        spinning_[i]->setVisible(!reels_.frozenShown[i]);
        frozen_[i]->setVisible(reels_.frozenShown[i]);
        stops_[i]->setEnabled(reels_.stopEnabled[i]);
    }
    ability_->setText(engineText(reels_.ability));
    // The box is rewritten only when it differs, so a name the player is typing is not reset by
    // its own `textChanged`.
    if (name_->text().toStdString() != reels_.name) name_->setText(engineText(reels_.name));
    close_->setEnabled(reels_.closeEnabled);
    create_->setEnabled(true);
    // `QTimer::start` restarts a running interval, so it is called only when the timer is idle.
    if (reels_.timerRunning && !timer_->isActive()) timer_->start();
    if (!reels_.timerRunning) timer_->stop();
}

void TalentDialog::tellAll(const TalentOutcome& outcome) {
    for (const std::string& message : outcome.messages) talk_.tell(this, engineText(message));
}

}  // namespace gh::ui
