// Qt's own texts, the standard buttons of the game's questions among them, speak Japanese like the
// rest of the game.
#include <QAbstractButton>
#include <QApplication>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <map>
#include <optional>

#include "ui/qt_translation.h"

using namespace gh::ui;

namespace {
// Whether the person running the tests fixed every category of the locale: then Qt's dialogs follow
// that choice, not the game's.
bool localeFixedByTheUser = false;

// The environment as the player started the game, and the C library's locale it names.
QStringList playersEnvironment;
constexpr std::pair<int, const char*> CLocaleCategories[] = {
    {LC_TIME, "LC_TIME"},         {LC_MESSAGES, "LC_MESSAGES"}, {LC_NUMERIC, "LC_NUMERIC"},
    {LC_COLLATE, "LC_COLLATE"},   {LC_MONETARY, "LC_MONETARY"},
};
std::map<int, QByteArray> playersCLocale;

// The locale variables of an environment: those a program reads to choose its language and formats.
QStringList localeVariables(const QStringList& environment) {
    QStringList variables;
    for (const QString& variable : environment)
        if (variable.startsWith("LC_") || variable.startsWith("LANG=") || variable.startsWith("LANGUAGE=")) variables << variable;
    variables.sort();
    return variables;
}

std::optional<QByteArray> variable(const char* name) {
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

void setVariable(const char* name, const std::optional<QByteArray>& value) {
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}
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

    // The game asks for Japanese in Qt alone: the environment stays the player's, whatever he set
    // or left unset, and so does that of every program the game starts (the browser).
    void thePlayersEnvironmentIsLeftAlone() {
        QCOMPARE(localeVariables(QProcessEnvironment::systemEnvironment().toStringList()), localeVariables(playersEnvironment));
        QProcess program;
        program.start("env", {});
        QVERIFY(program.waitForFinished());
        QCOMPARE(localeVariables(QString::fromLocal8Bit(program.readAllStandardOutput()).split('\n')), localeVariables(playersEnvironment));

        struct Case { const char* what; std::optional<QByteArray> time, messages; };
        const Case cases[] = {
            {"both unset", std::nullopt, std::nullopt},
            {"both empty", QByteArray(""), QByteArray("")},
            {"another language", QByteArray("fr_FR.UTF-8"), QByteArray("de_DE.UTF-8")},
            {"one set, one not", QByteArray("C.UTF-8"), std::nullopt},
        };
        const std::optional<QByteArray> time = variable("LC_TIME"), messages = variable("LC_MESSAGES");
        for (const Case& c : cases) {
            setVariable("LC_TIME", c.time);
            setVariable("LC_MESSAGES", c.messages);
            useJapaneseLocale();
            QVERIFY2(variable("LC_TIME") == c.time, c.what);
            QVERIFY2(variable("LC_MESSAGES") == c.messages, c.what);
        }
        setVariable("LC_TIME", time);
        setVariable("LC_MESSAGES", messages);
    }

    // The C library keeps the locale the player's environment names, also where the Japanese one is
    // not installed (a locale that is missing would have turned every category back to plain "C").
    // Qt may still make the character set UTF-8, which it needs; that category is Qt's affair.
    void theCLibraryKeepsThePlayersLocale() {
        for (auto [category, name] : CLocaleCategories)
            QVERIFY2(QByteArray(std::setlocale(category, nullptr)) == playersCLocale.at(category),
                     qPrintable(QString("%1 is %2, the player's %3").arg(name, std::setlocale(category, nullptr), playersCLocale.at(category))));
    }
};

// The locale is chosen before the application starts, as the game's start-up does.
int main(int argc, char** argv) {
    localeFixedByTheUser = !qEnvironmentVariableIsEmpty("LC_ALL");
    playersEnvironment = QProcessEnvironment::systemEnvironment().toStringList();
    // What the C library takes from the player's environment; the process then starts from plain
    // "C" again, as every program does, and the application sets the locale from the environment.
    std::setlocale(LC_ALL, "");
    for (auto [category, name] : CLocaleCategories) playersCLocale[category] = std::setlocale(category, nullptr);
    std::setlocale(LC_ALL, "C");
    useJapaneseLocale();
    QApplication app(argc, argv);
    QtTextsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "qt_texts_test.moc"
