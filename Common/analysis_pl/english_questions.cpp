// The English verb shape of a Polish utterance: question clauses, modal and
// progressive verbs, pronoun subjects put before their verbs, the subjects
// remembered for the next sentences, and the repairs the finished English
// output texts get (auxiliary inversion, hyphenated compounds, doubled "to").
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/polish_word_lists.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/tokens.h"
#include "generation/english_word_form.h"
#include "utterance/feature_catalogue.h"
#include "utterance/utterance_list.h"

namespace zendra {

namespace {

constexpr int kFeatQuestionVerb = 71;
constexpr int kFeatModalClause = 78;
constexpr int kFlagQuestionWord = 10;

constexpr std::string_view kQuestionWords =
    "<czy><co><kto><któż><cóż><jaki><jaki0><jaki0S><który><która><które><który0><który06>"
    "<który1><który2><który3><który4><czyj><ile><ilu><gdzie><dokąd><kiedy><jak><dlaczego><po co>"
    "<gdzież><od kiedy><do kiedy>"_cp1250;
constexpr std::string_view kQuestionOpeners = "<i><a><ale><,>";

constexpr std::string_view kModalTokens =
    "<can><cannot><may><must><could><might><should><let>";
constexpr std::string_view kModalTexts = "<will><would><shall>";

constexpr std::string_view kProgressiveLemmas = "<iść><jechać>"_cp1250;
constexpr std::string_view kStativeVerbs = "<be><have><think>";
// Verbs that never take the progressive, whatever follows them.
constexpr std::string_view kStativeOnly =
    "<be><know><like><love><want><need><believe><own><see><hear><understand><remember>";
constexpr std::string_view kWhenLemmas = "<gdy><kiedy>";
constexpr TWordClassSet kPresentTenseClasses = TWordClassSet::Range(101, 106);

constexpr std::string_view kPronounSubjectForms =
    "<ja><ja0><ty><ty0><Ty><on><on0><on2><on30><on31><ona><ona0><ona2><ona30><ona31><ono><ono0>"
    "<ono3><ono32><one><oni><my><my0><wy><wy0><Wy><pan><pani><Panstwo>";
constexpr TWordClassSet kVerbClassesButInfinitive = TWordClassSet::Range(101, 149);
constexpr int kInfinitiveClass = 100;
constexpr std::string_view kObjectClitics =
    "<mi><ci><Ci><ci2><mu><jej2><nam><wam><Wam><im><mnie><cię><go><ją><nas><was><je1>"_cp1250;

constexpr std::string_view kSpeakerAndHearerForms = "<ja><ty><Ty><my><wy><Wy>";
constexpr TGroupKindSet kStoredSubjectKinds{kKindS, kKindSVB, kKindSH, kKindSG};

constexpr std::string_view kQuestionAuxiliaries =
    "<am><are><is><was><were><have><has><had><can><cannot><could><may><might><must><do><does>"
    "<did><will><would>";
constexpr std::string_view kAdverbAuxiliaries =
    "<am><are><is><was><were><have><has><had><can><cannot><could><may><might><must><will>"
    "<would><should>";
// Adverbs that stand after the first auxiliary: "have never seen", "will
// always love", "has already been prepared".
constexpr std::string_view kMidAdverbTexts =
    "<already><never><always><ever><often><usually><sometimes><seldom><rarely><just><still>";
constexpr std::string_view kSubjectPronounsEn = "<i><you><he><she><it><we><they>";
constexpr TCharSet kBlank = TCharSet(" ");
constexpr TCharSet kTrimmed = TCharSet::Range(0, 32);

// The first blank-separated word of Text.
std::string FirstWordOf(std::string_view Text) {
  const std::size_t blank = Text.find(' ');
  return std::string(Text.substr(0, blank));
}

// Text without its first word and the blank after it.
std::string AfterFirstWord(std::string_view Text) {
  const std::size_t blank = Text.find(' ');
  return blank == std::string_view::npos ? std::string() : std::string(Text.substr(blank + 1));
}

// The words of the chosen candidate without their inflection codes.
std::string ChosenTranslationWords(TCustomWypSlowo& W) {
  const TTlumaczenie* K = W.Translations.Item(W.ChosenTranslation);
  if (K == nullptr) return {};
  if (!K->FixedText.empty()) return K->FixedText;
  std::string text;
  for (const std::string& item : K->TargetWords) {
    std::string word, code;
    SplitStarCode(item, word, code, false);
    if (!word.empty()) text += (text.empty() ? "" : " ") + word;
  }
  return text;
}

}  // namespace

// ---- Analysis ----

// The finite verb of the clause of word I, or the re-read "chciałbym"
// ("would like"), which inverts as well: "would you like coffee?"; -1 none.
int TWypowiedzeniePl::QuestionVerbOfClause(int I) {
  const int V = FindFiniteVerbInClause(I);
  if (V >= 0) return V;
  for (int j = ClauseStartOf(I); j <= ClauseEndOf(I); ++j)
    if (LemmaIs(j, "chcieć2"_cp1250) && InVerbGroup(j)) return j;
  return -1;
}

void TWypowiedzeniePl::MarkQuestions() {
  TWypSlowaPl& words = Words();
  const bool question = TrailingTextContains("?");
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    const int E = ClauseEndOf(B);
    int Q = B;
    if (FormInList(Q, kQuestionOpeners)) {
      ++Q;
      if (PartOfSpeechIs(Q, kPosPreposition)) ++Q;
    }
    // A question without a question word asks about its first clause: the
    // verb is inverted as after "czy".
    if (question && B == 0 && Q < E && !LemmaInList(Q, kQuestionWords)) {
      const int V = QuestionVerbOfClause(Q);
      if (V >= 0) WordAt(V).AddFeature(kFeatQuestionVerb);
      continue;
    }
    // "Czy to daleko?": "czy" before the verbless "to" of its question, which
    // is then "is it" ("is it far?").
    if (question && Q == E && FormIs(Q, "czy", true) && FormIs(E + 1, "to31")) {
      WordAt(Q).Output = 0;
      WordAt(E + 1).FixedText = "is it";
      continue;
    }
    if (Q >= E || !LemmaInList(Q, kQuestionWords) || WordAt(Q).GetGroup().IsSubject()) continue;
    if (InNounGroup(Q)) WordAt(Q).GetGroup().AddFlag(kFlagQuestionWord);
    const int V = QuestionVerbOfClause(Q);
    if (V < 0 || !question) continue;
    // A question word after the main clause asks nothing itself ("czy wiesz,
    // gdzie są klucze?"): no inversion, no "do".
    if (IsIndirectQuestion(B)) continue;
    if (FormIs(Q, "czy", true)) WordAt(Q).Output = 0;
    WordAt(V).AddFeature(kFeatQuestionVerb);
  }
}

// True for a clause at B opened by a comma and a question word after a clause
// with a finite verb: an indirect question ("nie wiem, kto to jest").
bool TWypowiedzeniePl::IsIndirectQuestion(int B) {
  if (B <= 0 || !FormIs(B, ",")) return false;
  const int Q = B + 1;
  if (!LemmaInList(Q, kQuestionWords) && !FormInList(Q, kQuestionWords)) return false;
  if (FormInList(Q, "<czy><czy2><czy3><czy4>")) return false;
  const int main = FindFiniteVerbInClause(B - 1);
  return main >= 0 && main < B;
}

void TWypowiedzeniePl::WordTranslationChanged(TCustomWypSlowo&, int Index) {
  if (Words().Context.TargetLang == kLangEnglish) MarkModalVerbs(Index);
}

void TWypowiedzeniePl::MarkModalVerbs(int I) {
  if (!ClassIn(I, kPlFiniteVerbClasses)) return;
  const std::string text = LowerCase1250(ChosenTranslationWords(WordAt(I)));
  bool modal = IsInTagList(text, kModalTexts);
  bool need = false;
  for (int pos = 1, stop = 0;;) {
    const std::string token = ReadToken(text, pos, stop, kBlank);
    if (pos == stop) break;
    pos = stop;
    if (IsInTagList(token, kModalTokens)) modal = true;
    if (token == "need") need = true;
  }
  if (need && text.find("not") != std::string::npos) modal = true;
  // "be able" in the present and past is written "can", "could", which take
  // the bare infinitive.
  if ((text == "be able" || text == "to be able") && InVerbGroup(I) &&
      IsOneOf(WordAt(I).GetGroup().VerbForm, {1, 21, 2, 22}))
    modal = true;
  for (int j = ClauseStartOf(I); j >= 0 && j <= ClauseEndOf(I); ++j) {
    if (!PartOfSpeechIs(j, kPosVerb)) continue;
    if (modal) {
      WordAt(j).AddFeature(kFeatModalClause);
    } else {
      WordAt(j).RemoveFeature(kFeatModalClause);
    }
  }
}

void TWypowiedzeniePl::MarkProgressive() {
  TWypSlowaPl& words = Words();
  if (words.Context.TargetLang != kLangEnglish) return;
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    const int E = ClauseEndOf(B);
    const bool now = FindFormInListBetween(B, E, "<teraz>") >= 0;
    // "coraz" before a comparative is a change going on: "dni są coraz
    // krótsze" - "the days are getting shorter and shorter".
    const int c = FindFormInListBetween(B, E, "<coraz>");
    const int V = FindFiniteVerbInClause(B);
    if (c >= 0 && c < E && WordAt(c + 1).Degree == 1 &&
        (PartOfSpeechIs(c + 1, kPosAdjective) || PartOfSpeechIs(c + 1, kPosAdverb)) && V >= 0 &&
        LemmaIs(V, "być"_cp1250)) {
      std::string base;
      WordAt(c + 1).GetFirstTranslation(false, base);
      const std::string compared = CompareEnglish(base, PartOfSpeechIs(c + 1, kPosAdverb) ? kPosAdverb : kPosAdjective, 1);
      if (!base.empty() && !compared.starts_with("more ")) {
        WordAt(c).Output = 0;
        WordAt(c + 1).TargetPostWord.insert(0, " and " + compared);
        WordAt(V).ForceTranslation("get");
        WordAt(V).AddFeature(kFeatContinuousVerb);
      }
    }
    for (int j = B; j <= E; ++j) {
      if (!ClassIn(j, kPresentTenseClasses)) continue;
      bool progressive = LemmaInList(j, kProgressiveLemmas);
      if (!progressive && now) {
        std::string translation;
        WordAt(j).GetFirstTranslation(false, translation);
        if (translation.starts_with("to ")) translation.erase(0, 3);
        progressive = !IsInTagList(FirstWordOf(translation), kStativeVerbs) &&
                      !IsInTagList(FirstWordOf(translation), kStativeOnly);
      }
      if (progressive) WordAt(j).AddFeature(kFeatContinuousVerb);
    }
  }
  MarkInterruptedPast();
}

// An imperfective past beside a perfective past, one of them in a
// "gdy"/"kiedy" clause, was going on when the other happened: "we were
// having lunch when somebody knocked".
void TWypowiedzeniePl::MarkInterruptedPast() {
  TWypSlowaPl& words = Words();
  const auto pastVerb = [&](int B) {
    const int V = FindFiniteVerbInClause(B);
    return V >= 0 && InVerbGroup(V) && WordAt(V).GetGroup().VerbForm == 2 ? V : -1;
  };
  bool when = false, perfective = false;
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    when = when || LemmaInList(SkipCommas(B, false), kWhenLemmas);
    const int V = pastVerb(B);
    perfective = perfective || (V >= 0 && HasFeature(V, kFeatEnglishTenseFlag));
  }
  if (!when || !perfective) return;
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    const int V = pastVerb(B);
    if (V < 0 || HasFeature(V, kFeatEnglishTenseFlag) || HasFeature(V, kFeatPerfectVerb)) continue;
    std::string translation;
    WordAt(V).GetFirstTranslation(false, translation);
    if (translation.starts_with("to ")) translation.erase(0, 3);
    if (!IsInTagList(translation, kStativeVerbs) && !IsInTagList(FirstWordOf(translation), kStativeOnly))
      WordAt(V).AddFeature(kFeatContinuousVerb);
  }
}

void TWypowiedzeniePl::MovePronounSubjectsBeforeVerb() {
  TWypSlowaPl& words = Words();
  if (words.Context.TargetLang != kLangEnglish || !words.Context.Settings().ZmieniajSzykPL) return;
  const auto finite = [this](int V) {
    // The re-read "chciałby" ("would like") is a finite verb here too.
    return (ClassIn(V, kVerbClassesButInfinitive) || LemmaIs(V, "chcieć2"_cp1250)) && InVerbGroup(V);
  };
  // English names the speaker last: "ja i ty jesteśmy" - "you and I are".
  for (int i = 0; i + 2 < words.WordCount(); ++i) {
    if (!FormInList(i, "<ja><Ja>") || !IsOneWordNounGroup(i) || !FormIs(i + 1, "i") ||
        !IsNounGroupStart(i + 2) || InPrepositionalGroup(i + 2))
      continue;
    const int last = GroupEndOf(i + 2);
    if (!finite(last + 1) || words.GetWord(last + 1).GetGroup().PersonNumber != 4) continue;
    words.MoveGroup(i, last + 1);
    words.MoveWord(i, last);
  }
  for (int i = 1; i < words.WordCount(); ++i) {
    if (!FormInList(i, kPronounSubjectForms) || !IsOneWordNounGroup(i)) continue;
    // "pan" before a name is the title of the predicate: "to jest pan
    // Kowalski" - "this is Mr Kowalski".
    if (IsWordIndex(i + 1) && !WordAt(i + 1).Form.empty() && IsUpperLetter(WordAt(i + 1).Form[0]) &&
        FormInList(i, "<pan><pani><panu><pana><panią>"_cp1250))
      continue;
    if (finite(i - 1)) {
      words.MoveGroup(i, GroupStartOf(i - 1));
    } else if (i > 1 && FormInList(i - 1, kObjectClitics) && finite(i - 2)) {
      // A clitic between the verb and its subject goes behind the
      // infinitive that follows: "czy mógłby mi pan pomóc?" - "could you help me?".
      words.MoveGroup(i, GroupStartOf(i - 2));
      if (ClassIs(i + 1, kInfinitiveClass)) words.MoveWord(i, i + 2);
    }
  }
  // An indirect question keeps the order of a statement: "I don't know who
  // it is", "do you know where my keys are"; a direct one opened by a
  // question word has its subject before the verb too, for the auxiliary
  // to go before it: "kiedy przyjeżdża pociąg?" - "when does the train
  // arrive?" ("be" keeps its place: "where is the station?").
  const bool question = TrailingTextContains("?");
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    const bool indirect = IsIndirectQuestion(B);
    const int Q = indirect ? B + 1 : B;
    if (!indirect &&
        !(question && B == 0 && (LemmaInList(B, kQuestionWords) || FormInList(B, kQuestionWords)) &&
          !FormInList(B, "<czy><czy2><czy3><czy4>")))
      continue;
    const int E = ClauseEndOf(B);
    const int V = FindFiniteVerbInClause(Q);
    if (V < 0 || !InVerbGroup(V) || V <= Q) continue;
    if (!indirect && (LemmaIs(V, "być"_cp1250) || !HasFeature(V, kFeatQuestionVerb))) continue;
    int S = -1;
    for (int j = GroupEndOf(V) + 1; j <= E && S < 0; ++j) {
      if (!IsNounGroupStart(j) || InPrepositionalGroup(j)) continue;
      const bool copulaTo = LemmaIs(V, "być"_cp1250) && FormInList(j, "<to><to2>");
      if (copulaTo || IsSubjectGroupAt(j, true, true, true, true, true)) S = j;
    }
    // The agent of a passive stays behind it.
    if (S < 0 || GroupKindIs(S, kKindSVB)) continue;
    int to = GroupStartOf(V);
    if (to > Q + 1 && FormInList(to - 1, "<nie><nie1><nie2>")) --to;
    // A possessive read as a group of its own takes its noun along.
    const int N = GroupEndOf(S) + 1;
    if (IsOneWordNounGroup(S) && PartOfSpeechIs(S, kPosPronoun) && N <= E && IsNounGroupStart(N) &&
        !InPrepositionalGroup(N) && PartOfSpeechIs(N, kPosNoun)) {
      const int length = GroupEndOf(N) - N + 1;
      words.MoveGroup(N, to);
      S += length;
    }
    words.MoveGroup(S, to);
  }
  if (question) StrandQuestionPreposition();
}

// A direct question opened by a preposition and "co" or "kto" leaves the
// preposition at its end: "o czym myślisz?" - "what are you thinking
// about?", "z kim jedziesz?" - "who are you going with?"; "skąd" is "where
// ... from".
void TWypowiedzeniePl::StrandQuestionPreposition() {
  TWypSlowaPl& words = Words();
  const int E = ClauseEndOf(0);
  if (E < 2) return;
  if (FormIs(0, "skąd"_cp1250, true) && IsOneWordGroup(0)) {
    // Where one is or comes from; "skąd wiesz?" asks how.
    const int V = FindFiniteVerbInClause(1);
    std::string text, verb;
    WordAt(0).GetFirstTranslation(false, text);
    if (V >= 0) WordAt(V).GetFirstTranslation(false, verb);
    if (text != "from where" || !IsInTagList(FirstWordOf(verb), "<be><come><arrive><return>")) return;
    WordAt(0).FixedText = "where";
    WordAt(E).TargetPostWord += " from";
    return;
  }
  if (!PartOfSpeechIs(0, kPosPreposition) || !IsOneWordNounGroup(1) ||
      !FormInList(1, "<co><czego><czemu><czym><kogo><komu><kim>") || GroupEndOf(1) >= E)
    return;
  const int V = FindFiniteVerbInClause(2);
  if (V < 0 || V > E) return;
  std::string pronoun;
  WordAt(1).GetFirstTranslation(false, pronoun);
  if (pronoun == "whom") WordAt(1).FixedText = "who";
  else if (pronoun != "what" && pronoun != "who") return;
  words.MoveWord(0, E + 1);
}

void TWypowiedzeniePl::MarkSobieWithVerb() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (FormIs(i, "sobie") &&
        (PartOfSpeechIs(i - 1, kPosVerb) ||
         PartOfSpeechIs(SkipFormsInList(i + 1, kPlNegations), kPosVerb))) {
      WordAt(i).AddRuleTag("[SOBIE_CZAS]");
    }
  }
}

void TWypowiedzeniePl::StoreClauseSubjects() {
  if (Owner == nullptr) return;
  TWypSlowaPl& words = Words();
  for (int g = 0; g < words.GroupCount(); ++g) {
    TCustomWypGrupa& group = words.GetGroup(g);
    if (group.GroupType != 0 || !kStoredSubjectKinds.Contains(group.Kind) ||
        FormInList(group.FirstWord, kSpeakerAndHearerForms))
      continue;
    const int noun = HeadNounOfGroup(group.FirstWord);
    const bool flag = group.Gender == 3 && noun >= 0 && WordAt(noun).Lemma.ends_with("ść"_cp1250);
    const int number = group.TargetCaseCodes == "A"   ? 2
                       : group.TargetCaseCodes == "1" ? 1
                                                      : group.TargetNumber;
    Owner->Subjects.AddSubject(group.Gender, number, flag);
  }
}

// ---- Generation: the English output texts ----

void TWypowiedzeniePl::InvertQuestionAuxiliary() {
  for (int V = 1; V < Words().WordCount(); ++V) {
    TWypSlowoPl& verb = WordAt(V);
    if (!verb.HasFeature(kFeatQuestionVerb)) continue;
    const std::string auxiliary = FirstWordOf(verb.OutputText);
    if (!IsInTagList(auxiliary, kQuestionAuxiliaries, true)) continue;
    // The "nie" of a negated verb stands between the subject and the verb:
    // "dlaczego nie przyszedłeś?" - "why did you not come?".
    int S = V - 1;
    if (S > 0 && FormInList(S, "<nie><nie1><nie2>")) --S;
    // A mid-position adverb after the subject stays after it: "do you often go".
    // It is known by its English: "nigdy" may be read as a pronoun.
    const auto midAdverb = [this](int A) {
      return WordAt(A).Output != 0 && IsInTagList(WordAt(A).OutputText, kMidAdverbTexts, true);
    };
    while (S > 0 && midAdverb(S) && InPlainNounGroup(S - 1) && !PartOfSpeechIs(S - 1, kPosAdverb)) --S;
    // The set the subject is picked from belongs to it: "has one of you been".
    if (S > 1 && InNounGroup(S) && GroupStartOf(S) >= 2 && WordAt(GroupStartOf(S) - 1).FixedText == "of" &&
        PartOfSpeechIs(GroupStartOf(S) - 1, kPosPreposition))
      S = GroupStartOf(S) - 2;
    // An adverb before the verb is passed by InvertAfterAdverb.
    if (!InPlainNounGroup(S) || LemmaInList(S, kQuestionWords) ||
        GroupHasFlag(S, kFlagQuestionWord) || PartOfSpeechIs(S, kPosAdverb))
      continue;
    verb.OutputText = AfterFirstWord(verb.OutputText);
    if (verb.OutputText.empty()) verb.Output = 0;
    // The auxiliary goes before the subject's article too: "is the house big?".
    TWypSlowoPl& subject = WordAt(GroupStartOf(S));
    subject.PrefixText = auxiliary;
    subject.StoreOutputText();
  }
}

void TWypowiedzeniePl::InvertAfterAdverb() {
  // Words without output ("nie" of "nigdy nie") stand between nothing.
  const auto nextWithOutput = [this](int From) {
    int n = From + 1;
    while (n + 1 < Words().WordCount() && WordAt(n).Output == 0) ++n;
    return n;
  };
  const auto midAdverb = [this](int A) {
    return WordAt(A).Output != 0 && IsInTagList(WordAt(A).OutputText, kMidAdverbTexts, true);
  };
  for (int A = 0; A + 1 < Words().WordCount(); ++A) {
    // An adverb is known by its English too: "nigdy" may be read as a pronoun.
    if ((!PartOfSpeechIs(A, kPosAdverb) && !midAdverb(A)) || WordAt(A).Output == 0 ||
        LemmaInList(A, kQuestionWords))
      continue;
    const int N = nextWithOutput(A);
    TWypSlowoPl& next = WordAt(N);
    const std::string auxiliary = FirstWordOf(next.OutputText);
    // A silent comma still ends the clause: "the people who live here are".
    if (!IsInTagList(auxiliary, kAdverbAuxiliaries, true) || ClauseStartOf(N) != ClauseStartOf(A)) continue;
    // Outside a question only a mid-position adverb goes behind the
    // auxiliary ("is often"): "Dziś jest poniedziałek" - "Today is Monday".
    if (PartOfSpeechIs(N, kPosVerb) && !next.HasFeature(kFeatQuestionVerb) && !midAdverb(A)) continue;
    if (!PartOfSpeechIs(N, kPosVerb)) {
      // The auxiliary of a question already stands before its subject ("how
      // long have you"); a mid-position adverb goes behind that subject:
      // "have you ever been".
      if (midAdverb(A) && PartOfSpeechIs(nextWithOutput(N), kPosVerb)) {
        TWypSlowoPl& adverb = WordAt(A);
        adverb.OutputText = ApplyLetterCase(
            auxiliary + " " + AfterFirstWord(next.OutputText) + " " + LowerCase1250(adverb.OutputText),
            LetterCaseFromFlags(adverb.CapitalFlag != 0 || adverb.FoundCapitalized != 0,
                                adverb.FoundUpperCase != 0, adverb.FoundTitleCase != 0));
        next.OutputText.clear();
        next.Output = 0;
      }
      continue;
    }
    next.OutputText = AfterFirstWord(next.OutputText);
    if (next.OutputText.empty()) next.Output = 0;
    const bool afterPronoun = next.HasFeature(kFeatQuestionVerb) && A > 0 &&
                              IsInTagList(WordAt(A - 1).OutputText, kSubjectPronounsEn, true);
    int T = afterPronoun ? A - 1 : A;
    // "has one of you ever": the pronoun after "of" names the set, not the subject.
    if (afterPronoun && T >= 2 && WordAt(T - 1).FixedText == "of" && PartOfSpeechIs(T - 1, kPosPreposition))
      T -= 2;
    TWypSlowoPl& target = WordAt(T);
    // The pronoun no longer opens the sentence.
    const std::string text =
        afterPronoun && target.OutputText != "I" ? LowerCase1250(target.OutputText) : target.OutputText;
    target.OutputText = ApplyLetterCase(
        auxiliary + " " + text,
        LetterCaseFromFlags(target.CapitalFlag != 0 || target.FoundCapitalized != 0,
                            target.FoundUpperCase != 0, target.FoundTitleCase != 0));
  }
  // An adverb after a verb of several words goes behind its first auxiliary
  // ("has been already prepared" -> "has already been prepared").
  for (int V = 0; V + 1 < Words().WordCount(); ++V) {
    TWypSlowoPl& verb = WordAt(V);
    if (verb.Output == 0 || !PartOfSpeechIs(V, kPosVerb)) continue;
    const std::string auxiliary = FirstWordOf(verb.OutputText);
    const std::string rest = AfterFirstWord(verb.OutputText);
    // The auxiliary of a question has gone before the subject: the adverb
    // goes before what is left ("has the letter already been sent?").
    const bool inverted =
        verb.HasFeature(kFeatQuestionVerb) && !IsInTagList(auxiliary, kQuestionAuxiliaries, true);
    if (!inverted && (rest.empty() || !IsInTagList(auxiliary, kAdverbAuxiliaries, true))) continue;
    const int A = nextWithOutput(V);
    if (!midAdverb(A) || LemmaInList(A, kQuestionWords)) continue;
    verb.OutputText = inverted ? LowerCase1250(WordAt(A).OutputText) + " " + verb.OutputText
                               : auxiliary + " " + LowerCase1250(WordAt(A).OutputText) + " " + rest;
    WordAt(A).OutputText.clear();
    WordAt(A).Output = 0;
  }
}

void TWypowiedzeniePl::JoinHyphenatedCompounds() {
  TWypSlowaPl& words = Words();
  for (int i = 0; i + 1 < words.WordCount(); ++i) {
    if (HasFeature(i, kFeatHyphenatedPart) && InNounGroup(i) && GroupEndOf(i) != i &&
        ClassIn(i + 1, kPlNounOrVerbalNounClasses) && WordAt(i).OutputText.ends_with("-")) {
      words.GetSurroundings(i).After = TrimCharsInSet(words.GetSurroundings(i).After, kTrimmed);
      words.GetSurroundings(i + 1).Before =
          TrimCharsInSet(words.GetSurroundings(i + 1).Before, kTrimmed);
    }
  }
}

void TWypowiedzeniePl::RemoveDoubleTo() {
  for (int i = 0; i + 1 < Words().WordCount(); ++i) {
    // Words without output between the two do not count.
    int n = i + 1;
    while (n + 1 < Words().WordCount() && WordAt(n).Output == 0) ++n;
    std::string& next = WordAt(n).OutputText;
    if (LowerCase1250(WordAt(i).OutputText).ends_with(" to") &&
        LowerCase1250(next).starts_with("to ")) {
      next.erase(0, 3);
    }
  }
}

}  // namespace zendra
