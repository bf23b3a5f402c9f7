#pragma once
// The turn's questions and windows, answered with modal windows over the main window.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "turn/turn_host.h"

namespace gh::ui {

class BackgroundMusic;
class EndOfPeriodWindow;
class ReportWindow;
class MusicPort;
class SoundDevice;

class QtTurnHost : public TurnHost {
public:
    // sound plays the end-of-period piece and mainMusic is closed when the period ends; either may
    // be null (no music).
    explicit QtTurnHost(QWidget* owner = nullptr, SoundDevice* sound = nullptr, BackgroundMusic* mainMusic = nullptr);
    ~QtTurnHost() override;

    // The window the modal windows stand over.
    void setOwner(QWidget* owner) { owner_ = owner; }

    bool askYesNo(const std::string& message) override;
    void notify(const std::string& message) override;
    void showReport(Game& game) override;
    EndOfPeriodChoice showEndOfPeriod(Game& game) override;
    void showBankruptcy(Game& game) override;

private:
    QPointer<QWidget> owner_;
    SoundDevice* sound_;
    BackgroundMusic* mainMusic_;
    std::unique_ptr<MusicPort> periodPort_;
    // Children of the owner, made at their first showing; the owner may delete them first.
    QPointer<EndOfPeriodWindow> endOfPeriod_;
    QPointer<ReportWindow> report_;
};

}  // namespace gh::ui
