#include "ui/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <optional>

namespace gh::ui {

bool useJapaneseQtTexts() {
    // The application owns the translator, so it lives as long as the texts it translates.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void useJapaneseLocale() {
    // Qt's file dialog writes its dates and sizes in Qt's system locale, which Qt reads from these
    // variables once, at its first use of that locale, and not from the C library. They name the
    // Japanese locale for that reading only and are then put back as the player had them: the C
    // library keeps the player's locale (a Japanese one that is not installed would turn all of it
    // back to plain "C"), and every program the game starts inherits the player's own environment.
    // A user's LC_ALL still has the last word.
    struct Variable {
        const char* name;
        std::optional<QByteArray> players;
    };
    Variable variables[] = {{"LC_TIME", {}}, {"LC_MESSAGES", {}}};
    for (Variable& variable : variables) {
        if (qEnvironmentVariableIsSet(variable.name)) variable.players = qgetenv(variable.name);
        qputenv(variable.name, "ja_JP.UTF-8");
    }
    (void)QLocale::system();
    for (const Variable& variable : variables) {
        if (variable.players)
            qputenv(variable.name, *variable.players);
        else
            qunsetenv(variable.name);
    }
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

}  // namespace gh::ui
