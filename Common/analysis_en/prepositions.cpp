// The Polish rendering of English prepositions from their context: *for two
// years* is "od" with a perfect and "przez" with a past, *with a pen* after
// "write" is a bare instrumental, *by train* too, *give the book to him* a
// bare dative. A choice is a forced translation ("za $4": "za" with the
// accusative); a bare case switches the preposition off and goes into the
// group after it. Whatever no rule settles is asked of the preposition
// collocations of the second collocation dictionary.
#include <iterator>
#include <string>
#include <string_view>

#include "analysis_en/target_cases.h"
#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr int kTargetVerbFormPresent = 1;

// A verb lemma and the nouns that, after "with", are its instrument: said
// in the bare instrumental (*pisać długopisem*).
constexpr std::string_view kVerbInstruments[] = {
    "write", "<pen><pencil>", "raise", "<hand>",           "fill",  "<water><sand>",
    "cover", "<dust><snow>",  "load",  "<timber><wood>",   "stuff", "<straw>",
    "cut",   "<knife>",       "see",   "<eye><telescope>", "hear",  "<ear>",
    "sweep", "<broom>",       "kick",  "<heels>",
};
static_assert(std::size(kVerbInstruments) == 22);
// Verbs whose "with" of a bare, singular material noun is the instrumental
// (*fill with fresh milk*).
constexpr std::string_view kFillingVerbs = "<fill><cover><load><stuff>";

constexpr std::string_view kThankYouPhrases =
    "<thank you><thank you very much><thank you so much><to thank you><to thank you very much>"
    "<to thank you so much>";
constexpr int kLongestThankYouPhrase = 5;
// Words between "for" and its period of time (*for about two years*).
constexpr std::string_view kForApproximations =
    "<about><about1><about2><above><below><under><over>";
constexpr std::string_view kIndefiniteOne = "<a><an><one><1>";
constexpr std::string_view kArticles = "<a><an><the>";
// Verbs of giving whose "to" is a bare dative.
constexpr std::string_view kGivingVerbs =
    "<give><offer><lend><pay><grant><hand><lend><owe><send><show><tell><pass><pay><promise>"
    "<read><sell>";
constexpr std::string_view kOutOfVerbs = "<be><live>";
constexpr std::string_view kMeansOfTransport =
    "<rail><tram><tramway><radio><plane><steamer><sea><train>";
// Vehicles one sits in: "on the bus" is "w autobusie".
constexpr std::string_view kVehiclesRiddenIn = "<bus><train><plane><tram><coach><underground>";
constexpr std::string_view kNightAndDay = "<night><day>";
constexpr std::string_view kSidePrepositions = "<by><at><on>";

// "for" at J: "za" after thanks, else by the tense of the clause's verb
// before a period of time (*for two years*); whether the choice is
// decisive.
bool ChooseFor(TWypowiedzenieEn& U, int J) {
  TWypSlowoEn& w = U.WordAt(J);
  const int k = U.SkipAdverbs(J - 1, true);
  for (int len = 1; len <= kLongestThankYouPhrase; ++len) {
    if (U.PhraseInList(k - len + 1, len, kThankYouPhrases)) {
      w.ForceTranslation("za $4");
      return false;
    }
  }
  const int s = U.SkipFormsInList(J + 1, kForApproximations);
  if (!U.IsNounGroupStart(s) || !U.HasFeature(U.GroupHeadOf(s), kFeatTimeNoun)) return false;
  int v = U.FindMainPredicateVerb(J);
  if (U.HasFeature(v, kFeatModalVerb)) v = U.FindPredicateWordInClause(J);
  if (!U.IsWordIndex(v)) return false;
  TWypSlowoEn& verb = U.WordAt(v);
  const int tense = verb.Tense;
  const int aspect = verb.Aspect;
  if (tense == kTensePast) {
    w.ForceTranslation("przez $4");
    return false;
  }
  if ((tense == kTensePresent || tense == kTenseInfinitive) &&
      (aspect == kAspectPerfect || aspect == kAspectPerfectContinuous)) {
    // *have lived here for two years*: *mieszka tu od dwóch lat*.
    w.ForceTranslation("od $2");
    if (tense == kTensePresent) verb.TargetVerbForm = kTargetVerbFormPresent;
    return true;
  }
  if ((tense == kTensePresent && (aspect == kAspectSimple || aspect == kAspectContinuous)) ||
      tense == kTenseFuture) {
    w.ForceTranslation(verb.Negation > 0 ? "przez $4" : "na $4");
    return true;
  }
  if (tense == kTenseConditional || tense == kTenseCouldMight) {
    w.ForceTranslation("przez $4");
    return true;
  }
  return false;
}

}  // namespace

void TWypowiedzenieEn::ChoosePrepositions() {
  for (int j = 0; j < Words().WordCount(); ++j) {
    TWypSlowoEn& w = WordAt(j);
    if (w.HasFeature(kFeatTranslationFixed) || w.HasFeature(kFeatForcedTranslation)) continue;
    const int n = j + 1;
    const bool groupAfter = IsNounGroupStart(n);
    const int head = GroupHeadOf(n);
    const int last = GroupEndOf(n);
    const int first = GroupStartOf(n);
    const int groupNumber = WordAt(n).GetGroup().Number;
    const int v = FindMainPredicateVerb(j);
    TWypSlowoEn& verb = WordAt(v);
    // The verb's object stands right after it (active), or none does
    // (passive): then "to" and "with" are no real prepositions here.
    const auto objectFitsVoice = [&] {
      const bool object = GroupKindIs(SkipNotAndAdverbs(v + 1), kKindD);
      return (verb.Voice == 2 && !object) || (verb.Voice == 0 && object);
    };
    const auto bareCase = [&](int Case) {
      w.Output = 0;
      WordAt(n).GetGroup().Case = Case;
    };
    bool decisive = false;

    if (FormIs(j, "for")) {
      decisive = ChooseFor(*this, j);
    } else if (FormIs(j, "in")) {
      // *in three weeks*, *in a week*, with a future: "za".
      const bool counted = groupNumber == 2 && IsCardinalNumeral(last - 1) && last - j > 1;
      const bool one = groupNumber == 1 && FormInList(first, kIndefiniteOne);
      if (groupAfter && HasFeature(head, kFeatTimeNoun) && (counted || one) &&
          verb.Tense == kTenseFuture) {
        w.ForceTranslation("za $4");
        decisive = true;
      }
    } else if (FormIs(j, "from")) {
      if (groupAfter && HasFeature(last, kFeatPerson)) {
        w.ForceTranslation("od $2");
        decisive = true;
      } else if (groupAfter && StartsWithUpperLetter(WordAt(last).Lemma)) {
        w.ForceTranslation("z $2");
        decisive = true;
      }
    } else if (FormIs(j, "to")) {
      if (groupAfter && IsWordIndex(v) && LemmaInList(v, kGivingVerbs) &&
          (!LemmaIs(v, "send") || HasFeature(head, kFeatPerson)) && objectFitsVoice()) {
        bareCase(kCaseDative);
        decisive = true;
      } else if (groupAfter && FormIs(SkipNotAndAdverbs(j - 1, true), "been") &&
                 !HasFeature(head, kFeatPerson)) {
        // *He has been to Rome*: where he was, "był w Rzymie".
        w.ForceTranslation("w $6");
        decisive = true;
      }
    } else if (FormIs(j, "with")) {
      if (groupAfter && IsWordIndex(v) && objectFitsVoice()) {
        bool instrument = false;
        for (std::size_t r = 0; r < std::size(kVerbInstruments); r += 2) {
          if (!LemmaIs(v, kVerbInstruments[r])) continue;
          instrument = FormInList(last, kVerbInstruments[r + 1]);
          break;
        }
        if (!instrument)
          instrument = LemmaInList(v, kFillingVerbs) && !PartOfSpeechIs(n, kPosDeterminer) &&
                       groupNumber != 2 && StartsWithLowerLetter(WordAt(last).Form);
        if (instrument) {
          bareCase(kCaseInstrumental);
          decisive = true;
        }
      }
    } else if (FormIs(j, "out of")) {
      if (groupAfter && LemmaInList(v, kOutOfVerbs) && SkipNotAndAdverbs(v + 1) == j) {
        w.ForceTranslation("poza $5");
        decisive = true;
      }
    } else if (FormIs(j, "by")) {
      if (groupAfter) {
        const bool article = FormInList(first, kArticles);
        const char* text = nullptr;
        if (LemmaInList(head, kMeansOfTransport) && !article)
          text = "$5";
        else if (HasFeature(head, kFeatTimeNoun) && FormIs(first, "the"))
          text = "przez $4 / do";
        else if (LemmaInList(head, kNightAndDay) && !article && groupNumber != 2)
          text = "$5";
        if (text != nullptr) {
          w.ForceTranslation(text);
          decisive = true;
        }
      }
    } else if (FormIs(j, "on")) {
      // *on the bus*: inside it, "w autobusie".
      if (groupAfter && IsNounGroupEnd(head) && LemmaInList(head, kVehiclesRiddenIn)) {
        w.ForceTranslation("w $6");
        decisive = true;
      }
    } else if (FormIs(j, "at")) {
      if (groupAfter && StartsWithUpperLetter(WordAt(head).Form)) {
        w.ForceTranslation("w $6");
        decisive = true;
      }
    } else if (FormIs(j, "concerning")) {
      if (InNounGroup(j - 1) && InNounGroup(n)) {
        // The participle agrees with the noun it follows.
        TCustomWypGrupa& before = WordAt(j - 1).GetGroup();
        w.ForceTranslation("dotyczący *8 $2"_cp1250);
        w.AddFeature(kFeatConcerning);
        w.TargetGender = WordAt(GroupHeadOf(j - 1)).GetTargetGender();
        w.TargetNumber = before.Number;
        w.TargetCase = before.TargetCase;
      }
    } else if (FormIs(j, "of")) {
      // *east of the town*: *na wschód od miasta*.
      if (PartOfSpeechIs(j - 1, kPosAdverb) &&
          (LemmaInCategory(j - 1, "east$") || LemmaInCategory(j - 1, "northeast$"))) {
        w.Output = 1;
        w.ForceTranslation("od $2");
        decisive = true;
      }
    } else if (FormInList(j, "<around><over>")) {
      // *over twenty*, *over a hundred*: an amount, not a place.
      const bool amount = IsCardinalNumeral(n) || (FormInList(n, kIndefiniteOne) &&
                                                   FormInList(n + 1, "<hundred><thousand><million>"));
      if (HasFeature(n, kFeatNumber) || PartOfSpeechIs(n, kPosNumeral) || amount)
        w.ForceTranslation(FormIs(j, "around") ? "około $2"_cp1250 : "ponad $4");
    }

    // *at his side*, *on her side*.
    if (!decisive && FormInList(j, kSidePrepositions) && groupAfter && FormIs(head, "side") &&
        MatchesPatternItem(head - 1, "sb's")) {
      const bool on = FormIs(j, "on");
      w.ForceTranslation(on ? "po $6" : "u $2");
      WordAt(head).ForceTranslation(on ? "strona *2" : "bok *11");
      SetGroupHead(head, false);
      decisive = true;
    }

    if (!decisive && PartOfSpeechIs(j, kPosPreposition) && groupAfter) {
      TTransSlownikKolokacji& dictionary = CollocationDictionary2();
      int index = 0;
      if (!dictionary.FindCollocations(w.Lemma, index)) continue;
      for (int k = 0; k < dictionary.Collocations.Count(); ++k) {
        const TKolokacja& c = *dictionary.Collocations.Item(k);
        if (c.Words.empty() || !MatchesPatternItem(last, c.Words[0])) continue;
        w.ForceTranslation(c.Text);
        break;
      }
    }
  }
}

}  // namespace zendra
