// The first five passes of the English analysis: they repair, on the word
// list as the token analysis left it, what one token alone cannot decide:
// silent articles, archaic pronouns, capitalised common words, number-and-
// unit compounds, phrase tokens that are no phrase here, and the "'s" and
// "'d" placeholders.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/lang_types.h"
#include "foundation/language_codes.h"
#include "foundation/letter_case.h"
#include "foundation/number_words.h"
#include "foundation/string_toolkit.h"
#include "foundation/tokens.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr TWordClassSet kArticleClasses = {116, 117};

struct TArchaicPronoun {
  std::string_view Form;
  int Class;
};

constexpr std::array<TArchaicPronoun, 5> kArchaicPronouns = {{
    {"thou", 101},
    {"thee", 103},
    {"thy", 104},
    {"thine", 107},
    {"thyself", 108},
}};

// Capitalised words read as names unless they open the sentence.
constexpr std::array<std::string_view, 2> kSentenceStartCommonWords = {"Main", "Major"};

// The units of a number-and-unit compound ("5-year", "ten year plan").
constexpr std::string_view kPluralTimeUnits = "<years><months><weeks><days><hours><minutes>";
constexpr std::string_view kMeasureUnits =
    "<year><month><week><day><hour><minute><second><dollar><penny><cent><colour><color><mile>"
    "<foot><acre><yard><inch><centimeter><centimetre><meter><metre><kilometer><kilometre>"
    "<kilogram><kilogramme><gram><gramme><tonne><bit><kilobyte><byte><megabyte><gigabyte>"
    "<terabyte><point><track><storey><story><degree>";
constexpr TWordClassSet kCompoundNounClasses = {1, 15, 60, 61, 62, 65, 66};
// The determiner sub-record code of a number word ("ten").
constexpr std::string_view kNumberWordCode = "55";

// Adverbial phrases the phrase look-up may join although they are none here.
constexpr std::string_view kFixedPhrases =
    "<at last><in short><in full><of old><on the whole><for good>";
constexpr int kPhraseClass = 252;
// An interjection the phrase look-up joined ("it is", "see you").
constexpr int kInterjectionClass = 86;
// Words of degree before an adjective ("it is too late").

// Verb-like classes after which "'s" is "has"/"is" and "'d" is "had".
constexpr TWordClassSet kVerbFormClasses = {11, 12, 13, 14, 51, 53, 56, 57};
constexpr std::string_view kThirdPersonPronouns = "<he><she><it>";
constexpr std::string_view kPersonalHe = "<he><she>";
constexpr std::string_view kIsAfter = "<here><how><that><there><what><when><where><who>";
// Words whose "'s" is read as "is"/"has" elsewhere but that keep no
// possessive reading of their own.
constexpr std::string_view kNoPossessive =
    "<other><any other><no other><one another><another><each other><next><today>";
constexpr std::array<std::string_view, 4> kPronounEndings = {"body", "one", "thing", " else"};
// Modal forms whose possessive names their noun entry ("will2", "can1").
constexpr std::string_view kModalNouns = "<will><can><might><need><must><like>";

constexpr int kClassNounPossessor = 60;
constexpr int kClassNounPossessive = 62;
constexpr int kClassVerbPossessor = 41;
constexpr int kClassVerbPossessive = 61;
constexpr int kClassPluralOnly = 15;
constexpr int kClassPossessive = 65;
constexpr int kClassPluralOnlyPossessive = 66;

// The form of a word before a placeholder, its sentence-start capital
// lowered: "He's", "There's", "Let's" open sentences as often as not, and
// the form keeps the capital the sentence gave it.
std::string FormBeforePlaceholder(const TWypSlowoEn& Word) {
  std::string form = Word.Form;
  if (Word.CapitalFlag != 0 && !form.empty()) form[0] = LowCase1250(form[0]);
  return form;
}

bool IsNumberWord(TWypSlowoEn& Word) {
  return Word.Meanings.FindSubrecordCode(kPosDeterminer) == kNumberWordCode;
}

// Word B before a "'s" that is neither "is", "has" nor "us": its possessive.
void ReadAsPossessive(TWypowiedzenieEn& U, int B) {
  TWypSlowoEn& owner = U.WordAt(B);
  const std::string form = owner.Form;
  bool pronounEnding = false;
  if (U.PartOfSpeechIs(B, kPosPronoun))
    for (std::string_view ending : kPronounEndings) pronounEnding |= form.ends_with(ending);
  if (owner.Guessed == 0 && !owner.HasMeaningOfPartOfSpeech(kPosNoun) &&
      !U.FormInList(B, kNoPossessive) && !pronounEnding && form.find(' ') == std::string::npos) {
    // A known word without a noun reading: its possessive is plain text,
    // except for the two classes that have a possessive class.
    if (owner.ClassCode == kClassNounPossessor) {
      owner.SetClass(kClassNounPossessive);
    } else if (owner.ClassCode == kClassVerbPossessor) {
      owner.SetClass(kClassVerbPossessive);
    } else {
      owner.ResetToText(form + "'s");
    }
    return;
  }
  if (!U.FormInList(B, kModalNouns)) {
    owner.SelectMeaningOfPartOfSpeech(kPosNoun);
  } else if (form == "will") {
    owner.SetForm("will2");
  } else {
    owner.SetForm(form + "1");
  }
  const int noun = TWordClassSet::IsValid(owner.ClassCode)
                       ? NarrowClassToPartOfSpeech(static_cast<TWordClass>(owner.ClassCode),
                                                   kPosNoun, kLangEnglish)
                       : owner.ClassCode;
  owner.SetClass(noun == kClassPluralOnly ? kClassPluralOnlyPossessive : kClassPossessive);
}

}  // namespace

void TWypowiedzenieEn::SuppressArticles() {
  if (WordList_.Context.TargetLang != kLangPolish) return;
  // The capital of the sentence start hides the article: "A letter came"
  // is "List przyszedł", not "Jakiś list".
  if (WordList_.WordCount() > 1 && FormInList(0, "<A><An>") && !ClassIn(0, kArticleClasses) &&
      PartOfSpeechIs(0, kPosDeterminer) && !PartOfSpeechIs(1, kPosVerb)) {
    TWypSlowoEn& first = WordAt(0);
    const std::uint8_t capital = first.CapitalFlag;
    first.SetForm(first.Form == "A" ? "a" : "an");
    first.CapitalFlag = capital;
  }
  for (int i = 0; i < WordList_.WordCount(); ++i)
    if (ClassIn(i, kArticleClasses)) WordAt(i).Output = 0;
}

void TWypowiedzenieEn::NormaliseSpecialForms() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& word = WordAt(i);
    for (const TArchaicPronoun& pronoun : kArchaicPronouns) {
      if (word.Form == pronoun.Form) {
        word.SetClass(pronoun.Class);
        break;
      }
    }

    if (word.Lemma == "Job") {
      LookUpWordAs(i, "job", 0, "");
      if (word.CapitalFlag == 0) word.FoundCapitalized = 1;
      continue;
    }
    for (std::string_view name : kSentenceStartCommonWords) {
      if (word.Lemma != name || (i != 0 && word.CapitalFlag == 0)) continue;
      const std::uint8_t capital = word.CapitalFlag;
      word.SetForm(LowerCase1250(std::string(name)));
      word.CapitalFlag = capital;
      if (capital == 0) word.FoundCapitalized = 1;
      break;
    }
    // A number after one of three fixed word pairs read as a plain noun is
    // left out: the pairs are not known, so such a number stays a number.
  }
}

void TWypowiedzenieEn::MarkMeasureCompounds() {
  // Taken once: the pass inserts and deletes nothing.
  const int count = WordList_.WordCount();
  for (int i = 0; i < count; ++i) {
    TWypSlowoEn& word = WordAt(i);
    if (HasFeature(i, kFeatFirstCompoundPart) && FormIs(i + 1, "-") &&
        HasFeature(i + 2, kFeatLastCompoundPart) && FormInList(i + 2, kMeasureUnits)) {
      const bool inDigits = HasFeature(i, kFeatNumber);
      if (!IsNumberWord(word) &&
          !(inDigits && word.NumericValue >= 1 && word.NumericValue <= 99))
        continue;
      word.AddFeature(kFeatMeasureCompound);
      TWypSlowoEn& hyphen = WordAt(i + 1);
      if (inDigits) {
        // "5-year": the hyphen is written as it stands.
        hyphen.Output = 1;
        hyphen.Translate = 0;
        hyphen.FixedText = "-";
      } else {
        hyphen.FixedText.clear();
        hyphen.Output = 0;
        hyphen.AddFeature(kFeatMeasureCompound);
      }
      WordAt(i + 2).AddFeature(kFeatMeasureCompound);
    } else if (IsNumberWord(word) && FormInList(i + 1, kMeasureUnits) &&
               ClassIn(i + 2, kCompoundNounClasses)) {
      for (int bit : {kFeatMeasureCompound, kFeatSplitPart, kFeatFirstCompoundPart})
        word.AddFeature(bit);
      WordList_.GetSurroundings(i).After.clear();
      TWypSlowoEn& unit = WordAt(i + 1);
      for (int bit : {kFeatMeasureCompound, kFeatSplitPart, kFeatLastCompoundPart})
        unit.AddFeature(bit);
      WordList_.GetSurroundings(i + 1).Before.clear();
    }
  }
}

void TWypowiedzenieEn::SplitFixedPhrases() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& token = WordAt(i);
    // The words of the token, cut at runs of blanks.
    std::vector<std::string> pieces;
    SplitToList(token.Form, " ", pieces);
    if (pieces.size() < 2) continue;
    bool split = false;
    if (FormInList(i, kFixedPhrases) || ClassIs(i, kPhraseClass)) {
      TWypSlowoEn& next = WordAt(i + 1);
      const bool capitalLast = StartsWithUpperLetter(pieces.back());
      split = PartOfSpeechIs(i + 1, kPosNoun) ||
              (MayBePartOfSpeech(i + 1, kPosNoun) && next.DictionaryPartOfSpeech() == kPosNoun) ||
              (PartOfSpeechIs(i + 1, kPosAdjective) && capitalLast) ||
              (MayBePartOfSpeech(i + 1, kPosAdjective) &&
               next.DictionaryPartOfSpeech() == kPosAdjective && capitalLast);
    } else if (FormIs(i, "but for")) {
      split = FormIs(i - 1, ",");
    } else if (FormIs(i + 1, "old") && IsInTagList(pieces.back(), "<years><year>")) {
      // An age, "two years old": the number and "years" as words.
      split = true;
    } else if (pieces.size() == 2 && IsInTagList(pieces.back(), kPluralTimeUnits) &&
               TextToNumber(pieces.front(), LangCodeOfIndex(kLangEnglish)) > 0 &&
               !MayBePartOfSpeech(i + 1, kPosNoun)) {
      // A period with no noun after it ("for two years"): the number and
      // its unit, not the adjective of a noun ("dwuletni").
      split = true;
    } else if (ClassIs(i, kInterjectionClass)) {
      // An interjection stands outside the clause: after a word of the
      // clause ("to see you soon"), or before its predicate or complement
      // ("it is easy", "it is raining"), its words are the clause's own.
      const auto isWord = [&](int J) {
        return IsWordIndex(J) && !WordAt(J).Form.empty() && IsLetterOrDigit(WordAt(J).Form.front());
      };
      const int j = FormInList(i + 1, kDegreeWords) ? i + 2 : i + 1;
      const bool predicateAfter =
          isWord(j) && !StartsWithUpperLetter(WordAt(j).Form) && !FormInList(j, "<much><many>") &&
          MayBePartOfSpeechIn(j, PartOfSpeechBit(kPosAdjective) | PartOfSpeechBit(kPosVerb) |
                                     PartOfSpeechBit(kPosDeterminer));
      // A clock time after it as well ("it is half past seven", "it is ten").
      const bool timeAfter =
          isWord(i + 1) && (FormInList(i + 1, "<half><quarter>") ||
                            TextToNumber(WordAt(i + 1).Form, LangCodeOfIndex(kLangEnglish)) > 0);
      // Not an operator's contraction ("isn't it"): its parts are no words yet.
      split = token.Form.find('\'') == std::string::npos &&
              (isWord(i - 1) || predicateAfter || timeAfter);
    }
    if (!split) continue;
    const std::uint8_t upper = token.FoundUpperCase;
    for (std::size_t p = 1; p < pieces.size(); ++p) {
      const int at = i + static_cast<int>(p);
      WordList_.InsertWord(at, pieces[p], false, false);
      WordAt(at).FoundUpperCase = upper;
    }
    WordAt(i).SetForm(pieces.front());
    i += static_cast<int>(pieces.size()) - 1;
  }
}

namespace {

// Placeholder I becomes a word of its own: an "'s" split off an unknown
// token stands right against the word before, with no blank between them.
void GivePlaceholderForm(TWypowiedzenieEn& U, int I, const std::string& Form) {
  U.WordAt(I).SetForm(Form);
  TPrzedPo& around = U.Words().GetSurroundings(I);
  if (around.Before.empty() && U.Words().GetSurroundings(I - 1).After.empty())
    around.Before = " ";
}

}  // namespace

void TWypowiedzenieEn::ResolveContractions() {
  // Taken once: past a deleted placeholder the positions beyond the new end
  // read the empty word and match nothing.
  const int count = WordList_.WordCount();
  for (int i = 0; i < count; ++i) {
    TWypSlowoEn& placeholder = WordAt(i);
    if (placeholder.Form == "skrot2") {
      GivePlaceholderForm(*this, i, ClassIn(i + 1, kVerbFormClasses) ? "had" : "would");
      continue;
    }
    if (placeholder.Form != "skrot1") continue;
    const int b = i - 1;
    const std::string before = IsWordIndex(b) ? FormBeforePlaceholder(WordAt(b)) : std::string();
    if (IsInTagList(before, kThirdPersonPronouns)) {
      std::string form = "is";
      if (ClassIn(i + 1, kVerbFormClasses)) {
        TWypSlowoEn& next = WordAt(i + 1);
        next.DeriveValencyFeatures();
        if (next.HasFeature(kFeatIntransitive) ||
            (next.HasFeature(kFeatTransitive) && IsInTagList(before, kPersonalHe)))
          form = "has";
      }
      GivePlaceholderForm(*this, i, form);
    } else if (IsInTagList(before, kIsAfter)) {
      GivePlaceholderForm(*this, i, "is");
    } else if (before == "let") {
      GivePlaceholderForm(*this, i, "us");
    } else {
      ReadAsPossessive(*this, b);
      WordList_.DeleteWord(i);
    }
  }
}

}  // namespace zendra
