// The frame of a word's token analysis: restarts in place, the bound on
// analyses nested through the pieces split off a token, and the appending of
// those pieces.
#include <utility>

#include "utterance/word.h"
#include "utterance/word_list.h"

namespace zendra {

void TCustomWypSlowo::AnalyseInRounds(const std::function<void()>& Round) {
  if (Analysing_) {
    // A step gave the word a new form: the running analysis starts again.
    AnalyseAgain_ = true;
    return;
  }
  int& open = WordList ? WordList->OpenAnalyses_ : OwnOpenAnalyses_;
  if (open >= kMaxSplitDepth) {
    ResetToText(Form);
    return;
  }
  struct TOpen {
    TCustomWypSlowo& Word;
    int& Open;
    TOpen(TCustomWypSlowo& W, int& O) : Word(W), Open(O) {
      ++Open;
      Word.Analysing_ = true;
    }
    ~TOpen() {
      --Open;
      Word.Analysing_ = false;
      Word.AnalyseAgain_ = false;
    }
  } guard(*this, open);
  for (int round = 0;; ++round) {
    AnalyseAgain_ = false;
    Round();
    if (!AnalyseAgain_) break;
    if (round + 1 >= kMaxReanalyses) {
      ResetToText(Form);
      break;
    }
  }
}

void TCustomWypSlowo::SetFormNow(const std::string& NewForm) {
  const bool again = AnalyseAgain_;
  const bool analysing = Analysing_;
  Analysing_ = false;
  SetForm(NewForm);
  Analysing_ = analysing;
  AnalyseAgain_ = again;
}

std::string TCustomWypSlowo::TakeTextAfter() {
  const int index = GetIndex();
  return index < 0 ? std::string() : std::exchange(WordList->GetSurroundings(index).After, "");
}

TCustomWypSlowo* TCustomWypSlowo::AppendPiece(const std::string& Text, int Start, int End,
                                              const std::string& Before, const std::string& After) {
  if (!WordList || Text.empty()) return nullptr;
  const int count = WordList->WordCount();
  WordList->AddWord(Text, Before, After, {}, 0, Start, End, {});
  if (WordList->WordCount() == count) return nullptr;
  return &WordList->GetWord(count);
}

}  // namespace zendra
