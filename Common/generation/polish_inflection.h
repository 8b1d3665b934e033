// The one entry to Polish word forms: the facade that owns the noun, verb,
// adjective and one-form modules, and the form request over it.
//
// The modules keep the last entry's table inside themselves, so every request
// through the facade is serialised by its lock: the translation thread and the
// windows may ask at the same time. The lock is recursive: the requests take
// it themselves, and a caller that holds it (Serialize) around several
// requests or its own use of a module may still call them.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "foundation/grammar_features.h"
#include "generation/inflection_module.h"
#include "generation/polish_adjective.h"
#include "generation/polish_noun.h"
#include "generation/polish_other_words.h"
#include "generation/polish_verb.h"

namespace zendra {

class TOdmianaPolski : public TBaseOdmiana {
 public:
  TOdmianaPolski();
  ~TOdmianaPolski() override;

  // The whole-table run of the module that the code's part of speech selects.
  bool InflectEntry(std::string_view lemma, std::string_view code, std::string_view entryName,
                    int nounFlag) override;

  TOdmianaPolskiRzeczownik& Noun() { return *NounModule; }
  TOdmianaPolskiCzasownik& Verb() { return *VerbModule; }
  TOdmianaPolskiPrzymiotnik& Adjective() { return *AdjectiveModule; }
  TOdmianaPolskiInne& Other() { return *OtherModule; }

  // Held around each request and around every direct use of a module.
  std::unique_lock<std::recursive_mutex> Serialize() {
    return std::unique_lock<std::recursive_mutex>(Mutex);
  }

 private:
  std::recursive_mutex Mutex;
  std::unique_ptr<TOdmianaPolskiRzeczownik> NounModule;
  std::unique_ptr<TOdmianaPolskiCzasownik> VerbModule;
  std::unique_ptr<TOdmianaPolskiPrzymiotnik> AdjectiveModule;
  std::unique_ptr<TOdmianaPolskiInne> OtherModule;
};

// The program-wide facade, created on first use.
TOdmianaPolski& PolishInflection();

// One Polish form of a dictionary translation "lemma *code". Case 1..7,
// number 1..2, gender 0..4 (0 masculine personal, 1 inanimate, 2 animate,
// 3 feminine, 4 neuter), person 1..6, 9 (third singular neuter) or 10 (third
// plural with "Państwo"), verbForm the verb-form code, degree 0..2. Values out
// of range are replaced by defaults; the lemma comes back when no form does.
void InflectPolish(std::string_view entry, int grammaticalCase, int number, int gender,
                   int subjectGender, int subjectNumber, int verbForm, int person, int degree,
                   bool afterPreposition, bool adverb, bool mapOblique, bool combining,
                   std::string& res);

// The case forms of the address words ty, wy, Pan, Pani, Panowie, Panie,
// Państwo; any other word unchanged.
void DeclineAddressForm(std::string_view word, int grammaticalCase, std::string& res);
// The Polish demonstrative for English "these" / "those"; any other word unchanged.
void DeclineTheseThose(std::string_view word, int grammaticalCase, int nonVirile, std::string& res);
// Person, tense or mood, number and case of a form code; false for codes
// outside 1-64, 68-75, 77-170, 181-189.
bool DecodeFormCode(std::string_view text, int code, int& person, int& tenseMood, int& spare,
                    int& number, int& grammaticalCase, TWordFeatureSet& features);
void DeclineForeignNoun(std::string_view word, int gender, int grammaticalCase, std::string& res);
// The feminine counterpart of a masculine person noun entry ("Niemiec *027"
// -> "Niemka"); empty when it has none.
void FeminineOfNoun(std::string_view entry, std::string& res);
// The nominative pronoun of an oblique form ("nim" -> "on"); others unchanged.
std::string PronounNominative(std::string_view word);

}  // namespace zendra
