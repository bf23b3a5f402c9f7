#pragma once
// The game's help: a Japanese HTML page shipped with the game, shown in its own window whenever the
// player presses F1 in any window of the game, a modal one included.
#include <QWidget>

class QTextBrowser;

namespace gh::ui {

// What the main window's "HELP" button says.
inline const char* const HelpButtonMessage = "F1キーを押すとHELPが表示されます。";

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // page: the help's HTML file; by default "help/index.html" of the game's data.
    explicit HelpWindow(QString page = {}, QWidget* parent = nullptr);

    // Listens for F1 in every window of the application and shows the help.
    void listenForF1();
    // Shows the help in front; over a modal dialog, as that dialog's child, so it can be used.
    void present();

    bool hasPage() const { return hasPage_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextBrowser* browser_;
    bool hasPage_ = false;
};

}  // namespace gh::ui
