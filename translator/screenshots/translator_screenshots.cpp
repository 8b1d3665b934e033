// Renders the user-dictionary window (standard and quick mode) and the
// add-word dialog of the English-to-Polish translator to PNG files, for
// people to look at:
//
//     translator_screenshots FOLDER
//
// writes FOLDER/user_dictionary.png, FOLDER/user_dictionary_quick.png and
// FOLDER/add_word.png, with the settings' defaults over a registry in memory
// and a few words in a user dictionary that is never saved. Exit status 1
// when a picture could not be written or read back.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/main_dictionary.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "translator/add_word_dialog.h"
#include "translator/user_dictionary_window.h"

namespace {

bool Save(QWidget& Window, const QDir& Folder, const QString& Name) {
  QApplication::processEvents();
  const QString file = Folder.filePath(Name + QStringLiteral(".png"));
  if (!Window.grab().save(file) || QImage(file).isNull()) {
    std::fprintf(stderr, "translator_screenshots: cannot write %s\n", qPrintable(file));
    return false;
  }
  std::printf("%s\n", qPrintable(file));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: translator_screenshots FOLDER\n");
    return 2;
  }
  using namespace zendra;
  SetAppId(15, 3, 0, 6);
  UseInMemoryRegistry();
  QApplication application(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "translator_screenshots: cannot make %s\n", argv[1]);
    return 1;
  }

  SetWorkingMode(EngPol);
  TTransUstawienia& settings = Settings();
  settings.InitDefaults({});
  auto window = std::make_unique<TfrmDodaj>();
  frmDodaj = window.get();
  auto dialog = std::make_unique<TfrmDodajDoSU>();
  frmDodajDoSU = dialog.get();
  settings.LoadTranslatorSettings(true);
  // Words in memory only: no file was loaded, so nothing can be saved.
  Dictionaries().LoadUserDictionaryData({});
  TTransSlownikGlowny& user = UserDictionary();
  user.AddMeaning("cat", "kot", kPosNoun, {}, false, true, "1", false, "1", "0");
  user.AddMeaning("cat", "kocur", kPosNoun, {}, false, true, "1", false, "1", "0");
  user.AddMeaning("run", "biec", kPosVerb, {}, false, true, {}, false, "5", "5");
  user.AddMeaning("wave", "fala"_cp1250, kPosNoun, {}, false, true, {}, false, "2", "2");

  bool ok = true;
  window->show();
  window->resize(640, 420);
  ok = Save(*window, folder, QStringLiteral("user_dictionary")) && ok;
  window->btnDodawanieSzybkieClick();
  window->memDodajSzybko->setPlainText(QStringLiteral("dog+r+pies\nhouse+r+dom"));
  ok = Save(*window, folder, QStringLiteral("user_dictionary_quick")) && ok;
  window->hide();
  QTimer::singleShot(0, [&] {
    ok = Save(*dialog, folder, QStringLiteral("add_word")) && ok;
    dialog->reject();
  });
  dialog->AddWord(u"house");
  return ok ? 0 : 1;
}
