// An entry rendered into a rich edit through WriteEntryElement, as the
// dictionary window's entry view shows it.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextEdit>
#include <memory>
#include <string>

#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/ui/tests/qt_application.h"
#include "recording_sink.h"
#include "translator/dictionary_form.h"
#include "translator/entry_renderer.h"

namespace zendra {
namespace {

TEST(EntryViewTest, TheRenderedEntryReadsBackAndItsHiddenTextIsTwoPoint) {
  testing::TestApplication();
  SetAppId(15, 3, 0, 6);
  SetWorkingMode(SlZewEngPol);
  testing::TempFolder data;
  TDictionarySet set;
  set.ProgramFolder = ZENDRA_RENDER_FIXTURE;
  set.LoadDictionaries(false, "", data.path().string() + "/", true);
  int index = -1;
  ASSERT_TRUE(set.MainDictionary.FindHeadword("cat", index));
  const TTransSlownikSlowo& entry = set.MainDictionary.GetEntry(index);

  // The same entry is rendered twice, once into a recorder and once into the widget, so that the
  // recorder's visible text can serve as the expected result.
  rendertest::TRecordingSink recorded;
  TEntryRenderer(recorded).RenderEntry(entry, {}, false, true, {}, 0);
  QTextEdit view;
  view.setReadOnly(true);
  TEntryViewSink sink;
  sink.View = &view;
  TEntryRenderer renderer(sink);
  renderer.RenderEntry(entry, {}, false, true, {}, 0);

  QString text = PaneText(*view.document());
  ASSERT_EQ(renderer.HiddenRanges.size(), 1u);
  // A hidden range is a "start:stop" pair of text offsets, stop excluded, counted the way PaneText
  // counts the view.
  const QString& range = QString::fromStdString(renderer.HiddenRanges[0]);
  const int start = range.section(':', 0, 0).toInt();
  const int stop = range.section(':', 1, 1).toInt();
  EXPECT_EQ(text.mid(start, stop - start), "kocur ");
  QTextCursor c(view.document());
  // charFormat describes the character before the cursor, so the positions start + 1 to stop cover
  // exactly the hidden characters.
  for (int p = start + 1; p <= stop; ++p) {
    c.setPosition(p);
    EXPECT_EQ(c.charFormat().fontPointSize(), 2) << p;
  }
  // The hidden part is cut while its offsets still hold. VisibleText leaves it out and ends lines
  // with "\n" where the pane has "\r".
  text.remove(start, stop - start);
  text.replace('\r', '\n');
  EXPECT_EQ(text.toStdString(), recorded.VisibleText());
  EXPECT_TRUE(view.isReadOnly());
  // The working mode outlasts the test's own objects, so it is set back.
  SetWorkingMode(EngPol);
}

}  // namespace
}  // namespace zendra
