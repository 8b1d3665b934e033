/*
 * Language-neutral operations on one utterance, all working on the word list that the derived
 * class returns from Words(). The three driving operations only pass the call down to nested
 * utterances, which makes the processing recursive. Group heads are kept as a word feature that
 * SetGroupHead writes and GroupHeadOf reads. The two text passes change target text in place, so
 * the words' output texts must be filled in before they run.
 */
#include "utterance/utterance.h"

#include <string>
#include <string_view>
#include <vector>

#include "foundation/grammar_helpers.h"
#include "foundation/letter_case.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"
#include "utterance/utterance_list.h"

namespace zendra {

namespace {

// Runs Operation on every utterance nested in a word of Utterance, in word order.
template <typename TOperation>
void ForEachNested(TCustomWypowiedzenie& Utterance, TOperation Operation) {
  TCustomWypSlowa& words = Utterance.Words();
  for (int i = 0; i < words.WordCount(); ++i) {
    TWypowiedzenia* nested = words.GetWord(i).NestedUtterances.get();
    if (!nested) continue;
    for (int k = 0; k < nested->Count(); ++k) Operation(*nested->GetItem(k));
  }
}

}  // namespace

TCustomWypowiedzenie::TCustomWypowiedzenie(TWypowiedzenia* Owner) : Owner(Owner) {}

void TCustomWypowiedzenie::SetGroupHead(int I, bool) {
  TCustomWypSlowa& words = Words();
  if (I < 0 || I >= words.WordCount()) return;
  const TCustomWypGrupa& group = words.GetWord(I).GetGroup();
  // A negative group index marks the empty group, which has no words to mark.
  if (group.GetIndex() < 0) return;
  // The old mark is cleared from the whole group first; GroupHeadOf takes the first marked word,
  // so a leftover mark further left would win.
  for (int j = group.FirstWord; j <= group.LastWord; ++j)
    words.GetWord(j).RemoveFeature(kFeatGroupHead);
  words.GetWord(I).AddFeature(kFeatGroupHead);
}

// The index is ignored: the answer holds for the utterance as a whole.
bool TCustomWypowiedzenie::IsQuestion(int) { return TrailingTextContains("?"); }

bool TCustomWypowiedzenie::IsPredicateWord(int I) { return InVerbGroup(I); }

// The call on u is virtual, so a nested utterance runs its own language's override, which returns
// here for the utterances nested in it. The recursion ends where no word has any.
void TCustomWypowiedzenie::Analyse(int Mode) {
  ForEachNested(*this, [Mode](TCustomWypowiedzenie& u) { u.Analyse(Mode); });
}

void TCustomWypowiedzenie::Generate() {
  ForEachNested(*this, [](TCustomWypowiedzenie& u) { u.Generate(); });
}

void TCustomWypowiedzenie::RecordAnalysis() {
  ForEachNested(*this, [](TCustomWypowiedzenie& u) { u.RecordAnalysis(); });
}

bool TCustomWypowiedzenie::LookUpWordAs(int I, const std::string& Form, int ClassCode,
                                        const std::string& NewForm) {
  TCustomWypSlowa& words = Words();
  if (I < 0 || I >= words.WordCount()) return false;
  TCustomWypSlowo& word = words.GetWord(I);
  // Cleared before the look-up, so a form that is not found leaves the word without meanings.
  word.Meanings.Clear();
  if (!word.LookUpForm(Form, false, false) && !word.LookUpForm(Form, true, false)) return false;
  // A look-up can succeed without giving meanings; lemma, class and form then stay as they were,
  // and the result is still true.
  if (word.Meanings.Count() > 0) {
    word.Lemma = word.Meanings.Get(0).Lemma;
    if (ClassCode > 0) {
      const TPartOfSpeech pos =
          PartOfSpeechOfClass(static_cast<TWordClass>(ClassCode), word.Context.SourceLang);
      // Meanings and word get the same class, so that they agree whichever is read later; a
      // ClassCode of 0 or less keeps the classes found.
      for (int m = 0; m < word.Meanings.Count(); ++m) {
        word.Meanings.Get(m).ClassCode = ClassCode;
        word.Meanings.Get(m).PartOfSpeech = pos;
      }
      word.SetClass(ClassCode);
    }
    if (!NewForm.empty()) word.SetFormText(NewForm);
  }
  return true;
}

int TCustomWypowiedzenie::GroupHeadOf(int I) {
  TCustomWypSlowa& words = Words();
  const TCustomWypGrupa& group = words.GetWord(I).GetGroup();
  if (group.GetIndex() < 0 || group.GroupType != 0) return I;
  const int first = group.FirstWord;
  const int last = group.LastWord;
  // The last word is left out because it is the fallback: in a group of words 2 to 5, a mark on 3
  // gives 3, and no mark gives 5.
  for (int j = first; j < last; ++j)
    if (words.GetWord(j).HasFeature(kFeatGroupHead)) return j;
  return last;
}

void TCustomWypowiedzenie::VocalizePrepositions() {
  TCustomWypSlowa& words = Words();
  if (words.Context.TargetLang != kLangPolish) return;
  const int count = words.WordCount();
  for (int i = 0; i + 1 < count; ++i) {
    TCustomWypSlowo& word = words.GetWord(i);
    const std::string a = LowerCase1250(word.OutputText);
    // Words not written out are skipped, since the vowel form depends on the word that will
    // actually follow in the text.
    int j = i + 1;
    while (j < count && !words.GetWord(j).Output) ++j;
    const std::string b = j < count ? LowerCase1250(words.GetWord(j).OutputText) : std::string();
    if (!NeedsVocalicPreposition(a, b)) continue;
    // The new text is built from the lower-case copy, so the case has to be put back: "W" becomes
    // "we", then "We" for a capitalized word.
    word.OutputText =
        ApplyLetterCase(a + "e", LetterCaseFromFlags(word.FoundCapitalized || word.CapitalFlag,
                                                     word.FoundUpperCase, word.FoundTitleCase));
  }
}

void TCustomWypowiedzenie::AdjustPunctuation() {
  TCustomWypSlowa& words = Words();
  const std::string_view closing =
      words.Context.TargetLang == kLangFrench ? std::string_view(",.") : std::string_view(",.;:?!");
  // The pieces in the order they are written; none (nullptr) stands for a
  // text spaced on its own: an unanalysed word's source text or the nested
  // utterances.
  std::vector<std::string*> pieces;
  // The pointers lead into the words' own strings, so the word list must not change until the scan
  // is over.
  for (int i = 0; i < words.WordCount(); ++i) {
    TCustomWypSlowo& word = words.GetWord(i);
    TPrzedPo& around = words.GetSurroundings(i);
    for (std::string* piece : {&around.Before, &word.TextBefore, &word.AddedBefore})
      pieces.push_back(piece);
    pieces.push_back(word.HasFeature(kFeatNotAnalysed) ? nullptr : &word.OutputText);
    for (std::string* piece : {&word.AddedAfter, &word.TextAfter, &around.After})
      pieces.push_back(piece);
    // The nested utterances are written here and spaced by themselves.
    if (word.NestedUtterances != nullptr && word.NestedUtterances->Count() > 0)
      pieces.push_back(nullptr);
  }
  // The blank last written: its piece and place, none after any other character.
  std::string* blankPiece = nullptr;
  std::size_t blankAt = 0;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    // Forgetting the blank here keeps spacing on either side of such a text untouched.
    if (pieces[p] == nullptr) {
      blankPiece = nullptr;
      continue;
    }
    std::string& piece = *pieces[p];
    // The index moves on only at the end of the body; after an erasure the next character already
    // stands at c.
    for (std::size_t c = 0; c < piece.size();) {
      // The first blank of a run stays, even when the run crosses pieces: "dom " followed by "
      // nowy" becomes "dom " and "nowy".
      if (piece[c] == ' ' && blankPiece != nullptr) {
        piece.erase(c, 1);
        continue;
      }
      // The pending blank may lie in an earlier piece: "dom " followed by "." becomes "dom" and
      // ".".
      if (blankPiece != nullptr && closing.find(piece[c]) != std::string_view::npos) {
        blankPiece->erase(blankAt, 1);
        // Erasing within the same piece moves the mark one place left: in "dom ." it goes from 4
        // to 3, and c must follow or the next character would be skipped.
        if (blankPiece == &piece) --c;
        blankPiece = nullptr;
      }
      if (piece[c] == ' ') {
        blankPiece = &piece;
        blankAt = c;
      } else {
        blankPiece = nullptr;
      }
      ++c;
    }
  }
  // The trailing text is not among the pieces, so a blank still pending at the end is checked
  // against its first character here.
  if (blankPiece != nullptr && !words.TrailingText.empty() &&
      closing.find(words.TrailingText.front()) != std::string_view::npos) {
    blankPiece->erase(blankAt, 1);
  }
}

// Depth first, stopping at the first word found; a word's own candidates are tested before its
// nested utterances.
bool AnyWordHasAlternatives(TCustomWypowiedzenie& Utterance) {
  TCustomWypSlowa& words = Utterance.Words();
  for (int i = 0; i < words.WordCount(); ++i) {
    TCustomWypSlowo& word = words.GetWord(i);
    if (word.HasAlternativeTranslations()) return true;
    if (!word.NestedUtterances) continue;
    for (int k = 0; k < word.NestedUtterances->Count(); ++k)
      if (AnyWordHasAlternatives(*word.NestedUtterances->GetItem(k))) return true;
  }
  return false;
}

}  // namespace zendra
