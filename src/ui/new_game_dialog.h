#pragma once
// The new-game dialog: the company's name, the market size with the years it gives, the
// difficulty, music on or off and the screen layout; then a new game or a saved one. The rules of
// the choices live in the engine (lifecycle/new_game.h); the dialog only shows and forwards them.
#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace gh {
struct Game;
}

namespace gh::ui {

class BackgroundMusic;

class NewGameDialog : public QDialog {
    Q_OBJECT
public:
    // How the dialog ended: closed (the program ends), a new game set up, or a saved game to open.
    enum Outcome { Closed = QDialog::Rejected, NewGameStarted = QDialog::Accepted, OpenSavedGame = 2 };

    // music may be null (no music at all).
    explicit NewGameDialog(Game& game, BackgroundMusic* music = nullptr, QWidget* parent = nullptr);

    QString companyName() const;
    int marketSize() const;
    QString yearsText() const;
    int difficulty() const;  // 1 to 5
    QString difficultyText() const;
    bool musicOn() const;
    bool smallLayout() const;  // the 800x600 layout is chosen

    // Until saved games can be loaded, "開く" says so and the dialog stays open.
    void setCanOpenSavedGames(bool can) { canOpen_ = can; }
    // How the dialog tells the player something; a message box unless a test listens instead.
    void setMessenger(std::function<void(const QString&)> tell) { tell_ = std::move(tell); }

    // The controls, for the main window's wiring and for tests.
    QLineEdit* nameBox() const { return name_; }
    QScrollBar* marketBar() const { return market_; }
    QRadioButton* difficultyOption(int level) const;
    QRadioButton* layoutOption(bool small) const { return small ? small_ : large_; }
    QCheckBox* musicBox() const { return music_; }
    QPushButton* newGameButton() const { return start_; }
    QPushButton* openButton() const { return open_; }

signals:
    // The player chose a screen layout (true: 800x600); the main window rearranges itself.
    void layoutChosen(bool small800x600);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startNewGame();
    void openSavedGame();
    void showMarketSize(int size);
    void tell(const QString& message);

    Game& game_;
    BackgroundMusic* bgm_;
    bool canOpen_ = false;
    std::function<void(const QString&)> tell_;

    QLineEdit* name_;
    QScrollBar* market_;
    QLabel* marketSize_;
    QLabel* years_;
    QCheckBox* music_;
    QButtonGroup* difficulties_;
    QLabel* description_;
    QRadioButton* large_;
    QRadioButton* small_;
    QPushButton* start_;
    QPushButton* open_;
};

}  // namespace gh::ui
