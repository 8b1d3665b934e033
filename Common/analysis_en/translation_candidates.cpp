// The Polish translation candidates of an English word: fixed equivalents of
// the pronouns, forms of address and ordinals, else the collected dictionary
// senses, then the derivations that the token analysis marked by features.
#include <algorithm>
#include <array>
#include <string>
#include <vector>
#include <string_view>

#include "analysis_en/translation_tables_en.h"
#include "analysis_en/word_en.h"
#include "analysis_en/word_lists_en.h"
#include "configuration/translation_modes.h"
#include "foundation/letter_case.h"
#include "foundation/product_tables.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "generation/polish_inflection.h"
#include "utterance/feature_catalogue.h"
#include "utterance/sense_marks.h"
#include "utterance/word_group.h"

namespace zendra {

namespace {

constexpr TCharSet kBlanks(" \t");

std::string TrimBlanks(std::string_view S) { return TrimCharsInSet(S, kBlanks); }

}  // namespace

// The upper bound follows the table size: -1 reads row 0 and 9 reads row 7.
const TAddressForm& AddressOfYou(int ZaimekYou) {
  return kAddressForms[std::clamp(ZaimekYou, 0, static_cast<int>(kAddressForms.size()) - 1)];
}

std::string_view AddressFormOfYou(int ZaimekYou, bool Plural) {
  const TAddressForm& row = AddressOfYou(ZaimekYou);
  return Plural ? row.Plural : row.Singular;
}

std::string_view AddressFormOfYour(int ZaimekYou) { return AddressOfYou(ZaimekYou).Your; }

// A form listed in kObjectPronounForms needs a row here, or BuildTranslations adds an empty word
// for it. "you2" is caught there earlier, among the forms of "you".
std::string_view ObjectPronounTarget(std::string_view Form) {
  for (const TEnglishPolishPair& row : kObjectPronouns)
    if (row.English == Form) return row.Polish;
  return {};
}

// "twelve" gives an empty result, so as a clock hour it goes on to its dictionary senses in
// BuildTranslations.
std::string_view OrdinalTarget(std::string_view Form) {
  if (!IsInTagList(Form, kOrdinalNumberWords)) return {};
  for (const TEnglishPolishPair& row : kOrdinalAdjectives)
    if (row.English == Form) return row.Polish;
  return {};
}

// Only the last word is compared, with or without its code, so "się" is not doubled at the end. An
// empty candidate stays empty.
void TWypSlowoEn::AddReflexive(TTlumaczenie& Candidate) {
  if (Candidate.TargetWords.empty()) return;
  const std::string& last = Candidate.TargetWords.back();
  if (last == kReflexiveWord || last == std::string(kReflexiveWord) + " *90") return;
  Candidate.TargetWords.emplace_back(kReflexiveWord);
}

// Runs in a fixed order: codes are emptied, one source of candidates is picked, the list is
// cleaned, derivations change the last words, and fallbacks fill gaps. It also changes the word's
// own meanings, not just Translations.
void TWypSlowoEn::BuildTranslations() {
  const TTranslationSnapshot& settings = Context.Settings();
  const int mode = settings.TrybPracy;
  const bool grammarModes = GrammarInterpretationModes.Contains(mode);

  // The entry copies are the word's own: a verb's "się" and an adverb's
  // words are never inflected.
  for (int m = 0; m < Meanings.Count(); ++m) {
    TTransSlownikPodrekordy& subrecords = Meanings.Get(m).Entry.Subrecords;
    for (int s = 0; s < subrecords.Count(); ++s) {
      TTransSlownikPodrekord& subrecord = *subrecords.Item(s);
      const TPartOfSpeech pos = SubrecordPartOfSpeech(subrecord.ClassCode);
      if (pos != kPosVerb && pos != kPosAdverb) continue;
      for (int k = 0; k < subrecord.Meanings.Count(); ++k) {
        TTransSlownikZnaczenie& sense = *subrecord.Meanings.Item(k);
        for (int w = 0; w < sense.WordCount(); ++w)
          if (pos == kPosAdverb || sense.GetWord(w) == kReflexiveWord) sense.SetCode(w, "");
      }
    }
  }

  Translations.Clear();
  const bool listing =
      InterpretationModes.Contains(mode) || ManualTranslationModes.Contains(mode) || mode == 1;
  // Without the second-meaning setting the meanings after the first are removed from the word for
  // good, not just passed over here.
  if (!settings.DrugieZnaczenie)
    while (Meanings.Count() > 1) Meanings.Delete(Meanings.Count() - 1);
  const bool several = Meanings.Count() <= 1 && settings.DrugieZnaczenie;

  Guessed = 0;
  ChosenTranslation = -1;
  TranslationsBuilt = 0;
  if (ClassCode == 0) Output = 0;
  // Has to follow the class test above: in the grammatical modes an auxiliary is output even when
  // its class is 0.
  if (grammarModes && (HasFeature(kFeatPerfectAuxiliary) || HasFeature(kFeatContinuousAuxiliary)))
    Output = 1;

  // Fixed text is final: the derivations below skip a candidate without target words. Words added
  // by addWord, with their codes, remain open to them.
  const auto addFixed = [&](std::string_view Text) {
    Translations.Get(Translations.Add()).FixedText = Text;
  };
  const auto addWord = [&](std::string_view Word) {
    Translations.Get(Translations.Add()).TargetWords.emplace_back(Word);
  };
  // One candidate per collected sense, followed in the grammatical modes by
  // the role variants of an -ing or -ed form.
  const auto addSenses = [&](bool Reflexive) {
    for (TTransSlownikZnaczenie* sense : Senses) {
      TTlumaczenie candidate;
      for (int w = 0; w < sense->WordCount(); ++w) {
        std::string word = sense->GetWordWithCode(w);
        // A code marked '<', '>' or '%' names the inflected word of the
        // words before it that carry none (*praca domowa *>2*): they are
        // inflected as one, "pracę domową", not word by word.
        const std::string code = sense->GetCode(w);
        // The uncoded words before the marked one are taken back one at a time and put in front,
        // which keeps their order: "praca" and "domowa *>2" become the one entry "praca domowa
        // *>2". An earlier word with a code, or one already joined by a blank, stops the
        // gathering.
        if (code.size() > 1 && code[0] == '*' && std::string_view("<>%").find(code[1]) !=
                                                     std::string_view::npos) {
          while (!candidate.TargetWords.empty() &&
                 candidate.TargetWords.back().find(" *") == std::string::npos &&
                 candidate.TargetWords.back().find(' ') == std::string::npos) {
            word = candidate.TargetWords.back() + " " + word;
            candidate.TargetWords.pop_back();
          }
        }
        candidate.TargetWords.push_back(std::move(word));
      }
      if (Reflexive) AddReflexive(candidate);
      candidate.EntryText = sense->GetCommentsText();
      candidate.SenseMark = IsPerfectivePartner(*sense) ? 1 : 0;
      candidate.EdVariant = EdMark;
      candidate.IngVariant = IngMark;
      Translations.Get(Translations.Add()).Assign(candidate);
      if (!grammarModes) continue;
      // An -ing form gets the plain candidate and variants 0 to 3, five in all; an -ed form gets
      // the plain one and variants 0 to 2, four in all. The variant equal to the word's own mark
      // repeats the plain candidate.
      if (HasFeature(kFeatContinuousVerb) || IngMark != 0) {
        for (std::uint8_t v = 0; v <= 3; ++v) {
          TTlumaczenie& variant = Translations.Get(Translations.Add());
          variant.Assign(candidate);
          variant.IngVariant = v;
        }
      } else if (HasFeature(kFeatPerfectVerb) || EdMark != 0) {
        for (std::uint8_t v = 0; v <= 2; ++v) {
          TTlumaczenie& variant = Translations.Get(Translations.Add());
          variant.Assign(candidate);
          variant.EdVariant = v;
        }
      }
    }
  };
  const auto reflexiveFor = [&](const TTransSlownikPodrekord& Subrecord) {
    return HasFeature(kFeatIntransitive) && !HasFeature(kFeatTransitive) &&
           Subrecord.ClassCode == "81";
  };

  // The first branch that fits wins, so the order is a ranking. Forms of "you" and "these" ignore
  // an imposed FixedText and Translate, whereas "your" and the object pronouns give way to both.
  if (Output == 0) {
    Translations.Add();
  } else if (FormInList(kYouForms)) {
    std::string text;
    // With ZaimekYou 3 and the plural feature the text declined is "Panowie", without the feature
    // "Pan".
    DeclineAddressForm(AddressFormOfYou(settings.ZaimekYou, HasFeature(kFeatPluralYou)),
                       GetGroup().Case, text);
    addFixed(text);
    if (settings.EnTyWyZWielkiej) FoundCapitalized = 1;
  } else if (FormInList(kTheseThoseForms)) {
    TCustomWypGrupa& group = GetGroup();
    std::string text;
    DeclineTheseThose(Form, group.Case, group.Gender == 0 ? 0 : 1, text);
    addFixed(text);
  } else if (!FixedText.empty()) {
    addFixed(FixedText);
  } else if (Translate == 0) {
    addFixed(Form);
  } else if (FormInList(kYourForms)) {
    addWord(HasFeature(kFeatPossessorIsSubject) ? kReflexivePossessive
                                                : AddressFormOfYour(settings.ZaimekYou));
    if (settings.EnTyWyZWielkiej) FoundCapitalized = 1;
  } else if (FormInList(kObjectPronounForms)) {
    addWord(ObjectPronounTarget(Form));
  } else if (HasFeature(kFeatClockHour) && !OrdinalTarget(Form).empty()) {
    addWord(OrdinalTarget(Form));
  } else {
    for (int m = 0; m < Meanings.Count(); ++m) {
      TZnaczenie& meaning = Meanings.Get(m);
      // A negative Subrecord means that none was chosen, and the first one is used.
      const int chosen = meaning.Subrecord < 0 ? 0 : meaning.Subrecord;
      if (!CollectSenses(m, chosen, several, listing)) continue;
      if (const TTransSlownikPodrekord* subrecord = meaning.Entry.Subrecords.Item(chosen))
        addSenses(reflexiveFor(*subrecord));
    }
    // The remaining sub-records come in a second pass, after the chosen ones of all meanings, so
    // that candidates of a chosen sub-record stay in front.
    if (listing) {
      for (int m = 0; m < Meanings.Count(); ++m) {
        TZnaczenie& meaning = Meanings.Get(m);
        const int chosen = meaning.Subrecord < 0 ? 0 : meaning.Subrecord;
        for (int s = 0; s < meaning.Entry.Subrecords.Count(); ++s) {
          const TTransSlownikPodrekord& subrecord = *meaning.Entry.Subrecords.Item(s);
          if (s == chosen || IsInternalSubrecordCode(subrecord.ClassCode)) continue;
          if (CollectSenses(m, s, several, true)) addSenses(reflexiveFor(subrecord));
        }
      }
    }
    Senses.clear();
  }

  // Clean-up of the candidates.
  Translations.DeleteEmpty();
  // Decided before the auxiliary candidate and the Lemma fallback below, so a word that gets only
  // one of those keeps Guessed at 1 and ChosenTranslation at -1.
  if (Translations.Count() == 0) {
    Guessed = 1;
  } else {
    ChosenTranslation = 0;
    TranslationsBuilt = 1;
  }
  if (SimplifiedTranslationModes.Contains(mode) &&
      IsInTagList(Lemma, FrequentWordLists(kLangEnglish)))
    while (Translations.Count() > 1) Translations.Delete(Translations.Count() - 1);
  // Equal candidates with different -ed or -ing variants have to survive, since they stand for
  // different roles of the form.
  Translations.DeleteRepeated([](const TTlumaczenie& Later, const TTlumaczenie& Earlier) {
    return Later.EdVariant == Earlier.EdVariant && Later.IngVariant == Earlier.IngVariant;
  });

  // Derivations on the last target word.
  for (int c = 0; c < Translations.Count(); ++c) {
    TTlumaczenie& candidate = Translations.Get(c);
    std::vector<std::string>& words = candidate.TargetWords;
    if (words.empty()) continue;
    std::string& last = words.back();
    // "wysoki *8" loses its code, turns into "wysokość" by the rule for "ki", and gets the noun
    // code " *2". A single word in i or y is treated alike without the code. Anything else gets
    // "bycie *3" in front, unless it already begins with it.
    if (HasFeature(kFeatNessNoun)) {
      const std::size_t adjective = last.find(" *8");
      const bool oneWordInIOrY =
          words.size() == 1 && (EndsWith(TrimBlanks(last), "i", true) || EndsWith(TrimBlanks(last), "y", true));
      if (adjective != std::string::npos || oneWordInIOrY) {
        std::string stem = TrimBlanks(last.substr(0, adjective));
        std::string noun;
        if (!ReplaceSuffixByRules(stem, kNessNounRules, noun, true)) noun = stem;
        last = noun + " *2";
      } else if (words.front() != kBeingNoun) {
        words.insert(words.begin(), std::string(kBeingNoun));
      }
    } else if (HasFeature(kFeatLanguageAdverb) && words.size() == 1 &&
               (EndsWith(last, "ski *8", true) || EndsWith(last, "cki *8", true))) {
      // Four characters, "i *8", are cut off: "polski *8" becomes "po polsku".
      last = "po " + last.substr(0, last.size() - 4) + "u";
    } else if (HasFeature(kFeatOverPrefix)) {
      words.insert(words.begin(), std::string(kExcessiveAdjective));
    }
    // Read afresh because an insertion at the front may move the strings and leave the reference
    // last dangling. The head ends at the first blank, which drops a code and reduces "po polsku"
    // to "po".
    const std::string& t = words.back();
    const std::string head = t.substr(0, t.find(' '));
    if (!head.empty() && IsInTagList(head, kPolishPrepositions)) candidate.Flags |= kPrepositionalCandidateFlag;
  }

  // The empty candidate takes position 0, so a ChosenTranslation of 0 now points to it. The list
  // is then no longer empty, which also rules out the name fallback.
  if (grammarModes && (HasFeature(kFeatPerfectAuxiliary) || HasFeature(kFeatContinuousAuxiliary)))
    Translations.Insert(0);

  // A name without candidates is kept as its Lemma: with gender 0 either kind of name, with gender
  // 3 a given name, and otherwise a surname only if it declines like an adjective.
  if (Translations.Count() == 0 &&
      (((HasFeature(kFeatGivenName) || HasFeature(kFeatSurname)) && TargetGender == 0) ||
       (HasFeature(kFeatGivenName) && TargetGender == 3) ||
       (HasFeature(kFeatSurname) && IsAdjectiveSurname(Lemma, TargetGender == 3))))
    addWord(Lemma);

  // Taken last so that it reflects the derivations and the inserted empty candidate; without
  // candidates the old value stays.
  if (Translations.Count() > 0) ChosenTranslationFlags = Translations.Get(0).Flags;
}

}  // namespace zendra
