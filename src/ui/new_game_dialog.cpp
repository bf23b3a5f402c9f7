/*
 * Builds the modal new-game dialog, which takes the company name, the market size with its game
 * length, the music switch, the difficulty and the screen layout, and offers buttons to start or
 * to open a saved game. Positions are given in twips and converted by twipsRect. Moving the market
 * scroll bar rewrites the size and years labels through showMarketSize, and clicking a difficulty
 * rewrites the description. Starting hands the choices to newGameStart and closes with
 * NewGameStarted only when no refusal comes back. Opening closes with OpenSavedGame only when
 * canOpen_ is set. Both paths start the music when a BackgroundMusic was given.
 */
#include "ui/new_game_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/game.h"
#include "lifecycle/new_game.h"
#include "ui/engine_text.h"
#include "ui/music.h"
#include "ui/twips.h"

namespace gh::ui {
namespace {

const QColor DialogColor(255, 128, 0);
const QColor FigureColor(192, 255, 192);
const QColor ButtonColor(255, 192, 128);

const QString NameTip = QStringLiteral("会社名を８文字以内で決めてください。");
const QString MarketTip = QStringLiteral("自動車市場の大きさです。１２社合計の販売台数の最大値です。");
const QString YearsTip = QStringLiteral("市場規模に応じて決まります。年数を過ぎてもプレイできます。");

// Sets both the Window and Button roles so that labels and buttons alike take the color. Without
// autoFillBackground a child widget does not draw its palette background.
void paint(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Button, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Every caption and figure is a plain label with a tooltip. The figure labels are kept so they can
// be rewritten later.
QLabel* label(QWidget* parent, const QString& text, const QString& tip, QRect where) {
    auto* result = new QLabel(text, parent);
    result->setGeometry(where);
    result->setToolTip(tip);
    return result;
}

}  // namespace

NewGameDialog::NewGameDialog(Game& game, BackgroundMusic* music, QWidget* parent)
    : QDialog(parent), game_(game), bgm_(music) {
    setWindowTitle(QStringLiteral("Gearhaven"));
    setModal(true);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    setFont(font);
    paint(this, DialogColor);
    // The button colors come from a style sheet. The pressed color is darker(112), which divides
    // the brightness by 1.12, about 11% darker.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #8a4a00; border-radius: 2px; }"
                                 " QPushButton:pressed { background-color: %2; }"
                                 " QPushButton:focus { border: 2px solid #5a2a00; }")
                      .arg(ButtonColor.name(), ButtonColor.darker(112).name()));

    label(this, QStringLiteral("会社名を決めて下さい"), NameTip, twipsRect(360, 120, 1815, 255));
    name_ = new QLineEdit(this);
    name_->setGeometry(twipsRect(2520, 120, 1575, 270));
    name_->setMaxLength(MaxCompanyNameChars);
    name_->setToolTip(NameTip);

    label(this, QStringLiteral("市場規模を選んでください"), MarketTip, twipsRect(360, 480, 2055, 255));
    marketSize_ = label(this, {}, MarketTip, twipsRect(2520, 480, 1215, 255));
    paint(marketSize_, FigureColor);
    market_ = new QScrollBar(Qt::Horizontal, this);
    market_->setGeometry(twipsRect(3720, 480, 375, 255));
    market_->setRange(MinMarketSize, MaxMarketSize);
    // The arrows step by one market unit, the track by 500.
    market_->setSingleStep(1);
    market_->setPageStep(500);
    // This setValue fires before anything listens, which is why showMarketSize is called by hand
    // below.
    market_->setValue(DefaultMarketSize);

    label(this, QStringLiteral("年数"), YearsTip, twipsRect(1560, 840, 615, 255));
    years_ = label(this, {}, YearsTip, twipsRect(2520, 840, 1215, 255));
    paint(years_, FigureColor);
    // Called directly so both labels hold figures from the start.
    showMarketSize(market_->value());
    connect(market_, &QScrollBar::valueChanged, this, &NewGameDialog::showMarketSize);

    label(this, QStringLiteral("BGM"), {}, twipsRect(1560, 1200, 615, 255));
    music_ = new QCheckBox(QStringLiteral("ON"), this);
    music_->setGeometry(twipsRect(2520, 1200, 1095, 255));
    music_->setChecked(true);

    start_ = new QPushButton(QStringLiteral("新しく始める"), this);
    start_->setGeometry(twipsRect(360, 1440, 1695, 735));
    start_->setToolTip(QStringLiteral("新しくゲームを始めます。"));
    // As the default button it takes Enter, which keyPressEvent lets through.
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this, &NewGameDialog::startNewGame);
    open_ = new QPushButton(QStringLiteral("開く"), this);
    open_->setGeometry(twipsRect(2400, 1440, 1695, 735));
    open_->setToolTip(QStringLiteral("以前セーブしたところから始めます。"));
    connect(open_, &QPushButton::clicked, this, &NewGameDialog::openSavedGame);

    auto* frame = new QGroupBox(QStringLiteral("難易度"), this);
    frame->setGeometry(twipsRect(4440, 120, 1575, 2175));
    difficulties_ = new QButtonGroup(this);
    // The buttons get ids 1 to 5, so checkedId returns the level itself, or -1 when none is
    // checked. Each option sits 360 twips below the one before, starting at 360.
    for (int level = 1; level <= 5; ++level) {
        auto* option = new QRadioButton(engineText(difficultyName(level)), frame);
        option->setGeometry(twipsRect(240, 360 * level, 1215, 255));
        difficulties_->addButton(option, level);
    }
    // DefaultDifficulty must lie within 1 to 5 for difficultyOption to find a button.
    difficultyOption(DefaultDifficulty)->setChecked(true);
    description_ = label(this, engineText(difficultyDescription(DefaultDifficulty)), {}, twipsRect(240, 2400, 5775, 255));
    // idClicked fires only on a click, not on setChecked, so the starting description is set
    // separately above.
    connect(difficulties_, &QButtonGroup::idClicked, this,
            [this](int level) { description_->setText(engineText(difficultyDescription(level))); });

    large_ = new QRadioButton(QStringLiteral("PCの解像度が１０２４×７６８の方用"), this);
    large_->setGeometry(twipsRect(120, 2760, 3135, 255));
    small_ = new QRadioButton(QStringLiteral("PCの解像度が　８００×６００の方用"), this);
    small_->setGeometry(twipsRect(3240, 2760, 3135, 255));
    auto* layouts = new QButtonGroup(this);
    layouts->addButton(large_);
    layouts->addButton(small_);
    large_->setChecked(true);
    // layoutChosen carries true for the small layout. It is sent only on a click, so the preset
    // large choice sends nothing.
    connect(large_, &QRadioButton::clicked, this, [this] { emit layoutChosen(false); });
    connect(small_, &QRadioButton::clicked, this, [this] { emit layoutChosen(true); });

    setFixedSize(twipsRect(0, 0, 6480, 3240).size());
    name_->setFocus();
}

QString NewGameDialog::companyName() const { return name_->text(); }
int NewGameDialog::marketSize() const { return market_->value(); }
QString NewGameDialog::yearsText() const { return years_->text(); }
int NewGameDialog::difficulty() const { return difficulties_->checkedId(); }
QString NewGameDialog::difficultyText() const { return description_->text(); }
bool NewGameDialog::musicOn() const { return music_->isChecked(); }
bool NewGameDialog::smallLayout() const { return small_->isChecked(); }

QRadioButton* NewGameDialog::difficultyOption(int level) const {
    return qobject_cast<QRadioButton*>(difficulties_->button(level));
}

void NewGameDialog::showMarketSize(int size) {
    marketSize_->setText(QString::number(size));
    years_->setText(QString::number(gameYears(size)));
}

void NewGameDialog::startNewGame() {
    // The name goes as UTF-8 in a std::string.
    NewGameChoices choices{companyName().toStdString(), marketSize(), difficulty()};
    // A refusal shows its message and keeps the dialog open for another try.
    if (auto refusal = newGameStart(game_, choices)) {
        tell(QString::fromStdString(*refusal));
        return;
    }
    // On success the start message is shown first, then done closes the dialog, and only then does
    // the music start.
    tell(engineText(GameStartsMessage));
    done(NewGameStarted);
    if (bgm_) bgm_->start();
}

void NewGameDialog::openSavedGame() {
    if (!canOpen_) {
        tell(QStringLiteral("セーブしたゲームを開く機能はまだありません。新しく始めてください。"));
        return;
    }
    // Here the music starts before the dialog closes.
    if (bgm_) bgm_->start();
    done(OpenSavedGame);
}

void NewGameDialog::tell(const QString& message) {
    // A set tell_ takes every message in place of a modal box.
    if (tell_)
        tell_(message);
    else
        QMessageBox::information(this, windowTitle(), message);
}

void NewGameDialog::keyPressEvent(QKeyEvent* event) {
    // Escape would close the dialog, and closing it ends the program: only the close box does that.
    if (event->key() == Qt::Key_Escape) return;
    // Only Escape is swallowed. Every other key, Enter included, reaches QDialog.
    QDialog::keyPressEvent(event);
}

}  // namespace gh::ui
