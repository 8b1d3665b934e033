// An entry rendered into a rich edit through WriteEntryElement, as the
// dictionary window's entry view shows it.
#include <gtest/gtest.h>

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>
#include <string>

#include "configuration/ui/language_text.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/ui/tests/qt_application.h"
#include "recording_sink.h"
#include "translator/entry_renderer.h"

namespace zendra {
namespace {

// Elements into the view, appended at its end.
class TViewSink : public TEntryElementSink {
 public:
  explicit TViewSink(QTextEdit& view) : view_(view) {}
  void Write(const TEntryElement& e) override {
    WriteEntryElement(&view_, e.Text, e.Kind, e.Lang, e.LineBefore, e.LineAfter, e.Smaller);
  }
  void SetIndents(int Left, int FirstLine) override {
    QTextCursor c(view_.document());
    c.movePosition(QTextCursor::End);
    QTextBlockFormat f = c.blockFormat();
    f.setLeftMargin(Left);
    f.setTextIndent(FirstLine);
    c.setBlockFormat(f);
  }
  int CaretPosition() const override { return PaneLength(*view_.document()); }

 private:
  QTextEdit& view_;
};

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

  rendertest::TRecordingSink recorded;
  TEntryRenderer(recorded).RenderEntry(entry, {}, false, true, {}, 0);
  QTextEdit view;
  view.setReadOnly(true);
  TViewSink sink(view);
  TEntryRenderer renderer(sink);
  renderer.RenderEntry(entry, {}, false, true, {}, 0);

  QString text = PaneText(*view.document());
  ASSERT_EQ(renderer.HiddenRanges.size(), 1u);
  const QString& range = QString::fromStdString(renderer.HiddenRanges[0]);
  const int start = range.section(':', 0, 0).toInt();
  const int stop = range.section(':', 1, 1).toInt();
  EXPECT_EQ(text.mid(start, stop - start), "kocur ");
  QTextCursor c(view.document());
  for (int p = start + 1; p <= stop; ++p) {
    c.setPosition(p);
    EXPECT_EQ(c.charFormat().fontPointSize(), 2) << p;
  }
  text.remove(start, stop - start);
  text.replace('\r', '\n');
  EXPECT_EQ(text.toStdString(), recorded.VisibleText());
  EXPECT_TRUE(view.isReadOnly());
  SetWorkingMode(EngPol);
}

}  // namespace
}  // namespace zendra
