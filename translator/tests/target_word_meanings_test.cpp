// A dictionary meaning put into the form a target word was written in, read
// from the 36 bytes the word's link carries.
#include "translator/target_word_meanings.h"

#include <gtest/gtest.h>

#include <vector>

#include "dictionaries/entry_model.h"
#include "foundation/word_classes.h"
#include "utterance/output_state.h"

namespace zendra {
namespace {

struct TSlot {
  const char* Word;
  const char* Code;
};

TOutputState State(int Number, int Case, TPartOfSpeech PartOfSpeech = kPosNoun) {
  TOutputState state;
  state.Record.Number = Number;
  state.Record.Case = Case;
  state.Record.Gender = 1;
  state.Record.Person = 3;
  state.Record.PartOfSpeechMark[0] = static_cast<char>(PartOfSpeech);
  state.Record.PartOfSpeechMark[1] = '1';
  return state;
}

TEST(MeaningTextTest, PutsEachEquivalentIntoTheLinksForm) {
  const struct {
    std::vector<TSlot> Slots;
    TOutputState Written;
    TLangIndex Target;
    const char* Expected;
  } cases[] = {
      {{{"dom", "*11"}}, State(2, 1), kLangPolish, "domy"},
      {{{"dom", "*11"}}, State(1, 2), kLangPolish, "domu"},
      {{{"dom", "*11"}}, State(1, 1), kLangPolish, "dom"},
      // Every equivalent, joined by blanks; a slot without a word adds none.
      {{{"dom", "*11"}, {"", ""}, {"dom", "*11"}}, State(2, 1), kLangPolish, "domy domy"},
      {{{"house", ""}}, State(2, 0), kLangEnglish, "houses"},
      {{{"house", ""}}, State(1, 0), kLangEnglish, "house"},
      {{}, State(2, 1), kLangPolish, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Expected);
    TTransSlownikZnaczenie meaning;
    for (const TSlot& slot : c.Slots) meaning.InsertWord(meaning.WordCount(), slot.Word, slot.Code);
    std::string text = "left over";
    // The block goes through the encoder the translation thread uses.
    MeaningText(meaning, EncodeOutputState(c.Written), c.Target, text);
    EXPECT_EQ(text, c.Expected);
  }
}

}  // namespace
}  // namespace zendra
