#include "ui/qt_turn_host.h"

#include <QMessageBox>

namespace gh::ui {

namespace {
const QString Title = QStringLiteral("Gearhaven");
}

QtTurnHost::QtTurnHost(QWidget* owner) : owner_(owner) {}

bool QtTurnHost::askYesNo(const std::string& message) {
    return QMessageBox::question(owner_, Title, QString::fromStdString(message), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void QtTurnHost::notify(const std::string& message) {
    QMessageBox::information(owner_, Title, QString::fromStdString(message));
}

void QtTurnHost::showReport(Game&) {}

EndOfPeriodChoice QtTurnHost::showEndOfPeriod(Game&) { return EndOfPeriodChoice::Continue; }

void QtTurnHost::showBankruptcy(Game&) {}

}  // namespace gh::ui
