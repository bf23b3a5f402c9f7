// A seeded stream of random gestures through the real window, in both layouts: views, presses and
// keys in the lists, arrows and bars, hiring and dismissal, new cars and model changes, managers,
// talent, shares, automation, save, open and the next month. After every gesture nothing has been
// thrown, the car panel and the advertising, model-change and dismissal panels show only their
// picked rows as they are now (as the rows' own cells in the game's tables give them), an arrow of
// the car panel stepped the picked car's value as it stood, the 幹部 and 株 dialogs open with
// nothing looking picked that is not, every list holds what the game holds, and a saved file reads
// back to the same bytes. A failing seed prints the gestures that led to it.
// GESTURE_SEEDS (comma-separated) runs other seeds than the two of every build.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <random>
#include <string_view>

#include "../support/new_game.h"
#include "../support/window_checks.h"
#include "../support/scripted_files.h"
#include "core/game.h"
#include "core/numtext.h"
#include "savefile/savefile.h"
#include "turn/scripted_host.h"
#include "ui/main_window.h"
#include "ui/manager_dialog.h"
#include "ui/save_load.h"
#include "ui/share_dialog.h"
#include "ui/talent_dialog.h"
#include "world/model_table.h"

using namespace gh;
using namespace gh::ui;

namespace {

// The gestures of the run so far, printed when the run fails or the program is ended.
QStringList* gestureLog = nullptr;

// Does nothing when no run is active. The pointer is set only while a seed runs, so a crash
// between runs prints nothing stale.
void printGestures() {
    if (!gestureLog) return;
    std::fprintf(stderr, "gestures up to the failure:\n%s\n", qPrintable(gestureLog->join("\n")));
}

// The toolbar button of each manager post's panel, in the posts' order.
constexpr int PostPanels[ManagerPostCount] = {3, 4, 6, 7, 8, 9, 10, 11};

// One seeded run: a started game, a main window over it, and a Mersenne Twister seeded with the
// same seed. Every random choice of the gestures, and every answer to the window's questions, is
// drawn from pick_. The fault fields hold the first fault each kind of check found, for step to
// report.
class Run {
public:
    // window_ is built in the body, after game_ and host_, which it is handed. Declared after
    // them, it is also destroyed before them.
    Run(std::uint64_t seed, QString file)
        : game_(test::newGame(seed)), pick_(static_cast<std::mt19937::result_type>(seed)), file_(std::move(file)) {
        window_ = std::make_unique<MainWindow>(game_, &host_);
        // Messages are collected in told_ instead of being shown, so no message box waits for a
        // player.
        window_->setMessenger([this](const QString& message) { told_ << message; });
        // Every question is answered yes with 70 chances in 100, drawn from pick_, so the answers
        // follow the seed too.
        window_->setQuestioner([this](const QString&) { return chance(70); });
        // The save and open dialogs are replaced by test::ScriptedFiles, handed the run's file
        // path and the message list.
        window_->setFileDialogs(std::make_unique<test::ScriptedFiles>(&file_, &told_));
        window_->show();
    }

    // Handed out by reference so that gestureLog can point at it and printGestures sees every step
    // noted so far.
    QStringList& log() { return log_; }
    // A gesture may note several steps: a bar gesture that also presses a car notes three lines,
    // so the two counts differ.
    QString reached() const {
        // A load goes back to the month of the last save, so the calendar tells little of how many
        // months were played.
        return QString("%1 gestures (%2 steps), ending in %3年%4月")
            .arg(gestures_)
            .arg(log_.size())
            .arg(QString::fromStdString(game_.panel.yearNumber), QString::fromStdString(game_.panel.currentMonth));
    }
    // The run ends when the main window is hidden; step then skips its checks.
    bool over() const { return window_->isHidden(); }

    // One gesture, chosen and played; the answer is empty when every check holds.
    QString step() {
        using Gesture = void (Run::*)();
        // A gesture and its weight: the chance of a gesture is its weight over the sum of all
        // weights.
        struct Choice {
            int weight;
            Gesture play;
        };
        // The weights add up to 80. Rolls 0 to 7 play view, 8 to 17 pressAList, 18 to 23
        // keyInAList, and so on down the table.
        static constexpr Choice Gestures[] = {
            {8, &Run::view},       {10, &Run::pressAList}, {6, &Run::keyInAList}, {8, &Run::carArrow},
            {5, &Run::panelArrow}, {5, &Run::bar},         {3, &Run::hire},       {3, &Run::dismiss},
            {2, &Run::newCar},     {3, &Run::modelChange}, {3, &Run::managers},   {1, &Run::talent},
            {2, &Run::shares},     {3, &Run::automation},  {2, &Run::save},       {2, &Run::open},
            {12, &Run::nextMonth}, {2, &Run::layout},
        };
        // Counted before the gesture plays, so a gesture that throws is counted too.
        ++gestures_;
        int total = 0;
        for (const Choice& choice : Gestures) total += choice.weight;
        // A roll from 0 to total minus 1.
        int roll = below(total);
        for (const Choice& choice : Gestures) {
            // Subtracts each weight until the roll goes below zero. A roll of 20 leaves 12 after
            // view and 2 after pressAList, then goes to -4 at keyInAList, which is played.
            if ((roll -= choice.weight) >= 0) continue;
            // An exception from a gesture ends the step at once, before any of the window checks.
            try {
                (this->*choice.play)();
            } catch (const std::exception& error) {
                return QString("thrown: ") + error.what();
            }
            break;
        }
        // Once the window is hidden it no longer shows the game, so there is nothing left to
        // check.
        if (over()) return {};
        // The checks run in this order, and only the first fault found is returned.
        if (QString fault = test::carPanelFault(game_, *window_); !fault.isEmpty()) return "car panel: " + fault;
        if (QString fault = test::listFault(game_, *window_); !fault.isEmpty()) return fault;
        if (QString fault = test::departmentPanelFault(game_, *window_); !fault.isEmpty()) return "department panel: " + fault;
        // The arrow, dialog and save faults are kept from the gesture that found them, set only
        // while still empty.
        if (!arrowFault_.isEmpty()) return "car arrow: " + arrowFault_;
        if (!dialogFault_.isEmpty()) return dialogFault_;
        return savedFault_;
    }

private:
    // A uniform draw from 0 to bound minus 1; bound must be at least 1, which callers keep by
    // checking counts or passing constants.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(pick_); }
    // True for 0 to percent minus 1 of 100 equal draws: chance(70) is true for 70 of them.
    bool chance(int percent) { return below(100) < percent; }
    // Numbers the steps from 1: the third note reads "3. " and the gesture.
    void note(const QString& gesture) { log_ << QString("%1. %2").arg(log_.size() + 1).arg(gesture); }

    // One of the four lists at random, its name passed back for the notes.
    QListWidget* someList(QString* name) {
        const std::pair<const char*, QListWidget*> lists[] = {
            {"car list", window_->ownModelList()},
            {"advertising list", window_->panels().adModelList()},
            {"model-change list", window_->panels().modelChangeCandidateList()},
            {"dismissal list", window_->panels().unassignedStaffList()},
        };
        const auto& [what, list] = lists[below(4)];
        *name = what;
        return list;
    }

    // Buttons 16 and 17 are left out here and played only by talent and shares, which arrange for
    // their dialogs to be answered.
    void view() {
        const int button = 1 + below(15);
        note(QString("toolbar %1").arg(button));
        window_->pressToolbarButton(button);
    }

    // A hidden or empty list still costs a gesture. On a visible empty list the click lands in the
    // middle of the viewport, where there is no row.
    void pressAList() {
        QString name;
        QListWidget* list = someList(&name);
        if (!list->isVisible() || list->count() == 0) {
            note("press in the hidden or empty " + name);
            if (list->isVisible()) QTest::mouseClick(list->viewport(), Qt::LeftButton);
            return;
        }
        const int row = below(list->count());
        note(QString("press row %1 of the %2").arg(row).arg(name));
        // Scrolls first so that the row's rectangle lies inside the viewport where the click
        // lands.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // The key is drawn and noted even when the list is hidden, and is then not sent.
    void keyInAList() {
        QString name;
        QListWidget* list = someList(&name);
        constexpr Qt::Key Keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_Return};
        const Qt::Key key = Keys[below(4)];
        note(QString("key %1 in the %2%3").arg(QKeySequence(key).toString(), name, list->isVisible() ? "" : " (hidden)"));
        if (!list->isVisible()) return;
        list->setFocus();
        QTest::keyClick(list, key);
    }

    // The picked entry and the player's table are taken before the press, so that carArrowFault
    // judges the step from the value as it stood.
    void carArrow() {
        const bool price = chance(50), up = chance(50);
        const UpDownArrows& arrows = price ? window_->priceUpDown() : window_->adBudgetUpDown();
        QToolButton* arrow = up ? arrows.up : arrows.down;
        note(QString("%1 %2%3").arg(up ? "▲" : "▼", price ? "価格" : "広告費", arrow->isVisible() ? "" : " (hidden)"));
        if (!arrow->isVisible()) return;
        const int picked = test::pickOf(window_->ownModelList());
        const Grid before = game_.modelTable(PlayerCompany);
        QTest::mouseClick(arrow, Qt::LeftButton);
        // Keeps the first arrow fault; later presses are not judged once one is found.
        if (arrowFault_.isEmpty()) arrowFault_ = carArrowFault(before, picked, price, up);
    }

    // An arrow of the car panel steps the picked car's price (by 10, within its category's range)
    // or budget (by 5, within 0 to 1,000,000) from the value the car holds at the press, taken to
    // the nearest whole number; no other cell of the player's cars changes, and none at all
    // without a pick. A step that the range stops leaves the price as it was, and the budget as it
    // was or taken to the whole number.
    QString carArrowFault(const Grid& before, int picked, bool price, bool up) const {
        // The player's table after the press, compared cell by cell as text with a copy of the
        // table before it.
        const Grid& after = game_.modelTable(PlayerCompany);
        Grid expected = before;
        // The table's rows sit one below the list's entries: entry 0 is row 1.
        const int row = picked + 1;
        // With nothing picked, or a pick beyond the table, expected stays the table before the
        // press, so any change is a fault.
        if (picked >= 0 && row < before.rows()) {
            struct Range {
                std::string_view category;
                double minimum, maximum;
            };
            constexpr Range Prices[] = {{"普通車", 100, 300},   {"スポーツカー", 100, 1000}, {"高級車", 300, 1000},
                                        {"軽自動車", 60, 200},  {"大型トラック", 500, 2000}, {"小型トラック", 200, 500}};
            // The spinner takes the car's value within its widest range, and steps within the car's own.
            const Range widest = price ? Range{"", 10, 3000} : Range{"", 0, 1000000};
            // The budget, and a price whose category is not in the table, step within the widest
            // range.
            Range own = widest;
            if (price)
                for (const Range& category : Prices)
                    if (before.text(row, model::Category) == category.category) own = category;
            const int column = price ? model::Price : model::AdBudget;
            // For example, a price of 123.4 is held as 123, and a price of 5 is taken up to the
            // widest minimum of 10.
            const double held = std::clamp(std::nearbyint(before.number(row, column)), widest.minimum, widest.maximum);
            // For example, a 普通車 at 296 stepped up gives 306, kept at 300. At 300 it gives 310,
            // also kept at 300, equal to held, so the price must not change.
            const double stepped = std::clamp(held + (price ? 10 : 5) * (up ? 1 : -1), own.minimum, own.maximum);
            // A budget that the range stops may show either its old text or the whole number: a
            // budget of 0.4 stepped down holds 0, and is expected as 0 only when the window wrote
            // 0.
            if (stepped != held)
                expected.setNumber(row, column, stepped);
            else if (!price && after.text(row, column) == cellText(held))
                expected.setNumber(row, column, held);
        }
        // Walks every cell of the table after the press. A row beyond the expected ones, or a cell
        // whose text differs, is reported with its texts before, after and expected.
        for (int r = 0; r < after.rows(); ++r)
            for (int c = 0; c < after.cols(); ++c)
                if (r >= expected.rows() || after.text(r, c) != expected.text(r, c))
                    return QString("%1 %2 with entry %3 picked: cell (%4, %5) went from \"%6\" to \"%7\", expected \"%8\"")
                        .arg(up ? "▲" : "▼", price ? "価格" : "広告費")
                        .arg(picked)
                        .arg(r)
                        .arg(c)
                        .arg(QString::fromStdString(r < before.rows() ? before.text(r, c) : std::string()),
                             QString::fromStdString(after.text(r, c)),
                             QString::fromStdString(r < expected.rows() ? expected.text(r, c) : std::string()));
        // Reached with fewer rows after the press than expected, which the walk over the later
        // table cannot notice.
        if (after.rows() != expected.rows()) return "an arrow changed the number of the player's cars";
        return {};
    }

    // The small layout, and its buttons that bring the car and file frames forward.
    void layout() {
        // True when the window is large, so the gesture switches to the other layout.
        const bool small = window_->layout() == ScreenLayout::Large1024x768;
        if (chance(50)) {
            note(small ? "800x600" : "1024x768");
            window_->applyLayout(small ? ScreenLayout::Small800x600 : ScreenLayout::Large1024x768);
            return;
        }
        // The two buttons are found by object name and noted by their shown text.
        QPushButton* toggle = window_->findChild<QPushButton*>(chance(50) ? "carInfoButton" : "fileButton");
        note(toggle->text() + (toggle->isVisible() ? "" : " (hidden)"));
        if (toggle->isVisible()) QTest::mouseClick(toggle, Qt::LeftButton);
    }

    // Each spinner is paired with the toolbar button pressed before its arrow is clicked.
    void panelArrow() {
        const PanelWidgets& w = window_->panels().widgets();
        const std::pair<int, const UpDownArrows*> spinners[] = {
            {3, &w.stores}, {3, &w.salespeople}, {8, &w.capacity}, {10, &w.loanAmount}, {10, &w.repaymentAmount}};
        const auto& [panel, arrows] = spinners[below(5)];
        // Up is drawn in 60 of 100 cases.
        const bool up = chance(60);
        note(QString("toolbar %1, %2 on a spinner").arg(panel).arg(up ? "▲" : "▼"));
        window_->pressToolbarButton(panel);
        QTest::mouseClick(up ? arrows->up : arrows->down, Qt::LeftButton);
        // On panel 10 a third of the time, in 30 of 100 draws, a loan is also taken or repaid with
        // the amounts the spinners now hold.
        if (panel == 10 && chance(30)) {
            const bool borrow = chance(50);
            note(borrow ? "借入" : "返済");
            QTest::mouseClick(borrow ? w.borrow : w.repay, Qt::LeftButton);
        }
    }

    // triggerAction moves a bar as a press on its arrow or track would: by a single step or a
    // page, in either direction.
    void bar() {
        const PanelWidgets& w = window_->panels().widgets();
        const std::pair<int, QScrollBar*> bars[] = {{4, w.brandCoarse}, {4, w.brandFine}, {9, w.research},
                                                    {9, w.engineers},   {5, w.adCoarse},  {5, w.adFine}};
        const auto& [panel, scrollBar] = bars[below(6)];
        constexpr QAbstractSlider::SliderAction Actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub};
        const auto action = Actions[below(4)];
        note(QString("toolbar %1").arg(panel));
        window_->pressToolbarButton(panel);
        // Opening the advertising panel leaves no car picked; a car is picked most times, so that the
        // panel has figures to show and the bars move a budget.
        QListWidget* cars = window_->panels().adModelList();
        // With no car, or in 20 of 100 draws, the bar moves with nothing picked.
        if (panel == 5 && cars->count() > 0 && chance(80)) {
            const int row = below(cars->count());
            note(QString("press row %1 of the advertising list").arg(row));
            QTest::mouseClick(cars->viewport(), Qt::LeftButton, {}, cars->visualItemRect(cars->item(row)).center());
        }
        note(QString("bar action %1").arg(static_cast<int>(action)));
        scrollBar->triggerAction(action);
    }

    // Presses 雇う on the panel of toolbar button 1.
    void hire() {
        note("toolbar 1, 雇う");
        window_->pressToolbarButton(1);
        QTest::mouseClick(window_->panels().widgets().hire, Qt::LeftButton);
    }

    void dismiss() {
        note("toolbar 2, 解雇");
        window_->pressToolbarButton(2);
        QListWidget* list = window_->panels().unassignedStaffList();
        // In 20 of 100 draws, or with an empty list, 解雇 is pressed with nothing picked.
        if (list->count() > 0 && chance(80)) {
            const int row = below(list->count());
            note(QString("press row %1 of the dismissal list").arg(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        }
        QTest::mouseClick(window_->panels().widgets().dismiss, Qt::LeftButton);
    }

    // Develops a car of a random category under a random name, taken from the panel's own name
    // button.
    void newCar() {
        const PanelWidgets& w = window_->panels().widgets();
        window_->pressToolbarButton(6);
        const int category = below(static_cast<int>(w.categories.size()));
        note(QString("toolbar 6, category %1, random name, 開発").arg(category));
        w.categories.at(static_cast<std::size_t>(category))->click();
        QTest::mouseClick(w.randomName, Qt::LeftButton);
        QTest::mouseClick(w.startNewCar, Qt::LeftButton);
    }

    void modelChange() {
        window_->pressToolbarButton(7);
        QListWidget* list = window_->panels().modelChangeCandidateList();
        note("toolbar 7");
        // As in dismiss, 20 of 100 draws press ﾓﾃﾞﾙﾁｪﾝｼﾞ with no candidate picked.
        if (list->count() > 0 && chance(80)) {
            const int row = below(list->count());
            note(QString("press row %1 of the model-change list").arg(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        }
        note("ﾓﾃﾞﾙﾁｪﾝｼﾞ");
        QTest::mouseClick(window_->panels().widgets().startModelChange, Qt::LeftButton);
    }

    // A dialog's list at its opening: a row is current only as the pick it keeps (the 幹部 dialog
    // keeps none), never as an outline of a row nobody picked.
    static QString openingFault(const char* dialog, const QListWidget* list) {
        // A valid current index with no selected item is the outline of a row that nobody picked.
        if (list->currentIndex().isValid() && list->selectedItems().isEmpty())
            return QString("the %1 dialog opens with row %2 current and nothing picked").arg(dialog).arg(list->currentRow());
        return {};
    }

    // Plays the given steps inside the modal dialog that the next press opens, once it is open.
    void whileOpen(std::function<void()> steps) {
        // The press that opens a modal dialog returns only once the dialog closes, so whileOpen is
        // called before that press. The zero timer runs inside the dialog's own event loop and
        // starts the timer again on each turn until a modal widget is active. The window is the
        // timer's context, so a timer still waiting when the window goes is dropped.
        QTimer::singleShot(0, window_.get(), [this, steps = std::move(steps)]() mutable {
            if (QApplication::activeModalWidget())
                steps();
            else
                whileOpen(std::move(steps));
        });
    }

    void managers() {
        // The post is drawn even when its 変更 button turns out hidden; act and candidate are drawn
        // only for a button that is shown.
        const int post = below(ManagerPostCount);
        window_->pressToolbarButton(PostPanels[post]);
        QPushButton* change = window_->panels().widgets().managerButtons.at(static_cast<std::size_t>(post));
        note(QString("toolbar %1, 変更 of post %2%3").arg(PostPanels[post]).arg(post).arg(change->isVisible() ? "" : " (hidden)"));
        if (!change->isVisible()) return;
        // 0 appoints, 1 dismisses and 2 closes, as in buttons below.
        const int act = below(3);
        const int candidate = below(8);
        whileOpen([this, act, candidate] {
            ManagerDialog* dialog = window_->managerDialog();
            QListWidget* list = dialog->candidateList();
            if (dialogFault_.isEmpty()) dialogFault_ = openingFault("幹部", list);
            if (dialogFault_.isEmpty() && !dialog->abilityDisplay()->text().isEmpty())
                dialogFault_ = "the 幹部 dialog opens showing the ability " + dialog->abilityDisplay()->text();
            if (list->count() > 0) {
                // The candidate is drawn as 0 to 7 before the dialog opens, when the list's size
                // is not yet known, and is taken modulo the count: 7 in a list of 3 presses row 1.
                const int row = candidate % list->count();
                note(QString("press candidate %1").arg(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            }
            QPushButton* buttons[] = {dialog->appointButton(), dialog->dismissButton(), dialog->closeButton()};
            note(buttons[act]->text());
            buttons[act]->click();
            // Closes a dialog that the chosen button left open, so that the press in managers can
            // return.
            if (dialog->isVisible()) dialog->closeButton()->click();
        });
        QTest::mouseClick(change, Qt::LeftButton);
    }

    void talent() {
        note("toolbar 16");
        const bool create = chance(70);
        whileOpen([this, create] {
            TalentDialog* dialog = window_->talentDialog();
            if (create) {
                note("作成");
                QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
            }
            // Stops the first reel still running, at most 8 times, until 閉じる is enabled.
            for (int reel = 0; reel < 8 && !dialog->closeButton()->isEnabled(); ++reel) {
                for (int i = 0; i < ReelCount; ++i) {
                    if (!dialog->stopButton(i)->isEnabled()) continue;
                    note(QString("stop reel %1").arg(i));
                    QTest::mouseClick(dialog->stopButton(i), Qt::LeftButton);
                    break;
                }
            }
            note("閉じる");
            QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
            // Hidden by hand if 閉じる left it open, so the modal loop ends.
            if (dialog->isVisible()) dialog->hide();
        });
        window_->pressToolbarButton(16);
    }

    void shares() {
        note("toolbar 17");
        // The company is drawn as 0 to 10, taken modulo the list's count; ▲ is pressed 0 to 3
        // times before 買う or 売る.
        const int company = below(11), count = below(4);
        const bool buy = chance(60);
        whileOpen([this, company, count, buy] {
            ShareDialog* dialog = window_->shareDialog();
            QListWidget* list = dialog->companyList();
            if (dialogFault_.isEmpty()) dialogFault_ = openingFault("株", list);
            if (list->count() > 0) {
                const int row = company % list->count();
                note(QString("press company %1").arg(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            }
            const UpDownArrows& spinner = buy ? dialog->buySpinner() : dialog->sellSpinner();
            note(QString("%1 ▲ x%2").arg(buy ? "買う" : "売る").arg(count));
            for (int i = 0; i < count; ++i) QTest::mouseClick(spinner.up, Qt::LeftButton);
            QTest::mouseClick(buy ? dialog->buyButton() : dialog->sellButton(), Qt::LeftButton);
            QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
            if (dialog->isVisible()) dialog->hide();
        });
        window_->pressToolbarButton(17);
    }

    void automation() {
        window_->pressToolbarButton(15);
        const PanelWidgets& w = window_->panels().widgets();
        const int department = below(static_cast<int>(w.autoSwitches.size()));
        // A level from 0 to 10, set on the department's slider before its switch is clicked.
        const int level = below(11);
        note(QString("toolbar 15, switch %1, level %2").arg(department).arg(level));
        w.autoLevels.at(static_cast<std::size_t>(department))->setValue(level);
        QTest::mouseClick(w.autoSwitches.at(static_cast<std::size_t>(department)), Qt::LeftButton);
    }

    void save() {
        note(window_->saveButton()->isVisible() ? "保存" : "保存 (hidden)");
        if (!window_->saveButton()->isVisible()) return;
        // Removed first, so that a save that writes nothing leaves no older file to be read as its
        // result.
        QFile::remove(file_);
        QTest::mouseClick(window_->saveButton(), Qt::LeftButton);
        QFile file(file_);
        // When no file was written there is nothing to compare, and no fault is set.
        if (!file.open(QIODevice::ReadOnly)) return;
        const QByteArray bytes = file.readAll();
        const std::string saved(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        try {
            // The file must be the game's own bytes, and must decode into a fresh game that
            // encodes back to the same bytes.
            if (encodeGame(game_) != saved) savedFault_ = "the saved file is not the game's bytes";
            Game loaded = test::newGame(1);
            decodeGameInto(loaded, saved);
            if (encodeGame(loaded) != saved) savedFault_ = "the saved file does not read back to the same bytes";
        } catch (const std::exception& error) {
            savedFault_ = QString("the saved file does not load: ") + error.what();
        }
    }

    void open() {
        note(window_->openButton()->isVisible() ? "開く" : "開く (hidden)");
        if (window_->openButton()->isVisible()) QTest::mouseClick(window_->openButton(), Qt::LeftButton);
    }

    void nextMonth() {
        // The month is noted as it was before the press.
        note(QString("次の月へ (%1年%2月)").arg(QString::fromStdString(game_.panel.yearNumber),
                                                 QString::fromStdString(game_.panel.currentMonth)));
        QTest::mouseClick(window_->nextMonthButton(), Qt::LeftButton);
    }

    Game game_;
    // Answers the turn's windows in place of a player.
    ScriptedTurnHost host_;
    // The only source of the run's random choices.
    std::mt19937 pick_;
    QString file_;
    std::unique_ptr<MainWindow> window_;
    // The noted steps, printed when the run fails.
    QStringList log_;
    QStringList told_;
    // The last fault of a save: a later save overwrites it.
    QString savedFault_;
    QString arrowFault_;
    QString dialogFault_;
    // Gestures played, as opposed to the steps noted.
    int gestures_ = 0;
};

}  // namespace

class RandomGesturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        useGameFont();
        // An uncaught exception or a call to std::terminate prints the gestures so far before
        // aborting, as a QFAIL would.
        std::set_terminate([] {
            printGestures();
            std::abort();
        });
    }

    // Runs seeds 3 and 17. GESTURE_SEEDS of "5, 8" runs seeds 5 and 8 instead; text that is not a
    // number is read as seed 0.
    void everyGestureLeavesTheWindowTrueToTheGame_data() {
        QTest::addColumn<int>("seed");
        QList<int> seeds = {3, 17};
        if (const QString asked = qEnvironmentVariable("GESTURE_SEEDS"); !asked.isEmpty()) {
            seeds.clear();
            for (const QString& seed : asked.split(',', Qt::SkipEmptyParts)) seeds << seed.trimmed().toInt();
        }
        for (int seed : seeds) QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }

    void everyGestureLeavesTheWindowTrueToTheGame() {
        QFETCH(int, seed);
        // Each seed saves into a folder of its own, removed when the seed is done.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Run run(static_cast<std::uint64_t>(seed), folder.filePath("soak.ghv"));
        // Points at the run's log only while the run lives; it is cleared before QFAIL leaves the
        // function and the run is destroyed.
        gestureLog = &run.log();
        constexpr int Gestures = 200;
        // Up to 200 gestures, or fewer once the window is hidden.
        for (int i = 0; i < Gestures && !run.over(); ++i) {
            const QString fault = run.step();
            if (!fault.isEmpty()) {
                printGestures();
                gestureLog = nullptr;
                QFAIL(qPrintable(QString("seed %1: %2").arg(seed).arg(fault)));
            }
        }
        gestureLog = nullptr;
        // On success, how far the seed went: its gestures, steps and month.
        qInfo("seed %d: %s", seed, qPrintable(run.reached()));
    }
};

QTEST_MAIN(RandomGesturesTest)
#include "random_gestures_test.moc"
