/*
 * Fills the windows' function slots with lambdas that run the base-form guesses and the phrase
 * look-up over the shared dictionary objects. The dictionaries are asked for at each call, not
 * when a slot is filled.
 */
#include "translator/lemma_slots.h"

#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"
#include "translator/dictionary_form.h"
#include "translator/lemma/diminutive_guess.h"
#include "translator/lemma/lemma_guess.h"
#include "translator/lemma/phrase_lookup.h"
#include "translator/main_form.h"

namespace zendra {

void ConnectLemmaGuesses(TMainWindowSlots& Slots) {
  Slots.FindLongestPhrase = [](const std::string& Text) {
    return FindLongestPhrase(UserDictionary(), ReferenceDictionary(), MainDictionary(), Text,
                             false);
  };
  Slots.GuessParticipleLemma = [](const std::string& Form, TOdwolania& References) {
    if (!GuessParticipleLemma(ReferenceDictionary(), Form)) return false;
    // The references are taken from the dictionary object the guess has just run on, so this must
    // follow the guess directly.
    References.Assign(ReferenceDictionary().References);
    return true;
  };
  Slots.GuessPolishLemma = [](const std::string& Form, TOdwolania& References) {
    std::string lemma;
    GuessPolishLemma(ReferenceDictionary(), Form, false, false, lemma);
    // An empty lemma counts as no guess, and References then stays as it was.
    if (lemma.empty()) return false;
    References.Assign(ReferenceDictionary().References);
    return true;
  };
}

void ConnectLemmaGuesses(TDictionaryWindowSlots& Slots) {
  Slots.GuessLemmaByRules = [](const std::string& Word, TZnajdzOpcje& Options) {
    Options.Key = Word;
    return GuessLemmaByRules(ReferenceDictionary(), MainDictionary(), SourceLang, Options);
  };
}

}  // namespace zendra
