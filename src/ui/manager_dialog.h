#pragma once
// "幹部": the manager appointment dialog. A "変更" button of a department panel opens it for its
// post; the list is the unassigned staff itself, sorted by ability at every showing. Every showing
// starts with nothing picked, so the ability beside the list is empty until a candidate is picked.
#include <QDialog>

#include "actions/manager_posts.h"
#include "ui/player_talk.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace gh::ui {

class ManagerDialog : public QDialog {
    Q_OBJECT
public:
    explicit ManagerDialog(Game& game, QWidget* parent = nullptr);

    // Shows the dialog modally for the post and returns when it is hidden.
    void openFor(ManagerPost post);
    // The post of the visit, for a showing that does not come from a "変更" button (a test).
    void setPost(ManagerPost post) { post_ = post; }

    PlayerTalk& talk() { return talk_; }
    QListWidget* candidateList() const { return list_; }
    QLabel* abilityDisplay() const { return ability_; }
    QPushButton* appointButton() const { return appoint_; }
    QPushButton* dismissButton() const { return dismiss_; }
    QPushButton* closeButton() const { return close_; }

signals:
    // A post holder was dismissed while the dialog stays open: the player's panel changed.
    void postChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showCandidates();
    void showAbilityOfSelected();
    void appoint();
    void dismiss();

    Game& game_;
    ManagerPost post_ = ManagerPost::Sales;
    PlayerTalk talk_;
    QListWidget* list_;
    QLabel* ability_;
    QPushButton* appoint_;
    QPushButton* dismiss_;
    QPushButton* close_;
};

}  // namespace gh::ui
