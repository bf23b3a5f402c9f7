/*
 * Builds the thirteen department panels as group boxes stacked at one place in the window and
 * keeps their contents in step with the game. Each build method fills its box through shared
 * helpers for captions, sunken value labels, buttons, scroll bars and up-down arrows. Every value
 * row records its label with a pointer to a Dashboard field in dashboardLabels_. refresh walks
 * that record to copy game.panel, then sets the bars, the automation switches and sliders, and the
 * filter selections with signals blocked, so no handler takes the update for a player's move. The
 * list helpers copy engine item lists into QListWidgets and keep the selection when the items have
 * not changed.
 */
#include "ui/department_panels.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/game.h"
#include "ui/fitted_text.h"
#include "ui/grid_view.h"
#include "ui/main_tables.h"
#include "ui/twips.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::ui {

namespace {

// Every panel stands at one place; the finance panel alone is a little smaller.
constexpr int PanelLeft = 120, PanelTop = 960, PanelWidth = 4575, PanelHeight = 3015;
// The finance box is 15 narrower and 30 shorter than the others; addPanel picks this size only for
// Panel::Finance.
constexpr int FinanceWidth = 4560, FinanceHeight = 2985;

// Columns of a panel's value rows.
constexpr int CaptionLeft = 240, CaptionWidth = 1500;
// A value label starts at 1800, which is the caption's 240 + 1500 plus a gap of 60, so it ends at
// 2895.
constexpr int ValueLeft = 1800, ValueWidth = 1095;
// Controls start 105 past the value label's right edge at 2895.
constexpr int ControlLeft = 3000;

// Every bar shares ScrollBarValue's fixed range and takes its steps and start value from the given
// ScrollBarValue. It is 255 tall, the same as a caption, so it lines up with its row.
QScrollBar* makeBar(QWidget* parent, int left, int top, int width, const ScrollBarValue& steps) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(ScrollBarValue::Minimum, ScrollBarValue::Maximum);
    bar->setSingleStep(steps.arrowStep());
    bar->setPageStep(steps.pageStep());
    bar->setValue(steps.value());
    place(bar, left, top, width, 255);
    return bar;
}

// The coarse bar with the fine one over its middle: four arrows in a row, the outer two stepping
// by ten and the inner two by one.
std::pair<QScrollBar*, QScrollBar*> makeBarPair(QWidget* parent, int left, int top, int width,
                                                const ScrollBarValue& coarse, const ScrollBarValue& fine) {
    // The coarse bar is made first and the fine bar is centred over it. For the brand pair of
    // width 1695, the fine bar starts (1695 − 510) / 2 = 592 to the right, after integer division.
    QScrollBar* outer = makeBar(parent, left, top, width, coarse);
    constexpr int FineWidth = 510;
    QScrollBar* inner = makeBar(parent, left + (width - FineWidth) / 2, top, FineWidth, fine);
    // The fine bar overlaps the coarse one; raising it keeps it on top, so clicks on its arrows
    // reach it and not the coarse bar beneath.
    inner->raise();
    return {outer, inner};
}

// A default PanelControls; its values give the bars their positions until the first refresh copies
// game.panelControls.
const PanelControls StartControls;

}  // namespace

QLabel* makeCaption(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* label = new QLabel(text, parent);
    place(label, left, top, width, height);
    return label;
}

// autoFillBackground is needed for the label to paint its palette's white Window colour behind the
// sunken frame.
QLabel* makeValueLabel(QWidget* parent, int left, int top, int width, int height) {
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 255));
    label->setPalette(palette);
    place(label, left, top, width, height);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& text, int left, int top, int width, int height,
                        const QString& tooltip) {
    auto* button = new QPushButton(text, parent);
    place(button, left, top, width, height);
    if (!tooltip.isEmpty()) button->setToolTip(tooltip);
    // Every button starts disabled; the callers whose buttons have an action enable them after
    // this returns.
    button->setEnabled(false);
    return button;
}

// Reads list->height(), so it must run after the list has been placed.
void showWholeRows(QListWidget* list) {
    // Uniform item sizes make every row as tall as the probe, so one measurement serves the whole
    // list.
    list->setUniformItemSizes(true);
    // A row of its own measures the height, wherever the list stands and whatever it holds; it
    // leaves again before anyone sees it, and no item that was there moves.
    auto* probe = new QListWidgetItem(QStringLiteral("車"));
    list->addItem(probe);
    // max(1, …) keeps the division below from using a zero row height.
    const int rowHeight = std::max(1, list->sizeHintForRow(list->row(probe)));
    // takeItem gives the probe back to the caller, so it is deleted here.
    delete list->takeItem(list->row(probe));
    const int frame = 2 * list->frameWidth();
    // Example: a 200-pixel list with a 1-pixel frame (frame = 2) and 17-pixel rows gives 198 / 17
    // ≈ 11.6, which rounds to 12 rows and a fixed height of 12 × 17 + 2 = 206. At least one row is
    // always kept.
    const int rows = std::max(1, static_cast<int>(std::lround(static_cast<double>(list->height() - frame) / rowHeight)));
    list->setFixedHeight(rows * rowHeight + frame);
}

// A 255 × 300 box holds the two arrows stacked with no margins or spacing, each expanding to fill
// half of it. The tooltip goes on the box, so both arrows share it.
UpDownArrows makeUpDown(QWidget* parent, int left, int top, const QString& tooltip) {
    UpDownArrows arrows;
    arrows.box = new QWidget(parent);
    place(arrows.box, left, top, 255, 300);
    auto* layout = new QVBoxLayout(arrows.box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
        auto* button = new QToolButton(arrows.box);
        button->setArrowType(arrow);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // An up-down keeps stepping while an arrow is held, unless its change ends the press.
        button->setAutoRepeat(true);
        layout->addWidget(button);
        (arrow == Qt::UpArrow ? arrows.up : arrows.down) = button;
    }
    // The object names tell the two arrows apart inside the box.
    arrows.up->setObjectName("up");
    arrows.down->setObjectName("down");
    if (!tooltip.isEmpty()) arrows.box->setToolTip(tooltip);
    return arrows;
}

// Each panel is made by addPanel and then filled by its build method, in enum order. Later
// siblings stack above earlier ones, so without the two lines below the model-list panel would lie
// in front.
DepartmentPanels::DepartmentPanels(QWidget* window) : window_(window) {
    buildHire(addPanel(Panel::Hire, "hirePanel", "登用"));
    buildFire(addPanel(Panel::Fire, "firePanel", "解雇"));
    buildStore(addPanel(Panel::Store, "storePanel", "店舗"));
    buildBrand(addPanel(Panel::Brand, "brandPanel", "ブランド"));
    buildAdvertising(addPanel(Panel::Advertising, "advertisingPanel", "広告"));
    buildNewCar(addPanel(Panel::NewCar, "newCarPanel", "新車開発"));
    buildModelChange(addPanel(Panel::ModelChange, "modelChangePanel", "モデルチェンジ"));
    buildProduction(addPanel(Panel::Production, "productionPanel", "生産"));
    buildTechnology(addPanel(Panel::Technology, "technologyPanel", "技術"));
    buildFinance(addPanel(Panel::Finance, "financePanel", "金融"));
    buildF1(addPanel(Panel::F1, "f1Panel", "F1"));
    buildAutomation(addPanel(Panel::Automation, "automationPanel", "自動"));
    buildModelList(addPanel(Panel::ModelList, "modelListPanel", "車種情報"));
    // Before the first toolbar press the panels lie on top of each other; the hiring panel, with
    // the month's contact, is the one in front.
    panel(Panel::ModelList)->hide();
    panel(Panel::Hire)->raise();
}

// The box is stored at its enum index; at() throws for any index of PanelCount or more.
QGroupBox* DepartmentPanels::addPanel(Panel which, const char* objectName, const QString& caption) {
    auto* box = new QGroupBox(caption, window_);
    box->setObjectName(objectName);
    box->setAutoFillBackground(true);
    if (which == Panel::Finance)
        place(box, PanelLeft, PanelTop, FinanceWidth, FinanceHeight);
    else
        place(box, PanelLeft, PanelTop, PanelWidth, PanelHeight);
    panels_.at(static_cast<std::size_t>(which)) = box;
    return box;
}

// The caption and value label sit at the shared columns. The pair stored in dashboardLabels_ is
// what refresh fills, and the label is returned for callers that name it or set more on it.
QLabel* DepartmentPanels::addValueRow(QWidget* box, int top, const QString& caption,
                                      std::string Dashboard::*field, const QString& tooltip) {
    makeCaption(box, caption, CaptionLeft, top, CaptionWidth);
    QLabel* value = makeValueLabel(box, ValueLeft, top, ValueWidth);
    if (!tooltip.isEmpty()) value->setToolTip(tooltip);
    dashboardLabels_.push_back({value, field});
    return value;
}

// Manager rows use their own columns: caption 120–1980, name 1980–3195 (left-aligned), ability
// 3240–3735 and button from 3780. The button spans top−30 to top+285, which centres it on the
// 255-tall row just as the labels are (centre at top+127.5).
void DepartmentPanels::addManagerRow(QWidget* box, int top, const QString& caption,
                                     std::string Dashboard::*name, std::string Dashboard::*ability) {
    makeCaption(box, caption, 120, top, 1860);
    QLabel* nameLabel = makeValueLabel(box, 1980, top, 1215);
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    dashboardLabels_.push_back({nameLabel, name});
    dashboardLabels_.push_back({makeValueLabel(box, 3240, top, 495), ability});
    QPushButton* change = makeButton(box, "変更", 3780, top - 30, 675, 315);
    change->setEnabled(true);
    // Buttons are appended in the order of the addManagerRow calls: sales, brand, new car, model
    // change, production, technology, finance, F1.
    widgets_.managerButtons.push_back(change);
}

void DepartmentPanels::buildHire(QGroupBox* box) {
    makeCaption(box, "今月はこの人物と接触しました。雇いますか？", 240, 360, 4215);
    // The applicant's name gets a wider, left-aligned label of its own instead of a value row.
    QLabel* name = makeValueLabel(box, 240, 720, 2655, 315);
    name->setObjectName("applicantName");
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    dashboardLabels_.push_back({name, &Dashboard::applicantName});
    addValueRow(box, 1200, "能力", &Dashboard::applicantAbility);
    addValueRow(box, 1560, "給与", &Dashboard::applicantSalary);
    addValueRow(box, 1920, "年齢", &Dashboard::applicantAge);
    widgets_.hire = makeButton(box, "雇う", 3120, 2280, 1335, 495, "人材を雇います。");
    widgets_.hire->setObjectName("hireButton");
    widgets_.hire->setEnabled(true);
}

// The list is placed before showWholeRows, which trims its height to whole rows.
void DepartmentPanels::buildFire(QGroupBox* box) {
    unassignedStaff_ = new QListWidget(box);
    unassignedStaff_->setObjectName("unassignedStaffList");
    place(unassignedStaff_, 240, 360, 2175, 2415);
    showWholeRows(unassignedStaff_);
    // Who is selected shows here; until a name is picked the labels keep their first texts.
    makeCaption(box, "能力", 2640, 480, 600);
    dashboardLabels_.push_back({makeValueLabel(box, 3360, 480, 975), &Dashboard::selectedStaffAbility});
    makeCaption(box, "給与", 2640, 840, 600);
    dashboardLabels_.push_back({makeValueLabel(box, 3360, 840, 975), &Dashboard::selectedStaffSalary});
    widgets_.dismiss = makeButton(box, "解雇", 2640, 2160, 1695, 495, "解雇します。");
    widgets_.dismiss->setObjectName("dismissButton");
    widgets_.dismiss->setEnabled(true);
}

void DepartmentPanels::buildStore(QGroupBox* box) {
    addValueRow(box, 360, "店舗数", &Dashboard::storeCount, "店舗の数です。");
    // At top 338 the 300-tall up-down has its centre at 488, matching the 255-tall row at 360
    // whose centre is 487.5.
    widgets_.stores = makeUpDown(box, ControlLeft, 338);
    widgets_.stores.box->setObjectName("storeUpDown");
    addValueRow(box, 720, "販売員数", &Dashboard::salespersonCount, "販売員の数です。");
    widgets_.salespeople = makeUpDown(box, ControlLeft, 698);
    widgets_.salespeople.box->setObjectName("salespersonUpDown");
    // Salespeople keep stepping while an arrow is held; stores and capacity take one step a press.
    for (QToolButton* arrow : {widgets_.stores.up, widgets_.stores.down}) arrow->setAutoRepeat(false);
    addValueRow(box, 1080, "経費", &Dashboard::storeExpense, "店舗の維持・販売員の給与にかかった総額です。");
    addValueRow(box, 1440, "販売員能力", &Dashboard::salespersonAbility,
                "従業員の能力です。この値が高いとより多くの車を売ることができます。");
    addManagerRow(box, 2400, "販売責任者", &Dashboard::salesManagerName, &Dashboard::salesManagerAbility);
}

void DepartmentPanels::buildBrand(QGroupBox* box) {
    addValueRow(box, 360, "ブランド力", &Dashboard::brandPower);
    addValueRow(box, 720, "ブランド経費", &Dashboard::brandExpense);
    // The pair sits under the value column and runs 600 past it, ending at 3495.
    std::tie(widgets_.brandCoarse, widgets_.brandFine) =
        makeBarPair(box, ValueLeft, 1080, ValueWidth + 600, StartControls.brandCoarse, StartControls.brandFine);
    widgets_.brandCoarse->setObjectName("brandCoarseBar");
    widgets_.brandFine->setObjectName("brandFineBar");
    addManagerRow(box, 2400, "ブランド責任者", &Dashboard::brandManagerName, &Dashboard::brandManagerAbility);
}

void DepartmentPanels::buildAdvertising(QGroupBox* box) {
    adModels_ = new QListWidget(box);
    adModels_->setObjectName("adModelList");
    place(adModels_, 240, 360, 1935, 2415);
    showWholeRows(adModels_);
    makeCaption(box, "広告費", 2280, 360, 700);
    dashboardLabels_.push_back({makeValueLabel(box, 3000, 360, 1455), &Dashboard::selectedModelAdSpend});
    std::tie(widgets_.adCoarse, widgets_.adFine) =
        makeBarPair(box, 2280, 720, 2175, StartControls.adCoarse, StartControls.adFine);
    widgets_.adCoarse->setObjectName("adCoarseBar");
    widgets_.adFine->setObjectName("adFineBar");
    // Size, place and object name come from the shared AdInfo design. layOutGrid runs after the
    // grid is created and placed.
    const GridDesign& design = designOf(MainGrid::AdInfo);
    adInfo_ = new GridView(design.rows, design.cols, design.fixedRows, design.fixedCols, box);
    adInfo_->setObjectName(QString::fromUtf8(design.objectName.data(), design.objectName.size()));
    place(adInfo_, design.left, design.top, design.width, design.height);
    layOutGrid(MainGrid::AdInfo, *adInfo_);
}

void DepartmentPanels::buildNewCar(QGroupBox* box) {
    makeCaption(box, "車名", 240, 330, 540);
    widgets_.newCarName = new QLineEdit(box);
    widgets_.newCarName->setObjectName("newCarName");
    place(widgets_.newCarName, 780, 300, 1695, 330);
    // The empty text leaves room for the reload icon set below.
    widgets_.randomName = makeButton(box, {}, 2520, 300, 375, 330, "適当に車の名前を決めます。");
    widgets_.randomName->setObjectName("randomNameButton");
    widgets_.randomName->setIcon(box->style()->standardIcon(QStyle::SP_BrowserReload));
    widgets_.randomName->setEnabled(true);
    widgets_.startNewCar = makeButton(box, "新車開発", 3060, 285, 1395, 360, "新車開発を行います。");
    widgets_.startNewCar->setObjectName("newCarButton");
    widgets_.startNewCar->setEnabled(true);

    categoryGroup_ = new QGroupBox("カテゴリーを選んでください", box);
    categoryGroup_->setObjectName("categoryGroup");
    place(categoryGroup_, 120, 690, 4335, 960);
    struct Preset { const char* caption; const char* tooltip; };
    const Preset presets[] = {
        {"普通車", "たくさん売ることができ、利幅もそれなりにおおく取ることが可能。"},
        {"スポーツカー", "一自動車メーカーとして、この種の車は是非生産したい。もちろん、利益は出る。"},
        {"高級車", "あまり販売台数は期待できないが、利幅をかなり取れる。"},
        {"軽自動車", "販売台数は大きいが、利幅は小さくならざるを得ない。利益はあまり期待できない。"},
        {"大型トラック", "販売台数はほとんどないが、最も高く価格を設定でき、利幅を大きくすることができる。"},
        {"小型トラック", "販売台数は普通車の４０％ほどだが、利幅を大きく取ることが可能で利益はそれなりにでる。"},
    };
    // Six options in two rows of three: option 4 lands at left 120 + 1 × 1410 = 1530 and top 300 +
    // 1 × 300 = 600.
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(presets[i].caption, categoryGroup_);
        option->setToolTip(presets[i].tooltip);
        place(option, 120 + (i % 3) * 1410, 300 + (i / 3) * 300, 1395, 270);
        // Only the first option starts checked. The options share a parent, so Qt keeps at most
        // one of them checked.
        option->setChecked(i == 0);
        widgets_.categories.at(static_cast<std::size_t>(i)) = option;
    }
    // The bars step by 1 on their arrows and by 10 on their track; the window sets their ranges.
    makeCaption(box, "販売価格", 240, 1740, 960);
    widgets_.newCarPriceLabel = makeValueLabel(box, 1200, 1740, 735);
    widgets_.newCarPriceLabel->setObjectName("newCarPrice");
    // Both bars start at value 0 within ScrollBarValue's range until the window sets their ranges.
    widgets_.newCarPrice = makeBar(box, 2040, 1740, 2415, ScrollBarValue{1, 10, 0});
    widgets_.newCarPrice->setObjectName("newCarPriceBar");
    makeCaption(box, "製造原価", 240, 2070, 960);
    widgets_.newCarCostLabel = makeValueLabel(box, 1200, 2070, 735);
    widgets_.newCarCostLabel->setObjectName("newCarCost");
    widgets_.newCarCost = makeBar(box, 2040, 2070, 2415, ScrollBarValue{1, 10, 0});
    widgets_.newCarCost->setObjectName("newCarCostBar");
    addManagerRow(box, 2460, "新車開発責任者", &Dashboard::newCarManagerName, &Dashboard::newCarManagerAbility);
}

void DepartmentPanels::buildModelChange(QGroupBox* box) {
    modelChangeCandidates_ = new QListWidget(box);
    modelChangeCandidates_->setObjectName("modelChangeCandidateList");
    // At 1935 tall, this list stops above the model-change button at 1920, and the button ends at
    // 2295.
    place(modelChangeCandidates_, 240, 360, 1935, 1935);
    showWholeRows(modelChangeCandidates_);
    const GridDesign& design = designOf(MainGrid::ModelChangeInfo);
    modelChangeInfo_ = new GridView(design.rows, design.cols, design.fixedRows, design.fixedCols, box);
    modelChangeInfo_->setObjectName(QString::fromUtf8(design.objectName.data(), design.objectName.size()));
    place(modelChangeInfo_, design.left, design.top, design.width, design.height);
    layOutGrid(MainGrid::ModelChangeInfo, *modelChangeInfo_);
    widgets_.startModelChange = makeButton(box, "モデルチェンジ", 2280, 1920, 2175, 375, "モデルチェンジを行います。");
    widgets_.startModelChange->setObjectName("modelChangeButton");
    widgets_.startModelChange->setEnabled(true);
    addManagerRow(box, 2460, "モデルチェンジ責任者", &Dashboard::modelChangeManagerName,
                  &Dashboard::modelChangeManagerAbility);
}

void DepartmentPanels::buildProduction(QGroupBox* box) {
    addValueRow(box, 360, "生産能力", &Dashboard::productionCapacity, "年間に生産できる最大値");
    widgets_.capacity = makeUpDown(box, ControlLeft, 338);
    widgets_.capacity.box->setObjectName("capacityUpDown");
    // Like the store count, capacity moves one step per press.
    for (QToolButton* arrow : {widgets_.capacity.up, widgets_.capacity.down}) arrow->setAutoRepeat(false);
    // The unit caption starts 45 past the 255-wide up-down.
    makeCaption(box, "万台", ControlLeft + 300, 360, 600);
    addValueRow(box, 690, "生産コスト", &Dashboard::productionCost);
    addValueRow(box, 1020, "品質", &Dashboard::productionQuality, "この値は車の売れ行きを左右します。");
    addValueRow(box, 1350, "労働者能力", &Dashboard::workerAbility);
    addValueRow(box, 1680, "材料価格", &Dashboard::materialPriceDisplay);
    addValueRow(box, 2010, "スケールメリット", &Dashboard::scaleMeritDisplay);
    addManagerRow(box, 2460, "生産責任者", &Dashboard::productionManagerName,
                  &Dashboard::productionManagerAbility);
}

void DepartmentPanels::buildTechnology(QGroupBox* box) {
    addValueRow(box, 360, "研究開発費", &Dashboard::researchExpense);
    // This 510-wide bar and the one below sit in the control column beside their value rows.
    widgets_.research = makeBar(box, ControlLeft, 360, 510, StartControls.research);
    addValueRow(box, 690, "投入技術者数", &Dashboard::engineerCount);
    widgets_.engineers = makeBar(box, ControlLeft, 690, 510, StartControls.engineers);
    addValueRow(box, 1020, "技術力", &Dashboard::techLevel, "技術力");
    addValueRow(box, 1350, "技術者能力", &Dashboard::engineerAbility);
    addManagerRow(box, 2400, "技術責任者", &Dashboard::techManagerName, &Dashboard::techManagerAbility);
}

void DepartmentPanels::buildFinance(QGroupBox* box) {
    addValueRow(box, 360, "資金調達額", &Dashboard::loanAmount);
    widgets_.loanAmount = makeUpDown(box, ControlLeft, 338, "資金調達額を調整します。");
    widgets_.loanAmount.box->setObjectName("loanUpDown");
    // The borrow and repay buttons start at 3360, right of the up-downs, which end at 3255.
    // makeButton leaves them disabled until the loop below enables them.
    widgets_.borrow = makeButton(box, "融資", 3360, 330, 1080, 330, "銀行から資金の融資をします。");
    widgets_.borrow->setObjectName("borrowButton");
    addValueRow(box, 720, "返済額", &Dashboard::repaymentAmount);
    widgets_.repaymentAmount = makeUpDown(box, ControlLeft, 698, "借金返済額を調整します。");
    widgets_.repaymentAmount.box->setObjectName("repaymentUpDown");
    widgets_.repay = makeButton(box, "返済", 3360, 690, 1080, 330, "銀行に資金の返済をします。");
    widgets_.repay->setObjectName("repayButton");
    for (QPushButton* button : {widgets_.borrow, widgets_.repay}) button->setEnabled(true);
    addValueRow(box, 1110, "負債総額", &Dashboard::totalDebt);
    addValueRow(box, 1440, "借入限度", &Dashboard::borrowingLimit,
                "この値を超えると計画的な資金調達ができなくなります。");
    addValueRow(box, 1770, "利率", &Dashboard::interestRate, "公定歩合・負債総額・責任者の能力によって決まります。");
    addValueRow(box, 2100, "公定歩合", &Dashboard::officialDiscountRate, "日銀が銀行に貸し出す金利のこと。");
    addManagerRow(box, 2490, "金融責任者", &Dashboard::financeManagerName, &Dashboard::financeManagerAbility);
}

void DepartmentPanels::buildF1(QGroupBox* box) {
    addValueRow(box, 360, "投入資金", &Dashboard::f1Funds, "Ｆ１に投入される資金です。");
    widgets_.f1Funds = makeBar(box, ControlLeft, 360, 510, StartControls.f1Funds);
    addValueRow(box, 690, "投入技術者数", &Dashboard::f1EngineerCount, "Ｆ１に投入する技術者の数です。");
    widgets_.f1Engineers = makeBar(box, ControlLeft, 690, 510, StartControls.f1Engineers);
    addValueRow(box, 1020, "強さ", &Dashboard::f1Strength, "他のライバルに比べてどのくらいの競争力があるかを示した値です。");
    addManagerRow(box, 2400, "F1責任者", &Dashboard::f1ManagerName, &Dashboard::f1ManagerAbility);
}

void DepartmentPanels::buildAutomation(QGroupBox* box) {
    // The eleven rows go down from 270 in steps of 245. The last starts at 270 + 10 × 245 = 2720
    // and ends at 2960, inside the 3015-tall panel.
    const char* const departments[] = {"登用", "解雇", "店舗", "ﾌﾞﾗﾝﾄﾞ", "広告", "新車開発",
                                       "ﾓﾃﾞﾙﾁｪﾝｼﾞ", "生産", "技術", "金融", "裏F１"};
    int top = 270;
    for (const char* department : departments) {
        // autoCaptions_, autoSwitches and autoLevels grow together, one entry per department, so
        // refresh can use a single index for all three.
        autoCaptions_.push_back(makeCaption(box, department, 240, top, 1080, 240));
        auto* automatic = new QCheckBox("自動", box);
        automatic->setToolTip("チェックを入れると自動");
        place(automatic, 1320, top, 780, 240);
        widgets_.autoSwitches.push_back(automatic);
        makeCaption(box, "MIN", 2160, top, 420, 240);
        auto* level = new QSlider(Qt::Horizontal, box);
        level->setRange(0, 10);
        place(level, 2580, top, 1335, 240);
        // With a page step of 1, a click on the slider's track moves it one notch out of the range
        // 0–10.
        level->setPageStep(1);
        widgets_.autoLevels.push_back(level);
        makeCaption(box, "MAX", 3960, top, 480, 240);
        top += 245;
    }
}

void DepartmentPanels::buildModelList(QGroupBox* box) {
    companyFilter_ = new QListWidget(box);
    companyFilter_->setObjectName("companyFilterList");
    place(companyFilter_, 240, 360, 2055, 2415);
    categoryFilter_ = new QListWidget(box);
    categoryFilter_->setObjectName("categoryFilterList");
    place(categoryFilter_, 2400, 360, 1935, 2415);
    // Both filter lists allow several rows to be picked at once; refresh sets their selection from
    // game.companyFilter and game.categoryFilter.
    for (QListWidget* list : {companyFilter_, categoryFilter_}) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        showWholeRows(list);
    }
}

void mirrorList(QListWidget* list, const std::vector<std::string>& items) {
    // The list is unchanged only if the count and every text match in order. For example, a list
    // A, B, C against items A, B fails on count and is rebuilt.
    bool same = list->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == QString::fromStdString(items[static_cast<std::size_t>(i)]);
    if (same) return;
    // clearList blocks the list's signals while it empties the list, and the blocker below covers
    // the refill, so neither step runs the list's pick handlers.
    clearList(list);
    const QSignalBlocker blocker(list);
    for (const std::string& item : items) list->addItem(QString::fromStdString(item));
}

void clearList(QListWidget* list) {
    const QSignalBlocker blocker(list);
    list->clear();
}

void extendList(QListWidget* list, const std::vector<std::string>& items) {
    // A list longer than the items cannot be a prefix of them and is left alone.
    if (list->count() > static_cast<int>(items.size())) return;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() != QString::fromStdString(items[static_cast<std::size_t>(i)])) return;
    const QSignalBlocker blocker(list);
    // For list A, B and items A, B, C, only C is appended; the existing rows and their selection
    // stay.
    for (std::size_t i = static_cast<std::size_t>(list->count()); i < items.size(); ++i)
        list->addItem(QString::fromStdString(items[i]));
}

int pickedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // Returns -1 when nothing is selected; otherwise the row of the first item that selectedItems
    // returns.
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

void dropCurrentWithoutPick(QListWidget* list) {
    // Does nothing when there is no current row or when a row is picked, so a real pick keeps its
    // current row.
    if (list->currentRow() < 0 || pickedRow(list) >= 0) return;
    const QSignalBlocker blocker(list);
    // NoUpdate clears the current row without changing the selection. The blocker stops
    // currentRowChanged from reaching handlers.
    list->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void PickList::focusInEvent(QFocusEvent* event) {
    // The base handler runs first, so any current row it sets is dropped right after.
    QListWidget::focusInEvent(event);
    dropCurrentWithoutPick(this);
}

namespace {
// Shows the filter's items, then sets each row's selection from filter.selected. Rows past the end
// of filter.selected count as not selected.
void mirrorFilter(QListWidget* list, const FilterList& filter) {
    // This blocker spans the whole update, including the rebuild in mirrorList, so no selection
    // change is sent.
    const QSignalBlocker blocker(list);
    mirrorList(list, filter.items);
    for (int i = 0; i < list->count(); ++i) {
        const bool selected = static_cast<std::size_t>(i) < filter.selected.size() && filter.selected[static_cast<std::size_t>(i)];
        // Only rows whose state differs are changed.
        if (list->item(i)->isSelected() != selected) list->item(i)->setSelected(selected);
    }
}
}  // namespace

void DepartmentPanels::refresh(const Game& game) {
    // Each recorded label gets the Dashboard field it was paired with, read through its member
    // pointer and fitted to the label.
    for (const DashboardLabel& shown : dashboardLabels_) setFittedText(shown.label, QString::fromStdString(game.panel.*shown.field));
    const PanelControls& controls = game.panelControls;
    const std::pair<QScrollBar*, const ScrollBarValue*> bars[] = {
        {widgets_.brandCoarse, &controls.brandCoarse}, {widgets_.brandFine, &controls.brandFine},
        {widgets_.research, &controls.research},       {widgets_.engineers, &controls.engineers},
        {widgets_.f1Funds, &controls.f1Funds},         {widgets_.f1Engineers, &controls.f1Engineers},
        {widgets_.adCoarse, &controls.adCoarse},       {widgets_.adFine, &controls.adFine},
    };
    for (auto [bar, value] : bars) {
        // Blocked, so setting a value from the game does not send valueChanged back as if the
        // player had moved the bar.
        const QSignalBlocker blocker(bar);
        bar->setValue(value->value());
    }
    const std::vector<QCheckBox*>& switches = widgets_.autoSwitches;
    const std::vector<QSlider*>& levels = widgets_.autoLevels;
    // The loop stops at the shorter of the widget list and game.autoSwitch.
    for (std::size_t i = 0; i < switches.size() && i < game.autoSwitch.size(); ++i) {
        // Both widgets are blocked, so the copied state does not come back as a player's change.
        const QSignalBlocker switchBlocker(switches[i]);
        const QSignalBlocker levelBlocker(levels[i]);
        switches[i]->setChecked(game.autoSwitch[i]);
        levels[i]->setValue(game.autoLevel[i]);
        // An automatic department's caption turns light red.
        QPalette palette = autoCaptions_[i]->palette();
        palette.setColor(QPalette::WindowText, game.autoSwitch[i] ? paletteColor(12) : QColor(Qt::black));
        autoCaptions_[i]->setPalette(palette);
    }
    // The filter lists come last; the staff and advertising lists are updated elsewhere before
    // this runs.
    mirrorFilter(companyFilter_, game.companyFilter);
    mirrorFilter(categoryFilter_, game.categoryFilter);
}

}  // namespace gh::ui
