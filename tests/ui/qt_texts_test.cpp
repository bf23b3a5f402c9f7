// Qt's own texts, the standard buttons of the game's questions among them, speak Japanese like the
// rest of the game.
#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>

#include "ui/qt_translation.h"

using namespace gh::ui;

class QtTextsTest : public QObject {
    Q_OBJECT
private slots:
    void standardButtonsAndDialogsSpeakJapanese() {
        QVERIFY(useJapaneseQtTexts());
        QMessageBox box(QMessageBox::Question, "Gearhaven", "雇いますか？", QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QString("はい(&Y)"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QString("いいえ(&N)"));
        // The save dialog's question before it writes over a file.
        const QString replace = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
        QVERIFY2(replace.contains("%1") && !replace.contains("already exists"), qPrintable(replace));
    }
};

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
