/*
 * Puts a file dialog and the player's error messages around the engine's saveGame and loadGame.
 * Both save and load go through chooseFile, which starts in the per-user data folder and
 * preselects the last file chosen. The chosen name is remembered even when the engine then fails.
 * A failure's message goes to tell, a warning box that tests can replace.
 */
#include "ui/save_load.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

#include "savefile/savefile.h"

namespace gh::ui {

QString saveFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // When Qt reports no writable location, the home folder is used as it stands and nothing is
    // created.
    if (folder.isEmpty()) return QDir::homePath();
    QDir().mkpath(folder);
    return folder;
}

QString GameFileDialogs::chooseFile(bool saving) {
    QFileDialog dialog(parent_, QString::fromUtf8(saving ? SaveDialogTitle : OpenDialogTitle));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromUtf8(SaveFileFilter));
    dialog.setDefaultSuffix(QString::fromUtf8(SaveFileSuffix));
    dialog.setDirectory(saveFolder());
    if (!lastFile_.isEmpty()) dialog.selectFile(lastFile_);
    // A cancel, or an accept with no file, gives the empty name that save and load take as "do
    // nothing".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void GameFileDialogs::tell(const QString& message) {
    QMessageBox::warning(parent_, QStringLiteral("Gearhaven"), message);
}

bool GameFileDialogs::save(const Game& game) {
    QString file = chooseFile(true);
    if (file.isEmpty()) return false;
    lastFile_ = file;
    // The name is converted to the file system's local 8-bit encoding, so the engine's std::string
    // path names the same file the dialog showed.
    FileOutcome outcome = saveGame(game, QFile::encodeName(file).toStdString());
    if (!outcome) tell(QString::fromStdString(outcome.message));
    return outcome.ok;
}

bool GameFileDialogs::load(Game& game) {
    QString file = chooseFile(false);
    if (file.isEmpty()) return false;
    lastFile_ = file;
    FileOutcome outcome = loadGame(game, QFile::encodeName(file).toStdString());
    if (!outcome) tell(QString::fromStdString(outcome.message));
    return outcome.ok;
}

}  // namespace gh::ui
