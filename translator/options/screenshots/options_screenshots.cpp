// Renders the options dialog's pages of the English-to-Polish translator and
// the profile editor to PNG files, for people to look at:
//
//     options_screenshots FOLDER [en]
//
// ("en": in the English interface)
// writes FOLDER/options_<page>.png for every page shown, the Polish
// grammar page (which has no tab) and FOLDER/profile_editor.png, with the
// speech component over a silent engine and with the settings' defaults over a registry in
// memory (nothing of the user's is read or written). Exit status 1 when a
// picture could not be written or read back.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string_view>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "translator/options/option_frames.h"
#include "translator/options/options_dialog.h"
#include "translator/options/options_tables.h"
#include "translator/options/profile_editor.h"
#include "translator/options/window_picture.h"
#include "translator/speech/fake_speech_engine.h"
#include "translator/speech/gadanie.h"

namespace {

bool Save(QWidget& Window, const QDir& Folder, const QString& Name) {
  return zendra::SaveWindowPicture(Window, Folder, Name, "options_screenshots");
}

}  // namespace

int main(int argc, char** argv) {
  const bool english = argc == 3 && std::string_view(argv[2]) == "en";
  if (argc != 2 && !english) {
    std::fprintf(stderr, "usage: options_screenshots FOLDER [en]\n");
    return 2;
  }
  using namespace zendra;
  SetAppId(15, 3, 0, 6);
  UseInMemoryRegistry();
  if (english && !StoreInterfaceLanguage(kLangEnglish)) {
    std::fprintf(stderr, "options_screenshots: cannot store the interface language\n");
    return 1;
  }
  QApplication application(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "options_screenshots: cannot make %s\n", argv[1]);
    return 1;
  }

  SetWorkingMode(EngPol);
  TTransUstawienia& settings = Settings();
  settings.InitDefaults({});
  TGadanie speech(nullptr, std::make_unique<TFakeSpeechEngine>());
  Speech = &speech;
  auto dialog = std::make_unique<TfrmOpcjeTrans>();
  frmOpcjeTrans = dialog.get();
  InstallOptionFrames(*dialog);
  auto editor = std::make_unique<TfrmDodajProfil>();
  frmDodajProfil = editor.get();
  settings.LoadTranslatorSettings(true);

  bool ok = true;
  dialog->show();
  for (const TOptionsPageRow& row : OptionsPageRows()) {
    if (!dialog->IsPageShown(row.Page)) continue;
    dialog->pgcOpcje->setCurrentWidget(dialog->Page(row.Page));
    ok = Save(*dialog, folder,
              QStringLiteral("options_") +
                  QString::fromLatin1(row.Page.data(), static_cast<qsizetype>(row.Page.size()))) &&
         ok;
  }
  QWidget* polishGrammar = dialog->Page("tabGramatykaPL");
  polishGrammar->setEnabled(true);
  dialog->pgcOpcje->setCurrentWidget(polishGrammar);
  ok = Save(*dialog, folder, QStringLiteral("options_tabGramatykaPL")) && ok;
  dialog->hide();
  // The editor as adding a profile shows it, with every profile listed.
  QTimer::singleShot(0, [&] {
    ok = Save(*editor, folder, QStringLiteral("profile_editor")) && ok;
    editor->reject();
  });
  editor->AddProfile();
  return ok ? 0 : 1;
}
