// The English shape of the nominal groups of a Polish utterance: "pan",
// "pani" and "państwo" as forms of address or as nouns, the target case and
// number of every group, the English preposition that stands for a Polish
// case, the article, and the person and gender the verbs take from them.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/polish_word_lists.h"
#include "analysis_pl/utterance_pl.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

constexpr int kFeatAddressAgreement = 73;
constexpr int kFeatAfterNumber = 168;
constexpr int kFeatPluralOnlyNoun = 77;
constexpr int kFeatPassive = 208;

constexpr int kFlagArticle = 3;
constexpr int kFlagClockHour = 4;
constexpr int kFlagOwnSubject = 5;
constexpr int kFlagNoOf = 6;
constexpr int kFlagCaseByValency = 15;
constexpr int kFlagValencyPreposition = 39;
constexpr int kFlagCasePreposition = 40;

constexpr int kAgreementSecondPerson = 2;

// ---- Forms of address ----

constexpr std::string_view kAddressLemmas = "<pan3><pani3><pan4><pani4>";
// The readings "you" of the forms of address, which take no article.
constexpr std::string_view kAddressedLemmas = "<pan3><pani3><Panstwo3>";
// Titles read as the English title before a name, and those titles: the
// case of the name after one is the title's ("profesora Nowaka": Professor
// Nowak, "z profesorem Nowakiem": with Professor Nowak).
constexpr std::string_view kTitleLemmas = "<doktor><profesor>";
constexpr std::string_view kTitlesOfNames = "<doktor2><profesor2><pan2><pani2>";

// ---- Case prepositions ----

constexpr std::string_view kPluralPronounForms = "<te><tamte><owe>";
constexpr std::string_view kPluralAfterPrepositions = "<ku><przeciw>";
constexpr TWordClassSet kAlwaysPluralClasses = TWordClassSet::Range(89, 91);
constexpr std::string_view kUncountedTranslations = "<news><information><ethics>";
constexpr std::string_view kAgentObjectForms = "<ja><ty><Ty><on><ona><ono>";
constexpr std::string_view kAgentPluralForms = "<my><wy><Wy><oni>";
constexpr std::string_view kPrepositionEndings = "<in><into><to><of><on><by><at>";
constexpr TWordClassSet kVerbOrVerbalNounClasses = kPlVerbClasses | kPlVerbalNounClasses;
constexpr std::string_view kGenitivePronounsWithoutOf =
    "<mnie><ciebie><Ciebie><nas><was><Was><kogo>";
constexpr std::string_view kNoOfAfter = "<,><-><--><dookoła><naokoło>"_cp1250;
constexpr std::string_view kCoordinatingWords = "<i><oraz><a><ale>";
constexpr std::string_view kWithTexts = "<with ><mit >";
constexpr std::string_view kInstrumentalVerbs = "<być><stać>"_cp1250;

// ---- Articles ----

// The forms of "który" in the order of their class codes 81..91.
constexpr std::string_view kKtoryForms[] = {
    "który"_cp1250,   "która"_cp1250,   "które"_cp1250,   "którego"_cp1250,
    "której"_cp1250,  "któremu"_cp1250, "którą"_cp1250,   "którym"_cp1250,
    "których"_cp1250, "którymi"_cp1250, "którzy"_cp1250};
static_assert(std::size(kKtoryForms) == 11);
constexpr int kKtoryFirstClass = 81;
constexpr std::string_view kAbbreviatedHeads = "<r.><mln><mld>";
constexpr std::string_view kUncountableCategory = "uncountable$";
// The English possessives that only determine ("her" is also an object).
constexpr std::string_view kPossessiveDeterminers = "<my><your><his><its><our><their><whose>";
constexpr std::string_view kNoArticleTranslations = "<euro><percent><thousand><million><billion>";
constexpr std::string_view kTimeCategory = "czas$";
// Verbs whose object is new to the text: what one has, finds, sees, gets,
// buys, orders, makes or writes ("I bought a new phone").
// English verbs whose object is the Polish dative, with no "to".
constexpr std::string_view kVerbEndPrepositions = "<after><for><with><about><of><at><on><in><to>";
constexpr std::string_view kDirectDativeVerbs =
    "<help><trust><thank><believe><answer><advise><forgive><allow><let><envy><obey><congratulate>"
    "<threaten><pay><tell><wish><disturb><interrupt><order><forbid>";
constexpr std::string_view kIndefiniteObjectVerbs =
    "<mieć><znajdować><znaleźć><widzieć><zobaczyć><kupić><kupować><dostać><dostawać><otrzymać>"
    "<zamówić><zamawiać><zarezerwować><rezerwować><wynająć><wynajmować><pożyczyć><upiec><piec>"
    "<napisać><pisać><narysować><namalować><zbudować><wziąć><brać><potrzebować>"_cp1250;

// ---- Agreement ----

constexpr std::string_view kSingularPronouns = "<ja><ty><Ty><on><ona><ono><kto>";
constexpr std::string_view kPluralPronouns = "<my><wy><Wy><oni><one>";

// The person-number of a verb whose subject has lemma Lemma; Plural decides
// for any other word.
int PersonNumberOfLemma(std::string_view Lemma, bool Plural) {
  if (IsInTagList(Lemma, "<ja>")) return 1;
  if (IsInTagList(Lemma, "<ty><Ty>")) return 2;
  if (IsInTagList(Lemma, "<on><ona><ono><kto>")) return 3;
  if (IsInTagList(Lemma, "<my>")) return 4;
  if (IsInTagList(Lemma, "<wy><Wy>")) return 5;
  if (IsInTagList(Lemma, "<oni><one>")) return 6;
  return Plural ? 6 : 3;
}

bool IsPluralLetter(char C) { return C >= 'A' && C <= 'F'; }

// The English translation of word W is a plural-only noun by its code.
bool TranslationIsPluralOnly(TCustomWypSlowo& W) {
  std::string code;
  W.GetTranslationWordOfPartOfSpeech(true, PartOfSpeechBit(kPosNoun), code);
  return !code.empty() && NumberOfCode(code, kLangEnglish, true) == kNumberPluralOnly;
}

// Word I is a verb whose first translation ends in a preposition, which
// already expresses the case of the group after it.
bool VerbEndsInPreposition(TWypowiedzeniePl& U, int I) {
  if (!U.ClassIn(I, kVerbOrVerbalNounClasses)) return false;
  std::string translation;
  U.WordAt(I).GetFirstTranslation(false, translation);
  const std::size_t blank = translation.rfind(' ');
  return IsInTagList(blank == std::string::npos ? translation : translation.substr(blank + 1),
                     kPrepositionEndings);
}

// The first conjunct of the coordination that the group starting at F ends:
// the walk back over "i", "oraz", "a", "ale" with a nominal group before
// them; F when there is none.
int FirstConjunct(TWypowiedzeniePl& U, int F) {
  int first = F;
  while (U.FormInList(first - 1, kCoordinatingWords) && U.InNounGroup(first - 2))
    first = U.GroupStartOf(first - 2);
  return first;
}

// The first character of the target case of the group at word I.
char TargetLetterAt(TWypowiedzeniePl& U, int I) {
  const std::string& codes = U.WordAt(I).GetGroup().TargetCaseCodes;
  return codes.empty() ? '\0' : codes[0];
}

// The English preposition that stands for the target case of the nominal
// group starting at F; empty for none. Predicative: the group is a
// predicative complement.
std::string CasePreposition(TWypowiedzeniePl& U, int F, bool Predicative) {
  TCustomWypGrupa& G = U.WordAt(F).GetGroup();
  const int L = U.GroupEndOf(F);
  const char letter = TargetLetterAt(U, F);
  if (U.LemmaInList(F - 1, kTitlesOfNames)) return "";
  if (letter == '2' || letter == 'B') {
    const bool of = !G.HasFlag(kFlagNoOf) && !U.FormInList(F, kGenitivePronounsWithoutOf) &&
                    !U.FormInList(F - 1, kNoOfAfter) &&
                    !(U.PartOfSpeechIs(F - 1, kPosVerb) && U.InVerbGroup(F - 1)) &&
                    !(U.PartOfSpeechIs(F - 1, kPosConjunction) && F == 1) &&
                    U.InNounGroup(F - 1) && !U.PartOfSpeechIs(F - 1, kPosPronoun) &&
                    !U.PartOfSpeechIs(F - 1, kPosNumeral) && !U.HasFeature(F - 1, kFeatNumber);
    return of ? "of" : "";
  }
  if (letter == '3' || letter == 'C') {
    const int first = FirstConjunct(U, F);
    if (first != F) {
      const char firstLetter = TargetLetterAt(U, first);
      if ((firstLetter == '3' || firstLetter == 'C') && U.WordAt(first).TargetPreWord != "to ")
        return "";
    }
    const int after = U.GroupEndOf(first) + 1;
    if (U.InPlainNounGroup(after) &&
        U.GroupKindIn(after, TGroupKindSet{kKindD, kKindDN}))
      return "";
    // English says the one helped, trusted, thanked as a direct object:
    // "pomagam bratu" - "I help my brother", "ufam ci" - "I trust you".
    int V = U.ScanToClass(F - 1, kVerbOrVerbalNounClasses, true);
    if (V < U.ClauseStartOf(F)) V = U.FindFiniteVerbInClause(F);
    if (V >= 0) {
      std::string verb;
      U.WordAt(V).GetFirstTranslation(false, verb);
      if (verb.starts_with("to ")) verb.erase(0, 3);
      const std::size_t blank = verb.find(' ');
      if (IsInTagList(verb.substr(0, blank), kDirectDativeVerbs)) return "";
    }
    // A relative clause whose "który" is the thing given: "książka, którą ci
    // dałem" - "the book which I gave you".
    const int C = U.ClauseStartOf(F);
    for (int j = C; j < F && j <= C + 1; ++j)
      if (U.FormInList(j, "<którą><które><których>"_cp1250) && !U.PartOfSpeechIs(j - 1, kPosPreposition) &&
          U.PartOfSpeechIs(F, kPosPronoun) && U.IsOneWordGroup(F))
        return "";
    return "to";
  }
  if (letter == '5' || letter == 'E') {
    if (Predicative) return "";
    const int first = FirstConjunct(U, F);
    if (first != F) {
      const char firstLetter = TargetLetterAt(U, first);
      if ((firstLetter == '5' || firstLetter == 'E') &&
          !IsInTagList(U.WordAt(first).TargetPreWord, kWithTexts))
        return "";
    }
    if (U.LemmaInList(U.FindFiniteVerbInClause(F), kInstrumentalVerbs)) return "";
    // A verb whose English ends in its own preposition takes the object
    // straight after it: "opiekuję się babcią" - "I look after grandma".
    int V = U.ScanToClass(F - 1, kVerbOrVerbalNounClasses, true);
    if (V < U.ClauseStartOf(F)) V = U.FindFiniteVerbInClause(F);
    if (V >= 0 && V < F) {
      std::string verb;
      U.WordAt(V).GetFirstTranslation(false, verb);
      const std::size_t blank = verb.rfind(' ');
      if (blank != std::string::npos && IsInTagList(verb.substr(blank + 1), kVerbEndPrepositions))
        return "";
    }
    if (F == L && U.ClassIn(F, kPlAdjectiveClasses | U.ParticipleClasses)) return "";
    return "with";
  }
  return "";
}

}  // namespace

// ---- "pan", "pani", "państwo" ----

// A surname the dictionaries do not know, after a title: its case ending
// goes, as English gives the name as it is ("pana Browna", "doktorem
// Smithem": Mr Brown, Dr Smith). After a man's title in another case than
// the nominative both kinds of ending go, a noun's and a -ski surname's
// ("profesora Kowalczyka", "panu Wrzeszczyńskiemu"); after a woman's only a
// -ska surname's ("panią Wrzeszczyńską"), as her foreign surname does not
// inflect.
void TWypowiedzeniePl::SurnameInBaseForm(int I) {
  TWypSlowoPl& name = WordAt(I);
  if (name.Guessed == 0 || !name.FixedText.empty()) return;
  struct TEnding {
    std::string_view Ending, Base;
  };
  static constexpr TEnding kWomansEndings[] = {{"kiej", "ka"}, {"ką"_cp1250, "ka"}};
  static constexpr TEnding kMansEndings[] = {{"kiego", "ki"}, {"kiemu", "ki"}, {"kim", "ki"},
                                             {"kiem", "k"},   {"giem", "g"},   {"owi", ""},
                                             {"em", ""},      {"a", ""}};
  const bool womansTitle = LemmaIs(I - 1, "pani");
  const bool nominative =
      FormInList(I - 1, "<pan><doktor><profesor>", true);
  const auto strip = [&](std::span<const TEnding> Endings) {
    for (const TEnding& e : Endings) {
      if (name.Form.size() > e.Ending.size() + 2 && std::string_view(name.Form).ends_with(e.Ending)) {
        name.FixedText = name.Form.substr(0, name.Form.size() - e.Ending.size()) + std::string(e.Base);
        return true;
      }
    }
    return false;
  };
  if (strip(kWomansEndings) || womansTitle || nominative) return;
  strip(kMansEndings);
}

void TWypowiedzeniePl::ResolveFormsOfAddress() {
  TWypSlowaPl& words = Words();
  const bool courtesy = words.Context.Settings().PanPaniGrzecznosciowe;
  // A surname after the title: a capitalised word the dictionaries do not
  // know, or one they know as a name ("pan Nowak": Mr Nowak).
  const auto untranslatedName = [this](int I) {
    return IsWordIndex(I) &&
           (WordAt(I).Guessed != 0 || StartsWithUpperLetter(WordAt(I).Lemma)) &&
           (StartsWithUpperLetter(WordAt(I).Form) || WordAt(I).FoundCapitalized != 0);
  };
  // A bare "pan"/"pani" asked something is the one spoken to.
  const bool question = TrailingTextContains("?");
  for (int i = 0; i < words.WordCount(); ++i) {
    if (!InNounGroup(i)) continue;
    TWypSlowoPl& w = WordAt(i);
    const int V = FindFiniteVerbInClause(i);
    if (LemmaInList(i, kTitleLemmas) && IsOneWordGroup(i) && untranslatedName(i + 1)) {
      // "doktor Jones", "profesora Nowaka": the title of the name (Dr Jones).
      SurnameInBaseForm(i + 1);
      RereadAsHeadword(i, w.Lemma + "2");
      continue;
    }
    if (LemmaIs(i, "pan") || LemmaIs(i, "pani")) {
      const bool addressed = courtesy || (question && GroupKindIs(i, kKindS));
      const std::string base = w.Lemma;
      std::string headword;
      if (!IsOneWordGroup(i)) {
        headword = base + "1";
      } else if (untranslatedName(i + 1)) {
        headword = base + "2";
        SurnameInBaseForm(i + 1);
      } else if (!addressed && (w.CapitalFlag != 0 || w.FoundCapitalized == 0) &&
                 !w.Form.starts_with("P")) {
        headword = base + "4";
      } else {
        headword = base + "3";
      }
      RereadAsHeadword(i, headword);
      if (LemmaInList(i, kAddressLemmas) && GroupKindIs(i, kKindS) &&
          (addressed || w.CapitalFlag != 0 || w.FoundCapitalized != 0) && V >= 0) {
        words.GetWord(V).GetGroup().Person = kAgreementSecondPerson;
        WordAt(V).AddFeature(kFeatAddressAgreement);
      }
      w.FoundCapitalized = 0;
      continue;
    }
    if (!LemmaIs(i, "państwo"_cp1250)) continue;
    const bool firstOfGroup = GroupStartOf(i) == i;
    std::string headword;
    if (w.FoundCapitalized != 0) {
      headword = !firstOfGroup ? "Panstwo1" : untranslatedName(i + 1) ? "Panstwo2" : "Panstwo3";
    } else if (w.CapitalFlag != 0) {
      const std::string& groupCases = w.GetGroup().CaseCodes;
      if (!firstOfGroup && !groupCases.empty() && groupCases[0] >= '1' && groupCases[0] <= '7') {
        headword = "panstwo00";
      } else if (untranslatedName(i + 1)) {
        headword = "Panstwo4";
      } else if (V < 0) {
        headword = "panstwo01";
      } else {
        const int pn = words.GetWord(V).GetGroup().PersonNumber;
        if (pn == 5 || pn == 6) {
          headword = "Panstwo3";
          w.GetGroup().PersonNumber = 5;
          WordAt(V).AddFeature(kFeatAddressAgreement);
        } else {
          headword = pn == 3 ? "panstwo00" : "panstwo01";
        }
      }
    }
    if (headword.empty()) continue;
    RereadAsHeadword(i, headword);
    if (headword != "panstwo00" && headword != "panstwo01") continue;
    // The noun "state": its cases by its form, neuter singular.
    w.CaseCodes = FormIs(i, "państwa"_cp1250)   ? "2"
                  : FormIs(i, "państwu"_cp1250) ? "3"
                  : FormIs(i, "państwem"_cp1250) ? "5"
                                                 : "147";
    w.Gender = 4;
    TCustomWypGrupa& group = w.GetGroup();
    group.CaseCodes = w.CaseCodes;
    group.Gender = 4;
    group.Number = 1;
    if (V >= 0) AgreeSubjectPerson(V);
  }
}

void TWypowiedzeniePl::RecomputeHeadlessGroupCases() {
  for (int B = 0; B < Words().WordCount(); B = ClauseEndOf(B) + 1) SetHeadlessGroupCases(B);
}

// ---- Target case, number and case preposition ----

void TWypowiedzeniePl::ChooseCasePrepositions() {
  TWypSlowaPl& words = Words();
  for (int F = 0; F < words.WordCount(); ++F) {
    if (!InNounGroup(F)) continue;
    F = GroupStartOf(F);
    const int L = GroupEndOf(F);
    TCustomWypGrupa& G = words.GetWord(F).GetGroup();
    const int H = HeadNounOfGroup(F);
    int N = -1;
    for (int j = F; j <= L && N < 0; ++j)
      if (PartOfSpeechIs(j, kPosNoun)) N = j;
    if (N > 0 && (HasFeature(N - 1, kFeatNumber) || PartOfSpeechIs(N - 1, kPosNumeral)))
      WordAt(N).AddFeature(kFeatAfterNumber);

    if (G.CaseCodes == "36AD") {
      // A plural noun form of those cases is read as the nominative plural.
      G.CaseCodes = "A";
      G.Number = 2;
      G.TargetCaseCodes = "A";
      G.TargetNumber = 2;
      if (H >= 0) ChooseMeaningByGroupCase(H);
    } else {
      const std::string& cases = G.CaseCodes;
      const auto preferred = [&cases](char A, char B) {
        return cases.find(A) != std::string::npos   ? A
               : cases.find(B) != std::string::npos ? B
                                                    : cases[0];
      };
      char letter = '1';
      if (!cases.empty()) {
        letter = G.Kind == kKindD   ? preferred('4', 'D')
                 : G.Kind == kKindC ? preferred('3', 'C')
                 : G.Kind == kKindG ? preferred('2', 'B')
                                    : cases[0];
      }
      // The case a valency governs stands for the English preposition.
      if (G.TargetCase >= 1 && G.TargetCase <= 6) {
        letter = IsPluralLetter(letter) ? static_cast<char>('A' + G.TargetCase - 1)
                                        : static_cast<char>('0' + G.TargetCase);
      }
      G.TargetCaseCodes = std::string(1, letter);
      if (G.TargetNumber == 0) {
        // Only a noun without a singular (drzwi, nożyczki) may be singular in
        // English; any other plural stays plural.
        if (H >= 0 && HasFeature(H, kFeatPluralOnlyNoun) && IsPluralLetter(letter)) {
          G.TargetNumber = TranslationIsPluralOnly(WordAt(H)) ? 2 : 1;
          // "Drzwi są otwarte": the door is open, the verb singular too.
          std::string translation;
          WordAt(H).GetFirstTranslation(false, translation);
          const int V = FindFiniteVerbInClause(F);
          // "people" is plural without an -s: "niektórzy ludzie lubią" - "some
          // people like".
          if (G.TargetNumber == 1 && G.IsSubject() && !translation.ends_with("s") &&
              !IsInTagList(translation, "<people><police><cattle>") && V >= 0 &&
              InVerbGroup(V) && WordAt(V).GetGroup().PersonNumber == 6)
            WordAt(V).GetGroup().PersonNumber = 3;
        } else if (IsPluralLetter(letter)) {
          G.TargetNumber = 2;
          G.Number = 2;
        } else {
          G.TargetNumber = 1;
        }
      }
      if (F == L &&
          (ClassIn(F, kAlwaysPluralClasses) ||
           (FormInList(F, kPluralPronounForms) ||
            (ClassIs(F, 88) && FormInList(F - 1, kPluralAfterPrepositions))))) {
        G.TargetCaseCodes = "A";
        G.TargetNumber = 2;
      }
    }

    const bool predicative = HasFeature(N >= 0 ? N : F, kFeatOrz);
    if (N >= 0) {
      std::string translation;
      WordAt(N).GetFirstTranslation(false, translation);
      if (TranslationIsPluralOnly(WordAt(N))) {
        G.TargetNumber = 2;
      } else if (translation.find(" and ") != std::string::npos) {
        // "Mr and Mrs", "ladies and gentlemen": a pair that is complete as it is.
        G.TargetNumber = 1;
      } else if (IsInTagList(translation, kUncountedTranslations)) {
        G.TargetNumber = 0;
      }
    }
    G.TargetGender = G.Gender;

    if (G.Kind == kKindSVB) {
      if (FormInList(F, kAgentObjectForms)) {
        G.TargetCaseCodes = "4";
      } else if (FormInList(F, kAgentPluralForms)) {
        G.TargetCaseCodes = "D";
      } else {
        const bool plural = G.Number == 2;
        G.TargetCaseCodes = plural ? "A" : "1";
        if (HasFeature(F - 1, kFeatPassive) && InVerbGroup(F - 1))
          words.GetWord(F - 1).GetGroup().PersonNumber = plural ? 6 : 3;
      }
    }

    if (!G.HasFlag(kFlagValencyPreposition) && !G.HasFlag(kFlagCasePreposition) &&
        !PartOfSpeechIs(F - 1, kPosPreposition)) {
      std::string preposition;
      if (G.Kind == kKindSVB) {
        preposition = "by";
      } else if ((!G.HasFlag(kFlagCaseByValency) || G.TargetCase > 0) &&
                 !VerbEndsInPreposition(*this, F - 1)) {
        preposition = CasePreposition(*this, F, predicative);
      }
      if (!preposition.empty() && (L > F || WordAt(F).Output != 0 || G.Kind == kKindSVB)) {
        G.TextsBefore.push_back(preposition);
        G.AddFlag(kFlagCasePreposition);
      }
    }
    F = L;
  }
}

// ---- Articles ----

std::string_view TWypowiedzeniePl::FamilyPossessive(int First, int L, int N) {
  static constexpr std::string_view kFamilyLemmas =
      "<matka><mama><ojciec><tata><tato><brat><siostra><babcia><babka><dziadek><mąż><żona><syn>"
      "<córka><ciocia><ciotka><wujek><wuj><rodzice><dziadkowie><wnuk><wnuczka><kuzyn><kuzynka>"
      "<teść><teściowa>"_cp1250;
  if (!LemmaInList(N, kFamilyLemmas) || WordAt(First).GetGroup().CaseCodes == "7") return {};
  // Whose family another word says: "brat Marka", "siostra mojej koleżanki".
  if (InNounGroup(L + 1) && !InPrepositionalGroup(L + 1) && GroupCaseIn(L + 1, "2B")) return {};
  if (WordAt(First).GetGroup().IsSubject()) return "my";
  const int V = FindFiniteVerbInClause(First);
  if (V < 0 || !InVerbGroup(V)) return {};
  switch (WordAt(V).GetGroup().PersonNumber) {
    case 1: return "my";
    case 4: return "our";
    case 2:
    case 5: return "your";
    default: return {};
  }
}

void TWypowiedzeniePl::ChooseArticles() {
  TWypSlowaPl& words = Words();
  if (words.Context.TargetLang != kLangEnglish || !words.Context.Settings().WstawiajPrzedimki)
    return;
  for (int F = 0; F < words.WordCount(); ++F) {
    if (!InNounGroup(F)) continue;
    F = GroupStartOf(F);
    const int L = GroupEndOf(F);
    TCustomWypGrupa& G = words.GetWord(F).GetGroup();
    const int first = F;
    F = L;
    // "o piątej godzinie": at 5 o'clock.
    if (G.HasFlag(kFlagClockHour)) {
      G.Determiner = 0;
      continue;
    }
    // A superlative or an ordinal singles its group out: "the", with a noun
    // or without one ("the longest").
    const bool ranked = (WordAt(first).Degree == 2 && PartOfSpeechIs(first, kPosAdjective)) ||
                        (OrdinalValue(first) > 0 && first < L);
    if (ranked && WordAt(first).Meanings.Count() > 0 && G.CaseCodes != "7") {
      G.Determiner = 1;
      continue;
    }
    if (!G.HasFlag(kFlagArticle) || FormInList(GroupHeadOf(first), kAbbreviatedHeads)) continue;
    // The means of going, a bare noun: "jadę pociągiem" - "by train".
    if (first == L && G.HasFlag(kFlagValencyPreposition) &&
        std::find(G.TextsBefore.begin(), G.TextsBefore.end(), "by") != G.TextsBefore.end()) {
      G.Determiner = 0;
      continue;
    }
    bool afterRelative = false;
    for (std::size_t k = 0; k < std::size(kKtoryForms) && !afterRelative; ++k) {
      if (!FormIs(first - 1, kKtoryForms[k])) continue;
      const std::string cases = ModifierCases(first - 1, kKtoryForms[k], G.Gender,
                                              kKtoryFirstClass + static_cast<int>(k));
      afterRelative = HaveCommonChar(cases, G.CaseCodes);
    }
    if (afterRelative) continue;
    int N = -1;
    for (int j = L; j >= first && N < 0; --j)
      if (ClassIn(j, kPlNounClasses)) N = j;
    TWypSlowoPl& f = WordAt(first);
    if (N < 0 || f.Meanings.Count() == 0) continue;
    TWypSlowoPl& n = WordAt(N);
    const std::string code = n.Meanings.GetSubrecordCode(0, kPosNoun);
    const int gender = GenderOfCode(code, kLangPolish, true);
    std::string translation;
    n.GetFirstTranslation(false, translation);
    const auto pronounOrDeterminer = [this](int I) {
      return PartOfSpeechIs(I, kPosPronoun) || PartOfSpeechIs(I, kPosDeterminer);
    };
    // A possessive read as a word of its own still determines the noun
    // after it: "moja babcia" -> "my grandma", never "my the grandma".
    std::string before;
    if (first > 0 && (!InGroup(first - 1) || IsOneWordGroup(first - 1)) &&
        (pronounOrDeterminer(first - 1) || LemmaInList(first - 1, "<który2>"_cp1250)) &&
        WordAt(first - 1).Output != 0)
      WordAt(first - 1).GetFirstTranslation(false, before);
    if (IsInTagList(LowerCase1250(before), kPossessiveDeterminers)) continue;
    // A nationality said of someone is a common noun however written: "He
    // is a Pole" (a name in the instrumental is its own translation).
    const bool capitalisedCommon = n.HasFeature(kFeatOrz) && StartsWithUpperLetter(n.Form) &&
                                   StartsWithUpperLetter(translation) && translation != n.Lemma &&
                                   translation.find(' ') == std::string::npos;
    const bool countable =
        gender >= 0 && gender <= 4 &&
        (NumberOfCode(code, kLangPolish, true) != kNumberPluralOnly || G.TargetNumber == 1) &&
        (first == N || !f.Meanings.GetSubrecordCode(0, kPosAdjective).empty() ||
         !f.Meanings.GetSubrecordCode(0, kPosAdverb).empty()) &&
        G.TargetNumber != 2 && !pronounOrDeterminer(N) && !pronounOrDeterminer(first) &&
        !n.HasFeature(kFeatNie) &&
        ((StartsWithLowerLetter(n.Form) && StartsWithLowerLetter(translation)) ||
         capitalisedCommon) &&
        !CategoryDictionary().IsInCategory(translation, kUncountableCategory) &&
        !IsInTagList(translation, kNoArticleTranslations, true) &&
        !LemmaInList(N, kAddressedLemmas);
    if (countable) {
      const int V = FindFiniteVerbInClause(first);
      // The verb that governs the object, an infinitive after a modal too:
      // "chciałbym zamówić pizzę" - "to order a pizza".
      const int governing = ScanToClass(first - 1, kPlVerbClasses, true);
      // The subject of "there is" is new to the text.
      const bool existential = G.IsSubject() && V >= 0 && V < first &&
                               WordAt(V).TargetPreWord.starts_with("there ");
      // A predicative noun with an "of" after it is singled out by it: "the
      // capital of France", "the daughter of the doctor".
      const bool ofComplement = InNounGroup(L + 1) && !InPrepositionalGroup(L + 1) &&
                                GroupCaseIn(L + 1, "2B") && L + 1 <= ClauseEndOf(first);
      const bool object = G.Kind == kKindD || G.Kind == kKindSD || G.Kind == kKindDN;
      // An experience speaks of any one of a kind: "Have you ever read a
      // book?", "I have never eaten a mango".
      const auto experience = [&] {
        // Under "nigdy nie" the object is in the genitive.
        if ((!object && (G.Kind != kKindG || InNounGroup(first - 1))) || V < 0 || !InVerbGroup(V))
          return false;
        // ...but "the daughter of the doctor" is singled out by its "of".
        if (ofComplement) return false;
        const int form = WordAt(V).GetGroup().VerbForm;
        if (form != 2 && form != 22 && !HasFeature(V, kFeatPerfectVerb)) return false;
        const bool question = TrailingTextContains("?");
        for (int j = ClauseStartOf(first); j >= 0 && j <= ClauseEndOf(first); ++j)
          if (FormInList(j, "<nigdy><kiedykolwiek>") || (question && FormIs(j, "kiedyś"_cp1250)))
            return true;
        return false;
      };
      const bool indefinite =
          (n.HasFeature(kFeatOrz) && !ofComplement) || existential || experience() ||
          (LemmaInCategory(N, kTimeCategory) && FormIs(N + 1, "temu2")) ||
          // A length of time: "przez godzinę" - "for an hour".
          // "for the weekend" is the coming one.
          (LemmaInCategory(N, kTimeCategory) && N > 0 && WordAt(N - 1).FixedText == "for" &&
           !LemmaIs(N, "weekend")) ||
          ((G.Kind == kKindD || G.Kind == kKindSD || G.Kind == kKindDN) && governing >= ClauseStartOf(first) &&
           LemmaInList(governing, kIndefiniteObjectVerbs));
      G.Determiner = indefinite ? 2 : 1;
      // "Siostra ma długie włosy", "piszę do brata": one's own family needs
      // no possessive in Polish; English says whose ("my sister", "to my
      // brother").
      // "Mam brata" introduces one: "I have a brother".
      const bool introduced = (G.Kind == kKindD || G.Kind == kKindSD || G.Kind == kKindDN) &&
                              governing >= ClauseStartOf(first) && LemmaIs(governing, "mieć"_cp1250);
      const std::string_view own = existential || introduced || n.HasFeature(kFeatOrz)
                                       ? std::string_view()
                                       : FamilyPossessive(first, L, N);
      if (!own.empty()) {
        G.Determiner = 0;
        WordAt(first).TargetPreWord += std::string(own) + " ";
      }
    }
    // A vocative is never preceded by an article.
    if (G.CaseCodes == "7") G.Determiner = 0;
  }
  // What English counts as a mass has no plural: "kupiła owoce" - "she
  // bought fruit", "wyrzuć śmieci" - "throw out garbage". A subject
  // keeps its number, which its verb agrees with.
  for (int F = 0; F < words.WordCount(); ++F) {
    if (!IsNounGroupStart(F)) continue;
    TCustomWypGrupa& G = words.GetWord(F).GetGroup();
    const int N = HeadNounOfGroup(F);
    F = GroupEndOf(F);
    if (G.TargetNumber != 2 || G.IsSubject() || N < 0 || !ClassIn(N, kPlNounClasses)) continue;
    std::string translation;
    WordAt(N).GetFirstTranslation(false, translation);
    if (!CategoryDictionary().IsInCategory(translation, kUncountableCategory)) continue;
    G.TargetNumber = 1;
  }
  // "cały" before its noun: a stretch of time it fills is "all" with no
  // article or preposition ("całe popołudnie", "przez całą noc" - "all
  // afternoon", "all night"); a thing with its article is "whole" ("the
  // whole pizza"), as "the all ..." is no English.
  for (int F = 0; F < words.WordCount(); ++F) {
    if (!InNounGroup(F) || !IsNounGroupStart(F) || !LemmaIs(F, "cały"_cp1250)) continue;
    const int N = HeadNounOfGroup(F);
    if (N <= F || N > GroupEndOf(F)) continue;
    TCustomWypGrupa& G = words.GetWord(F).GetGroup();
    const bool before = F > 0 && PartOfSpeechIs(F - 1, kPosPreposition);
    const bool span = LemmaInCategory(N, kTimeCategory) && G.TargetNumber != 2 &&
                      HaveCommonChar(G.CaseCodes, "4") &&
                      (!before || WordAt(F - 1).FixedText == "for");
    if (span) {
      G.Determiner = 0;
      WordAt(F).FixedText = "all";
      if (before) WordAt(F - 1).Output = 0;
    } else if (G.Determiner != 0) {
      WordAt(F).FixedText = "whole";
    }
    F = GroupEndOf(F);
  }
}

// ---- Person and gender of the verbs ----

void TWypowiedzeniePl::SetPersonFromVerbSubject() {
  TWypSlowaPl& words = Words();
  for (int i = 0; i < words.WordCount(); ++i) {
    if (!InNounGroup(i) || !GroupKindIs(i, kKindDVB)) continue;
    const int V = FindFiniteVerbInClause(i);
    if (V < 0) continue;
    TCustomWypGrupa& group = words.GetWord(i).GetGroup();
    const bool plural = group.Number == 2;
    const std::string& lemma = WordAt(i).Lemma;
    group.TargetCaseCodes = IsInTagList(lemma, kSingularPronouns) ? "1"
                            : IsInTagList(lemma, kPluralPronouns) || plural ? "A"
                                                                            : "1";
    words.GetWord(V).GetGroup().PersonNumber = PersonNumberOfLemma(lemma, plural);
  }
}

void TWypowiedzeniePl::PropagateSubjectAgreement() {
  TWypSlowaPl& words = Words();
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    const int E = ClauseEndOf(B);
    const int V = FindFiniteVerbInClause(B);
    if (V < 0) continue;
    TCustomWypGrupa& verbGroup = words.GetWord(V).GetGroup();
    bool subject = false;
    for (int j = B; j <= E; ++j) {
      if (!InNounGroup(j)) continue;
      TCustomWypGrupa& group = words.GetWord(j).GetGroup();
      group.PersonNumber = verbGroup.PersonNumber;
      if (group.IsSubject()) {
        verbGroup.TargetGender = group.TargetGender;
        subject = true;
      }
    }
    // "swój" is the possessive of the clause's subject: his, her, their.
    for (int j = B; j <= E && subject; ++j)
      if (LemmaIs(j, "swój"_cp1250)) WordAt(j).TargetGender = verbGroup.TargetGender;
  }
  for (int i = 0; i < words.WordCount(); ++i) {
    if (!LemmaIs(i, "sam")) continue;
    TWypSlowoPl& w = WordAt(i);
    TCustomWypGrupa& group = w.GetGroup();
    if (group.HasFlag(kFlagOwnSubject)) {
      group.PersonNumber = group.Number == 2 ? 6 : 3;
      w.TargetGender = group.TargetGender;
    } else if (PartOfSpeechIs(i - 1, kPosPronoun)) {
      const std::string& pronoun = WordAt(i - 1).Lemma;
      const int pn = PersonNumberOfLemma(pronoun, group.Number == 2);
      group.PersonNumber = IsOneOf(pn, {1, 2, 4, 5}) ? pn : group.Number == 2 ? 6 : 3;
      w.TargetGender = WordAt(i - 1).GetGroup().TargetGender;
    } else if (IsOneWordNounGroup(i) ||
               (IsNounGroupEnd(i) && GroupStartOf(i) < i && PartOfSpeechIs(i - 1, kPosAdverb))) {
      LookUpWordAs(i, "sam2", 0, "");
    }
  }
}

}  // namespace zendra

