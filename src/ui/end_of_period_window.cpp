#include "ui/end_of_period_window.h"

#include <QDebug>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "lifecycle/period_end.h"
#include "lifecycle/ranking.h"
#include "ui/engine_text.h"
#include "ui/music.h"
#include "ui/twips.h"

namespace gh::ui {
namespace {

QTableWidget* table(int cols, QWidget* parent) {
    auto* result = new QTableWidget(0, cols, parent);
    result->setEditTriggers(QAbstractItemView::NoEditTriggers);
    result->setSelectionMode(QAbstractItemView::NoSelection);
    result->setFocusPolicy(Qt::NoFocus);
    result->verticalHeader()->hide();
    result->verticalHeader()->setDefaultSectionSize(20);
    return result;
}

// Row 0 of the grid becomes the table's header, the other rows its cells.
void showGrid(QTableWidget* view, const Grid& grid) {
    view->setColumnCount(grid.cols());
    view->setRowCount(grid.rows() - 1);
    QStringList headers;
    for (int col = 0; col < grid.cols(); ++col) headers << engineText(grid.text(0, col));
    view->setHorizontalHeaderLabels(headers);
    for (int row = 1; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            view->setItem(row - 1, col, new QTableWidgetItem(engineText(grid.text(row, col))));
    // A column grows to hold its longest text: an eight-character company name would otherwise end
    // in "…". The text lies between the cell's two margins, inside the grid line.
    const QFontMetricsF metrics(view->font());
    const int room = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
    const int stretched = view->horizontalHeader()->stretchLastSection() ? view->columnCount() - 1 : -1;
    for (int col = 0; col < view->columnCount(); ++col) {
        if (col == stretched) continue;
        int needed = 0;
        for (int row = 0; row < view->rowCount(); ++row)
            needed = std::max(needed, static_cast<int>(std::ceil(metrics.horizontalAdvance(view->item(row, col)->text()))) + room);
        if (needed > view->columnWidth(col)) view->setColumnWidth(col, needed);
    }
}

}  // namespace

QString rankingFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

EndOfPeriodWindow::EndOfPeriodWindow(QString folder, MusicPort* port, QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)) {
    setWindowTitle(QStringLiteral("Gearhaven"));
    setModal(true);
    if (port) music_ = std::make_unique<BackgroundMusic>(*port, dataFile(QStringLiteral("m1105.mid")));

    auto* title = new QLabel(engineText(PeriodOverMessage), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);

    score_ = new QLabel(this);
    place_ = new QLabel(this);
    for (QLabel* figure : {score_, place_}) {
        QFont font = figure->font();
        font.setPointSizeF(font.pointSizeF() * 1.4);
        font.setBold(true);
        figure->setFont(font);
        figure->setMinimumWidth(px(1000));
    }
    auto* figures = new QHBoxLayout;
    figures->addWidget(new QLabel(QStringLiteral("得点"), this));
    figures->addWidget(score_);
    figures->addSpacing(24);
    figures->addWidget(new QLabel(QStringLiteral("順位"), this));
    figures->addWidget(place_);
    figures->addStretch();

    standings_ = table(standings::Cols, this);
    standings_->setColumnWidth(standings::Place, px(700));
    standings_->setColumnWidth(standings::CompanyName, px(1800));
    standings_->setColumnWidth(standings::Score, px(900));
    standings_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    standings_->setFixedWidth(standings_->horizontalHeader()->length() + 2 * standings_->frameWidth());

    ranking_ = table(ranking::Cols, this);
    ranking_->horizontalHeader()->setDefaultSectionSize(px(900));
    ranking_->setColumnWidth(ranking::CompanyName, px(1500));
    ranking_->setColumnWidth(ranking::Difficulty, px(1000));
    ranking_->setColumnWidth(ranking::Years, px(500));
    // The date and time of play is the widest text: its column holds it whole in the game's face,
    // and as the last column it also takes the room that is left.
    const int margin = 2 * (ranking_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ranking_) + 1) + 1;
    const auto dateWidth = QFontMetricsF(ranking_->font()).horizontalAdvance(QStringLiteral("0000/00/00 00:00:00"));
    ranking_->setColumnWidth(ranking::PlayedAt, std::max(px(1000), static_cast<int>(std::ceil(dateWidth)) + margin));
    ranking_->horizontalHeader()->setStretchLastSection(true);

    continue_ = new QPushButton(QStringLiteral("続ける"), this);
    end_ = new QPushButton(QStringLiteral("終わる"), this);
    continue_->setDefault(true);
    connect(continue_, &QPushButton::clicked, this, [this] { done(Continued); });
    connect(end_, &QPushButton::clicked, this, [this] { done(Ended); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(continue_);
    buttons->addWidget(end_);

    auto* tables = new QHBoxLayout;
    tables->addWidget(standings_);
    auto* all = new QVBoxLayout;
    all->addWidget(new QLabel(QStringLiteral("歴代ランキング"), this));
    all->addWidget(ranking_);
    // A player who started the game from the desktop sees no standard error: what became of the
    // ranking file is said under the ranking it concerns.
    rankingNotice_ = new QLabel(this);
    rankingNotice_->setTextFormat(Qt::PlainText);
    rankingNotice_->setWordWrap(true);
    rankingNotice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rankingNotice_->hide();
    all->addWidget(rankingNotice_);
    tables->addLayout(all, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(figures);
    layout->addLayout(tables, 1);
    layout->addLayout(buttons);
    // Wide enough for every ranking column, but never wider than the screen: on a small screen the
    // ranking scrolls and "続ける" and "終わる" stay within reach.
    const QRect room = screen()->availableGeometry();
    resize(QSize(1040, 440).boundedTo(QSize(room.width() - 40, room.height() - 80)));
}

EndOfPeriodWindow::~EndOfPeriodWindow() = default;

EndOfPeriodChoice EndOfPeriodWindow::showFor(const Game& game) {
    fill(game);
    return exec() == Ended ? EndOfPeriodChoice::End : EndOfPeriodChoice::Continue;
}

void EndOfPeriodWindow::fill(const Game& game) {
    ++fills_;
    // The period's piece plays whether or not the player turned the music off.
    if (music_) music_->start();
    EndOfPeriodResult result = endOfPeriod(game, folder_.toStdString(), playedAtNow());
    score_->setText(engineText(result.period.playerScore));
    place_->setText(engineText(result.period.playerPlace));
    showGrid(standings_, result.period.standings);
    standings_->setFixedWidth(standings_->horizontalHeader()->length() + 2 * standings_->frameWidth());
    showGrid(ranking_, result.ranking);
    rankingNotice_->setText(engineText(result.rankingNotice));
    rankingNotice_->setVisible(!result.rankingNotice.empty());
    // And in the log, for a player who looks there.
    if (!result.rankingNotice.empty()) qWarning().noquote() << engineText(result.rankingNotice);
}

QString EndOfPeriodWindow::playerScore() const { return score_->text(); }
QString EndOfPeriodWindow::playerPlace() const { return place_->text(); }

BankruptcyNotice::BankruptcyNotice(QWidget* parent) : QDialog(parent) {
    setWindowTitle(engineText(BankruptcyCaption));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* line = new QLabel(engineText(BankruptcyMessage), this);
    QFont font = line->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    line->setFont(font);
    line->setAlignment(Qt::AlignCenter);
    layout->addWidget(line);
    resize(320, 120);
}

}  // namespace gh::ui
