// Qt's own texts, the standard buttons of the game's questions among them, speak Japanese like the
// rest of the game.
#include <QAbstractButton>
#include <QApplication>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/qt_translation.h"

using namespace gh::ui;

namespace {
// Whether the person running the tests fixed every category of the locale: then Qt's dialogs follow
// that choice, not the game's.
bool localeFixedByTheUser = false;
}  // namespace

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

    // Dates and numbers in Qt's own dialogs, the file dialog's date column among them, are written
    // the Japanese way whatever the machine's own locale.
    void datesAndNumbersAreJapanese() {
        const QLocale japanese(QLocale::Japanese, QLocale::Japan);
        QCOMPARE(QLocale().language(), QLocale::Japanese);
        QCOMPARE(QLocale().toString(1234.5), japanese.toString(1234.5));
        if (localeFixedByTheUser) QSKIP("LC_ALL is set: the system locale is the user's choice");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile file(folder.filePath("game.ghv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        const QDateTime changed = QFileInfo(file).lastModified();
        QFileSystemModel files;
        const QModelIndex root = files.setRootPath(folder.path());
        QTRY_COMPARE(files.rowCount(root), 1);
        constexpr int DateColumn = 3;
        const QString shown = files.index(0, DateColumn, root).data().toString();
        QCOMPARE(shown, japanese.toString(changed, QLocale::ShortFormat));
    }
};

// The locale is chosen before the application starts, as the game's start-up does.
int main(int argc, char** argv) {
    localeFixedByTheUser = !qEnvironmentVariableIsEmpty("LC_ALL");
    useJapaneseLocale();
    QApplication app(argc, argv);
    QtTextsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "qt_texts_test.moc"
