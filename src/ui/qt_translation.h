#pragma once
// Qt's own texts (the standard buttons of a message box, the file dialog's questions) in Japanese,
// like every other text of the game.

namespace gh::ui {

// Installs Qt's Japanese translation from the folder where the system keeps Qt's translations. A
// machine without it keeps Qt's English texts and the game goes on; the answer says which.
bool useJapaneseQtTexts();

// Dates and numbers in Qt's own widgets and dialogs the Japanese way, leaving the environment and
// the C library's locale as the player has them. Called first, before the application object
// exists and before anything else uses a locale.
void useJapaneseLocale();

}  // namespace gh::ui
