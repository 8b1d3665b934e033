// The dictionary window of the Polish-English translator reads a word that
// is neither a headword nor a listed form as a diminutive of a headword.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextEdit>
#include <filesystem>

#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "program_fixture.h"
#include "translator/dictionary_form.h"

namespace zendra {
namespace {

class DictionaryRulesSearchTest : public testing::ProgramTest {};

TEST_F(DictionaryRulesSearchTest, ADiminutiveListsItsBaseNounWithTheBaseEntry) {
  for (const char* name : {"engpol3.sg", "poleng3.sg", "pol3.so"})
    std::filesystem::copy_file(std::filesystem::path(ZENDRA_WINDOW_FIXTURE) / name,
                               ProgramFolder / name);
  Start({"/transpl"});
  ASSERT_EQ(WorkingMode, PolEng);
  ASSERT_TRUE(frmSlownikZew);
  TfrmSlownikZew& w = *frmSlownikZew;
  w.show();
  QApplication::processEvents();

  // "domku" is neither a headword nor a listed form; "dom" is both.
  w.GoToWord("domku");
  const QString view = PaneText(*w.redSlownik->document());
  EXPECT_TRUE(view.startsWith(QStringLiteral("domku"))) << view.toStdString();
  EXPECT_TRUE(view.contains(QStringLiteral("od: "))) << view.toStdString();
  EXPECT_TRUE(view.contains(QStringLiteral("house, home"))) << view.toStdString();
  ASSERT_GT(ReferenceDictionary().References.Count(), 0);
  EXPECT_EQ(ReferenceDictionary().References.At(0)->Target, "dom");
  EXPECT_EQ(ReferenceDictionary().References.At(0)->TypeCode, 46);

  // A word no rule reads shows nothing.
  w.GoToWord("qqqku");
  EXPECT_TRUE(PaneText(*w.redSlownik->document()).isEmpty());
}

}  // namespace
}  // namespace zendra
