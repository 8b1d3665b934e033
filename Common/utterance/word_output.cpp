// The choice of a word's translation candidate and the text it writes.
#include <algorithm>
#include <vector>

#include "configuration/translation_modes.h"
#include "foundation/grammar_helpers.h"
#include "foundation/language_codes.h"
#include "foundation/letter_case.h"
#include "foundation/number_words.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/tokens.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"
#include "utterance/word.h"
#include "utterance/word_list.h"

namespace zendra {

namespace {

// Polish words that agree as a neuter singular whatever their code says.
constexpr std::string_view kNeuterSingularWords = "<wszystko><nic><to><tamto><co>";
constexpr std::string_view kPronounCode = "90";
// ó is left out: it is no proof that a word stayed Polish.
constexpr TCharSet kPolishOnlyLetters = TCharSet("ąćęłńśźżĄĆĘŁŃŚŹŻ"_cp1250);
// Features that keep a numeral from setting the agreement of a counted noun in SelectTranslation.
constexpr TWordFeatureSet kNotAQuantity = {kFeatOrdinal, kFeatNumberWithDot, kFeatDate, kFeatYear};

// Gender (-1 none) and number (0 none) of a candidate: its target words in
// order until one gives either.
void ReadCandidateAgreement(const TTlumaczenie& Candidate, TLangIndex Target, int& Number,
                            int& Gender) {
  Number = 0;
  Gender = -1;
  for (const std::string& entry : Candidate.TargetWords) {
    if (Number > 0 || Gender >= 0) return;
    std::string word, code;
    SplitStarCode(entry, word, code, true);
    if (Target == kLangPolish && IsInTagList(word, kNeuterSingularWords)) {
      Number = 1;
      Gender = 4;
      continue;
    }
    // A pronoun code is passed over, so the agreement comes from a later target word.
    if (code == kPronounCode) continue;
    std::uint8_t gender = kGenderUnknown;
    GenderAndNumberOfCode(code, Target, false, gender, Number);
    Gender = gender == kGenderUnknown ? -1 : gender;
  }
}

std::string CandidateWordsText(const TTlumaczenie& Candidate) {
  std::string text;
  for (const std::string& entry : Candidate.TargetWords) {
    std::string word, code;
    SplitStarCode(entry, word, code, true);
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

}  // namespace

// Moves the candidate to the front, so that a valid choice is always index 0 afterwards and the
// indices of the candidates before it shift. A head word then passes gender and number on to its
// group, while a quantity word in a Polish nominal group sets its own agreement. An index out of
// range means no choice and stores -1.
void TCustomWypSlowo::SelectTranslation(int Index) {
  ChosenTranslationFlags = 0;
  if (Index < 0 || Index >= Translations.Count()) {
    ChosenTranslation = -1;
  } else {
    Translations.Move(Index, 0);
    ChosenTranslation = 0;
    const TTlumaczenie& chosen = Translations.Get(0);
    ChosenTranslationFlags = chosen.Flags;
    ChosenArticle = chosen.Article;

    const TLangIndex target = Context.TargetLang;
    TCustomWypGrupa& group = GetGroup();
    if (HasFeature(kFeatGroupHead)) {
      int number = 0, gender = -1;
      ReadCandidateAgreement(chosen, target, number, gender);
      if (number > 0 || gender >= 0) {
        // Only a plural candidate fixes the number by itself. A singular one, number 1, gives 1
        // for a word with kFeatCountedSingular and otherwise 0, which leaves the number open.
        group.TargetNumber = number == 2 ? 2 : HasFeature(kFeatCountedSingular) ? 1 : 0;
        group.TargetGender = gender;
      }
      if (target != kLangPolish) {
        // The translation's own gender and number are recorded only for a candidate of one word; a
        // longer one stores the "none" values -1 and 0.
        const bool single = chosen.TargetWords.size() == 1;
        group.TranslationGender = single ? gender : -1;
        group.TranslationNumber = single ? number : 0;
      }
    } else if (target == kLangPolish &&
               (PartOfSpeech == kPosAdverb || PartOfSpeech == kPosNumeral ||
                HasFeature(kFeatQuantityWord)) &&
               group.GroupType == kGroupTypeNominal && !HasAnyFeature(kNotAQuantity)) {
      const std::string text = CandidateWordsText(chosen);
      // A value already known, for instance from DetectNumber, is kept; the candidate's text is
      // read as a number only when there is none.
      if (NumericValue <= 0) NumericValue = TextToNumber(text, LangCodeOfIndex(target));
      QuantityAgreement = NumeralAgreement(text, NumericValue);
    }
  }
  // Listeners are told in both cases, also when the choice was cleared.
  if (OnChange) OnChange(*this, GetIndex());
}

void TCustomWypSlowo::GetTranslationText(int Index, std::string& Text) {
  Text.clear();
  const int self = GetIndex();
  std::string before, after;
  if (WordList != nullptr && self >= 0) WordList->GetGroupTexts(self, before, after);
  // A word without output still passes on the texts of its group: they go into TextBefore and
  // TextAfter, where GetOutputText picks them up, unless those already hold something. The
  // translation itself is empty, or one space for a split-off "-".
  if (Output == 0) {
    if (TextBefore.empty()) TextBefore = before;
    if (TextAfter.empty()) TextAfter = after;
    if (Form == "-" && HasFeature(kFeatSplitPart) && !HasFeature(kFeatMeasureCompound)) Text = " ";
    return;
  }
  SurroundBefore = before;
  SurroundAfter = after;

  const auto targetForm = [&](int Candidate) {
    std::string form;
    if (WordList != nullptr && self >= 0) WordList->GetTargetForm(self, Candidate, form);
    return form;
  };
  const int mode = Context.Settings().TrybPracy;
  std::string article;
  if (Translations.Count() == 0) {
    Text = targetForm(0);
  } else if (mode == 1 || ManualTranslationModes.Contains(mode) ||
             InterpretationModes.Contains(mode)) {
    Text = targetForm(Index);
    article = Translations.Get(Index).Article;
  } else {
    // The remaining modes show the alternatives together and do not use Index. Equal forms are
    // written once: the forms "dom", "budynek", "dom" give "dom {budynek}", and a third distinct
    // form would follow after a comma.
    std::vector<std::string> texts;
    for (int c = 0; c < Translations.Count(); ++c) {
      std::string form = targetForm(c);
      if (std::find(texts.begin(), texts.end(), form) == texts.end())
        texts.push_back(std::move(form));
    }
    Text = texts.front();
    if (texts.size() > 1) {
      Text += " {";
      for (std::size_t k = 1; k < texts.size(); ++k) Text += (k > 1 ? ", " : "") + texts[k];
      Text += "}";
    }
    article = ChosenArticle;
  }

  if (!article.empty()) {
    const std::string lead = LeadingWordForm(article);
    // An elided article joins the word directly, as "l'" and "ami" give "l'ami"; others are
    // followed by a space.
    Text = lead + (lead.back() == '\'' ? "" : " ") + Text;
  }
  // The pieces are added from the inside out. The finished order is SurroundBefore, PrefixText,
  // PreWords, article, form, SuffixText, SurroundAfter.
  if (!PreWords.empty() && Translations.Count() > 0) Text = PreWords + " " + Text;
  if (!PrefixText.empty()) Text = PrefixText + " " + Text;
  if (!SuffixText.empty()) Text += " " + SuffixText;
  if (!SurroundBefore.empty()) Text = SurroundBefore + " " + Text;
  if (!SurroundAfter.empty()) Text += " " + SurroundAfter;
  // The letter case is applied after the leading pieces are in place, so it falls on the first
  // word really written. With a TextBefore the word no longer opens the text, and CapitalFlag is
  // ignored.
  if (StartsWithLowerLetter(Text)) {
    Text = ApplyLetterCase(Text, LetterCaseFromFlags(CapitalFlag != 0 && TextBefore.empty(),
                                                     FoundUpperCase != 0, FoundTitleCase != 0));
  }
  if (LinkedWord >= 0 && WordList != nullptr && LinkedWord < WordList->WordCount()) {
    TCustomWypSlowo& linked = WordList->GetWord(LinkedWord);
    // Words linked in a ring would ask each other for ever.
    if (!linked.WritingTranslation_) {
      // The mark stands while the linked word writes its text. If A links to B and B back to A, B
      // finds A marked and the result is "a (b)".
      WritingTranslation_ = true;
      std::string linkedText;
      linked.GetChosenTranslationText(linkedText);
      WritingTranslation_ = false;
      Text += " (" + linkedText + ")";
    }
  }
}

void TCustomWypSlowo::GetOutputText(int Index, std::string& Text) {
  std::string translation;
  // Must come before the pieces are joined, because for a word without output this call may fill
  // TextBefore and TextAfter.
  GetTranslationText(Index, translation);
  const int self = GetIndex();
  const TPrzedPo around =
      WordList != nullptr && self >= 0 ? WordList->GetSurroundings(self) : TPrzedPo();
  Text = around.Before + TextBefore + AddedBefore + translation + AddedAfter + TextAfter +
         around.After;
}

void TCustomWypSlowo::GetTranslationEntryText(int Index, std::string& Text) const {
  Text = Translations.Get(Index).EntryText;
}

void TCustomWypSlowo::StoreOutputText() {
  GetChosenTranslationText(OutputText);
  if (Context.SourceLang != kLangPolish ||
      (Context.TargetLang != kLangEnglish && Context.TargetLang != kLangGerman)) {
    return;
  }
  // A letter found only in Polish shows that the word was left untranslated, so the output is
  // labelled with the source language. Without such a letter OutputLanguage is not touched.
  for (char c : OutputText) {
    if (kPolishOnlyLetters.Contains(c)) {
      OutputLanguage = Context.SourceLang;
      return;
    }
  }
}

}  // namespace zendra
