#include "ui/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
    // Qt's file dialog writes its dates and sizes in the system locale, which Qt reads from these
    // variables once, at its first use of a locale: they are set before anything else. A user's
    // LC_ALL still has the last word.
    for (const char* category : {"LC_TIME", "LC_MESSAGES"}) qputenv(category, "ja_JP.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

}  // namespace gh::ui
