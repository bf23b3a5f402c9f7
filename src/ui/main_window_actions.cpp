// The player's commands on the department panels and the car-information frame. Each control
// calls its engine command on the player's own gesture only; the values come back into every
// widget through refresh(), under signal blockers, so mirroring never runs a command.
#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

#include "actions/advertising.h"
#include "actions/car_info.h"
#include "actions/loans.h"
#include "actions/network_controls.h"
#include "actions/panel_controls.h"
#include "actions/production_stop.h"
#include "actions/staffing.h"
#include "core/game.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"

namespace gh::ui {

namespace {

// What a move of a bar's arrow or track asks of its value; a drag takes the bar's position.
std::optional<BarMove> barMoveOf(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: return BarMove::ArrowMore;
        case QAbstractSlider::SliderSingleStepSub: return BarMove::ArrowLess;
        case QAbstractSlider::SliderPageStepAdd: return BarMove::PageMore;
        case QAbstractSlider::SliderPageStepSub: return BarMove::PageLess;
        default: return std::nullopt;
    }
}

}  // namespace

bool MainWindow::ask(const QString& question) {
    if (ask_) return ask_(question);
    return QMessageBox::question(this, title(), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MainWindow::after(const std::string& answer) {
    if (!answer.empty()) tell(QString::fromStdString(answer));
    refresh();
}

void MainWindow::wireBar(QScrollBar* bar, std::function<void(int)> move) {
    // The engine decides the new value; the bar then stands where the engine put it.
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, move](int action) {
        move(action);
        refresh();
        bar->setSliderPosition(bar->value());
    });
}

void MainWindow::wirePlayerActions() {
    const PanelWidgets& w = panels_->widgets();
    connect(w.hire, &QPushButton::clicked, this, &MainWindow::hireApplicant);
    connect(w.dismiss, &QPushButton::clicked, this, &MainWindow::dismissStaff);
    // A row that Qt makes current on focus is no pick: the panels follow the selection only.
    QListWidget* staff = panels_->unassignedStaffList();
    connect(staff, &QListWidget::itemSelectionChanged, this, [this, staff] {
        const int row = pickedRow(staff);
        if (row >= 0) showStaffMember(game_, row);
        refresh();
    });

    struct Spinner {
        const UpDownArrows& arrows;
        void (*press)(Game&, Arrow);
    };
    const Spinner spinners[] = {{w.stores, pressStoreArrow}, {w.salespeople, pressSalespersonArrow},
                                {w.capacity, pressCapacityArrow}};
    for (const Spinner& spinner : spinners) {
        auto press = spinner.press;
        connect(spinner.arrows.up, &QToolButton::clicked, this, [this, press] { press(game_, Arrow::Up); refresh(); });
        connect(spinner.arrows.down, &QToolButton::clicked, this, [this, press] { press(game_, Arrow::Down); refresh(); });
    }

    struct Amount {
        const UpDownArrows& arrows;
        UpDownValue PanelControls::*control;
        void (*set)(Game&, std::int64_t);
    };
    const Amount amounts[] = {{w.loanAmount, &PanelControls::loanAmount, setLoanAmountControl},
                              {w.repaymentAmount, &PanelControls::repaymentAmount, setRepaymentControl}};
    for (const Amount& amount : amounts) {
        auto control = amount.control;
        auto set = amount.set;
        for (auto [arrow, sign] : {std::pair{amount.arrows.up, 1}, std::pair{amount.arrows.down, -1}}) {
            connect(arrow, &QToolButton::clicked, this, [this, control, set, sign = sign] {
                const UpDownValue& value = game_.panelControls.*control;
                set(game_, std::int64_t{value.value()} + sign * value.step());
                refresh();
            });
        }
    }
    connect(w.borrow, &QPushButton::clicked, this, [this] { borrow(game_); refresh(); });
    connect(w.repay, &QPushButton::clicked, this, [this] { repay(game_); refresh(); });

    struct Bar {
        QScrollBar* bar;
        ScrollBarValue PanelControls::*control;
        void (*set)(Game&, std::int64_t);
    };
    const Bar bars[] = {
        {w.brandCoarse, &PanelControls::brandCoarse, setBrandCoarseBar}, {w.brandFine, &PanelControls::brandFine, setBrandFineBar},
        {w.research, &PanelControls::research, setResearchBar},          {w.engineers, &PanelControls::engineers, setEngineerBar},
        {w.f1Funds, &PanelControls::f1Funds, setF1FundsBar},             {w.f1Engineers, &PanelControls::f1Engineers, setF1EngineerBar},
    };
    for (const Bar& entry : bars) {
        QScrollBar* bar = entry.bar;
        auto control = entry.control;
        auto set = entry.set;
        wireBar(bar, [this, bar, control, set](int action) {
            const auto move = barMoveOf(action);
            set(game_, move ? movedBarValue(game_.panelControls.*control, *move) : bar->sliderPosition());
        });
    }
    QListWidget* adModels = panels_->adModelList();
    connect(adModels, &QListWidget::itemSelectionChanged, this, [this, adModels] {
        const int row = pickedRow(adModels);
        if (row >= 0)
            after(showAdModel(game_, row));
        else
            refresh();
    });
    struct AdBar {
        QScrollBar* bar;
        ScrollBarValue PanelControls::*control;
        void (*set)(Game&, int, std::int64_t);
    };
    for (const AdBar& entry : {AdBar{w.adCoarse, &PanelControls::adCoarse, setAdCoarseBar},
                               AdBar{w.adFine, &PanelControls::adFine, setAdFineBar}}) {
        QScrollBar* bar = entry.bar;
        auto control = entry.control;
        auto set = entry.set;
        wireBar(bar, [this, bar, control, set, adModels](int action) {
            const auto move = barMoveOf(action);
            set(game_, pickedRow(adModels), move ? movedBarValue(game_.panelControls.*control, *move) : bar->sliderPosition());
        });
    }

    for (std::size_t i = 0; i < w.autoSwitches.size(); ++i) {
        const auto department = static_cast<Department>(i);
        connect(w.autoSwitches[i], &QCheckBox::clicked, this, [this, department](bool on) {
            setAutoSwitch(game_, department, on);
            refresh();
        });
        connect(w.autoLevels[i], &QSlider::valueChanged, this, [this, department](int level) {
            setAutoLevel(game_, department, level);
        });
    }

    // The car panel and the model-change list follow the car picked, by the pressed item itself
    // and never by what the list held before the press. A press on the car already held moves no
    // row, so it reaches the model-change list through the press alone. A press on the row that
    // focus made current picks it without moving the current row: the selection, not the current
    // row, is the pick.
    connect(ownModels_, &QListWidget::itemSelectionChanged, this, [this] {
        const int row = pickedRow(ownModels_);
        if (row < 0) {
            refresh();
            return;
        }
        after(showCarInfo(game_, row));
        followInModelChangeList(ownModels_->item(row));
    });
    connect(ownModels_, &QListWidget::itemPressed, this, &MainWindow::followInModelChangeList);
    ownModels_->installEventFilter(this);
    for (auto [arrow, direction] : {std::pair{price_.up, Arrow::Up}, std::pair{price_.down, Arrow::Down}})
        connect(arrow, &QToolButton::clicked, this, [this, direction = direction] {
            pressPriceArrow(game_, pickedRow(ownModels_), direction);
            refresh();
        });
    for (auto [arrow, direction] : {std::pair{adBudget_.up, Arrow::Up}, std::pair{adBudget_.down, Arrow::Down}})
        connect(arrow, &QToolButton::clicked, this, [this, direction = direction] {
            pressAdBudgetArrow(game_, pickedRow(ownModels_), direction);
            refresh();
        });
    connect(stopProduction_, &QPushButton::clicked, this, [this] { stopProduction(static_cast<int>(StopGesture::Button)); });
}

void MainWindow::followInModelChangeList(const QListWidgetItem* picked) {
    if (!picked) return;
    QListWidget* candidates = panels_->modelChangeCandidateList();
    // A list that already holds a car of this name keeps it: two cars may share a name.
    const int held = pickedRow(candidates);
    if (held >= 0 && candidates->item(held)->text() == picked->text()) return;
    // That list's own pick then runs and shows the car's model-change figures.
    const QList<QListWidgetItem*> found = candidates->findItems(picked->text(), Qt::MatchExactly);
    if (!found.isEmpty()) candidates->setCurrentItem(found.front());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ownModels_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            stopProduction(static_cast<int>(StopGesture::EnterKey));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::hireApplicant() {
    const Prompt prompt = hirePrompt(game_);
    if (prompt.kind != Prompt::Kind::Ask || !ask(QString::fromStdString(prompt.text))) return;
    after(gh::hireApplicant(game_));
}

void MainWindow::dismissStaff() {
    QListWidget* list = panels_->unassignedStaffList();
    const int picked = pickedRow(list);
    const Prompt prompt = dismissalPrompt(game_, picked);
    if (prompt.kind != Prompt::Kind::Ask || !ask(QString::fromStdString(prompt.text))) return;
    const std::string answer = gh::dismissStaff(game_, picked);
    // After a dismissal no name is picked, and the panel shows nobody's figures.
    {
        const QSignalBlocker blocker(list);
        list->clearSelection();
        list->setCurrentRow(-1);
    }
    after(answer);
}

void MainWindow::stopProduction(int gesture) {
    const int picked = pickedRow(ownModels_);
    const Prompt prompt = productionStopPrompt(game_, picked, static_cast<StopGesture>(gesture));
    switch (prompt.kind) {
        case Prompt::Kind::Nothing: return;
        case Prompt::Kind::Tell: tell(QString::fromStdString(prompt.text)); return;
        case Prompt::Kind::Ask:
            if (!ask(QString::fromStdString(prompt.text))) return;
            break;
        case Prompt::Kind::Act: break;
    }
    const std::string answer = gh::stopProduction(game_, picked);
    {
        const QSignalBlocker blocker(ownModels_);
        ownModels_->clearSelection();
        ownModels_->setCurrentRow(-1);
    }
    after(answer);
}

}  // namespace gh::ui
