/*
 * Answers the turn's questions with modal Qt windows over the owner. Yes/no questions and notices
 * are message boxes. The report and end-of-period windows are made when missing and reused after
 * that. The end-of-period window's music port comes from the sound device and is made together
 * with that window.
 */
#include "ui/qt_turn_host.h"

#include <QMessageBox>

#include "ui/end_of_period_window.h"
#include "ui/music.h"
#include "ui/report_window.h"

namespace gh::ui {

namespace {
const QString Title = QStringLiteral("Gearhaven");
}

QtTurnHost::QtTurnHost(QWidget* owner, SoundDevice* sound, BackgroundMusic* mainMusic)
    : owner_(owner), sound_(sound), mainMusic_(mainMusic) {}

// The QPointers turn null when the owner has already deleted these children, and deleting null
// does nothing, so neither window is deleted twice.
QtTurnHost::~QtTurnHost() {
    delete report_;
    delete endOfPeriod_;
}

bool QtTurnHost::askYesNo(const std::string& message) {
    return QMessageBox::question(owner_, Title, QString::fromStdString(message), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void QtTurnHost::notify(const std::string& message) {
    QMessageBox::information(owner_, Title, QString::fromStdString(message));
}

void QtTurnHost::showReport(Game& game) {
    if (!report_) report_ = new ReportWindow(owner_);
    report_->present(game);
}

EndOfPeriodChoice QtTurnHost::showEndOfPeriod(Game& game) {
    // The period's own piece takes over from the main window's.
    if (mainMusic_) mainMusic_->close();
    if (!endOfPeriod_) {
        // With no sound device the port stays empty and the window gets a null port.
        if (sound_) periodPort_ = sound_->makePort();
        endOfPeriod_ = new EndOfPeriodWindow(rankingFolder(), periodPort_.get(), owner_);
    }
    return endOfPeriod_->showFor(game);
}

void QtTurnHost::showBankruptcy(Game&) {
    BankruptcyNotice notice(owner_);
    notice.exec();
}

}  // namespace gh::ui
