#pragma once
// The player's answers to the file dialogs of "開く" and "保存", given in advance: every dialog picks
// the file `file` names when it opens (an empty name is a cancel), and what the window tells the
// player about the file is added to `told`. Both stay the test's own, so a test can name another
// file between two gestures and read the messages after the window has taken the dialogs.
#include <QString>
#include <QStringList>

#include "ui/save_load.h"

namespace gh::test {

class ScriptedFiles : public ui::GameFileDialogs {
public:
    ScriptedFiles(const QString* file, QStringList* told) : GameFileDialogs(nullptr), file_(file), told_(told) {}

protected:
    QString chooseFile(bool) override { return *file_; }
    void tell(const QString& message) override { *told_ << message; }

private:
    const QString* file_;
    QStringList* told_;
};

}  // namespace gh::test
