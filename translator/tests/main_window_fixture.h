// The main window as the program starts it, with its questions answered from
// a queue and its file dialogs scripted, for the tests of its documents and
// panes.
#pragma once

#include <QApplication>
#include <QString>
#include <QTextEdit>
#include <QUrl>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "configuration/settings.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/ui/shell_ui.h"
#include "foundation/ui_texts.h"
#include "program_fixture.h"
#include "translator/main_form.h"

namespace zendra::testing {

class MainWindowTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    BeforeStart();
    Start();
    ASSERT_TRUE(frmMain);
    w = frmMain.data();
    // The settings object outlives a test; the recent files of the last
    // one are no concern of the next.
    Settings().RecentFiles.clear();
    w->RecentFilesChanged();
    Settings().WindowHooks.Ask = [this](std::u16string_view Text, int, int) {
      Asked.emplace_back(Text);
      if (Answers.empty()) return Answer;
      const int answer = Answers.front();
      Answers.pop_front();
      return answer;
    };
    w->DocumentSlots.RunFileDialog = [this](TFileDialogComponent& Dialog, bool Save,
                                            QString& FileName, int& FilterIndex,
                                            const std::function<void(int)>&) {
      Dialogs.push_back({Dialog.objectName(), Save, FileName, FilterIndex});
      if (Chosen.empty()) return false;
      FileName = Chosen.front().first;
      FilterIndex = Chosen.front().second;
      Chosen.pop_front();
      return true;
    };
    // No test opens a browser: addresses handed to the desktop are kept.
    SetUrlOpener([this](const QUrl& Url) {
      Opened.push_back(Url);
      return true;
    });
  }
  void TearDown() override {
    SetUrlOpener({});
    ProgramTest::TearDown();
  }

  // What a test needs in place before the program starts.
  virtual void BeforeStart() {}

  // The interface text of a number.
  static std::u16string Ui(int Id) { return GetUiTextW(Settings().JezykInterfejsu, Id); }
  // Questions that begin with interface text Id.
  int TimesAskedStarting(int Id) const {
    const std::u16string text = Ui(Id);
    int count = 0;
    for (const std::u16string& asked : Asked) count += asked.starts_with(text) ? 1 : 0;
    return count;
  }
  QString Text(const QTextEdit* Pane) const { return PaneText(*Pane->document()); }
  QString File(const std::string& Name) const {
    return QString::fromStdString((Home / Name).string());
  }

  struct TDialogRun {
    QString Name;
    bool Save;
    QString PresetName;
    int PresetIndex;
  };

  TfrmMain* w = nullptr;
  // Answers of the next questions; then Answer.
  std::deque<int> Answers;
  // What the next file dialogs choose (name, filter index); none left: cancel.
  std::deque<std::pair<QString, int>> Chosen;
  std::vector<TDialogRun> Dialogs;
  std::vector<QUrl> Opened;
};

}  // namespace zendra::testing
