// Sentences as the document hosts cut them, and in-memory ranges that follow
// the edits of the text around them.
#include "addins/hosts/text_sentences.h"

#include <gtest/gtest.h>

#include "addins/hosts/memory_hosts.h"
#include "addins/hosts/word_host.h"
#include "foundation/utf8.h"

namespace zendra::hosts {
namespace {

TEST(TextSentences, SentencesRunToTheirTerminatorsAndCoverTheText) {
  struct Case {
    std::u16string Text;
    std::vector<TTextSpan> Sentences;
  };
  const Case cases[] = {
      {u"", {}},
      {u"ab", {{0, 2}}},
      {u"ab. Cd.", {{0, 3}, {3, 7}}},
      // A dot before a small letter, or after "mr", ends nothing.
      {u"ab. cd. Ef", {{0, 7}, {7, 10}}},
      {u"Mr. Smith. Ab", {{0, 10}, {10, 13}}},
      // A paragraph mark ends its sentence and belongs to it.
      {u"ab cd.\rab.\r", {{0, 7}, {7, 11}}},
      // A sentence is looked for from after its first character: an empty
      // paragraph goes with the sentence after it.
      {u"ab\r\rcd", {{0, 3}, {3, 6}}},
      {u"Why? No!", {{0, 4}, {4, 8}}},
      {u"\u0142\u00F3d\u017A. \u0104b.", {{0, 5}, {5, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Text));
    EXPECT_EQ(FindSentences(c.Text), c.Sentences);
  }
}

TEST(MemoryWordDocument, RangesFollowTheEditsAroundThem) {
  TMemoryWordDocument doc(u"ab. Cd. Ef.");
  doc.Select(3, 11);
  const auto document = doc.Host().Query<word::_Document>(word::IID__Document);
  ASSERT_TRUE(document);
  const com::TComPtr<word::Range> selection =
      document->Get_ActiveWindow()->Get_Selection()->Get_Range();
  const com::TComPtr<word::Range> last = document->Get_Sentences()->Item(3);
  document->Get_Sentences()->Item(1)->Get_FormattedText()->Set_Text(u"Longer.");
  EXPECT_EQ(doc.Text(), u"Longer. Cd. Ef.");
  EXPECT_EQ(last->Get_Text(), u" Ef.");
  EXPECT_EQ(selection->Get_Text(), u" Cd. Ef.");
  last->Set_End(last->Get_End() - 1);
  EXPECT_EQ(last->Get_Text(), u" Ef");
  EXPECT_EQ(selection->Get_Sentences()->Get_Count(), 2);
}

}  // namespace
}  // namespace zendra::hosts
