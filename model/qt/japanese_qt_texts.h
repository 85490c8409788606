// Qt's own texts in Japanese, like the rest of both programs: the standard buttons
// (はい, いいえ, キャンセル), the file dialogs and their question before overwriting, and
// the page-setup dialog.
#pragma once

class QCoreApplication;

namespace kelpo {

// Loads Qt's Japanese translations (Debian package qt6-translations-l10n) into app and
// makes Japanese the default locale. False when the translations are not installed:
// Qt's texts then stay in English and everything else works as before.
bool InstallJapaneseQtTexts(QCoreApplication& app);

} // namespace kelpo
