#pragma once
// Plays a gesture of the main window that opens one of its modal dialogs, and what the player does
// in the dialog once it shows.
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/main_window.h"

namespace gh::test {

// The dialog is closed afterwards if what was done in it left it open.
template <class Dialog>
void whileOpen(ui::MainWindow& window, const std::function<void()>& open, const std::function<void(Dialog&)>& inside) {
    bool ran = false;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = window.findChild<Dialog*>();
        QVERIFY(dialog && dialog->isVisible());
        inside(*dialog);
        ran = true;
        if (dialog->isVisible()) dialog->hide();
    });
    open();
    QVERIFY(ran);
}

}  // namespace gh::test
