#pragma once
// The turn's questions and windows, answered with modal windows over the main window.
#include <QPointer>
#include <QWidget>

#include "turn/turn_host.h"

namespace gh::ui {

class QtTurnHost : public TurnHost {
public:
    explicit QtTurnHost(QWidget* owner);

    bool askYesNo(const std::string& message) override;
    void notify(const std::string& message) override;
    void showReport(Game& game) override;
    EndOfPeriodChoice showEndOfPeriod(Game& game) override;
    void showBankruptcy(Game& game) override;

private:
    QPointer<QWidget> owner_;
};

}  // namespace gh::ui
