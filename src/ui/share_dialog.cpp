/*
 * The share dialog keeps all of its trading state in desk_, which only the engine's functions
 * change. Each control's handler calls one engine function on desk_ (and on game_ for buying and
 * selling), then showDesk copies desk_'s grid, counts and amounts into the widgets. Every showing
 * first refreshes the market from the game. Closing only hides the dialog, so desk_ carries over
 * to the next showing. Each purchase or sale emits traded.
 */
#include "ui/share_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "core/game.h"
#include "ui/engine_text.h"
#include "ui/grid_view.h"
#include "ui/twips.h"

namespace gh::ui {

ShareDialog::ShareDialog(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
    setObjectName("shareDialog");
    setWindowTitle("株");
    setModal(true);
    setFixedSize(twipsRect(0, 0, 9840, 5760).size());

    list_ = new PickList(this);
    list_->setObjectName("listedCompanyList");
    place(list_, 120, 120, 2775, 2535);
    showWholeRows(list_);
    // Rows follow the order of ListedCompanyNames, and chooseListedCompany receives that row
    // number.
    for (std::string_view name : ListedCompanyNames) list_->addItem(engineText(name));

    buyCount_ = makeValueLabel(this, 1200, 2820, 1335);
    buyCount_->setObjectName("buyCount");
    buySpinner_ = makeUpDown(this, 2580, 2790);
    buySpinner_.box->setObjectName("buyUpDown");
    buyCost_ = makeValueLabel(this, 1200, 3180, 1335);
    buyCost_->setObjectName("buyCost");
    makeCaption(this, "億円", 2580, 3180, 480);
    buy_ = makeButton(this, "購入", 1200, 3540, 1335, 375);

    sellCount_ = makeValueLabel(this, 1200, 4140, 1335);
    sellCount_->setObjectName("sellCount");
    sellSpinner_ = makeUpDown(this, 2580, 4110);
    sellSpinner_.box->setObjectName("sellUpDown");
    saleProceeds_ = makeValueLabel(this, 1200, 4500, 1335);
    saleProceeds_->setObjectName("saleProceeds");
    makeCaption(this, "億円", 2580, 4500, 480);
    sell_ = makeButton(this, "売却", 1200, 4860, 1335, 375);

    grid_ = new GridView(sharegrid::Rows, sharegrid::Cols, 1, 1, this);
    grid_->setObjectName("shareGrid");
    place(grid_, 3120, 120, 6600, 4935);
    grid_->setColumnWidthTwips(sharegrid::Name, 2000);
    grid_->setColumnWidthTwips(sharegrid::AveragePrice, 1500);
    close_ = makeButton(this, "閉じる", 3120, 5160, 6600, 435);
    // With auto-default off, none of these buttons becomes the dialog's default, so Enter presses
    // none of them.
    for (QPushButton* button : {buy_, sell_, close_}) {
        button->setEnabled(true);
        button->setAutoDefault(false);
    }

    // A company is chosen by the mouse or by the arrow keys alike; choosing the same one again
    // only offers its shares anew. Focus alone chooses nothing and makes no entry current.
    auto choose = [this] {
        const QList<QListWidgetItem*> chosen = list_->selectedItems();
        if (chosen.isEmpty()) return;
        chooseListedCompany(desk_, list_->row(chosen.front()));
        showDesk();
    };
    // A selection change covers the arrow keys and clicks on a new company. itemClicked covers a
    // click on the company already selected, which changes no selection. A click on a new company
    // fires both signals, so choose then runs twice.
    connect(list_, &QListWidget::itemSelectionChanged, this, choose);
    connect(list_, &QListWidget::itemClicked, this, choose);
    // Ties one arrow button to one setter. The member pointer names the spinner whose current
    // value is read. The value is widened to 64 bits before the step is added, so the setter
    // receives the raw result. For example, the buy spinner at 3 with up pressed calls
    // setBuySpinner(desk_, 4).
    auto spin = [this](QToolButton* arrow, void (*set)(ShareDesk&, std::int64_t), const UpDownValue ShareDesk::*spinner,
                       int step) {
        connect(arrow, &QToolButton::clicked, this, [this, set, spinner, step] {
            set(desk_, std::int64_t{(desk_.*spinner).value()} + step);
            showDesk();
        });
    };
    spin(buySpinner_.up, setBuySpinner, &ShareDesk::buySpinner, 1);
    spin(buySpinner_.down, setBuySpinner, &ShareDesk::buySpinner, -1);
    spin(sellSpinner_.up, setSellSpinner, &ShareDesk::sellSpinner, 1);
    spin(sellSpinner_.down, setSellSpinner, &ShareDesk::sellSpinner, -1);
    // Holding an arrow down repeats its click, and every repeat steps the spinner again and
    // redraws.
    for (QToolButton* arrow : {buySpinner_.up, buySpinner_.down, sellSpinner_.up, sellSpinner_.down})
        arrow->setAutoRepeat(true);
    connect(buy_, &QPushButton::clicked, this, [this] {
        buyShares(game_, desk_);
        showDesk();
        emit traded();
    });
    connect(sell_, &QPushButton::clicked, this, [this] {
        sellShares(game_, desk_);
        showDesk();
        emit traded();
    });
    // Hiding keeps the dialog and desk_ alive for the next showing.
    connect(close_, &QPushButton::clicked, this, &QDialog::hide);
    // Shows desk_'s starting contents, before any showing has filled the market.
    showDesk();
}

// The base class handles the event first. The market is then recomputed from the game on every
// showing, so prices reflect the turns played since the last one.
void ShareDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    showShareMarket(game_, desk_);
    showDesk();
}

void ShareDialog::showDesk() {
    grid_->showGrid(desk_.grid);
    buyCount_->setText(engineText(desk_.buyCount));
    buyCost_->setText(engineText(desk_.buyCost));
    sellCount_->setText(engineText(desk_.sellCount));
    saleProceeds_->setText(engineText(desk_.saleProceeds));
}

}  // namespace gh::ui
