// The lexical passes of a Polish utterance: contracted preposition-pronoun
// forms expanded, unknown capitalised words tried in lower case, a few
// function words fixed, and late, the modifier and idiom marks and the time
// expressions of an English target.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/letter_case.h"
#include "foundation/number_words.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

// The forms of "powinien" by the present class of their person.
constexpr std::pair<std::string_view, int> kPowinienForms[] = {
    {"<powinienem><powinnam>", 101},          {"<powinieneś><powinnaś>"_cp1250, 102},
    {"<powinien><powinna><powinno>", 103},    {"<powinniśmy><powinnyśmy>"_cp1250, 104},
    {"<powinniście><powinnyście>"_cp1250, 105}, {"<powinni><powinny>", 106},
};

// Comparatives the word analysis gives no degree.
constexpr std::string_view kComparativeForms =
    "<bardziej><mniej><więcej><lepiej><gorzej><szybciej><wolniej><dalej><bliżej><dłużej><krócej>"_cp1250;

struct TContractedPronoun {
  std::string_view Form;
  std::string_view Preposition;
  std::string_view Pronoun;
};
constexpr std::array<TContractedPronoun, 12> ContractedPronouns = {{
    {"doń"_cp1250, "do", "niego"},
    {"dlań"_cp1250, "dla", "niego"},
    {"nadeń"_cp1250, "nad", "niego"},
    {"nań"_cp1250, "na", "niego"},
    {"odeń"_cp1250, "od", "niego"},
    {"podeń"_cp1250, "pod", "niego"},
    {"poń"_cp1250, "po", "niego"},
    {"przezeń"_cp1250, "przez", "niego"},
    {"weń"_cp1250, "w", "niego"},
    {"zeń"_cp1250, "z", "niego"},
    {"bezeń"_cp1250, "bez", "niego"},
    {"oń"_cp1250, "o", "niego"},
}};
static_assert(ContractedPronouns.size() == 12);

constexpr int kFeatModifierBeforeWord = 66;
constexpr int kFeatModifierKept = 164;
constexpr int kFlagSubjectBeforeVerb = 38;
constexpr int kFlagVerbBeforeSubject = 41;
constexpr int kKindSubject = 6;
constexpr int kKindSubjectComplement = 15;

constexpr TWordClassSet kReadingsToDrop = TWordClassSet::Range(100, 189);
constexpr TWordClassSet kVerbClasses = TWordClassSet::Range(101, 149);
constexpr TWordClassSet kTensedVerbClasses =
    TWordClassSet::Range(101, 141) | TWordClassSet{148, 149};

constexpr std::string_view kNoPerfectTranslations =
    "<will><would><shall><should><can><cannot><could><may><might><used><dare><must><must2>"
    "<ought><need>";
// Verbs of a state, which last in the plain perfect ("have known", "have
// lived"); an activity lasting until now goes on ("have been working").
constexpr std::string_view kStateTranslations =
    "<be><have><know><like><love><hate><want><need><believe><own><see><hear><understand>"
    "<remember><think><live><stay><cost><mean><belong><seem><hurt><rain><snow>";

}  // namespace

// ---- First passes ----

void TWypowiedzeniePl::ExpandContractedPronouns() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    for (const TContractedPronoun& row : ContractedPronouns) {
      if (!word.FormEquals(row.Form, true)) continue;
      word.ContractedForm = word.Form;
      const TLetterCase letterCase = GetLetterCase(word.Form);
      word.SetForm(ApplyLetterCase(row.Preposition, letterCase));
      const bool lower = letterCase == 1 || letterCase == 3;
      Words().InsertWord(
          i + 1, lower ? std::string(row.Pronoun) : ApplyLetterCase(row.Pronoun, letterCase), false,
          false);
      ++i;
      break;
    }
  }
}

void TWypowiedzeniePl::LowerCaseUnknownWords() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    if (word.Translate == 0 || word.Meanings.Count() > 0 || !StartsWithUpperLetter(word.Form))
      continue;
    const std::string form = word.Form;
    word.SetForm(LowerCase1250(form));
    if (word.Meanings.HasClass(kReadingsToDrop)) word.Meanings.Clear();
    if (word.Meanings.Count() == 0) {
      word.SetForm(form);
      continue;
    }
    word.AddFeatures(TWordFeatureSet{kFeatPlainText, kFeatKeepAsWritten, kFeatUntranslatable});
    word.SetFormText(form);
  }
}

void TWypowiedzeniePl::RunLexicalFixes() { LexicalFixesPl(); }

void TWypowiedzeniePl::LexicalFixesPl() {
  // A capitalised "Ani", "Jakim", "Jakimi" at the start is the function word
  // rather than a name; it keeps the sentence capital only.
  if (FormInList(0, "<Ani><Jakim><Jakimi>")) {
    RereadWord(0, LowerCase1250(WordAt(0).Form));
    WordAt(0).CapitalFlag = 1;
  }
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    if (FormInList(i,
                   "<kilka><wiele><kilkanaście><kilkadziesiąt><kilkaset><dwa><oba><dwaj>"
                   "<obaj><dwie><obie><obiedwie><obydwa><obydwie><obydwaj>"_cp1250)) {
      word.SetClass(65);
    } else if (FormInList(i,
                          "<kilku><kilkomu><wielu><kilkudziesięciu><kilkuset><obu><dwu>"
                          "<obydwu>"_cp1250)) {
      word.SetClass(66);
    } else if (FormInList(i,
                          "<kilkoma><wieloma><kilkadziesięcioma><kilkudziesięcioma>"
                          "<kilkunastoma><kilkanastoma><dwoma><oboma><obiema>"
                          "<obydwoma>"_cp1250)) {
      word.SetClass(67);
    } else if (FormIs(i, "nim") && FormIs(i - 1, ",") &&
               IsWordIndex(ScanToClass(i + 1, kVerbClasses))) {
      word.SetForm("nim2");
    } else if (FormIs(i, "koło"_cp1250)) {
      word.SelectMeaningOfClass(kPlNounClasses, false);
    } else {
      // The forms of "powinien" are the present of a modal ("should") whose
      // person the ending tells: "powinieneś zadzwonić" - "you should call".
      // With "był" after them they are its past, left as they are.
      const std::string lower = LowerCase1250(word.Form);
      for (const auto& [forms, classCode] : kPowinienForms) {
        if (!IsInTagList(lower, forms) || LemmaIs(i + 1, "być"_cp1250) || FormIs(i + 1, "był"_cp1250)) continue;
        if (!LookUpWordAs(i, "powinien", classCode, "")) break;
        // What the reading "po-" + "winna" brought along stays out.
        word.SearchLines1.clear();
        word.SearchLines2.clear();
        word.SearchResultFlags = 0;
        if (classCode == 103 && lower != "powinien")
          word.SubjectPlaceholder = lower == "powinna" ? "ona30" : "ono32";
        break;
      }
    }
  }
}

// ---- Late passes ----

void TWypowiedzeniePl::MarkModifiersAndIdioms() {
  const bool english = Words().Context.TargetLang == kLangEnglish;
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    if (LemmaInList(i, "<mój><twój><wasz><nasz><żaden><swój><się><sam><sobie><żaden>"_cp1250) &&
        (!InNounGroup(i) || IsNounGroupEnd(i)) && IsWordIndex(i + 1) &&
        WordAt(i + 1).ClassCode != word.ClassCode && WordAt(i + 1).Guessed == 0)
      word.AddFeature(kFeatModifierBeforeWord);
    if (IsNounGroupEnd(i)) {
      for (int j = GroupEndOf(i); j >= GroupStartOf(i); --j) {
        if (ClassIn(j, kPlNounLikeClasses)) break;
        if (ClassIn(j, kPlAdjectiveClasses | ParticipleClasses))
          WordAt(j).AddFeature(kFeatModifierKept);
      }
    }
    if (ClassIn(i, TWordClassSet{142, 143})) word.AddFeature(kFeatModifierKept);
    if (english) {
      // A possessive with no noun after it stands for one: "twój" -> "yours"
      // ("Który pokój jest twój?", "starszy niż twój").
      std::string own;
      word.GetFirstTranslation(false, own);
      const std::string_view independent = own == "my" ? "mine" : own == "your" ? "yours" : own == "our" ? "ours" : "";
      if (!independent.empty() && (!InNounGroup(i) || IsOneWordGroup(i)) &&
          !ClassIn(i + 1, kPlNounLikeClasses | kPlAdjectiveClasses | ParticipleClasses | kPlNumeralClasses))
        word.ForceTranslation(independent);
    }
    if (english && LemmaIs(i, "swój"_cp1250) && InNounGroup(i) && !IsNounGroupEnd(i)) {
      // "swój" before its noun is the plain possessive of the subject: "she
      // reads her book", "I lost my umbrella". Only after "każdy" does English
      // say "own": "every pupil has their own notebook".
      std::string first;
      word.GetFirstTranslation(false, first);
      const int s = FindSubjectInClause(i, true, true, true, true, true);
      const bool each = s >= 0 && LemmaInList(GroupStartOf(s), "<każdy><wszyscy><wszystek>"_cp1250);
      if (first == "one's own" && !each) word.ForceTranslation("one's");
    }
    if (english) {
      if (FormInList(i, "<pokoje><pokoi><pokojów><pokojom><pokojami><pokojach>"_cp1250)) {
        word.ForceTranslation("room");
      } else if (FormIs(i, "na2") && FormIs(i + 1, "wybrzeże"_cp1250)) {
        word.ForceTranslation("to");
      } else if (LemmaIs(i, "mieć na imię"_cp1250)) {
        const int s = FindSubjectInClause(i, true, true, true, true, true);
        if (s >= 0 && FormInList(s,
                                 "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0>"
                                 "<on0><on2><on30><on31><ona0><ona2><ona30><ona31><ono0>"
                                 "<ono3><ono32><my0><wy0>")) {
          WordAt(s).Output = 0;
          word.ForceTranslation("one's name is");
          const TCustomWypGrupa& subject = WordAt(s).GetGroup();
          const int targetGender = subject.TargetGender, gender = subject.Gender;
          TCustomWypGrupa& group = WordAt(i).GetGroup();
          group.TargetGender = targetGender;
          group.Gender = gender;
        } else {
          word.ForceTranslation("be called");
        }
      }
    }
    if (IsVerbGroupStart(i)) {
      const int s = FindSubjectInClause(i, true, true, false, true, true);
      if (s >= 0 && WordAt(GroupHeadOf(s)).Guessed == 0 && (s < i || GroupKindIs(s, kKindSubject)))
        WordAt(i).GetGroup().AddFlag(kFlagSubjectBeforeVerb);
    }
    if (StartsClause(i)) {
      const int v = FindFiniteVerbInClause(i);
      const int s = FindSubjectInClause(i, true, true, false, true, true);
      if (v >= 0 && s >= 0 && v < s &&
          GroupKindIn(s, TGroupKindSet{kKindSubject, kKindSubjectComplement}))
        WordAt(v).GetGroup().AddFlag(kFlagVerbBeforeSubject);
    }
  }
}

// A past verb with "już" or "jeszcze nie" (a perfective one), "nigdy", or
// "kiedyś" in a question speaks of a result or an experience: the present
// perfect, or the past perfect beside a past "gdy"/"zanim" clause; "kiedyś"
// of such a question and "kiedykolwiek" are "ever".
// The subject pronouns put in for a dropped subject (InsertSubjectPronouns).
constexpr std::string_view kInsertedSubjectForms =
    "<ja0><ty0><my0><wy0><on0><ona0><ono0><oni0><one0>";

void TWypowiedzeniePl::PerfectForExperience(int I) {
  const bool question = TrailingTextContains("?");
  const bool kiedys = FormIs(I, "kiedyś"_cp1250);
  if (kiedys && !question) return;
  // "kiedykolwiek" is "ever" in a statement too: "the best film I have ever seen".
  const bool ever = kiedys || FormIs(I, "kiedykolwiek");
  const int V = FindFiniteVerbInClause(I);
  if (V < 0 || !InVerbGroup(V)) return;
  // A comma between them: the verb is another clause's, unrecognised as such.
  for (int j = std::min(V, I) + 1; j < std::max(V, I); ++j)
    if (FormIs(j, ",")) return;
  TCustomWypGrupa& group = WordAt(V).GetGroup();
  if (group.VerbForm != 2 && group.VerbForm != 22) return;
  if (FormInList(I, "<już><jeszcze>"_cp1250) && !HasFeature(V, kFeatEnglishTenseFlag)) return;
  bool pastBeside = false;
  for (int B = 0; B < Words().WordCount(); B = ClauseEndOf(B) + 1) {
    if (B == ClauseStartOf(V) || !LemmaInList(SkipCommas(B, false), "<gdy><kiedy><zanim>")) continue;
    const int W = FindFiniteVerbInClause(B);
    pastBeside = pastBeside || (W >= 0 && InVerbGroup(W) && WordAt(W).GetGroup().VerbForm == 2);
  }
  if (!pastBeside) group.VerbForm = group.VerbForm == 2 ? 1 : 21;
  WordAt(V).AddFeature(kFeatPerfectVerb);
  // Having been somewhere is "been to": "nigdy nie byłem w Hiszpanii" - "I
  // have never been to Spain".
  if (!pastBeside && LemmaIs(V, "być"_cp1250)) {
    int p = GroupEndOf(V) + 1;
    while (IsWordIndex(p) && (PartOfSpeechIs(p, kPosAdverb) || p == I)) ++p;
    if (FormInList(p, "<w><w1><we><we1><na><na1>") && IsNounGroupStart(p + 1) && GroupCaseIn(p + 1, "6F"))
      WordAt(p).FixedText = "to";
  }
  if (!ever) return;
  WordAt(I).FixedText = "ever";
  WordAt(I).SetClass(kPlAdverbClass);
  // "ever" stands before the main verb: "have you ever seen".
  if (Words().Context.Settings().ZmieniajSzykPL && I == GroupEndOf(V) + 1 &&
      (!InGroup(I) || IsOneWordGroup(I)))
    Words().MoveWord(I, GroupStartOf(V));
}

// A present verb V of a state lasting until now takes the present perfect.
void TWypowiedzeniePl::PerfectForDuration(int V, bool GoingOn) {
  if (!ClassIn(V, kTensedVerbClasses) || !InVerbGroup(V) || WordAt(V).GetGroup().VerbForm != 1) return;
  std::string translation;
  WordAt(V).GetFirstTranslation(false, translation);
  if (IsInTagList(translation, kNoPerfectTranslations)) return;
  WordAt(V).AddFeature(kFeatPerfectVerb);
  if (translation.starts_with("to ")) translation.erase(0, 3);
  if (GoingOn && !IsInTagList(translation.substr(0, translation.find(' ')), kStateTranslations))
    WordAt(V).AddFeature(kFeatContinuousVerb);
}

bool TWypowiedzeniePl::LastNextThisTime(int F) {
  if (!IsNounGroupStart(F) || GroupEndOf(F) != F + 1 || !LemmaInCategory(F + 1, "czas$")) return false;
  std::string modifier;
  WordAt(F).GetFirstTranslation(false, modifier);
  return IsInTagList(modifier, "<last><next><this>");
}

bool TWypowiedzeniePl::EveryPartOfDay(int I) {
  if (!IsWordIndex(I + 1)) return false;
  std::string day, part;
  WordAt(I).GetFirstTranslation(false, day);
  WordAt(I + 1).GetFirstTranslation(false, part);
  if (day != "every day" || !part.starts_with("in the ") || part.find(' ', 7) != std::string::npos)
    return false;
  // "codziennie rano" - "every morning", not "every day in the morning".
  WordAt(I).FixedText = "every " + part.substr(7);
  WordAt(I + 1).Output = 0;
  return true;
}

bool TWypowiedzeniePl::SinceText(int I) {
  std::string text;
  WordAt(I).GetFirstTranslation(false, text);
  return text.starts_with("since ");
}

bool TWypowiedzeniePl::DayOfMonth(int I) {
  if (!IsNounGroupStart(I) || !ClassIn(I, kPlAdjectiveClasses)) return false;
  const std::int64_t first = OrdinalValue(I);
  if (first < 1 || first > 31) return false;
  // "dwudziesty pierwszy": the tens and the unit.
  const std::int64_t unit = (first == 20 || first == 30) && ClassIn(I + 1, kPlAdjectiveClasses)
                                ? OrdinalValue(I + 1)
                                : 0;
  const bool joined = unit >= 1 && unit <= 9 && first + unit <= 31;
  const int M = I + (joined ? 2 : 1);
  if (!IsWordIndex(M) || !LemmaInCategory(M, "month$") || !GroupCaseIn(M, "2")) return false;
  std::string ordinal;
  WordAt(joined ? I + 1 : I).GetFirstTranslation(false, ordinal);
  if (ordinal.empty() || ordinal.find(' ') != std::string::npos) return false;
  if (joined) {
    for (const TLiczbaWartosc& n : kNumberWords)
      if (n.LangCode == kLangEnglish && n.Value == first) ordinal = std::string(n.Word) + "-" + ordinal;
    WordAt(I + 1).Output = 0;
  }
  // English says the day before the month with "of": "the first of May".
  const bool sameGroup = GroupStartOf(M) == I;
  WordAt(I).FixedText = sameGroup ? ordinal + " of" : ordinal;
  WordAt(I).GetGroup().Determiner = 0;
  // The day in the genitive says when: "Pierwszego maja" - "On the first of
  // May"; after a preposition or as what a day is, "the" alone.
  const bool when = sameGroup && !PartOfSpeechIs(I - 1, kPosPreposition) &&
                    GroupCaseIn(I, "2") && !WordAt(I).GetGroup().IsSubject();
  WordAt(I).TargetPreWord += when ? "on the " : "the ";
  return true;
}

void TWypowiedzeniePl::AdjustTimeExpressions() {
  if (Words().Context.TargetLang != kLangEnglish) return;
  const TWordFeatureSet yearDate{kFeatDate, kFeatYear};
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    // An adverb's comparative ends in -ej ("szybciej", "lepiej"); "dalej od"
    // is still "further from".
    const bool comparative = IsWordIndex(i - 1) && !FormInList(i - 1, "<dalej><Dalej>") &&
                             !LemmaIs(i - 1, "daleko") &&
                             (WordAt(i - 1).Degree == 1 || FormInList(i - 1, kComparativeForms) ||
                              LemmaInList(i - 1, "<lepszy><gorszy>") ||
                              (ClassIs(i - 1, 218) && WordAt(i - 1).Form.ends_with("ej")));
    if (FormInList(i, "<w><w1><w2><W><W1><W2>") && LastNextThisTime(i + 1)) {
      // "w zeszłym roku" - "last year", "w tym tygodniu" - "this week":
      // English says such a time with no preposition and no article.
      word.Output = 0;
      WordAt(i + 1).GetGroup().Determiner = 0;
    } else if (FormInList(i, "<od><ode>") && comparative && word.FixedText.empty()) {
      // After a comparative "od" is "than": "starszy ode mnie" - "older than me".
      word.FixedText = "than";
    } else if (FormIs(i, "od")) {
      // After a verb of preferring it is "to": "wolą herbatę od kawy" -
      // "prefer tea to coffee".
      const int verb = FindFiniteVerbInClause(i);
      if (verb >= 0 && verb < i && LemmaInList(verb, "<woleć><preferować>"_cp1250)) {
        word.FixedText = "to";
        continue;
      }
      int b = i + 1;
      while (IsWordIndex(b) && (HasFeature(b, kFeatNumber) || ClassIn(b, kPlNumeralClasses))) ++b;
      const int c = HeadNounOfGroup(b);
      const bool unit = c > 0 && LemmaInList(c,
                                             "<rok><lata><miesiąc><dzień><tydzień><dziesięciolecie>"
                                             "<godzina><minuta>"_cp1250);
      // "od maja", "od poniedziałku": since a named time.
      const bool named = c > 0 && b == c && (LemmaInCategory(c, "month$") || LemmaInCategory(c, "weekday$"));
      if (unit || named) {
        // "od godziny", "od dwóch lat": how long, "for an hour"; "od tego
        // dnia": since when.
        word.FixedText = named || (b < c && WordAt(c).GetGroup().Number != 2) ? "since" : "for";
        TCustomWypGrupa& span = WordAt(c).GetGroup();
        // "for an hour"; "since last year".
        if (word.FixedText == "for" && span.Number != 2) span.Determiner = 2;
        if (LastNextThisTime(b)) span.Determiner = 0;
        int j = i - 1;
        while (IsWordIndex(j) && !ClassIn(j, kVerbClasses) && !StartsClause(j)) --j;
        // "Od tygodnia nie pada": the verb may also follow.
        if (!ClassIn(j, kTensedVerbClasses)) j = FindFiniteVerbInClause(i);
        PerfectForDuration(j, true);
        // English says how long or since when at the end: "It has not rained
        // for a week."
        const int last = GroupEndOf(c);
        const int end = ClauseEndOf(i);
        if ((word.FixedText == "for" || word.FixedText == "since") && ClauseStartOf(i) == i &&
            IsNounGroupStart(i + 1) && last < end &&
            j > last && j <= end) {
          MoveFrontBehind(i, last - i + 1, end);
          i = end;
        }
      }
    } else if (EveryPartOfDay(i)) {
      ++i;
    } else if (DayOfMonth(i)) {
      i = GroupEndOf(i);
    } else if (LemmaIs(i, "cały"_cp1250) && word.FixedText == "all" && IsNounGroupStart(i)) {
      // "Całe popołudnie sprzątaliśmy mieszkanie": how long goes to the end,
      // "We cleaned the flat all afternoon."
      const int start = IsWordIndex(i - 1) && WordAt(i - 1).Output == 0 &&
                                PartOfSpeechIs(i - 1, kPosPreposition)
                            ? i - 1
                            : i;
      const int last = GroupEndOf(i);
      const int end = ClauseEndOf(i);
      const int V = FindFiniteVerbInClause(i);
      if (ClauseStartOf(i) == start && last < end && V > last && V <= end &&
          Words().Context.Settings().ZmieniajSzykPL) {
        MoveFrontBehind(start, last - start + 1, end);
        i = end;
      }
    } else if (FormInList(i, "<od dawna><od kiedy>"_cp1250) ||
               (FormInList(i, "<jak><jak0><jak1><jak2>") && FormIs(i + 1, "długo"_cp1250) &&
                TrailingTextContains("?"))) {
      // "pracuje tu od dawna", "jak długo mieszkasz": the state has lasted
      // until now, the present perfect.
      PerfectForDuration(FindFiniteVerbInClause(i));
    } else if (word.Form.starts_with("od ") && SinceText(i)) {
      // A joined "since" phrase ("od rana" - "since morning"): the present
      // perfect, and English says since when at the end ("I have been
      // working in the garden since morning").
      const int V = FindFiniteVerbInClause(i);
      PerfectForDuration(V, true);
      const int end = ClauseEndOf(i);
      if (ClauseStartOf(i) == i && (!InGroup(i) || IsOneWordGroup(i)) && V > i && V <= end &&
          i < end && Words().Context.Settings().ZmieniajSzykPL) {
        Words().MoveWord(i, end + 1);
        --i;
      }
    } else if (FormIs(i, ",") &&
               (FormIs(i + 1, "że"_cp1250) || FormInList(i + 1, "<czy><czy2><czy3><czy4>"))) {
      // Told or asked in the past, the clause shifts back: "zapytał, czy mam
      // samochód" - "he asked whether I had a car".
      const int b = FindFiniteVerbInClause(i - 1);
      const int c = FindFiniteVerbInClause(i + 2);
      const auto past = [](int Form) { return Form == 2 || Form == 22; };
      // "tak ..., że" gives a result, which follows: "so tired that he fell asleep".
      bool result = false;
      for (int j = ClauseStartOf(i - 1); j < i && !result; ++j)
        result = FormInList(j, "<tak><tak1><tak2><taki><taka><takie><tacy><tyle><aż>"_cp1250);
      if (b >= 0 && b < c && past(WordAt(b).GetGroup().VerbForm) && !result) {
        TCustomWypGrupa& group = WordAt(c).GetGroup();
        if (past(group.VerbForm)) {
          WordAt(c).AddFeature(kFeatPerfectVerb);
        } else if (group.VerbForm == 1 || group.VerbForm == 21 || group.VerbForm == 3 ||
                   group.VerbForm == 23) {
          ++group.VerbForm;
        }
      }
    } else if (FormInList(i, "<już><nigdy><kiedyś><kiedykolwiek>"_cp1250)) {
      PerfectForExperience(i);
    } else if (FormIs(i, "jeszcze", true) &&
               FormInList(i + (FormInList(i + 1, kInsertedSubjectForms) ? 2 : 1),
                          "<nie><nie1><nie2>")) {
      PerfectForExperience(i);
      // "jeszcze nie" is "not ... yet" at the end of its clause: "jeszcze nie
      // przyszli" - "they have not come yet".
      const int V = FindFiniteVerbInClause(i);
      if (V > i + 1 && InVerbGroup(V) && Words().Context.Settings().ZmieniajSzykPL) {
        word.FixedText = "yet";
        word.SetClass(kPlAdverbClass);
        Words().MoveWord(i, ClauseEndOf(V) + 1);
        --i;
      }
    } else if (FormInList(i, "<r.>") && HasAllFeatures(i - 1, yearDate)) {
      word.Output = 0;
    } else if (FormInList(i, "<rok><roku><rokiem>") && HasAllFeatures(i - 1, yearDate)) {
      if (FormInList(i - 2, "<w><we>", true, true)) {
        word.Output = 0;
      } else if (!FormIs(i + 1, "życia"_cp1250)) {
        Words().MoveWord(i, i - 1);
        const int year = i - 1;
        if (InGroup(i) && !InGroup(year)) WordAt(i).GetGroup().SetFirstWord(year);
        static_cast<TWypGrupaPl&>(WordAt(i).GetGroup()).YearMoved = true;
        i = year;
      }
    }
  }
}

}  // namespace zendra
