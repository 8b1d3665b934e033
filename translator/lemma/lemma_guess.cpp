/*
 * Guesses base forms by swapping a word's ending and asking the word-form dictionary whether the
 * result is listed with a fitting type. The rule methods of TGuess build candidates and pass them
 * to Look, which reads success from the caller's Lemma being filled. LookUpFormOfTypes clears
 * Lemma first, so a confirmed guess has to stop the search at once or the next try would lose it;
 * the chained conditions and early returns do that. The participle guess works on the reading list
 * alone, without a Lemma.
 */
#include "translator/lemma/lemma_guess.h"

#include <initializer_list>
#include <string_view>

#include "analysis_pl/derivation_rules.h"
#include "analysis_pl/word_pl.h"
#include "dictionaries/search_options.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "translator/lemma/lemma_rules.h"

namespace zendra {

using namespace lemma_rules;
// The comparative and relational endings of the analyser's derivation
// passes, and its participle rules, serve the guesses unchanged: their
// classes are the types a confirmed form is given.
using derivation_rules::ComparativeEndings;
using derivation_rules::OwyAdjectiveEndings;
using derivation_rules::TEndingClass;

namespace {

// A required type 81 admits the adjective forms 81 and 92 alike.
TCharSet RequiredTypes(int Type) { return Type == 81 ? TCharSet::Of(81, 92) : TCharSet::Of(Type); }

// Cuts by the length of Ending without comparing, so the caller checks first that Word ends with
// it. "ładniej" with "ej" and "e" gives "ładnie".
std::string WithEnding(std::string_view Word, std::string_view Ending,
                       std::string_view Replacement) {
  return std::string(Word.substr(0, Word.size() - Ending.size())) + std::string(Replacement);
}

// One guess over one reference dictionary; every look-up ends the guess as
// soon as it gives a lemma.
class TGuess {
 public:
  TGuess(TTransSlownikOdwolan& References, bool VariantFlag, std::string& Lemma)
      : References_(References), VariantFlag_(VariantFlag), Lemma_(Lemma) {}

  // Allowed is only a reference, so the set has to outlive the LookFirst call.
  struct TTypes {
    const TCharSet& Allowed;
    int NewType;
  };

  // The first of the type sets that confirms Candidate.
  bool LookFirst(const std::string& Candidate, std::initializer_list<TTypes> Tries) {
    for (const TTypes& t : Tries)
      if (Look(Candidate, t.Allowed, t.NewType)) return true;
    return false;
  }

  bool Look(const std::string& Candidate, const TCharSet& Allowed, int NewType) {
    // An empty candidate, such as the bare stem of "ing", is refused before the dictionary is
    // asked.
    if (Candidate.empty()) return false;
    LookUpFormOfTypes(References_, Candidate, Lemma_, VariantFlag_,
                      static_cast<std::uint8_t>(NewType), Allowed);
    return !Lemma_.empty();
  }

  // The ending rules in order, each on W as given; with VerbsOnly only the
  // rules that ask for a verb form.
  bool EndingRules(std::string_view W, bool VerbsOnly) {
    for (const TEndingRule& rule : PolishEndingRules) {
      // The past form 114 that confirms "zrobiłby" lies in this range; a rule asking for 81 is
      // skipped.
      if (VerbsOnly && (rule.RequiredType < 100 || rule.RequiredType > 149)) continue;
      // An ending as long as the word is passed over, so at least one character of stem is left.
      if (rule.Ending.size() >= W.size() || !EndsWith(W, rule.Ending, true)) continue;
      if (Look(WithEnding(W, rule.Ending, rule.Replacement), RequiredTypes(rule.RequiredType),
               rule.NewType))
        return true;
    }
    return false;
  }

  // Goes once through the prefix table. A prefix that was cut stays off while the later ones are
  // tried, so several can come off in table order. "zarobiłby" loses "za", and the verb rules then
  // lead from "robiłby" to "robić".
  bool Prefixes(const std::string& Word) {
    std::string w = Word;
    for (std::string_view prefix : PolishVerbPrefixes) {
      if (w.size() <= prefix.size() || !StartsWith(w, prefix, true)) continue;
      w.erase(0, prefix.size());
      if (Look(w, PolishVerbTypes, 0) || EndingRules(w, true)) return true;
    }
    return false;
  }

  bool Comparatives(const std::string& Word) {
    // Adverbs come first: "ładniej" becomes "ładnie", and a form in "nie" is also tried with "no".
    // This branch returns either way, so such a word does not reach the adjective endings below.
    if (Word.size() >= 3 && !EndsWith(Word, "szej", true) && EndsWith(Word, "ej", true)) {
      std::string w = WithEnding(Word, "ej", "e");
      if (Look(w, PolishAdverbTypes, 0)) return true;
      return EndsWith(w, "nie", true) && Look(WithEnding(w, "nie", "no"), PolishAdverbTypes, 0);
    }
    for (const TEndingClass& ending : ComparativeEndings) {
      if (ending.Ending.size() >= Word.size() || !EndsWith(Word, ending.Ending, true)) continue;
      // The ending is brought to "szy" first, so the stem pairs need to match only one form.
      // Without a matching pair the "szy" form itself is looked up, and only the first ending that
      // fits is tried.
      std::string w = WithEnding(Word, ending.Ending, "szy");
      for (const TStemPair& stem : PolishComparativeStems) {
        if (stem.Ending.size() < w.size() && EndsWith(w, stem.Ending, true)) {
          w = WithEnding(w, stem.Ending, stem.Replacement);
          break;
        }
      }
      return Look(w, PolishAdjectiveTypes, ending.ClassCode);
    }
    return false;
  }

  // "ładnie" becomes "ładny", and its adjective reading is retyped to 200.
  bool Adverb(const std::string& Word) {
    std::string w;
    return Word.size() > 2 && ReplaceSuffixByRules(Word, PolishAdverbRules, w, true) &&
           Look(w, PolishAdjectiveTypes, 200);
  }

  // The noun is tried in "a" and then in "u": "domowy" fails as "doma" and is confirmed as "domu",
  // which gives "dom". Unlike in Comparatives, a failed ending does not stop the later ones.
  bool Relational(const std::string& Word) {
    for (const TEndingClass& ending : OwyAdjectiveEndings) {
      if (ending.Ending.size() >= Word.size() || !EndsWith(Word, ending.Ending, true)) continue;
      const std::string a = WithEnding(Word, ending.Ending, "a");
      if (Look(a, PolishNounTypes, ending.ClassCode) ||
          Look(WithEnding(a, "a", "u"), PolishUVariantNounTypes, ending.ClassCode))
        return true;
    }
    return false;
  }

  // The stem of a cut verb or adjective ending, tried as English spelling
  // changes it: a doubled last letter undoubled first, else the stem before
  // or after the stem with a silent "e".
  bool EnglishStem(const std::string& Stem, const TCharSet& Allowed, int NewType, bool IToY) {
    const std::size_t n = Stem.size();
    // "running" leaves "runn", and "run" is tried before it, so it wins even where both are
    // listed.
    if (n >= 2 && Stem[n - 1] == Stem[n - 2])
      return Look(Stem.substr(0, n - 1), Allowed, NewType) || Look(Stem, Allowed, NewType) ||
             Look(Stem + "e", Allowed, NewType);
    if (IToY && EndsWith(Stem, "i", true))
      return Look(WithEnding(Stem, "i", "y"), Allowed, NewType) ||
             Look(Stem + "e", Allowed, NewType) || Look(Stem, Allowed, NewType);
    const auto vowel = [](char c) { return EnglishVowels.find(c) != std::string_view::npos; };
    // The bare stem goes first after w, x, y or a vowel, or when a consonant stands before the
    // last letter: "walk" has "l" there. "mak" has a vowel there, so "make" is tried first.
    const bool stemFirst =
        (n > 0 && std::string_view("wxyaeiou").find(Stem[n - 1]) != std::string_view::npos) ||
        (n >= 2 && IsLetter(Stem[n - 2]) && !vowel(Stem[n - 2]));
    if (stemFirst) return Look(Stem, Allowed, NewType) || Look(Stem + "e", Allowed, NewType);
    return Look(Stem + "e", Allowed, NewType) || Look(Stem, Allowed, NewType);
  }

 private:
  TTransSlownikOdwolan& References_;
  bool VariantFlag_;
  std::string& Lemma_;
};

}  // namespace

void LookUpFormOfTypes(TTransSlownikOdwolan& References, const std::string& Candidate,
                       std::string& Lemma, bool VariantFlag, std::uint8_t NewType,
                       const TCharSet& Allowed) {
  // Lemma is cleared before Candidate is read, so the two must not be the same string.
  Lemma.clear();
  TZnajdzOpcje options;
  InitPlainSearchOptions(Candidate, VariantFlag, options);
  if (!References.FindReferencesOfKinds(options, Allowed, {}, NewType, 0, 0, 0, false)) return;
  Lemma = References.References.At(0)->Target;
}

void GuessPolishLemma(TTransSlownikOdwolan& References, std::string_view WordText, bool VariantFlag,
                      bool NoPrefix, std::string& Lemma) {
  // Copied before Lemma is cleared, so WordText may be a view into Lemma.
  const std::string Word(WordText);
  Lemma.clear();
  if (Word.size() < 2) return;
  TGuess guess(References, VariantFlag, Lemma);
  // With NoPrefix the guess ends here even if no rule was confirmed, and Lemma is then empty.
  if (guess.EndingRules(Word, false) || NoPrefix) return;
  if (guess.Prefixes(Word) || guess.Comparatives(Word) || guess.Adverb(Word) ||
      guess.Relational(Word))
    return;
  if (Word.size() > 3 && StartsWith(Word, "naj", false)) {
    // The result for the rest needs its own string, because Look clears Lemma before it reads the
    // candidate. "najładniejszy" gives "ładny" here, which is then looked up again and must be an
    // adjective or adverb; its readings keep their own types.
    std::string positive;
    GuessPolishLemma(References, Word.substr(3), VariantFlag, NoPrefix, positive);
    if (!positive.empty()) guess.Look(positive, PolishAdjectiveOrAdverbTypes, 0);
    if (!Lemma.empty()) return;
  }
  // The rest goes through all the rules again and writes straight to Lemma: "niezrobiłby" is
  // guessed as "zrobiłby".
  if (Word.size() > 3 && StartsWith(Word, "nie", false))
    GuessPolishLemma(References, Word.substr(3), VariantFlag, NoPrefix, Lemma);
}

void GuessEnglishLemma(TTransSlownikOdwolan& References, std::string_view WordText,
                       bool VariantFlag, std::string& Lemma) {
  const std::string Word(WordText);
  Lemma.clear();
  if (Word.size() < 2) return;
  TGuess guess(References, VariantFlag, Lemma);
  const auto cut = [&](std::string_view Ending) { return WithEnding(Word, Ending, ""); };
  // The first ending that fits decides, with no later branch tried if it fails. "'s" has to be
  // tested before "s", which would match it too.
  if (EndsWith(Word, "ing", true)) {
    guess.EnglishStem(cut("ing"), EnglishVerbTypes, 41, false);
  } else if (EndsWith(Word, "'s", true)) {
    guess.LookFirst(cut("'s"), {{EnglishNounTypes, 65},
                                {EnglishPluralNounTypes, 66},
                                {EnglishPronounTypes, 82},
                                {EnglishDeterminerTypes, 80}});
  } else if (EndsWith(Word, "s'", true)) {
    // Only the apostrophe goes, since the plural itself has to be confirmed: "cats'" is looked up
    // as "cats".
    guess.Look(cut("'"), EnglishPluralNounTypes, 66);
  } else if (EndsWith(Word, "s", true)) {
    std::string w = cut("s");
    if (guess.LookFirst(w, {{EnglishNounTypes, 15}, {EnglishVerbTypes, 32}})) return;
    // w loses one more letter at each step: "tries" is tried as "trie", then "tri" as a verb only,
    // and at last as "try".
    if (!ReplaceSuffix(w, "e", "", true) || guess.Look(w, EnglishVerbTypes, 32)) return;
    if (ReplaceSuffix(w, "i", "y", true))
      guess.LookFirst(w, {{EnglishNounTypes, 15}, {EnglishVerbTypes, 32}});
  } else if (EndsWith(Word, "ed", true)) {
    guess.EnglishStem(cut("ed"), EnglishVerbTypes, 51, true);
  } else if (EndsWith(Word, "er", true)) {
    guess.EnglishStem(cut("er"), EnglishAdjectiveTypes, 28, true);
  } else if (EndsWith(Word, "est", true)) {
    guess.EnglishStem(cut("est"), EnglishAdjectiveTypes, 29, true);
  } else if (EndsWith(Word, "ly", true)) {
    std::string w = cut("ly");
    // The "y" spelling is tried only when the plain stem fails: "busily" goes from "busi" to
    // "busy".
    if (!guess.Look(w, EnglishAdjectiveTypes, 99) && ReplaceSuffix(w, "i", "y", true))
      guess.Look(w, EnglishAdjectiveTypes, 99);
  }
}

bool GuessParticipleLemma(TTransSlownikOdwolan& References, std::string_view Word) {
  for (const TParticipleEnding& rule : ParticipleEndings) {
    if (!EndsWith(Word, rule.Ending, true)) continue;
    int index = 0;
    // The first rule whose ending fits decides; if its form is not listed, no later rule is tried.
    if (!References.LookUpForm(WithEnding(Word, rule.Ending, rule.Replacement), index))
      return false;
    TOdwolania& found = References.References;
    // Runs from the back, so that a deletion does not shift the readings still to be visited.
    for (int i = found.Count() - 1; i >= 0; --i) {
      TOdwolanie& reference = *found.Get(i);
      if (reference.TypeCode != rule.ReferenceType) {
        found.Delete(i);
        continue;
      }
      reference.TypeCode = static_cast<std::uint8_t>(rule.ClassCode);
      reference.Form = std::string(Word);
    }
    return found.Count() > 0;
  }
  return false;
}

}  // namespace zendra
