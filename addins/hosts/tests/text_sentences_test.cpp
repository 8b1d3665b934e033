// Sentences as the document hosts cut them, and in-memory ranges that follow
// the edits of the text around them.
#include "addins/hosts/text_sentences.h"

#include <gtest/gtest.h>

#include <random>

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

// Kept sentences, after each replacement, are what FindSentences cuts from the
// text as it is then.
class KeptSentences : public ::testing::Test {
 protected:
  void Start(std::u16string Text) {
    Text_ = std::move(Text);
    Kept_.Reset(static_cast<int>(Text_.size()), Reader());
    Check();
  }
  void Replace(int From, int To, std::u16string_view New) {
    Text_.replace(static_cast<std::size_t>(From), static_cast<std::size_t>(To - From), New);
    Kept_.Replace(From, To, static_cast<int>(New.size()), static_cast<int>(Text_.size()), Reader());
    Check();
  }
  void Check() {
    SCOPED_TRACE(WideToUtf8(Text_));
    std::vector<TTextSpan> kept;
    for (int i = 0; i < Kept_.Count(); ++i) kept.push_back(Kept_.At(i));
    ASSERT_EQ(kept, FindSentences(Text_));
  }

  std::u16string Text_;
  TKeptSentences Kept_;

 private:
  TKeptSentences::TReader Reader() {
    return [this](int From, int To) {
      return Text_.substr(static_cast<std::size_t>(From), static_cast<std::size_t>(To - From));
    };
  }
};

TEST_F(KeptSentences, ReplacementsThatMoveJoinOrSplitSentences) {
  struct Edit {
    int From, To;
    std::u16string New;
  };
  struct Case {
    std::u16string Text;
    std::vector<Edit> Edits;
  };
  const Case cases[] = {
      // Each sentence in turn, as the document worker replaces them.
      {u"Ab cd. Ef gh. Ij.", {{0, 6, u"Xyz uvw."}, {8, 15, u" Q."}, {11, 15, u" Rs tu."}}},
      // The new text ends without its dot, or with one before a small letter:
      // the next sentence joins it.
      {u"Ab. Cd. Ef.", {{0, 3, u"Ab"}, {0, 2, u"Ab. cd"}, {0, 10, u"X. Y. Z"}}},
      // A dot whose next capital comes only after blanks and terminators, the
      // look past it crossing the replaced text.
      {u"Ab.   . Cd. Ef", {{7, 11, u" cd."}, {7, 11, u" Cd."}, {3, 7, u""}}},
      {u"Ab.  \r\r  Cd", {{5, 7, u"x"}, {5, 6, u""}, {0, 3, u"Ab"}}},
      // The same before an earlier replacement, and before the first
      // character that stops such a look.
      {u". !Ab. cd", {{5, 6, u"x"}, {3, 4, u"a"}, {3, 4, u"A"}}},
      // "Mr." looks back: a replacement just before a dot changes its cut.
      {u"Ab. Sr. Cd. Ef.", {{4, 5, u"M"}, {4, 5, u"S"}, {3, 5, u" m"}}},
      // Question marks, paragraph marks, a text made empty and filled again.
      {u"Why? No!\rYes.", {{0, 4, u"Why not?"}, {0, 16, u""}, {0, 0, u"New. Text."}}},
      // Characters without a byte in the code page read as question marks.
      {u"\u043A\u043E\u0448\u043A\u0430 ab. Cd.", {{0, 5, u"\u0442\u044B"}, {3, 6, u"Ab."}}},
  };
  for (const Case& c : cases) {
    Start(c.Text);
    for (const Edit& e : c.Edits) Replace(e.From, e.To, e.New);
  }
  // A dot whose look runs past the window the cuts are read in.
  std::u16string run = u"x.";
  for (int i = 0; i < 300; ++i) run += u" !";
  Start(run + u" A");
  Replace(0, 1, u"y");
}

TEST_F(KeptSentences, RandomReplacementsOfTerminatorsBlanksAndCapitals) {
  // Few characters, so that dots, blanks, "mr." and capitals meet often;
  // then mostly terminators and blanks, whose runs a dot looks across.
  const std::u16string alphabets[] = {u"aAmMrR. .!?\r", u"  ...!?\r\rAa"};
  std::mt19937 random(116);
  std::u16string alphabet;
  const auto text = [&](int Length) {
    std::u16string t;
    for (int i = 0; i < Length; ++i) t += alphabet[random() % alphabet.size()];
    return t;
  };
  for (int round = 0; round < 400; ++round) {
    alphabet = alphabets[round % 2];
    // Every tenth text longer than the windows the cuts are read in.
    Start(text(static_cast<int>(random() % 40) + (round % 10 == 0 ? 1500 : 0)));
    for (int edit = 0; edit < 20; ++edit) {
      const int size = static_cast<int>(Text_.size());
      const int from = size == 0 ? 0 : static_cast<int>(random() % (size + 1));
      const int to = from + static_cast<int>(random() % (size - from + 1));
      Replace(from, to, text(static_cast<int>(random() % 8)));
      if (HasFatalFailure()) return;
    }
  }
}

// Past the windows read the cuts still hold.
TEST_F(KeptSentences, ALongTextReplacedSentenceBySentence) {
  std::u16string long_text;
  while (long_text.size() < 20000) long_text += u"Ab cd.  Mr. Ef gh. ";
  long_text += std::u16string(9000, u' ') + u". Ij";
  Start(long_text);
  for (int i = 0; i < Kept_.Count(); i += 7) {
    const TTextSpan s = Kept_.At(i);
    Replace(s.Start, s.End, i % 2 ? u"Kl mn op. " : u"Q");
    if (HasFatalFailure()) return;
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
