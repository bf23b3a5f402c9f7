#pragma once
// How a dialog of the player's commands talks to him: a message with OK and a Yes/No question, as
// message boxes unless a test listens and answers instead.
#include <QMessageBox>
#include <QString>
#include <functional>

namespace gh::ui {

class PlayerTalk {
public:
    void setMessenger(std::function<void(const QString&)> tell) { tell_ = std::move(tell); }
    void setQuestioner(std::function<bool(const QString&)> ask) { ask_ = std::move(ask); }

    void tell(QWidget* owner, const QString& message) const {
        if (tell_)
            tell_(message);
        else
            QMessageBox::information(owner, QStringLiteral("Gearhaven"), message);
    }
    bool ask(QWidget* owner, const QString& question) const {
        if (ask_) return ask_(question);
        return QMessageBox::question(owner, QStringLiteral("Gearhaven"), question, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes;
    }

private:
    std::function<void(const QString&)> tell_;
    std::function<bool(const QString&)> ask_;
};

}  // namespace gh::ui
