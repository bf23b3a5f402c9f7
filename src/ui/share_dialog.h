#pragma once
// "株": the share window. The player picks one of twenty listed companies, sets how many shares to
// buy or sell with two up-downs and trades; the market rows of the company sheet and the cash
// change at once. Hidden between showings, so the choice, the counts and the spinners stay.
#include <QDialog>

#include "actions/share_trading.h"
#include "ui/department_panels.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace gh::ui {

class GridView;

class ShareDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShareDialog(Game& game, QWidget* parent = nullptr);

    const ShareDesk& desk() const { return desk_; }
    QListWidget* companyList() const { return list_; }
    GridView* shareGrid() const { return grid_; }
    const UpDownArrows& buySpinner() const { return buySpinner_; }
    const UpDownArrows& sellSpinner() const { return sellSpinner_; }
    QLabel* buyCount() const { return buyCount_; }
    QLabel* buyCost() const { return buyCost_; }
    QLabel* sellCount() const { return sellCount_; }
    QLabel* saleProceeds() const { return saleProceeds_; }
    QPushButton* buyButton() const { return buy_; }
    QPushButton* sellButton() const { return sell_; }
    QPushButton* closeButton() const { return close_; }

signals:
    // The cash or the capital changed; the main window shows them again.
    void traded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showDesk();

    Game& game_;
    ShareDesk desk_;
    QListWidget* list_;
    GridView* grid_;
    UpDownArrows buySpinner_;
    UpDownArrows sellSpinner_;
    QLabel* buyCount_;
    QLabel* buyCost_;
    QLabel* sellCount_;
    QLabel* saleProceeds_;
    QPushButton* buy_;
    QPushButton* sell_;
    QPushButton* close_;
};

}  // namespace gh::ui
