// The dictionary window as the program starts it over the small
// dictionaries of both directions, for the window's tests.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fake_tray.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/window_broadcast.h"
#include "program_fixture.h"
#include "translator/dictionary_form.h"

namespace zendra::testing {

class DictionaryWindowTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    UseTray(true);
  }
  void TearDown() override {
    ProgramTest::TearDown();
    // Cleared after the base class has taken the program down, so no broadcast handler is left for
    // the next test.
    SetWindowBroadcast(nullptr);
  }

  static void UseTray(bool Available) { UseFakeTray(Available); }
  // The fixture dictionaries into the program folder.
  void WithDictionaries() {
    // Call it once and before Open(): copy_file() throws when the target file already exists.
    for (const char* name : {"engpol3.sg", "poleng3.sg"})
      std::filesystem::copy_file(std::filesystem::path(ZENDRA_WINDOW_FIXTURE) / name,
                                 ProgramFolder / name);
  }
  // The dictionary window started, shown with a list of a few rows.
  TfrmSlownikZew& Open(const std::vector<std::string>& Arguments) {
    Start(Arguments);
    EXPECT_TRUE(frmSlownikZew);
    TfrmSlownikZew& w = *frmSlownikZew;
    w.show();
    w.resize(500, 260);
    QApplication::processEvents();
    // Called directly after the resize events, so the number of rows fits the new height before a
    // test reads the page.
    w.pnlSlownikMainResize();
    return w;
  }
  static std::string Row(const TfrmSlownikZew& w, int r) {
    // A row outside the page gives an empty string, so a test may ask past the last headword
    // without a check of its own.
    return r >= 0 && r < static_cast<int>(w.PageHeadwords.size())
               ? w.PageHeadwords[static_cast<std::size_t>(r)]
               : std::string();
  }
  static QString View(const TfrmSlownikZew& w) { return PaneText(*w.redSlownik->document()); }
  static void Type(TfrmSlownikZew& w, std::string_view Text) {
    // Text holds bytes in the code page of SourceLang, so the result depends on the language set
    // at the time of the call.
    w.SearchEdit->setText(QString::fromStdU16String(AnsiToWideLang(Text, SourceLang)));
  }
  static void Ticks(TfrmSlownikZew& w, int n, void (TfrmSlownikZew::*Tick)()) {
    // Calls the timer handler itself, so tests need no real waiting and the number of ticks is
    // exact.
    for (int i = 0; i < n; ++i) (w.*Tick)();
  }
  static void SetFastSearch(TfrmSlownikZew& w, bool On) {
    w.Component<QAction>("actSzybkieSzukanie")->setChecked(On);
  }
};

}  // namespace zendra::testing
