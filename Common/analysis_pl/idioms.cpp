// Clock times ("o piątej godzinie" 5 o'clock), the amount idioms ("mieć N
// lat", "jeden z"), and the marks of a clause verb translated "have" or "be".
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/utterance_pl.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/language_codes.h"
#include "foundation/letter_case.h"
#include "foundation/number_words.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

constexpr int kFeatIdiomMarked = 201;
constexpr int kFlagClockHour = 4;
constexpr int kFlagBeVerb = 11;
constexpr int kFlagHaveVerb = 12;
constexpr int kOrdinalTimeClass = 85;

constexpr std::string_view kClockPrepositions = "<o><do><po><około>"_cp1250;

bool IsWordText(std::string_view Text, std::string_view Word) {
  return Text == Word || (Text.size() > Word.size() && Text.starts_with(Word) &&
                          Text[Word.size()] == ' ');
}

}  // namespace

std::int64_t TWypowiedzeniePl::OrdinalValue(int I) {
  return OrdinalWordToNumber(WordAt(I).Lemma, LangCodeOfIndex(Words().Context.SourceLang));
}

namespace {

// The English of a full hour of the 24-hour clock: "seven", "3 pm",
// "midnight"; empty where it has none.
std::string_view EnglishHourWord(std::int64_t Hour) {
  static constexpr std::string_view kAfternoon[] = {"1 pm", "2 pm",  "3 pm",  "4 pm",
                                                    "5 pm", "6 pm",  "7 pm",  "8 pm",
                                                    "9 pm", "10 pm", "11 pm", "midnight"};
  if (Hour >= 1 && Hour <= 12) {
    for (const TLiczbaWartosc& n : kNumberWords)
      if (n.LangCode == kLangEnglish && n.Value == Hour) return n.Word;
    return {};
  }
  if (Hour >= 13 && Hour <= 24) return kAfternoon[Hour - 13];
  return {};
}

// "o siódmej", "do trzeciej": the sources also have the hour as a feminine
// noun of its own (siódma "seven o'clock"); its value is the ordinal's.
std::int64_t HourValue(TWypowiedzeniePl& U, int W) {
  const std::int64_t value = U.OrdinalValue(W);
  if (value > 0) return value;
  std::string lemma = U.WordAt(W).Lemma;
  if (lemma.size() < 3 || lemma.back() != 'a') return -1;
  lemma.pop_back();
  if (lemma.back() != 'i') lemma += 'y';
  return OrdinalWordToNumber(lemma, LangCodeOfIndex(U.Words().Context.SourceLang));
}

}  // namespace

void TWypowiedzeniePl::RecogniseClockTime() {
  for (int w = 0; w < Words().WordCount(); ++w) {
    if (!InNounGroup(w)) continue;
    // The hour as a noun of its own ("siódma") counts as its ordinal.
    const bool hourNoun = !ClassIn(w, kPlAdjectiveClasses) && WordAt(w).GetGroup().Gender == 3 &&
                          HourValue(*this, w) > 0;
    if (!ClassIn(w, kPlAdjectiveClasses) && !hourNoun) continue;
    const int ordinalClass = WordAt(w).ClassCode;
    const bool second = ClassIs(w + 1, ordinalClass);
    int hour = -1;
    if (LemmaIs(w - 1, "godzina"))
      hour = w - 1;
    else if (LemmaIs(w + 1, "godzina"))
      hour = w + 1;
    else if (second && LemmaIs(w + 2, "godzina"))
      hour = w + 2;
    const bool afterPreposition =
        (ordinalClass == kOrdinalTimeClass || hourNoun) && FormInList(GroupStartOf(w) - 1, kClockPrepositions, false, true);
    if (hour < 0 && !afterPreposition) continue;
    // "o godzinie ósmej" with the hour read as a noun of its own group.
    if (hourNoun && hour >= 0 && GroupStartOf(hour) != GroupStartOf(w)) continue;
    const bool ends = IsNounGroupEnd(w) || (hour >= 0 && IsNounGroupEnd(hour)) || second;
    const bool begins = IsNounGroupStart(w) || (hour >= 0 && IsNounGroupStart(hour));
    if (!ends || !begins) continue;
    const std::int64_t first = HourValue(*this, w);
    if (first < 1 || first > 20) continue;
    std::int64_t added = 0;
    if (first == 20 && second) {
      added = OrdinalValue(w + 1);
      if (added > 4) continue;
      if (added < 0) added = 0;
    }
    const bool joined = added > 0;
    const std::int64_t value = first + added;
    // Minutes after the hour ("o piętnastej dwadzieścia") keep the digits.
    const bool minutes = PartOfSpeechIs(w + (joined ? 2 : 1), kPosNumeral);
    const std::string_view word = minutes ? std::string_view() : EnglishHourWord(value);
    WordAt(w).FixedText = word.empty() ? std::to_string(value) : std::string(word);
    // "at 3 pm" and "at midnight" say the hour without "o'clock".
    const bool saysItself = value > 12 && !word.empty();
    WordAt(w).GetGroup().AddFlag(kFlagClockHour);
    if (joined) WordAt(w + 1).Output = 0;
    const int preposition = GroupStartOf(w) - 1;
    if (FormIs(preposition, "o", false, true)) SetWordForm(preposition, "o1G");
    if (FormIs(preposition, "do", false, true)) {
      if (FormIs(preposition - 1, "wpół"_cp1250, false, true) && value > 1 && !joined) {
        // "wpół do dziewiątej": half past eight; "at" unless it is the
        // time said ("Jest wpół do dziewiątej").
        const std::string_view before = EnglishHourWord(value - 1);
        WordAt(w).FixedText = (LemmaIs(preposition - 2, "być"_cp1250) ? "" : "at ") +
                              std::string("half past ") +
                              (before.empty() ? std::to_string(value - 1) : std::string(before));
        WordAt(preposition - 1).Output = 0;
        WordAt(preposition).Output = 0;
      } else {
        SetWordForm(preposition, "do1G");
      }
    }
    if (hour >= 0) {
      SetWordForm(hour, "godzina1");
      Words().GetWord(hour).GetGroup().AddFlag(kFlagClockHour);
      if (saysItself) WordAt(hour).Output = 0;
    }
    if (joined) ++w;
  }
}

// The genitive counted by amount word I takes no "of": "a thousand books".
void TWypowiedzeniePl::NoOfAfterAmount(int I) {
  constexpr int kFlagNoOf = 6;
  if (IsNounGroupStart(I + 1) && GroupCaseIn(I + 1, "2B") && GroupStartOf(I + 1) != GroupStartOf(I))
    Words().GetWord(I + 1).GetGroup().AddFlag(kFlagNoOf);
}

void TWypowiedzeniePl::TranslateAmountIdioms() {
  const TWordFeatureSet settled{kFeatTranslationFixed, kFeatForcedTranslation, kFeatIdiomMarked};
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    if (word.Output == 0 || word.Translate == 0 || !word.FixedText.empty() || word.HasAnyFeature(settled))
      continue;
    if (word.Form == "o2" && PartOfSpeechIs(i + 1, kPosNumeral)) {
      const int head = HeadNounOfGroup(i + 1);
      if (head >= 0 && (LemmaInCategory(head, "currency$") || LemmaInCategory(head, "distance$")))
        word.Output = 0;
    } else if (LowerCase1250(word.Form) == "ile" &&
               (ClauseStartOf(i) == i || FormIs(i - 1, ","))) {
      CountedNounAfterHowMany(i);
    } else if (word.Form == "z2" && LemmaIs(i - 1, "jeden")) {
      word.FixedText = "of";
    } else if (FormInList(i, "<sto><tysiąc><milion>"_cp1250, true) &&
               Words().Context.TargetLang == kLangEnglish && !PartOfSpeechIs(i - 1, kPosNumeral) &&
               !HasFeature(i - 1, kFeatNumber) &&
               PartOfSpeechIn(i + 1, PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosAdjective))) {
      // A round number alone takes "a": "sto lat temu" - "a hundred years ago".
      const std::string lower = LowerCase1250(word.Form);
      word.FixedText = lower == "sto" ? "a hundred" : lower == "milion" ? "a million" : "a thousand";
      NoOfAfterAmount(i);
    } else if (FormInList(i, "<tysiące><tysięcy><miliony><milionów>"_cp1250, true) &&
               Words().Context.TargetLang == kLangEnglish &&
               (PartOfSpeechIs(i - 1, kPosNumeral) || HasFeature(i - 1, kFeatNumber))) {
      // After a number English counts them in the singular: "dwa tysiące" - "two thousand".
      word.FixedText = LowerCase1250(word.Form).starts_with("tys") ? "thousand" : "million";
      NoOfAfterAmount(i);
    } else if (FormIs(i, "dużo"_cp1250, true) && Words().Context.TargetLang == kLangEnglish) {
      // "much" belongs to negations and questions; a statement says "a lot
      // (of)": "ona dużo czyta" - "she reads a lot", "piję dużo kawy" - "I
      // drink a lot of coffee" (its genitive singular stays singular).
      const int V = FindFiniteVerbInClause(i);
      const bool negated = (V >= 0 && HasFeature(V, kFeatNegation)) || TrailingTextContains("?");
      const int head = InNounGroup(i) && GroupEndOf(i) > i ? HeadNounOfGroup(i) : -1;
      const bool nounAfter = head > i || (IsNounGroupStart(i + 1) && PartOfSpeechIs(i + 1, kPosNoun));
      if (head > i && WordAt(head).Meanings.Count() > 0) {
        const std::string& cases = WordAt(head).Meanings.Get(0).CaseCodes;
        if (cases.find('B') == std::string::npos && cases.find('2') != std::string::npos)
          Words().GetWord(i).GetGroup().TargetNumber = 1;
      }
      if (!negated) word.FixedText = nounAfter ? "a lot of" : "a lot";
    } else if (FormIs(i, "wiele", true) && Words().Context.TargetLang == kLangEnglish) {
      // "wiele" counts what is many ("wiele języków" - "many languages") or
      // measures what is much ("wiele pracy" - "much work"); alone it is "a
      // lot" ("wiele się nauczyłem" - "I learnt a lot").
      const int head = InNounGroup(i) && GroupEndOf(i) > i ? HeadNounOfGroup(i)
                       : IsNounGroupStart(i + 1)              ? HeadNounOfGroup(i + 1)
                                                              : -1;
      if (head > i && WordAt(head).Meanings.Count() > 0) {
        const std::string& cases = WordAt(head).Meanings.Get(0).CaseCodes;
        word.FixedText = cases.find('B') != std::string::npos ? "many" : "much";
      } else if (head < 0 && !PartOfSpeechIs(i + 1, kPosNoun)) {
        word.FixedText = "a lot";
      }
    } else if (word.Lemma == "mieć"_cp1250) {
      int j = i + 1;
      while (PartOfSpeechIs(j, kPosNumeral) || HasFeature(j, kFeatNumber)) ++j;
      if (j > i + 1 && FormInList(j, "<lata><lat>")) {
        word.ForceTranslation("be");
        WordAt(j).FixedText = "years old";
        continue;
      }
      // "Ile masz lat?", "ile on ma lat?", "ile lat ma twój brat?" - "how old
      // are you?".
      const int B = ClauseStartOf(i);
      const int E = ClauseEndOf(i);
      int Q = -1, L = -1;
      for (int k = B; k <= E; ++k) {
        if (FormIs(k, "ile") && Q < 0 && k < i) Q = k;
        if (FormIs(k, "lat") && L < 0 && k > Q && Q >= 0) L = k;
      }
      if (Q < 0 || L < 0 || HasFeature(Q, kFeatTranslationFixed)) continue;
      word.ForceTranslation("be");
      WordAt(Q).FixedText = "how old";
      WordAt(L).Output = 0;
    }
  }
}

// "Ile masz książek?" - "How many books do you have?": English puts the
// counted thing right after the question word, and asks "how much" of what
// it does not count ("How much money", "How much does it cost?").
void TWypowiedzeniePl::CountedNounAfterHowMany(int Q) {
  const int E = ClauseEndOf(Q);
  const int V = FindFiniteVerbInClause(Q);
  if (V < 0 || V > E) return;
  // The counted thing is in the genitive, singular (2) or plural (B).
  const auto genitive = [this, E](int G) {
    return IsNounGroupStart(G) && !InPrepositionalGroup(G) && GroupEndOf(G) <= E &&
           GroupKindIn(G, TGroupKindSet{kKindG, kKindD, kKindSD, kKindBRAK}) &&
           HaveCommonChar(Words().GetWord(G).GetGroup().CaseCodes, "2B");
  };
  int counted = -1;
  // Right after "ile" a noun is the counted thing whatever its case reads.
  if (Q + 1 <= E && IsNounGroupStart(Q + 1) && !InPrepositionalGroup(Q + 1) && PartOfSpeechIs(Q + 1, kPosNoun)) {
    counted = Q + 1;
  } else {
    for (int k = V + 1; k <= E && counted < 0; ++k)
      if (genitive(k)) counted = k;
    if (counted >= 0) {
      Words().MoveGroup(counted, Q + 1);
      counted = Q + 1;
    }
  }
  bool uncounted = counted < 0;
  if (counted >= 0) {
    std::string translation;
    WordAt(GroupHeadOf(counted)).GetFirstTranslation(false, translation);
    uncounted = CategoryDictionary().IsInCategory(translation, "uncountable$");
  }
  if (uncounted) WordAt(Q).FixedText = "how much";
}

void TWypowiedzeniePl::MarkHaveBePredicates() {
  const int count = Words().WordCount();
  for (int start = 0; start < count; start = ClauseEndOf(start) + 1) {
    const int verb = FindFiniteVerbInClause(start);
    if (verb < 0) continue;
    std::string text;
    WordAt(verb).GetFirstTranslation(true, text);
    if (text.starts_with("to ")) text.erase(0, 3);
    TCustomWypGrupa& group = Words().GetWord(verb).GetGroup();
    if (IsWordText(text, "have")) {
      group.AddFlag(kFlagBeVerb);
      group.AddFlag(kFlagHaveVerb);
    } else if (IsWordText(text, "be")) {
      group.AddFlag(kFlagBeVerb);
    }
  }
}

}  // namespace zendra
