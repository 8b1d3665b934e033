// The senses of the Polish particles and function words whose English
// rendering depends on the clause around them: "nie", "tak", "je", "niech",
// "były", "czy", "który", "jaki", "wolno" and a few smaller ones. Each sense
// is a headword of its own ("nie1", "tak2" ...), which the word is re-read
// as; a sense the dictionaries lack leaves the word its source text.
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/polish_word_lists.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

constexpr int kFeatInfinitive = 72;
constexpr int kFeatNegatedInsert = 63;
constexpr int kFeatTimeExpressionNoun = 224;
constexpr int kFeatTimePreposition = 225;
constexpr int kFeatNiechVerb = 206;
constexpr int kFeatNiechPronoun = 207;

constexpr int kFlagWish = 7;
constexpr int kFlagPermission = 8;

constexpr int kInfinitiveClass = 100;
constexpr int kFeatImperativeVerb = 206;
constexpr TWordClassSet kAnyVerbClasses = TWordClassSet::Range(101, 149);
constexpr TWordClassSet kVerbOrInfinitiveClasses = TWordClassSet::Range(100, 149);
constexpr TWordClassSet kPastOrConditionalClasses = TWordClassSet::Range(110, 129);
constexpr TWordClassSet kConditionalClasses = TWordClassSet::Range(123, 135);
constexpr TWordClassSet kNiechVerbClasses{101, 103, 106, 136, 138, 141};

constexpr std::string_view kNegativeWords =
    "<nigdy><nigdzie><nikt><nic><nikogo><nikomu><nikim><niczemu><niczego><niczym><nijak><żaden>"
    "<żadnego><żadnemu><żadnym><żadna><żadnej><żadną><żadne><żadni><żadnych><żadnymi>"_cp1250;
constexpr std::string_view kOpeners = "<a><i><oraz><ale><ależ><albo><lecz><och><ach><o>"_cp1250;
constexpr std::string_view kJeVerbPronouns =
    "<mi><mnie><mię><ci><Ci><tobie><ciebie><Ciebie><Tobie><cię><go><mu><jemu><ją><je><nas><nam>"
    "<was><wam><Was><Wam><im>"_cp1250;
constexpr std::string_view kCommaSilencingLemmas =
    "<że><który><który0><który06><który1><który2><który3><który4><która><które><którzy>"_cp1250;
// Words that open a clause English joins to the clause before it without a
// comma: an indirect question, a clause of time, reason, purpose or
// condition, a comparison ("I know who it is", "we ate when he came").
constexpr std::string_view kCommaSilencingOpeners =
    "<czy><kiedy><gdy><bo><ponieważ><zanim><dopóki><aż><gdzie><dokąd><skąd><kto><co><jak>"
    "<dlaczego><czemu><ile><niż><aby><żeby><jeśli><jeżeli>"_cp1250;
// Relative words whose clause, set off by commas in Polish, restricts the noun.
constexpr std::string_view kRelativeOpeners =
    "<który><który0><który06><który1><który2><który3><który4><która><które><którzy><kto><co>"
    "<której><którego><którym><którą><którzy><których><którymi><któremu>"_cp1250;
// Present, past and future: the indicative finite classes.
constexpr TWordClassSet kIndicativeClasses =
    TWordClassSet::Range(101, 106) | TWordClassSet::Range(110, 122) | TWordClassSet::Range(136, 141);
constexpr std::string_view kRelativeLemmasAfterPreposition =
    "<który><który0><który06><który1><który2><który3><który4><która><które><którzy>"_cp1250;
constexpr std::string_view kComparatives =
    "<bardziej><większy><lepszy><więcej><lepiej><szybciej><dalej>"_cp1250;
constexpr std::string_view kAgoLemmas = "<miesiąc><rok><lata><tydzień><dzień><godzina>"_cp1250;
constexpr std::string_view kNiechNegations = "<nie><nie1><nie2>";
constexpr std::string_view kPersonPronounAntecedents =
    "<wszyscy><ci><ci1><każdy><ktoś><nikt><każda><wszystkie>"_cp1250;

// The pronoun of a "niech" clause and its English object form.
struct TNiechPronoun {
  std::string_view Form;
  std::string_view Text;
};
constexpr TNiechPronoun kNiechPronouns[] = {
    {"ja", "me"}, {"on", "him"}, {"ono", "it"}, {"ona", "her"}, {"oni", "them"}, {"one", "them"},
};
static_assert(std::size(kNiechPronouns) == 6);

bool EndsWithDigit(const std::string& S) { return !S.empty() && IsDigit(S.back()); }

constexpr TPartOfSpeechSet PosMask(std::initializer_list<TPartOfSpeech> Parts) {
  TPartOfSpeechSet mask = 0;
  for (TPartOfSpeech p : Parts) mask |= PartOfSpeechBit(p);
  return mask;
}

}  // namespace

// ---- The driver ----

void TWypowiedzeniePl::ResolveParticles() {
  int moved = -1;  // a word "dość" was moved to, not visited again
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (i == moved) continue;
    // An infinitive after the courtesy "proszę" is said as an imperative.
    if (ClassIs(i, kInfinitiveClass) && !HasFeature(i, kFeatImperativeVerb))
      WordAt(i).AddFeature(kFeatInfinitive);
    if (HasFeature(i, kFeatNegatedInsert)) {
      WordAt(i).RemoveFeature(kFeatNegatedInsert);
      Words().InsertWord(i, "nie5", false, false);
      if (moved > i) ++moved;
      WordAt(i).FixedText = "not";
    }
    MarkTimePrepositions(i);
    const std::string form = WordAt(i).Form;
    if (form == "nie")
      ResolveNie(i);
    else if (form == "tak")
      ResolveTak(i);
    else if (form == "je")
      ResolveJe(i);
    else if (form == "niech" || form == "niechaj")
      ResolveNiech(i);
    else if (IsInTagList(form, "<były><była><byli>"_cp1250))
      ResolveByly(i);
    else if (form == "czy")
      ResolveCzy(i);
    else if (LemmaInList(i, "<który><która><które>"_cp1250))
      ResolveKtory(i);
    else if (LemmaInList(i, "<jaki><jaka><jakie>"))
      ResolveJaki(i);
    else if (form == "wolno")
      ResolveWolno(i);
    ResolveFunctionWordSense(i);
    TWypSlowoPl& word = WordAt(i);
    if (EndsWithDigit(word.Form) && word.Translate != 0) {
      ChooseWordReading(i);
      if (word.Form == "pod1" || word.Form == "w1") word.PartOfSpeech = kPosPreposition;
      continue;
    }
    if (FormIs(i, "dość"_cp1250) && PartOfSpeechIn(i + 1, PosMask({kPosAdjective, kPosAdverb})) &&
        !InNounGroup(i + 2)) {
      if (Words().Context.Settings().ZmieniajSzykPL) {
        Words().MoveWord(i, i + 2);
        moved = i + 1;
        --i;  // the adjective now stands here and is still to be visited
      }
      continue;
    }
    ResolveSenseOfPair(i);
  }
}

void TWypowiedzeniePl::MarkTimePrepositions(int I) {
  if (!PartOfSpeechIs(I, kPosPreposition) || !InNounGroup(I + 1)) return;
  const int head = HeadNounOfGroup(I + 1);
  if (head >= 0 && HasFeature(head, kFeatTimeExpressionNoun)) WordAt(I).AddFeature(kFeatTimePreposition);
}

// ---- "nie" and "tak" ----

bool TWypowiedzeniePl::StandsAlone(int K) {
  const int count = Words().WordCount();
  if (count == 1) return true;
  if (count == 2 && K == 1 && FormInList(0, kOpeners)) return true;
  if (K == 0 && FormIs(1, ",")) return true;
  if (K == 1 && FormInList(0, kOpeners) && FormIs(2, ",")) return true;
  return FormIs(K - 1, ",") && FormIs(K + 1, ",");
}

void TWypowiedzeniePl::ResolveNie(int K) {
  const auto settle = [&](const char* Sense) {
    SetWordForm(K, Sense);
    TWypSlowoPl& word = WordAt(K);
    const std::string_view sense = Sense;
    if (sense == "nie1" || sense == "nie2")
      word.Output = 0;
    else if (sense == "nie3")
      word.FixedText = "it";
    else if (sense == "nie6")
      word.FixedText = "no";
    else
      word.FixedText = "not";
    if (sense == "nie3") word.PartOfSpeech = kPosPronoun;
  };
  int j = K - 1;
  while (IsWordIndex(j)) {
    if (FormInList(j, kPlObjectPronouns) || ClassIs(j, kPlAdverbClass))
      --j;
    else if (InPrepositionalGroup(j))
      j = GroupStartOf(j) - 2;
    // "żaden z nich nie": the preposition of an object pronoun passed.
    else if (j < K - 1 && PartOfSpeechIs(j, kPosPreposition) && FormInList(j + 1, kPlObjectPronouns))
      --j;
    else
      break;
  }
  // "Żadne dziecko nie płakało": the negative word may open the group
  // before, also at the start of the sentence (when it is translated, so
  // that it can say the "no").
  const auto negative = [this](int N) {
    return FormInList(N, kNegativeWords) ||
           (FormInList(N, kNegativeWords, true) && WordAt(N).Meanings.Count() > 0);
  };
  if (IsWordIndex(j) && (negative(j) || (InNounGroup(j) && negative(GroupStartOf(j)))))
    return settle("nie2");
  int verb = K + 1;
  if (FormIs(verb, "się1"_cp1250)) ++verb;
  if (PartOfSpeechIs(verb, kPosVerb) && !PartOfSpeechIs(K - 1, kPosPreposition)) {
    for (int n = verb + 1; n <= K + 3 && IsWordIndex(n); ++n) {
      if (FormInList(n, kNegativeWords)) return settle("nie2");
      if (PartOfSpeechIs(n, kPosVerb)) break;
    }
    return settle("nie1");
  }
  if (PartOfSpeechIs(K - 1, kPosPreposition)) return settle("nie3");
  settle(StandsAlone(K) ? "nie6" : "nie4");
}

void TWypowiedzeniePl::ResolveTak(int K) { SetWordForm(K, StandsAlone(K) ? "tak1" : "tak2"); }

void TWypowiedzeniePl::ResolveJe(int K) {
  const bool object = PartOfSpeechIs(K - 1, kPosVerb) || FormInList(K - 1, kJeVerbPronouns) ||
                      PartOfSpeechIs(K + 1, kPosVerb);
  SetWordForm(K, object ? "je1" : "je2");
}

// ---- "niech", "były", "czy" ----

void TWypowiedzeniePl::ResolveNiech(int K) {
  const int verb = ScanToClass(K, kNiechVerbClasses);
  if (!IsWordIndex(verb) || verb > ClauseEndOf(K)) return;
  WordAt(verb).AddFeature(kFeatNiechVerb);
  for (int j = K + 1; j < verb; ++j) {
    for (const TNiechPronoun& p : kNiechPronouns) {
      if (!FormIs(j, p.Form)) continue;
      WordAt(j).AddFeature(kFeatNiechPronoun);
      WordAt(j).FixedText = std::string(p.Text);
      return;
    }
  }
}

void TWypowiedzeniePl::ResolveByly(int K) {
  const auto clauseVerb = [&](int Step) {
    for (int j = K + Step; IsWordIndex(j); j += Step) {
      if (PartOfSpeechIs(j, kPosConjunction) || FormInList(j, "<,><->")) return -1;
      if (ClassIn(j, kPlFiniteVerbClasses)) return j;
    }
    return -1;
  };
  int verb = clauseVerb(1);
  if (verb < 0) verb = clauseVerb(-1);
  TWypSlowoPl& word = WordAt(K);
  bool adjective = false;
  if (verb >= 0 && InNounGroup(K + 1) && !PartOfSpeechIs(K + 1, kPosPronoun)) {
    TCustomWypGrupa& next = Words().GetWord(K + 1).GetGroup();
    const int classCode = word.Form == "były"_cp1250 ? 81 : word.Form == "była"_cp1250 ? 82 : 91;
    const std::string cases = ModifierCases(K, word.Form, next.Gender, classCode);
    adjective = next.HasFlag(5) && HaveCommonChar(cases, next.CaseCodes);
  }
  if (adjective) {
    word.SelectMeaningOfLemma("były"_cp1250, false);
    if (IsOneWordGroup(K) && InNounGroup(K + 1)) {
      DeleteGroupOf(K);
      Words().GetWord(K + 1).GetGroup().SetFirstWord(K);
      WordAt(K + 1).RemoveFeature(kFeatClauseStart);
    }
  } else {
    word.SelectMeaningOfLemma("być"_cp1250, false);
  }
  for (int m = 0; m < word.Meanings.Count(); ++m) {
    TZnaczenie& reading = word.Meanings.Get(m);
    if (IsOneOf(reading.ClassCode, {81, 82, 91})) reading.Weight = adjective ? 100 : 50;
    if (IsOneOf(reading.ClassCode, {115, 121, 122})) reading.Weight = 100;
  }
}

void TWypowiedzeniePl::ResolveCzy(int K) {
  const bool verbBefore = IsWordIndex(ScanToClass(K - 1, kAnyVerbClasses, true));
  const bool verbAfter = IsWordIndex(ScanToClass(K + 1, kAnyVerbClasses));
  if (verbBefore && verbAfter && (FormIs(K - 1, ",") || PartOfSpeechIs(K - 1, kPosConjunction)))
    return SetWordForm(K, "czy2");
  const bool sameModifiers =
      PartOfSpeechIn(K - 1, PosMask({kPosAdjective, kPosAdverb, kPosNumeral})) &&
      IsWordIndex(K + 1) && WordAt(K - 1).ClassCode == WordAt(K + 1).ClassCode;
  if ((GroupHasNounLikeWord(K - 1) && GroupHasNounLikeWord(K + 1)) || sameModifiers)
    return SetWordForm(K, "czy3");
  if (!(TrailingTextContains("?") && !verbBefore)) SetWordForm(K, "czy4");
}

// ---- Relative and interrogative pronouns ----

int TWypowiedzeniePl::CommaBeforePronoun(int K) {
  int c = K - 1;
  if (PartOfSpeechIs(c, kPosPreposition)) --c;
  return FormIs(c, ",") ? c : -1;
}

bool TWypowiedzeniePl::NounOrVerbBefore(int K) {
  return IsWordIndex(ScanToPartOfSpeech(K - 1, PosMask({kPosNoun, kPosVerb}), true));
}

void TWypowiedzeniePl::ResolveKtory(int K) {
  const auto sense = [&](std::string_view Headword) { LookUpWordAs(K, std::string(Headword), 0, ""); };
  if (!NounOrVerbBefore(K) && TrailingTextContains("?")) return sense("który3"_cp1250);
  // "whose" only before the noun it owns ("kobieta, której syn"); before a
  // verb or its subject it is the object ("mężczyzna, którego widziałem").
  if (FormInList(K, "<którego><której><których>"_cp1250) &&
      FormInList(K - 1, "<i><oraz><lub><albo><,>") && PartOfSpeechIs(K + 1, kPosNoun))
    return sense("który2"_cp1250);
  const int comma = CommaBeforePronoun(K);
  // A person of any gender is "who": "kobieta, która" - "the woman who",
  // and so are "wszyscy", "każdy", "ktoś": "everybody who".
  if (comma >= 0 && FormInList(comma - 1, kPersonPronounAntecedents, true))
    return sense("który0"_cp1250);
  if (comma >= 0 && InNounGroup(comma - 1) &&
      (Words().GetWord(comma - 1).GetGroup().Gender == 0 || LemmaInCategory(GroupHeadOf(comma - 1), "osoba$")))
    return sense(PartOfSpeechIs(K - 1, kPosPreposition) ? "który06"_cp1250 : "który0"_cp1250);
  sense("który4"_cp1250);
}

void TWypowiedzeniePl::ResolveJaki(int K) {
  if (!NounOrVerbBefore(K)) return SetWordForm(K, GroupHasNounLikeWord(K) ? "jaki0" : "jaki0S");
  const int comma = CommaBeforePronoun(K);
  if (comma >= 0) return SetWordForm(K, InNounGroup(comma - 1) ? "jaki2" : "jaki1");
  SetWordForm(K, IsOneWordNounGroup(K) ? "jaki4S" : "jaki4");
}

void TWypowiedzeniePl::ResolveWolno(int K) {
  int first, last;
  GetClauseBounds(K, first, last);
  int verb = -1;
  bool infinitive = false;
  for (int j = first; j >= 0 && j <= last; ++j) {
    if (verb < 0 && ClassIn(j, kAnyVerbClasses)) verb = j;
    if (ClassIs(j, kInfinitiveClass)) infinitive = true;
  }
  const bool negated = FormInList(K - 1, kNiechNegations);
  if (verb < 0) return SetWordForm(K, infinitive ? (negated ? "wolno12" : "wolno11") : "wolno4");
  if (FormIs(verb, "było"_cp1250)) {
    WordAt(verb).SetClass(0);
    return SetWordForm(K, negated || FormInList(verb - 1, kNiechNegations) ? "wolno22" : "wolno21");
  }
  SetWordForm(K, infinitive ? "wolno4" : "wolno3");
}

// ---- The smaller function words ----

// True when the clause ending before the comma C has a verb, finite or not.
bool TWypowiedzeniePl::HasVerbBefore(int C) {
  for (int j = ClauseStartOf(C - 1); j >= 0 && j < C; ++j)
    if (ClassIn(j, kPlVerbClasses)) return true;
  return false;
}

// True when words follow O in its clause: a lone question word after a
// comma ("gdzie byliśmy, gdzie?") repeats the question, it opens no clause.
bool TWypowiedzeniePl::OpensVerbClause(int O) {
  const int end = ClauseEndOf(O);
  for (int j = O + 1; j <= end; ++j)
    if (!FormInList(j, "<,><?><!><.>")) return true;
  return false;
}

// True for a comma C after a relative clause that a silent comma opened
// after a noun, when a finite verb (the main clause's) follows C.
bool TWypowiedzeniePl::ClosesEmbeddedRelativeClause(int C) {
  int verb = C + 1;
  if (FormInList(verb, kNiechNegations)) ++verb;
  if (!ClassIn(verb, kPlFiniteVerbClasses)) return false;
  for (int j = C - 1; j > 0; --j) {
    if (!FormIs(j, ",")) continue;
    int r = j + 1;
    if (PartOfSpeechIs(r, kPosPreposition)) ++r;
    return WordAt(j).Output == 0 && (FormInList(r, kRelativeOpeners) || LemmaInList(r, kRelativeOpeners)) &&
           j > 0 && InNounGroup(j - 1);
  }
  return false;
}

void TWypowiedzeniePl::ResolveFunctionWordSense(int I) {
  TWypSlowoPl& word = WordAt(I);
  const std::string form = word.Form;
  const TPartOfSpeechSet modifiers = PosMask({kPosAdjective, kPosAdverb});
  if (form == "bardzo") {
    if (PartOfSpeechIn(I + 1, modifiers) || PartOfSpeechIn(I - 1, modifiers))
      SetWordForm(I, "bardzo1");
    else if (PartOfSpeechIs(I - 1, kPosVerb) || PartOfSpeechIs(I + 1, kPosVerb) ||
             (FormInList(I + 1, kNiechNegations) && PartOfSpeechIs(I + 2, kPosVerb)))
      SetWordForm(I, "bardzo2");
  } else if (IsInTagList(form, "<niech><niechaj><chociaż>"_cp1250)) {
    const int verb = ScanToClass(I + 1, kPlFiniteVerbClasses);
    // "chociaż" before an indicative verb is "although", not a wish
    // ("chociaż było późno": although it was late).
    const bool concessive = form == "chociaż"_cp1250 && ClassIn(verb, kIndicativeClasses);
    if (IsWordIndex(verb) && verb <= ClauseEndOf(I) && !concessive) {
      TCustomWypGrupa& group = Words().GetWord(verb).GetGroup();
      group.AddFlag(kFlagWish);
      group.AddFlag(kFlagPermission);
    }
  } else if (IsInTagList(form, "<aby><żeby><by1>"_cp1250)) {
    const int verb = ScanToClass(I + 1, kVerbOrInfinitiveClasses);
    if (ClassIs(verb, kInfinitiveClass)) {
      SetWordForm(I, form + "1");
      WordAt(I).Output = 0;
    } else if (ClassIn(verb, kPastOrConditionalClasses)) {
      word.FixedText = "so that";
      Words().GetWord(verb).GetGroup().AddFlag(kFlagWish);
    }
  } else if (const int inf = FormInList(I + 1, kNiechNegations) ? I + 2 : I + 1;
             form == "proszę"_cp1250 && Words().Context.TargetLang == kLangEnglish &&
             ClassIs(inf, kInfinitiveClass) && InVerbGroup(inf) &&
             !HasSubjectInClause(I, true, true, true, true, true)) {
    // "Proszę usiąść" asks the hearer: "please sit down", the infinitive
    // said as an imperative; nobody is the subject of "proszę".
    word.FixedText = "please";
    word.SetClass(kPlAdverbClass);
    Words().GetWord(inf).GetGroup().VerbForm = 5;
    WordAt(inf).AddFeature(kFeatImperativeVerb);
  } else if (form == ",") {
    if (LemmaInList(I + 1, kCommaSilencingLemmas) ||
        (PartOfSpeechIs(I + 1, kPosPreposition) && LemmaInList(I + 2, kRelativeLemmasAfterPreposition)))
      word.Output = 0;
    // Only after a main clause or the noun a relative "kto", "co" tells of:
    // a clause that opens the sentence keeps the comma that ends it ("When I
    // was little, I lived ..."), and so does a word before a question ("Tak,
    // co chcesz?").
    else if (I > 0 && (FormInList(I + 1, kCommaSilencingOpeners) || LemmaInList(I + 1, kCommaSilencingOpeners)) &&
             OpensVerbClause(I + 1) && (HasVerbBefore(I) || InNounGroup(I - 1)))
      word.Output = 0;
    // The comma that closes a relative clause inside the main one goes with
    // the comma that opened it: "the woman who worked here left".
    else if (ClosesEmbeddedRelativeClause(I))
      word.Output = 0;
  } else if (form == "jak") {
    const int verb = FindFiniteVerbInClause(I);
    if (verb > I)
      SetWordForm(I, TrailingTextContains("?") ? "jak2" : "jak0");
    else if (verb >= 0)
      SetWordForm(I, LemmaIs(verb, "wiedzieć"_cp1250) ? "jak0" : "jak1");
    else
      SetWordForm(I, "jak1");
  } else if (IsInTagList(form, "<ten><tego><temu><tym><każdy><każdego><każdemu>"_cp1250, true) &&
             FormIs(I + 1, ",") && FormInList(I + 2, "<kto><kogo><komu><kim>") &&
             (!InGroup(I) || IsOneWordGroup(I))) {
    // "Ten, kto przyjdzie" - "the one who comes"; "każdy, kto" - "everybody who".
    word.FixedText = IsInTagList(form, "<każdy><każdego><każdemu>"_cp1250, true) ? "everybody" : "the one";
  } else if (word.Lemma == "raz") {
    const bool single = IsOneWordNounGroup(I);
    SetWordForm(I, single && form == "raz" ? "raz1" : "raz2");
  } else if (word.Lemma == "chcieć"_cp1250 && ClassIn(I, kConditionalClasses)) {
    // The person of "chciałbym" outlives its re-reading, so that a dropped
    // subject comes back: "I would like".
    // Classes 123..135: persons 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6.
    constexpr int kPersons[] = {1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6};
    const int pn = kPersons[word.ClassCode - 123];
    // The third person's gender is in the class only: "chciałaby" - "she".
    const int c = word.ClassCode;
    const std::string third = c == 127 ? "on0" : c == 128 ? "ona0" : pn == 6 ? "oni0" : "";
    SetWordForm(I, std::string("chcieć2"_cp1250));
    if (InVerbGroup(I) && Words().GetWord(I).GetGroup().PersonNumber == 0)
      Words().GetWord(I).GetGroup().PersonNumber = pn;
    // A subject of the clause takes the placeholder away again.
    if (!third.empty()) WordAt(I).SubjectPlaceholder = third;
  }
}

void TWypowiedzeniePl::ResolveSenseOfPair(int I) {
  const auto dropOneWordGroup = [&](int J) {
    if (IsOneWordGroup(J)) DeleteGroupOf(J);
  };
  const auto comparative = [&](int J) {
    return (PartOfSpeechIn(J, PosMask({kPosAdjective, kPosAdverb})) && WordAt(J).Degree == 1) ||
           FormInList(J, kComparatives);
  };
  if (LemmaIs(I, "ten") && LemmaIs(I + 1, "sam")) {
    WordAt(I).SetClass(0);
    SetWordForm(I + 1, "tensam");
    return;
  }
  if (FormIs(I, "im") && comparative(I + 1)) {
    for (int t = I + 2; IsWordIndex(t); ++t) {
      if (!FormIs(t, "tym") || !comparative(t + 1)) continue;
      SetWordForm(I, "im2");
      SetWordForm(t, "tym2");
      dropOneWordGroup(I);
      dropOneWordGroup(t);
      return;
    }
    return;
  }
  if (FormIs(I, "temu") && LemmaInList(I - 1, kAgoLemmas) && GroupCaseIn(I - 1, "4ABD")) {
    SetWordForm(I, "temu2");
    dropOneWordGroup(I);
  }
}

}  // namespace zendra
