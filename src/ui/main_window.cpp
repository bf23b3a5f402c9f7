/*
 * Builds the main window and keeps it in step with a Game. The constructor creates the toolbar,
 * the free-standing tables, the department panels, the status block, the secretary strip and two
 * frames, then picks the large layout, wires the actions and shows the game once. grids_ maps each
 * MainGrid to its GridView and is shared by every step: building fills it, applyLayout moves its
 * views and refresh copies the engine's tables into them. refresh mirrors lists and follows their
 * picks before the panels and tables are filled, so each panel shows what is picked after the
 * lists changed.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

#include "actions/advertising.h"
#include "actions/car_info.h"
#include "actions/development.h"
#include "actions/staffing.h"
#include "core/game.h"
#include "ui/fitted_text.h"
#include "ui/grid_view.h"
#include "ui/qt_turn_host.h"
#include "ui/save_load.h"
#include "ui/secretary_picture.h"
#include "ui/twips.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh::ui {

namespace {

// The window's client area in each layout: the toolbar's width and the bottom of the message log
// in the large one; in the small one the bottom of the statement, and a width that leaves room for
// the window's frame on an 800-pixel screen.
constexpr int LargeWidth = 15300, LargeHeight = 10920;
// In the small layout a table keeps its designed size only where that ends at least SmallMargin
// inside these edges; applyLayout cuts anything beyond that.
constexpr int SmallWidth = 11880, SmallHeight = 8400;
// In the small layout the tables end this far from the window's right and bottom edges, as they
// start from its left one.
constexpr int SmallMargin = 120;

// Seventeen buttons as narrow as their captions allow, so that "株" stays on an 800-pixel screen.
constexpr int ToolbarButtonPitch = 690, ToolbarHeight = 855;

// A caption and an optional tooltip; a null tooltip leaves the button without one.
struct ToolbarButton {
    const char* caption;
    const char* tooltip;
};
// Position in this array gives a button's place from the left, and its position plus one is the
// number pressToolbarButton receives: "登用" is 1 and "株" is 17.
constexpr ToolbarButton ToolbarButtons[17] = {
    {"登用", "人材を登用します。"},
    {"解雇", "人材を解雇します。"},
    {"店舗", "店舗・販売に関することを決定します。"},
    {"ﾌﾞﾗﾝﾄﾞ", "ブランドに関することを決定します。"},
    {"広告", "車種ごとに広告費を決定します。"},
    {"新車", "新車開発をします。"},
    {"ﾓﾃﾞﾙ...", "モデルチェンジをします。"},
    {"生産", "生産に関することを決定します。"},
    {"技術", "技術に関することを決定します。"},
    {"金融", "金融（資金調達・返済）に関する決定を行います。"},
    {"裏F1", "裏F１に関する決定を行います。"},
    {"他社", "他社の情報を見ることができます。"},
    {"車種", "自社・他社の車種の情報を見ることができます。"},
    {"人材", "自社・他社の人材情報を見ることができます。"},
    {"自動", "いろいろな決定をコンピュータにやらせます。"},
    {"作成", "人材を作成します。"},
    {"株", nullptr},
};

// Maps a table to the Game member it shows. MessageLog has no Grid and always yields null, as does
// a table with zero rows, so refresh skips both and the view keeps its current contents.
const Grid* engineGrid(const Game& game, MainGrid id) {
    const Grid* table = nullptr;
    switch (id) {
        case MainGrid::FilteredModels: table = &game.filteredModels; break;
        case MainGrid::AllModels: table = &game.allModels; break;
        case MainGrid::CompanyComparison: table = &game.companyComparison; break;
        case MainGrid::MarketFigures: table = &game.marketFigures; break;
        case MainGrid::F1Standings: table = &game.f1Standings; break;
        case MainGrid::ModelChangeInfo: table = &game.modelChangeInfo; break;
        case MainGrid::AdInfo: table = &game.adInfo; break;
        case MainGrid::DepartmentSummary: table = &game.departmentSummary; break;
        case MainGrid::OwnStaff: table = &game.ownStaff; break;
        case MainGrid::AllStaff: table = &game.allStaff; break;
        case MainGrid::CarInfo: table = &game.carInfo; break;
        case MainGrid::PlayerStatement: table = &game.playerStatement; break;
        case MainGrid::MessageLog: break;  // shown from the log's lines
    }
    // A table not laid out yet keeps the designed, empty shape on screen.
    return table && table->rows() > 0 ? table : nullptr;
}

// QString::fromStdString reads the engine's bytes as UTF-8.
QString qs(const std::string& text) { return QString::fromStdString(text); }

// These three tables sit inside the car frame or the department panels, not on the window itself.
// buildGrids does not create them and applyLayout does not move them, since their places are
// relative to the widget that holds them.
bool standsOnAFrame(MainGrid id) {
    return id == MainGrid::ModelChangeInfo || id == MainGrid::AdInfo || id == MainGrid::CarInfo;
}

}  // namespace

// The style hint lets Qt choose another sans-serif face when this family is not installed.
void useGameFont() {
    QFont font("IPAPGothic", 9);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

// Without a host passed in, the window makes its own and keeps ownership in ownHost_; host_ then
// points at it.
MainWindow::MainWindow(Game& game, TurnHost* host, QWidget* parent)
    : QWidget(parent), game_(game), host_(host) {
    if (!host_) {
        ownHost_ = std::make_unique<QtTurnHost>(this);
        host_ = ownHost_.get();
    }
    setObjectName("mainWindow");
    setWindowTitle(title());
    buildToolbar();
    buildGrids();
    // Must come before buildCarInfoFrame, which takes the ModelChangeInfo and AdInfo views from
    // these panels.
    panels_ = std::make_unique<DepartmentPanels>(this);
    buildStatusBlock();
    buildSecretaryStrip();
    buildCarInfoFrame();
    buildFileFrame();
    // Runs only after every frame, button and table exists, because it moves, shows, hides and
    // restacks all of them.
    applyLayout(ScreenLayout::Large1024x768);
    wirePlayerActions();
    wireDevelopmentAndLists();
    refresh();
}

MainWindow::~MainWindow() = default;

// Each button is placed at 30 + i·690 and is 660 wide. The seventeenth starts at 11070 and ends at
// 11730, inside the small window's 11880.
void MainWindow::buildToolbar() {
    auto* bar = new QWidget(this);
    bar->setObjectName("toolbar");
    place(bar, 0, 0, 15240, ToolbarHeight);
    for (int i = 0; i < 17; ++i) {
        auto* button = new QToolButton(bar);
        button->setText(ToolbarButtons[i].caption);
        if (ToolbarButtons[i].tooltip) button->setToolTip(ToolbarButtons[i].tooltip);
        button->setAutoRaise(true);
        place(button, 30 + i * ToolbarButtonPitch, 30, ToolbarButtonPitch - 30, ToolbarHeight - 60);
        const int index = i + 1;
        connect(button, &QToolButton::clicked, this, [this, index] { pressToolbarButton(index); });
        // applyLayout later reaches the bar through the first button's parent.
        toolbar_.at(static_cast<std::size_t>(i)) = button;
    }
}

// Each design not on a frame becomes a child of the window at its designed rectangle, with the
// widths and colours of layOutGrid. Its first visibility comes from visibleAtStart, and it is
// registered in grids_ under its id.
void MainWindow::buildGrids() {
    for (const GridDesign& design : mainGridDesigns()) {
        if (standsOnAFrame(design.id)) continue;
        auto* view = new GridView(design.rows, design.cols, design.fixedRows, design.fixedCols, this);
        view->setObjectName(QString::fromUtf8(design.objectName.data(), design.objectName.size()));
        place(view, design.left, design.top, design.width, design.height);
        layOutGrid(design.id, *view);
        view->setVisible(design.visibleAtStart);
        grids_[design.id] = view;
    }
}

// The three buttons are stacked 390 apart (330 tall, 60 of gap). applyLayout shows them only in
// the small layout, where they toggle the panels it hides.
void MainWindow::buildStatusBlock() {
    constexpr int Left = 4800;
    makeCaption(this, "資金", Left, 1080, 600);
    cash_ = makeValueLabel(this, Left + 600, 1080, 1335);
    cash_->setObjectName("cash");
    makeCaption(this, "億円", Left + 2010, 1080, 600);

    year_ = makeValueLabel(this, Left + 600, 1440, 600);
    year_->setObjectName("yearNumber");
    makeCaption(this, "年目", Left + 1260, 1440, 540);
    month_ = makeValueLabel(this, Left + 1800, 1440, 480);
    month_->setObjectName("currentMonth");
    makeCaption(this, "月", Left + 2340, 1440, 300);

    nextMonth_ = new QPushButton("次の月へ", this);
    nextMonth_->setObjectName("nextMonth");
    place(nextMonth_, Left, 1860, 2640, 615);
    QFont bigger = nextMonth_->font();
    bigger.setPointSize(bigger.pointSize() + 3);
    bigger.setBold(true);
    nextMonth_->setFont(bigger);
    connect(nextMonth_, &QPushButton::clicked, this, &MainWindow::playNextMonth);

    secretaryButton_ = new QPushButton("秘書", this);
    carInfoButton_ = new QPushButton("車種情報", this);
    fileButton_ = new QPushButton("開く・保存", this);
    int top = 2640;
    for (QPushButton* button : {secretaryButton_, carInfoButton_, fileButton_}) {
        place(button, Left, top, 2640, 330);
        top += 390;
    }
    secretaryButton_->setObjectName("secretaryButton");
    carInfoButton_->setObjectName("carInfoButton");
    fileButton_->setObjectName("fileButton");
    connect(secretaryButton_, &QPushButton::clicked, this, &MainWindow::toggleSecretary);
    connect(carInfoButton_, &QPushButton::clicked, this, &MainWindow::toggleCarInfo);
    connect(fileButton_, &QPushButton::clicked, this, &MainWindow::toggleFileFrame);
}

// The car table is a child of this frame, so its design's left and top count from the frame's
// corner. The other two framed tables are only looked up from panels_ here.
void MainWindow::buildCarInfoFrame() {
    carInfoFrame_ = new QGroupBox("車種情報", this);
    carInfoFrame_->setObjectName("carInfoFrame");
    carInfoFrame_->setAutoFillBackground(true);
    place(carInfoFrame_, 12360, 960, 2775, 7335);
    ownModels_ = new QListWidget(carInfoFrame_);
    ownModels_->setObjectName("ownModelList");
    ownModels_->setToolTip("すべての自社の車種を表示します。Enterキーで生産中止");
    // Wide enough for a car's longest name, up to the frame's right edge: a scroll bar would cover
    // one of its three rows.
    place(ownModels_, 360, 270, 2355, 600);
    showWholeRows(ownModels_);
    makeCaption(carInfoFrame_, "価格", 360, 930, 480);
    price_ = makeUpDown(carInfoFrame_, 840, 900, "販売価格を変更します。");
    price_.box->setObjectName("priceUpDown");
    makeCaption(carInfoFrame_, "広告費", 1260, 930, 660);
    adBudget_ = makeUpDown(carInfoFrame_, 1920, 900, "広告費を変更します。");
    adBudget_.box->setObjectName("adBudgetUpDown");
    stopProduction_ = makeButton(carInfoFrame_, "生産中止", 360, 1260, 2055, 360, "販売したくない車種を生産中止にできます。");
    stopProduction_->setObjectName("stopProductionButton");
    stopProduction_->setEnabled(true);

    const GridDesign& design = designOf(MainGrid::CarInfo);
    auto* view = new GridView(design.rows, design.cols, design.fixedRows, design.fixedCols, carInfoFrame_);
    view->setObjectName(QString::fromUtf8(design.objectName.data(), design.objectName.size()));
    place(view, design.left, design.top, design.width, design.height);
    layOutGrid(MainGrid::CarInfo, *view);
    grids_[MainGrid::CarInfo] = view;
    grids_[MainGrid::ModelChangeInfo] = panels_->modelChangeInfoGrid();
    grids_[MainGrid::AdInfo] = panels_->adInfoGrid();
}

// The frame is 2880 wide, and each of its two button columns is 1260 wide: one starts at 120, the
// other at 1500.
void MainWindow::buildFileFrame() {
    fileFrame_ = new QGroupBox(this);
    fileFrame_->setObjectName("fileFrame");
    fileFrame_->setAutoFillBackground(true);
    place(fileFrame_, 12240, 8520, 2880, 2280);
    save_ = makeButton(fileFrame_, "保存", 120, 240, 1260, 375);
    save_->setObjectName("saveButton");
    save_->setEnabled(true);
    connect(save_, &QPushButton::clicked, this, &MainWindow::saveGame);
    open_ = makeButton(fileFrame_, "開く", 1500, 240, 1260, 375);
    open_->setObjectName("openButton");
    open_->setEnabled(true);
    connect(open_, &QPushButton::clicked, this, &MainWindow::openSavedGame);
    files_ = std::make_unique<GameFileDialogs>(this);
    QPushButton* help = makeButton(fileFrame_, "HELP", 120, 690, 1260, 375);
    help->setObjectName("helpButton");
    help->setEnabled(true);
    connect(help, &QPushButton::clicked, this, &MainWindow::showHelpMessage);
    QPushButton* homepage = makeButton(fileFrame_, " Homepage", 1500, 690, 1260, 375);
    homepage->setEnabled(true);
    connect(homepage, &QPushButton::clicked, this, &MainWindow::openHomepage);

    makeCaption(fileFrame_, "市場規模", 120, 1200, 1200);
    marketSize_ = makeValueLabel(fileFrame_, 1380, 1200, 1380);
    marketSize_->setObjectName("marketSizeDisplay");
    makeCaption(fileFrame_, "年数", 120, 1530, 1200);
    gameYears_ = makeValueLabel(fileFrame_, 1380, 1530, 1380);
    gameYears_->setObjectName("gameYearsDisplay");
    makeCaption(fileFrame_, "残り年数", 120, 1860, 1200);
    yearsLeft_ = makeValueLabel(fileFrame_, 1380, 1860, 1380);
    yearsLeft_->setObjectName("yearsLeftDisplay");
}

// Both outlines ignore the mouse and go to the bottom of the stacking order. They draw behind the
// caption, picture and log and never take their clicks.
void MainWindow::buildSecretaryStrip() {
    outerShape_ = new QFrame(this);
    outerShape_->setFrameStyle(QFrame::Box | QFrame::Plain);
    innerShape_ = new QFrame(this);
    innerShape_->setFrameStyle(QFrame::Box | QFrame::Plain);
    for (QFrame* shape : {outerShape_, innerShape_}) {
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        shape->lower();
    }
    secretaryCaption_ = new QLabel("秘書", this);
    secretaryCaption_->setObjectName("secretaryCaption");
    secretaryPicture_ = new QLabel(this);
    secretaryPicture_->setObjectName("secretaryPicture");
    secretaryPicture_->setPixmap(secretaryPixmap(QSize(px(2400), px(1815))));
    // The log view was created earlier and would otherwise stay below the outlines made just now.
    grids_.at(MainGrid::MessageLog)->raise();
}

// In the small layout a table is cut to its window. F1Standings (top 4080, height 4575) becomes
// min(4575, 8400 − 120 − 4080) = 4200 high. CompanyComparison (left 120, width 11955) becomes
// min(11955, 11880 − 120 − 120) = 11640 wide.
void MainWindow::applyLayout(ScreenLayout layout) {
    layout_ = layout;
    const bool large = layout == ScreenLayout::Large1024x768;
    const int stripTop = large ? 8880 : 6080;
    moveTo(carInfoFrame_, large ? 12360 : 9000, 960);
    carInfoFrame_->setVisible(large);
    moveTo(fileFrame_, large ? 12240 : 9000, large ? 8520 : 960);
    fileFrame_->setVisible(large);
    for (QPushButton* button : {secretaryButton_, carInfoButton_, fileButton_}) button->setVisible(!large);
    // The small window ends before some tables' designed right and bottom edges; they give up what
    // it would hide, and a scroll bar reaches the rows and columns that no longer fit.
    const int windowWidth = large ? LargeWidth : SmallWidth;
    const int windowHeight = large ? LargeHeight : SmallHeight;
    // The bar spans 15240 in the large layout and the whole small window in the small one.
    toolbar_.front()->parentWidget()->resize(px(large ? 15240 : SmallWidth), px(ToolbarHeight));
    for (const GridDesign& design : mainGridDesigns()) {
        if (standsOnAFrame(design.id) || design.id == MainGrid::MessageLog) continue;
        const int width = large ? design.width : std::min(design.width, windowWidth - SmallMargin - design.left);
        const int height = large ? design.height : std::min(design.height, windowHeight - SmallMargin - design.top);
        place(grids_.at(design.id), design.left, design.top, width, height);
    }

    place(secretaryCaption_, 360, stripTop, 720, 255);
    place(secretaryPicture_, 1080, stripTop, 2400, 1815);
    const GridDesign& log = designOf(MainGrid::MessageLog);
    place(grids_.at(MainGrid::MessageLog), log.left, stripTop, log.width, log.height);
    place(innerShape_, 240, large ? 8760 : 5960, 11415, 2010);
    place(outerShape_, 120, large ? 8640 : 5840, 11655, 2220);
    // The strip exists only in the large layout; in the small one the tables take its place.
    for (QWidget* part : {static_cast<QWidget*>(secretaryCaption_), static_cast<QWidget*>(secretaryPicture_),
                          static_cast<QWidget*>(grids_.at(MainGrid::MessageLog)), static_cast<QWidget*>(innerShape_),
                          static_cast<QWidget*>(outerShape_)})
        part->setVisible(large);
    // Raised in this order, the file frame ends on top, then the car frame, then the strip's
    // contents. Each lies above the outlines and any table that reaches under it.
    for (QWidget* part : {static_cast<QWidget*>(secretaryCaption_), static_cast<QWidget*>(secretaryPicture_),
                          static_cast<QWidget*>(grids_.at(MainGrid::MessageLog)), static_cast<QWidget*>(carInfoFrame_),
                          static_cast<QWidget*>(fileFrame_)})
        part->raise();
    // The window is fixed to the layout's client area, so the player cannot resize it out of the
    // designed shape.
    const QRect client = twipsRect(0, 0, windowWidth, windowHeight);
    setFixedSize(client.size());
}

// Order matters here. Lists are mirrored and stopped cars are dropped before followPanelPicks
// reads their picks, and the engine follows those picks before panels_ draws them.
void MainWindow::refresh() {
    const Dashboard& panel = game_.panel;
    setFittedText(cash_, qs(panel.cash));
    setFittedText(year_, qs(panel.yearNumber));
    setFittedText(month_, qs(panel.currentMonth));
    setFittedText(marketSize_, qs(panel.marketSizeDisplay));
    setFittedText(gameYears_, qs(panel.gameYearsDisplay));
    setFittedText(yearsLeft_, qs(panel.yearsLeftDisplay));
    mirrorList(panels_->unassignedStaffList(), game_.unassignedStaffCopy);
    mirrorList(panels_->adModelList(), game_.adModelList);
    // Runs before followPanelPicks, so a car that stopped production cannot stay the model-change
    // pick.
    dropStoppedCarsFromModelChangeList();
    followPanelPicks();
    panels_->refresh(game_);
    showNewCarPanel();
    // The own-model list is mirrored before its pick is read just below.
    mirrorList(ownModels_, game_.ownModelList);
    // The car panel shows the picked car as it is now (a month, an automatic department or another
    // panel may have changed it), and nothing without a pick.
    followPickedCar(game_, pickedRow(ownModels_));

    // Tables the engine has not laid out keep what they already show.
    for (auto [id, view] : grids_)
        if (const Grid* table = engineGrid(game_, id)) view->showGrid(*table);
    grids_.at(MainGrid::MessageLog)->showLines(game_.messageLog);

    GridView* carInfo = grids_.at(MainGrid::CarInfo);
    // A negative status colour means none: row 0's two cells return to their kind's background
    // instead of keeping the last colour.
    for (int col = 0; col < 2; ++col) {
        if (game_.carInfoStatusColor >= 0)
            carInfo->setCellBackground(0, col, paletteColor(game_.carInfoStatusColor));
        else
            carInfo->clearCellBackground(0, col);
    }
}

// The advertising pick is passed on only while a row is picked, plus once more with −1 right after
// the pick disappears. Picking row 2 and then nothing calls with 2, then −1, and then not at all
// until a new pick.
void MainWindow::followPanelPicks() {
    followPickedStaff(game_, pickedRow(panels_->unassignedStaffList()));
    const QListWidget* candidates = panels_->modelChangeCandidateList();
    const int candidate = pickedRow(candidates);
    // Without a picked candidate the engine receives an empty name.
    followModelChangePick(game_, candidate >= 0 ? candidates->item(candidate)->text().toStdString() : std::string());
    const int ad = pickedRow(panels_->adModelList());
    if (ad >= 0 || adPanelHoldsFigures_) followPickedAdModel(game_, ad);
    adPanelHoldsFigures_ = ad >= 0;
}

// Walks from the last row down so that taking an item never shifts a row still to be visited. The
// blocker keeps removals from firing the list's selection signals. takeItem hands the item to the
// caller, who deletes it. A removed current row clears the pick rather than letting a neighbour
// become picked.
void MainWindow::dropStoppedCarsFromModelChangeList() {
    QListWidget* candidates = panels_->modelChangeCandidateList();
    const QSignalBlocker blocker(candidates);
    for (int row = candidates->count() - 1; row >= 0; --row) {
        const std::string name = candidates->item(row)->text().toStdString();
        if (std::find(game_.ownModelList.begin(), game_.ownModelList.end(), name) != game_.ownModelList.end()) continue;
        const bool wasPicked = candidates->currentRow() == row;
        delete candidates->takeItem(row);
        if (wasPicked) {
            candidates->clearSelection();
            candidates->setCurrentRow(-1);
        }
    }
}

}  // namespace gh::ui
