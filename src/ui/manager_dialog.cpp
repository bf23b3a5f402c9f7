#include "ui/manager_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/game.h"
#include "player/projects.h"
#include "ui/department_panels.h"
#include "ui/engine_text.h"
#include "ui/twips.h"

namespace gh::ui {

ManagerDialog::ManagerDialog(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
    setObjectName("managerDialog");
    setWindowTitle("幹部");
    setModal(true);
    setFixedSize(twipsRect(0, 0, 4575, 3300).size());
    list_ = new PickList(this);
    list_->setObjectName("candidateList");
    place(list_, 120, 120, 2535, 3015);
    showWholeRows(list_);
    makeCaption(this, "能力", 2880, 240, 600);
    ability_ = makeValueLabel(this, 3480, 240, 855);
    ability_->setObjectName("abilityDisplay");
    appoint_ = makeButton(this, "任命", 2880, 840, 1455, 495);
    dismiss_ = makeButton(this, "任命解除", 2880, 1560, 1455, 495);
    close_ = makeButton(this, "閉じる", 2880, 2520, 1455, 495);
    for (QPushButton* button : {appoint_, dismiss_, close_}) {
        button->setEnabled(true);
        button->setAutoDefault(false);
    }
    // The arrow keys pick a candidate as a click does.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { showAbilityOfSelected(); });
    connect(list_, &QListWidget::itemClicked, this, [this] { showAbilityOfSelected(); });
    connect(appoint_, &QPushButton::clicked, this, &ManagerDialog::appoint);
    connect(dismiss_, &QPushButton::clicked, this, &ManagerDialog::dismiss);
    // The window's own close control acts as "閉じる": the list stays as it is.
    connect(close_, &QPushButton::clicked, this, &QDialog::hide);
}

void ManagerDialog::openFor(ManagerPost post) {
    post_ = post;
    exec();
}

void ManagerDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    sortCandidates(game_);
    showCandidates();
}

void ManagerDialog::showCandidates() {
    list_->clear();
    for (const std::string& name : game_.unassignedStaff) list_->addItem(engineText(name));
    list_->setCurrentRow(-1);
    list_->clearSelection();
    ability_->clear();
}

// The ability of the candidate picked now, and none without a pick or for a name no longer on the
// staff: never one left from an earlier pick.
void ManagerDialog::showAbilityOfSelected() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    const auto ability = selected.isEmpty() ? std::nullopt : staffAbility(game_, selected.front()->text().toStdString());
    ability_->setText(ability ? engineText(*ability) : QString());
}

void ManagerDialog::appoint() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    const int index = selected.isEmpty() ? -1 : list_->row(selected.front());
    const auto refusal = appointManager(game_, post_, index);
    hide();
    if (refusal) talk_.tell(parentWidget(), engineText(*refusal));
}

void ManagerDialog::dismiss() {
    dismissManager(game_, post_);
    showCandidates();
    emit postChanged();
}

}  // namespace gh::ui
