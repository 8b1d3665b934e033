// The dictionary senses of a word's meanings: their collection in order of
// preference, and what the analysers read from them or impose on them.
#include <algorithm>

#include "dictionaries/dictionary_set.h"
#include "foundation/string_toolkit.h"
#include "foundation/tokens.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"
#include "utterance/sense_marks.h"
#include "utterance/word.h"

namespace zendra {

namespace {

constexpr int kDomainOf225 = 76;
// With this bit in its mask GetTranslationWordOfPartOfSpeech accepts the first code that is not
// empty, whatever its part of speech.
constexpr TPartOfSpeechSet kAnyCodeBit = 0x4000;

// "a/b/" gives "a", "b" and "": an empty text is a translation too.
std::vector<std::string> SplitAtSlashes(std::string_view Texts) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = Texts.find('/', start);
    parts.emplace_back(Texts.substr(start, slash - start));
    if (slash == std::string_view::npos) return parts;
    start = slash + 1;
  }
}

// Turns the unknown gender into -1, so that callers can test for a sign instead of the constant.
void ReadGenderAndNumber(std::string_view Code, TLangIndex Lang, int& Gender, int& Number) {
  std::uint8_t gender = kGenderUnknown;
  GenderAndNumberOfCode(Code, Lang, true, gender, Number);
  Gender = gender == kGenderUnknown ? -1 : gender;
}

}  // namespace

// Returns the preferred sense of a meaning, or null when there is none. Each call that reaches
// CollectSenses replaces the contents of Senses, so methods that only seem to read a translation
// change it too.
TTransSlownikZnaczenie* TCustomWypSlowo::FirstCollectedSense(int MeaningIndex) {
  const int subrecord = UsableSubrecord(MeaningIndex);
  if (subrecord < 0 || !CollectSenses(MeaningIndex, subrecord, false, false)) return nullptr;
  return Senses.front();
}

// Fills Senses by trying criteria in falling order of preference and stopping at the first that
// finds something: the main meaning mark, SenseFilter, the active domains, the plus mark, and at
// last any sense. Several collects the matches of that criterion instead of just the first;
// AllSenses then appends the rest. The pointers refer to senses held by the meaning's entry.
bool TCustomWypSlowo::CollectSenses(int MeaningIndex, int SubrecordIndex, bool Several,
                                    bool AllSenses) {
  Senses.clear();
  if (MeaningIndex < 0 || MeaningIndex >= Meanings.Count()) return false;
  TZnaczenie& meaning = Meanings.Get(MeaningIndex);
  TTransSlownikPodrekord* subrecord = meaning.Entry.Subrecords.Item(SubrecordIndex);
  if (subrecord == nullptr) return false;
  TTransSlownikZnaczenia& senses = subrecord->Meanings;

  // A copy, since the set is adjusted to the meaning's origin. The '\0' domain counts only for
  // user dictionaries, and there it is added only when no domain is active.
  TCharSet domains = Context.Settings().ActiveDomains;
  if (meaning.IsFromUserDictionary()) {
    if (domains.Empty()) domains.Add('\0');
  } else {
    domains.Remove('\0');
    if (HasFeature(kFeatDomain76)) domains.Add(static_cast<unsigned char>(kDomainOf225));
  }
  const auto qualifies = [&](int pass, const TTransSlownikZnaczenie& sense) {
    switch (pass) {
      case 0:
        return HasMainMeaningMark(sense);
      case 1:
        return !SenseFilter.empty() && IsInTagList(sense.GetWordsText(), SenseFilter);
      case 2:
        return !domains.Empty() && !(domains & sense.Qualifiers).Empty();
      case 3:
        return HasPlusMark(sense);
      default:
        return true;
    }
  };
  const bool perfective = HasFeature(kFeatPerfective);
  const bool imperfective = HasFeature(kFeatImperfective);

  for (int pass = 0; pass <= 4 && Senses.empty(); ++pass) {
    for (int k = 0; k < senses.Count(); ++k) {
      TTransSlownikZnaczenie* sense = senses.Item(k);
      if (!qualifies(pass, *sense)) continue;
      TTransSlownikZnaczenie* partner = senses.Item(k + 1);
      const bool pair = (perfective || imperfective) && partner && IsAspectPartner(*partner);
      if (pair && ((perfective && IsPerfectivePartner(*partner)) ||
                   (imperfective && IsImperfectivePartner(*partner)))) {
        // The criterion is tested on the base sense, but the partner with the word's aspect is the
        // one collected. For a perfective word with a base at 0 and its perfective partner at 1,
        // sense 1 is stored.
        sense = partner;
      }
      Senses.push_back(sense);
      // The last pass accepts anything, so it takes a single sense even when Several is set.
      if (!Several || pass == 4) break;
      // Steps over the partner, which belongs to the pair just handled and must not be collected
      // as a sense of its own.
      if (pair) ++k;
    }
  }
  if (AllSenses) {
    for (int k = 0; k < senses.Count(); ++k) {
      TTransSlownikZnaczenie* sense = senses.Item(k);
      if (std::find(Senses.begin(), Senses.end(), sense) == Senses.end()) Senses.push_back(sense);
    }
  }
  return !Senses.empty();
}

// Preposition goes in as the source preposition and comes out as the target one. The first meaning
// outside the user dictionaries that has a sense decides alone: without a match there, Case
// becomes -1 and later meanings are not asked.
bool TCustomWypSlowo::FindValencyPreposition(std::string& Preposition, int& Case) {
  for (int i = 0; i < Meanings.Count(); ++i) {
    if (Meanings.Get(i).IsFromUserDictionary()) continue;
    const TTransSlownikZnaczenie* sense = FirstCollectedSense(i);
    if (sense == nullptr) continue;
    const TTransSlownikRekcje& valency = sense->Valency;
    for (int v = 0; v < valency.Count(); ++v) {
      const TTransSlownikRekcja& item = *valency.Item(v);
      if (item.SourcePreposition == Preposition && item.TargetCase() >= 1) {
        Preposition = item.TargetPreposition;
        Case = item.TargetCase();
        return true;
      }
    }
    Case = -1;
    return false;
  }
  return false;
}

bool TCustomWypSlowo::FindValencyPrepositionForCases(std::string& Preposition, int& Case,
                                                     std::string_view CaseCodes) {
  // The plural case letters A..F stand for the cases 1..6.
  TCharSet cases;
  // "1D" gives the set of '1' and '4', because 'D' is three letters after 'A'.
  for (char c : CaseCodes) cases.Add(c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + '1') : c);
  const auto caseIsGiven = [&](const TTransSlownikRekcja& item) {
    const int n = item.SourceCase();
    return n >= 0 && n <= 9 && cases.Contains(static_cast<char>('0' + n));
  };

  for (int i = 0; i < Meanings.Count(); ++i) {
    if (Meanings.Get(i).IsFromUserDictionary()) continue;
    const TTransSlownikZnaczenie* sense = FirstCollectedSense(i);
    if (sense == nullptr) continue;
    Case = -1;
    std::string target;
    const TTransSlownikRekcje& valency = sense->Valency;
    // The first round takes only items whose source case is among the given ones; the second
    // accepts another case if the preposition matches. An item counts as found when it gives a
    // preposition or a positive case. Unlike FindValencyPreposition, a meaning without such an
    // item passes the search on to the next one.
    for (bool byCase : {true, false}) {
      for (int v = 0; v < valency.Count(); ++v) {
        const TTransSlownikRekcja& item = *valency.Item(v);
        if (item.SourcePreposition != Preposition || (byCase && !caseIsGiven(item))) continue;
        // Without a preposition only an object read as the accusative (a
        // genitive of the same form: "słucham kota") takes the item of
        // another case; never the subject or a time ("pierwszego maja").
        if (!byCase && item.SourcePreposition.empty() && (!cases.Contains('4') || cases.Contains('1')))
          continue;
        target = item.TargetPreposition;
        Case = item.TargetCase();
        if (!target.empty() || Case > 0) break;
      }
      if (!target.empty() || Case > 0) break;
    }
    if (!target.empty() || Case > 0) {
      Preposition = target;
      return true;
    }
  }
  Preposition.clear();
  return false;
}

void TCustomWypSlowo::ForceTranslation(std::string_view Texts) {
  const std::vector<std::string> parts = SplitAtSlashes(Texts);
  const TTransSlownik& dictionary = TransMainDictionary();
  for (int i = 0; i < Meanings.Count(); ++i) {
    TZnaczenie& meaning = Meanings.Get(i);
    if (meaning.IsFromUserDictionary()) continue;
    TTransSlownikPodrekord* subrecord = meaning.Entry.Subrecords.Item(UsableSubrecord(i));
    if (subrecord == nullptr) continue;
    AddFeature(kFeatForcedTranslation);
    TTransSlownikZnaczenia& senses = subrecord->Meanings;
    // New senses are appended, so those from this index on are the added ones, including any
    // aspect partners.
    const int old = senses.Count();
    // A text may bring its aspect partner along as a sense of its own.
    for (const std::string& part : parts) senses.Add(part, false, false, false, dictionary);
    for (int k = old; k < senses.Count(); ++k) {
      TTransSlownikZnaczenie& sense = *senses.Item(k);
      // A partner stays unmarked because CollectSenses reaches it through the marked base sense in
      // front of it.
      if (!IsAspectPartner(sense)) SetMainMeaningMark(sense);
      // A sense without words means the word is to write nothing; GetTranslationText skips the
      // translation when Output is 0.
      if (sense.WordCount() == 0) Output = 0;
    }
    // Brings the added senses to the front in their own order. With 3 old and 2 new ones the moves
    // are 3 to 0 and 4 to 1.
    for (int k = 0; k < senses.Count() - old; ++k) senses.Move(old + k, k);
  }
}

void TCustomWypSlowo::GetFirstTranslation(bool FirstMeaningOnly, std::string& Text) {
  Text.clear();
  if (Output != 0) {
    if (Translate == 0) {
      Text = Form;
    } else if (!FixedText.empty()) {
      Text = FixedText;
    } else {
      for (int i = 0; i < Meanings.Count() && Text.empty(); ++i) {
        if (Meanings.Get(i).IsFromUserDictionary()) continue;
        if (const TTransSlownikZnaczenie* sense = FirstCollectedSense(i))
          Text = sense->GetWordsText();
        if (FirstMeaningOnly) {
          // The caller asked for the first meaning only, so the text stays empty and the fallbacks
          // below are skipped.
          if (Text.empty()) return;
          break;
        }
      }
    }
  }
  // Reached with an empty text when the word has no output or no sense was collected. It takes the
  // very first sense as the dictionary lists it, without the preferences of CollectSenses, and
  // Form if that gives nothing.
  for (int i = 0; i < Meanings.Count() && Text.empty(); ++i) {
    const TZnaczenie& meaning = Meanings.Get(i);
    if (meaning.IsFromUserDictionary()) continue;
    const TTransSlownikPodrekord* subrecord = meaning.Entry.Subrecords.Item(0);
    if (subrecord == nullptr || subrecord->Meanings.Count() == 0) continue;
    Text = subrecord->Meanings.Item(0)->GetWordsText();
    break;
  }
  if (Text.empty()) Text = Form;
}

void TCustomWypSlowo::GetTranslationWordOfPartOfSpeech(bool KeepStar,
                                                       TPartOfSpeechSet PartOfSpeechMask,
                                                       std::string& Code) {
  Code.clear();
  for (int i = 0; i < Meanings.Count(); ++i) {
    if (Meanings.Get(i).IsFromUserDictionary()) continue;
    const TTransSlownikZnaczenie* sense = FirstCollectedSense(i);
    if (sense == nullptr) continue;
    for (int w = 0; w < sense->WordCount(); ++w) {
      const std::string code = sense->GetCode(w);
      if (code.empty()) continue;
      if ((PartOfSpeechMask & kAnyCodeBit) == 0 &&
          (PartOfSpeechMask &
           PartOfSpeechBit(PartOfSpeechOfCode(code, Context.TargetLang, false, true))) == 0) {
        continue;
      }
      // Without KeepStar one leading star is dropped: "*m1" is returned as "m1".
      Code = KeepStar || code.front() != '*' ? code : code.substr(1);
      return;
    }
  }
}

void TCustomWypSlowo::GetTargetGenderAndNumber(int& Number, int& Gender) {
  Number = 0;
  Gender = -1;
  const TLangIndex target = Context.TargetLang;
  // Later meanings are tried only while the gender is unknown; a number alone does not end the
  // search.
  for (int i = 0; i < Meanings.Count() && Gender < 0; ++i) {
    const TTransSlownikZnaczenie* sense = FirstCollectedSense(i);
    if (sense == nullptr) continue;
    const int n = sense->WordCount();
    if (Meanings.Get(i).IsFromUserDictionary()) {
      ReadGenderAndNumber(sense->UserInfo.InflectionCode, target, Gender, Number);
    } else {
      // From the last word back, not past a preposition: "kolor *m1 z $2 ..."
      // takes its gender from the head before the preposition's phrase.
      int w = n - 1;
      for (; w >= 0 && Gender < 0; --w) {
        ReadGenderAndNumber(sense->GetCode(w), target, Gender, Number);
        if (Gender >= 0 || w == 0) break;
        if (PartOfSpeechOfCode(sense->GetCode(w - 1), target, false, true) == kPosPreposition)
          break;
      }
      // The walk stopped at a preposition without finding a gender, so the first word is read as
      // the head. With w at 0 that word has already been read, and with no words w is -1.
      if (Gender < 0 && w > 0) ReadGenderAndNumber(sense->GetCode(0), target, Gender, Number);
    }
    // Either kind of meaning: a verbal noun in -anie/-enie is neuter.
    if (Gender < 0 && target == kLangPolish && n > 0) {
      const std::string first = sense->GetWord(0);
      if (EndsWith(first, "anie", true) || EndsWith(first, "enie", true)) Gender = 4;
    }
  }
}

// A gender already set on the word wins. Otherwise it is worked out afresh on each call and not
// stored, and the search replaces the contents of Senses.
int TCustomWypSlowo::GetTargetGender() {
  if (TargetGender >= 0) return TargetGender;
  int number = 0, gender = -1;
  GetTargetGenderAndNumber(number, gender);
  return gender;
}

int TCustomWypSlowo::GetTargetNumber() {
  // Here 0 means that no number is set, so the test starts at 1, while a gender is valid from 0.
  if (TargetNumber >= 1) return TargetNumber;
  int number = 0, gender = -1;
  GetTargetGenderAndNumber(number, gender);
  return number;
}

}  // namespace zendra
