#include "ui/help_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/music.h"

namespace gh::ui {

HelpWindow::HelpWindow(QString page, QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Gearhaven ヘルプ"));
    // Closing the main window ends the game; an open help window must not keep the program alive.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(720, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(true);

    if (page.isEmpty()) page = dataFile(QStringLiteral("help/index.html"));
    hasPage_ = !page.isEmpty() && QFileInfo(page).isReadable();
    if (hasPage_)
        browser_->setSource(QUrl::fromLocalFile(page));
    else
        browser_->setHtml(QStringLiteral("<p>ヘルプのファイル (help/index.html) が見つかりません。</p>"));
}

void HelpWindow::listenForF1() { qApp->installEventFilter(this); }

void HelpWindow::present() {
    // Over a running modal dialog only a window modal itself can take the mouse and the keys.
    const bool overModal = QApplication::activeModalWidget() && QApplication::activeModalWidget() != this;
    const Qt::WindowModality modality = overModal ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modality) {
        hide();
        setWindowModality(modality);
    }
    show();
    raise();
    activateWindow();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        watched->isWidgetType()) {
        present();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace gh::ui
