#pragma once
// "保存" and "開く": the file dialog and the player's messages around the engine's save and load.
// A cancelled dialog stays silent; a failure is told in one message box, and a failed load leaves
// the running game as it was.
#include <QString>

class QWidget;

namespace gh {
struct Game;
}

namespace gh::ui {

inline constexpr char SaveFileFilter[] = "セーブファイル (*.ghv)";
inline constexpr char SaveFileSuffix[] = "ghv";
inline constexpr char SaveDialogTitle[] = "データの保存";
inline constexpr char OpenDialogTitle[] = "ファイルを開く";

// The per-user data folder, where the dialogs start; created when missing.
QString saveFolder();

class GameFileDialogs {
public:
    explicit GameFileDialogs(QWidget* parent) : parent_(parent) {}
    virtual ~GameFileDialogs() = default;

    // Asks for a file and saves the game into it; true when the game was saved.
    bool save(const Game& game);
    // Asks for a file and loads it in place of the running game; true when the game was replaced,
    // and the caller then shows the loaded game.
    bool load(Game& game);

    // The file chosen last, by a save or a load; the dialogs offer it again.
    const QString& lastFile() const { return lastFile_; }

protected:
    // The chosen file name, or an empty text when the player cancels. Tests answer for the player.
    virtual QString chooseFile(bool saving);
    virtual void tell(const QString& message);

private:
    QWidget* parent_;
    QString lastFile_;
};

}  // namespace gh::ui
