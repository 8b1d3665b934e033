// The morphology passes of a Polish utterance: the cases, gender and number
// of noun-like words, the "dear" reading of "drogi"/"droga", adjective
// against noun readings, mobile person endings written onto another word,
// semantic marks, the impersonal predicatives and "się" after a participle.
#include <array>
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/polish_word_lists.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/grammar_features.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

// Walks the words of a Polish utterance in separate passes and writes cases, gender, number,
// weights, classes and feature marks into the words and their readings. Case strings are the
// shared currency: digits 1 to 7 stand for singular cases and letters A to F for plural ones.
// AssignNominalCases fills them together with the gender, and ChooseDearReading and
// PreferAdjectiveReading then compare them with those of the next word, so they depend on its
// results. DetachPersonEndings changes the text itself: it rereads words without their ending and
// may rewrite a later verb or insert a new word.
constexpr int kFeatMonthName = 24;
constexpr int kFeatSieAfterParticiple = 58;
constexpr int kFeatPluralOnlyNoun = 77;
constexpr int kFeatTimeWord = 224;

constexpr TWordClassSet kParticipleOrVerbalNoun =
    TWordClassSet::Range(161, 170) | kPlVerbalNounClasses;

// The case string a form fixes, whatever its readings say.
struct TFormCases {
  std::string_view Forms;
  std::string_view Cases;
};
// The first row that lists the form wins. "nas" gets "BDF", which holds only plural letters, so
// the word's number becomes 2; "jej" gets "236" and number 1.
constexpr std::array<TFormCases, 7> kFormCaseStrings = {{
    {"<ja><ty><Ty><on><ona><ono><kto><ktoś><ktokolwiek><nikt>"_cp1250, "1"},
    {"<my><wy><Wy><oni><one>", "A"},
    {"<nic><co><coś><cokolwiek><wszystko>"_cp1250, "14"},
    {"<jej>", "236"},
    {"<ją>"_cp1250, "4"},
    {"<nas><was><Was>", "BDF"},
    {"<ci>", "3A"},
}};

struct TFormGender {
  std::string_view Forms;
  // As the rows below use it: 0 for the masculine forms and the personal plurals, 3 for feminine,
  // 4 for neuter, 1 for "one".
  int Gender;
};
constexpr std::array<TFormGender, 4> kFormGenders = {{
    {"<on><oni><który><kto><ktoś><ktokolwiek><nikt><ci><Ci>"_cp1250, 0},
    {"<ona><jej><ją><niej><nią>"_cp1250, 3},
    {"<ono><co><coś><cokolwiek><nic><to><tamto>"_cp1250, 4},
    {"<one>", 1},
}};

struct TRelativeForm {
  std::string_view Form;
  std::string_view Cases;
  int Gender;
};
// Read after the two tables above and overrides them, on an exact match of the form. "które" gets
// "14AD", which has both singular and plural cases, so its number comes out as 0.
constexpr std::array<TRelativeForm, 11> kRelativePronounForms = {{
    {"który"_cp1250, "14", 0},
    {"która"_cp1250, "1", 3},
    {"które"_cp1250, "14AD", 4},
    {"którego"_cp1250, "24", 0},
    {"któremu"_cp1250, "3", 0},
    {"którym"_cp1250, "56C", 0},
    {"której"_cp1250, "236", 3},
    {"którą"_cp1250, "45", 3},
    {"którzy"_cp1250, "A", 0},
    {"których"_cp1250, "BDF", 0},
    {"którymi"_cp1250, "E", 0},
}};

// One byte per letter in this code page, which is why the last byte of a form can be looked up
// here directly.
constexpr std::string_view kVowels = "aeiouyąęóAEIOUYĄĘÓ"_cp1250;

bool HasSingularCase(std::string_view Cases) {
  return Cases.find_first_of("1234567") != std::string_view::npos;
}
bool HasPluralCase(std::string_view Cases) {
  return Cases.find_first_of("ABCDEF") != std::string_view::npos;
}

// The plural address form "Państwo": its case string by the form.
std::string AddressFormCases(std::string_view Form) {
  if (IsInTagList(Form, "<państwa><Państwa>"_cp1250)) return "BD";
  if (IsInTagList(Form, "<państwu><Państwu>"_cp1250)) return "CF";
  if (IsInTagList(Form, "<państwem><Państwem>"_cp1250)) return "E";
  // All other forms end up here, "Państwo" itself included.
  return "A";
}

}  // namespace

// The four mobile person endings, tried in this order.
const std::array<std::string_view, 4> MobilePersonEndings = {"m", "ś"_cp1250, "śmy"_cp1250,
                                                             "ście"_cp1250};
static_assert(MobilePersonEndings.size() == 4);

// ---- Cases, gender and number ----

void TWypowiedzeniePl::AssignNominalCases() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    // Tested before the guess and the noun-like classes, so a finite verb takes its nominal
    // features over and never gets cases from a reading here.
    if (ClassIn(i, kPlFiniteVerbClasses)) {
      word.TakeNominalFeatures();
    } else if (word.Guessed != 0) {
      // A guessed word has no entry to consult, so its last letter decides: a final vowel allows
      // singular and plural cases (number 0), any other ending only singular ones (number 1).
      const bool vowel = !word.Form.empty() && kVowels.find(word.Form.back()) != std::string::npos;
      word.CaseCodes = vowel ? "123456ABCDEF" : "123456";
    } else if (ClassIn(i, kPlNounLikeClasses)) {
      AssignNounLikeCases(i);
    }
    const std::string& cases = word.CaseCodes;
    // A word without cases keeps the number it had. Otherwise 0 means that both numbers are
    // possible, 1 singular and 2 plural.
    if (!cases.empty()) {
      const bool singular = HasSingularCase(cases), plural = HasPluralCase(cases);
      word.Number = singular && plural ? 0 : singular ? 1 : 2;
    }
  }
}

// Cases and gender fixed by the form win over what the readings say. The tables are consulted in
// rising order of strength: general forms, then the relative pronoun, then the address form. Each
// reading gets its own cases and gender, and the word gets the fixed values or, failing those, the
// union of the cases and the first known gender.
void TWypowiedzeniePl::AssignNounLikeCases(int I) {
  TWypSlowoPl& word = WordAt(I);
  std::string formCases;
  int formGender = -1;
  for (const TFormCases& row : kFormCaseStrings)
    if (word.FormInList(row.Forms)) {
      formCases = row.Cases;
      break;
    }
  for (const TFormGender& row : kFormGenders)
    if (word.FormInList(row.Forms)) {
      formGender = row.Gender;
      break;
    }
  for (const TRelativeForm& row : kRelativePronounForms)
    if (word.Form == row.Form) {
      formCases = row.Cases;
      formGender = row.Gender;
    }
  // The lower-case lemma is also the ordinary noun for a state, so it counts as the address form
  // only when the word was capitalised.
  if (word.Lemma == "Państwo"_cp1250 ||
      (word.Lemma == "państwo"_cp1250 && (word.CapitalFlag != 0 || word.FoundCapitalized != 0))) {
    formCases = AddressFormCases(word.Form);
    formGender = 0;
  }

  std::string unionCases;
  int firstGender = -1;
  for (int r = 0; r < word.Meanings.Count(); ++r) {
    TZnaczenie& reading = word.Meanings.Get(r);
    if (!kPlNounLikeClasses.Contains(reading.ClassCode)) continue;
    // Only nouns and verbal nouns draw cases from their class. Other noun-like readings get an
    // empty string unless the form tables supply one.
    const std::string classCases =
        kPlNounOrVerbalNounClasses.Contains(reading.ClassCode)
            ? ClassCaseString(static_cast<TWordClass>(reading.ClassCode), kLangPolish)
            : std::string();
    reading.CaseCodes = formCases.empty() ? classCases : formCases;
    unionCases = UnionChars(unionCases, classCases, true);
    if (formGender >= 0) {
      reading.Gender = formGender;
    } else if (kPlVerbalNounClasses.Contains(reading.ClassCode)) {
      reading.Gender = 4;
    } else {
      const std::uint8_t g =
          GenderOfCode(word.Meanings.GetSubrecordCode(r, kPosNoun), kLangPolish, true);
      // -1 stands for an unknown gender; such a reading adds nothing to the gender set and is
      // passed over when the word's gender is picked.
      reading.Gender = g == kGenderUnknown ? -1 : g;
    }
    if (reading.Gender >= 0) {
      word.GenderSet.Add(static_cast<unsigned char>(reading.Gender));
      if (firstGender < 0) firstGender = reading.Gender;
    }
  }
  word.CaseCodes = formCases.empty() ? unionCases : formCases;
  word.Gender = formGender >= 0 ? formGender : firstGender;

  if (word.Meanings.Count() > 0 && word.Meanings.Get(0).Features.Contains(kFeatPluralOnlyNoun)) {
    word.AddFeature(kFeatPluralOnlyNoun);
    word.Number = 2;
  }
  // A word with a pronoun sub-record and no noun one becomes a pronoun in all its readings. This
  // comes after the loop above, which still selects readings by their old class codes.
  if (word.Meanings.FindSubrecordCode(kPosNoun).empty() &&
      !word.Meanings.FindSubrecordCode(kPosPronoun).empty()) {
    for (int r = 0; r < word.Meanings.Count(); ++r) {
      word.Meanings.Get(r).ClassCode = 210;
      word.Meanings.Get(r).PartOfSpeech = kPosPronoun;
    }
    word.SetClass(210);
  }
}

// ---- Readings ----

void TWypowiedzeniePl::ChooseDearReading() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    const bool drogi = word.Form == "drogi";
    if (!drogi && word.Form != "droga") continue;
    const TWypSlowoPl& next = WordAt(i + 1);
    // Signs of an address, as in "Drogi Panie": a capitalised pair, a possessive on either side,
    // an address noun after it, or a next word that can be vocative. The case string must be
    // exactly "7" or "57"; a longer one such as "147" is too ambiguous to count.
    const bool dear = (word.CapitalFlag != 0 && StartsWithUpperLetter(next.Form)) ||
                      FormInList(i - 1, drogi ? "<mój><nasz>"_cp1250 : "<moja><nasza>") ||
                      FormInList(i + 1, drogi ? "<mój><nasz><Panie><panie>"_cp1250
                                              : "<moja><nasza><Pani><pani>") ||
                      next.CaseCodes == "7" || next.CaseCodes == "57";
    // A successful selection is expected to leave the adjective at index 0: the loop below demotes
    // rivals from index 1 on, and the senses are taken from reading 0.
    if (!dear || !word.SelectMeaningOfPartOfSpeech(kPosAdjective)) continue;
    for (int r = 1; r < word.Meanings.Count(); ++r)
      if (word.Meanings.Get(r).IsPreferred()) word.Meanings.Get(r).Weight = 50;
    TTransSlownikPodrekordy& subrecords = word.Meanings.Get(0).Entry.Subrecords;
    for (int s = 0; s < subrecords.Count(); ++s) {
      TTransSlownikZnaczenia& senses = subrecords.Item(s)->Meanings;
      // The other senses stay in the record and only lose their main mark, which leaves "dear" as
      // the one that can still be main.
      for (int m = 0; m < senses.Count(); ++m)
        if (senses.Item(m)->GetWordsText() != "dear") senses.Item(m)->IsMain = false;
    }
  }
}

namespace {

// The first preferred reading of a class of C, else the first of C; -1 none.
int PreferredReadingOfClass(const TZnaczenia& Readings, const TWordClassSet& C) {
  int first = -1;
  for (int r = 0; r < Readings.Count(); ++r) {
    if (!C.Contains(Readings.Get(r).ClassCode)) continue;
    if (Readings.Get(r).IsPreferred()) return r;
    if (first < 0) first = r;
  }
  return first;
}

}  // namespace

void TWypowiedzeniePl::PreferAdjectiveReading() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    const int noun = PreferredReadingOfClass(word.Meanings, kPlNounClasses);
    const int adjective = PreferredReadingOfClass(word.Meanings, kPlAdjectiveClasses);
    if (noun < 0 || adjective < 0 || !ClassIn(i + 1, kPlNounLikeClasses)) continue;
    // When just one of the two is preferred, the weights have already settled the matter and are
    // left alone.
    if (word.Meanings.Get(noun).IsPreferred() != word.Meanings.Get(adjective).IsPreferred())
      continue;
    const TWypSlowoPl& next = WordAt(i + 1);
    const int gender = next.Gender < 0 ? TRodzajCasus::kAllGenders : next.Gender;
    const std::string cases =
        ModifierCases(i, word.Form, gender, word.Meanings.Get(adjective).ClassCode);
    // Agreement in one case is enough. If the adjective allows "14" and the next word has "24",
    // they share "4" and the adjective is selected; with "2" alone nothing is shared and the
    // reading stays as it was.
    if (!IntersectChars(cases, next.CaseCodes).empty()) word.SelectMeaning(adjective, false);
  }
}

// Works in both directions despite its name. In a group, an adjective beside a noun-like word has
// its preferred noun readings set to weight 50, and a noun beside an adjective or participle has
// its preferred adjective-like readings set to 50. The rivals of the word's present class lose
// their lead but remain in the list.
void TWypowiedzeniePl::NeutraliseNounPreference() {
  const TWordClassSet adjectiveLike = kPlAdjectiveClasses | ParticipleClasses;
  // Word I shares its group with a neighbour of a class of C.
  const auto besideInGroup = [&](int I, const TWordClassSet& C) {
    // Two words share a group when GetGroup returns the same object, hence the comparison of
    // addresses. InGroup and the index check come first because the group is fetched only after
    // them.
    for (int j : {I - 1, I + 1})
      if (InGroup(I) && IsWordIndex(j) && &WordAt(j).GetGroup() == &WordAt(I).GetGroup() &&
          ClassIn(j, C))
        return true;
    return false;
  };
  const auto neutralise = [](TZnaczenia& Readings, const TWordClassSet& C) {
    for (int r = 0; r < Readings.Count(); ++r)
      if (Readings.Get(r).IsPreferred() && C.Contains(Readings.Get(r).ClassCode))
        Readings.Get(r).Weight = 50;
  };
  for (int i = 0; i < Words().WordCount(); ++i) {
    TZnaczenia& readings = WordAt(i).Meanings;
    if (readings.Count() == 0 || !readings.Get(0).IsPreferred()) continue;
    if (ClassIn(i, kPlAdjectiveClasses) && besideInGroup(i, kPlNounLikeClasses))
      neutralise(readings, kPlNounOrVerbalNounClasses);
    else if (ClassIn(i, kPlNounClasses) && besideInGroup(i, adjectiveLike))
      neutralise(readings, adjectiveLike);
  }
}

// ---- Mobile person endings ----

namespace {

constexpr std::string_view kConditionalPersonForms =
    "<żem><abym><żebym><bym><gdybym><żeś><abyś><żebyś><byś><gdybyś><żeśmy><abyśmy><żebyśmy>"
    "<byśmy><gdybyśmy><żeście><abyście><żebyście><byście><gdybyście>"_cp1250;

// The past-tense classes a mobile ending turns a verb into, and the endings
// its first word must have for it.
struct TPersonShift {
  std::string_view Ending;
  std::string_view HeadEndings;  // comma list
  // Two independent pairs, From1 to To1 and From2 to To2. No target class is also a source in the
  // table, so applying both pairs in turn cannot shift a reading twice.
  int From1, To1, From2, To2;
};
constexpr std::array<TPersonShift, 4> kPersonShifts = {{
    {"m", "ł,ła,ło"_cp1250, 114, 110, 115, 111},
    {"ś"_cp1250, "ł,ła,ło"_cp1250, 114, 112, 115, 113},
    {"śmy"_cp1250, "li,ły"_cp1250, 121, 117, 122, 118},
    {"ście"_cp1250, "li,ły"_cp1250, 121, 119, 122, 120},
}};

bool EndsWithItem(std::string_view S, std::string_view CommaList) {
  return EndsWithAny(S, CommaList, true);
}

}  // namespace

// DetachPersonEndings uses this to try out a stem and looks at whether readings turn up. Calling
// it again with the saved form undoes the trial.
void TWypowiedzeniePl::RereadWord(int I, const std::string& Form) {
  WordAt(I).SetForm(Form);
  ChooseWordReading(I);
}

// Gives the detached ending to the nearest verb after I, however far away it is. For "m" and a
// verb "był" of class 114, the class becomes 110 and the form "byłem"; "śmy" turns "byli" into
// "byliśmy". Returns false, with nothing changed, when there is no verb or when that verb's form
// or class does not fit.
bool TWypowiedzeniePl::ShiftPersonOfNextVerb(int I, std::string_view Ending) {
  int v = I + 1;
  while (IsWordIndex(v) && !PartOfSpeechIs(v, kPosVerb)) ++v;
  if (!IsWordIndex(v)) return false;
  TWypSlowoPl& verb = WordAt(v);
  // Only the first word of a multi-word form takes the ending: "bał się" is split at the blank and
  // becomes "bałem się". The rest keeps its leading blank for the joining.
  const std::size_t blank = verb.Form.find(' ');
  const std::string head = verb.Form.substr(0, blank);
  const std::string rest = blank == std::string::npos ? "" : verb.Form.substr(blank);
  for (const TPersonShift& shift : kPersonShifts) {
    if (shift.Ending != Ending || !EndsWithItem(head, shift.HeadEndings)) continue;
    const int to = verb.ClassCode == shift.From1   ? shift.To1
                   : verb.ClassCode == shift.From2 ? shift.To2
                                                   : -1;
    if (to < 0) return false;
    // Recodes all the readings of both source classes, not just the one now chosen, so that the
    // readings agree with the class set on the word.
    verb.RecodeMeaningClasses(TWordClassSet{shift.From1}, shift.To1);
    verb.RecodeMeaningClasses(TWordClassSet{shift.From2}, shift.To2);
    verb.SetClass(to);
    // A head in "ło" matches neither text rule below, so its class shifts while its form stays as
    // written.
    const bool singular = Ending == "m" || Ending == "ś"_cp1250;
    if (singular && head.ends_with("ł"_cp1250))
      verb.SetFormText(head + "e" + std::string(Ending) + rest);
    else if ((singular && head.ends_with("ła"_cp1250)) ||
             (!singular && EndsWithItem(head, "li,ły"_cp1250)))
      verb.SetFormText(head + std::string(Ending) + rest);
    return true;
  }
  return false;
}

void TWypowiedzeniePl::DetachPersonEndings() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    // Only words the look-up left without readings are tried, so a known word that happens to end
    // in "m" is not cut.
    if (word.Meanings.Count() > 0 || word.HasFeature(kFeatKeepAsWritten)) continue;
    // A capitalised form without the capital flag is left whole, except for the listed conjunction
    // and conditional forms.
    if (StartsWithUpperLetter(word.Form) && word.CapitalFlag == 0 &&
        !word.FormInList(kConditionalPersonForms, true))
      continue;
    const std::string saved = word.Form;
    std::string_view ending;
    for (std::string_view e : MobilePersonEndings)
      if (e.size() < saved.size() && saved.ends_with(e)) {
        ending = e;
        break;
      }
    // None of the four endings is the tail of another, so at most one can match and the order of
    // trying does not affect the result.
    if (ending.empty()) continue;
    std::string stem = saved.substr(0, saved.size() - ending.size());
    if (stem.size() > 1 && stem.back() == '-') stem.pop_back();
    RereadWord(i, stem);
    // Drops a linking "e" if the stem has no reading with it: "jakem" gives "jake" first and then
    // "jak".
    if (word.Meanings.Count() == 0 && word.Form.size() > 1 && word.Form.back() == 'e')
      RereadWord(i, word.Form.substr(0, word.Form.size() - 1));
    if (word.Meanings.Count() > 0) {
      if (ShiftPersonOfNextVerb(i, ending)) continue;
      // With no verb to carry the ending, a form of "być" is inserted. The first byte of the
      // ending is cut because "jesteś" already supplies the "ś": "śmy" gives "jesteśmy" and "ście"
      // gives "jesteście". The extra step of i passes over the new word.
      if (ending != "m") {
        Words().InsertWord(i + 1, std::string("jesteś"_cp1250) + std::string(ending.substr(1)),
                           false, false);
        ++i;
        continue;
      }
    }
    // Reached when no stem had a reading, or when "m" found no verb to join; the word goes back to
    // its original form.
    RereadWord(i, saved);
  }
}

// ---- Marks ----

void TWypowiedzeniePl::MarkSemanticFeatures() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    // The tests exclude one another in this order, so a time word is not also marked as a person,
    // and a month is tested for only when nothing points to a person.
    if (LemmaInCategory(i, "czas$")) {
      word.AddFeature(kFeatTimeWord);
    } else if (LemmaInCategory(i, "osoba$") || LemmaInCategory(i, "sb$")) {
      word.AddFeature(kFeatPerson);
    } else {
      const std::string code = word.Meanings.FindSubrecordCode(kPosNoun);
      const bool personal = !code.empty() && GenderOfCode(code, kLangPolish, true) == 0;
      // A word without a noun sub-record has an empty code, which counts as not personal and still
      // allows the month test.
      if (!personal && code.find_first_of("io") == std::string::npos) {
        if (LemmaInCategory(i, "month$")) word.AddFeature(kFeatMonthName);
      } else {
        word.AddFeature(kFeatPerson);
      }
    }
  }
}

void TWypowiedzeniePl::MarkImpersonalPredicatives() {
  // Beside "jest", "było" ... "zimno" and "gorąco" are the adverbs of
  // feeling, not the nouns: "jest mi zimno", "było bardzo gorąco".
  const auto beNear = [this](int I, int Step) {
    for (int j = I + Step; IsWordIndex(j); j += Step) {
      if (FormInList(j, "<jest><było><będzie><byłoby>"_cp1250, true)) return true;
      // Object pronouns, negations and adverbs may stand in between; any other word ends the
      // search. In "było mi bardzo zimno" the walk back from "zimno" passes "bardzo" and "mi" and
      // finds "było".
      if (!FormInList(j, kPlObjectPronouns) && !FormInList(j, kPlNegations) &&
          !PartOfSpeechIs(j, kPosAdverb))
        return false;
    }
    return false;
  };
  // The look-up as an adverb is the last resort, made only when the word has no adverb reading to
  // select.
  for (int i = 0; i < Words().WordCount(); ++i)
    if (FormInList(i, kPlFeelingPredicatives, true) && (beNear(i, -1) || beNear(i, 1)) &&
        !WordAt(i).SelectMeaningOfPartOfSpeech(kPosAdverb))
      LookUpWordAs(i, WordAt(i).Form, kPlAdverbClass, "");
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!FormInList(i,
                    "<wolno11><wolno12><wolno21><wolno22><można><trzeba><widać><słychać>"_cp1250))
      continue;
    TWypSlowoPl& word = WordAt(i);
    word.SetClass(146);
    word.PartOfSpeech = kPosVerb;
    // The word needs a group of its own before the next step, which stretches that group over a
    // following "było".
    if (!InGroup(i)) Words().AddGroup(i, 1);
    // In "można było" the second word joins the group of the first and its Output is set to 0. A
    // "było" that already belongs to a group is left there.
    if (FormInList(i, "<można><trzeba>"_cp1250) && FormIs(i + 1, "było"_cp1250) &&
        !InGroup(i + 1)) {
      WordAt(i + 1).Output = 0;
      WordAt(i).GetGroup().SetLastWord(i + 1);
    }
  }
}

void TWypowiedzeniePl::MarkReflexiveAfterParticiple() {
  // Only the word directly before "się" counts; with another word in between, the mark is not set.
  for (int i = 0; i < Words().WordCount(); ++i)
    if (FormIs(i, "się"_cp1250) && IsWordIndex(i - 1) && ClassIn(i - 1, kParticipleOrVerbalNoun))
      WordAt(i).AddFeature(kFeatSieAfterParticiple);
}

}  // namespace zendra
