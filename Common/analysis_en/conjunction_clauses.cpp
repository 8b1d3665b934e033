// Conditional, purpose and temporal conjunctions. Polish carries the person
// of an unreal condition or a purpose clause on the conjunction (*gdybym*,
// *jak gdybym*, *abym*) and puts the verb in the third-person past form;
// English present tense in a temporal clause about the future turns future.
#include <array>
#include <string>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

// The fixed texts of the conjunctions by the person of their clause's
// verb: persons 1, 2, 4, 5 and any other; an empty text keeps the
// dictionary translation.
enum TConjunctionRow { kRowIf, kRowAsIf, kRowSoThat };
constexpr std::array<std::array<std::string_view, 5>, 3> kConjunctionTexts = {{
    {"gdybym"_cp1250, "gdybyś"_cp1250, "gdybyśmy"_cp1250, "gdybyście"_cp1250, ""},
    {"jak gdybym"_cp1250, "jak gdybyś"_cp1250, "jak gdybyśmy"_cp1250, "jak gdybyście"_cp1250, ""},
    {"abym"_cp1250, "abyś"_cp1250, "abyśmy"_cp1250, "abyście"_cp1250, "aby"},
}};
static_assert(kConjunctionTexts.size() == 3 && kConjunctionTexts[0].size() == 5);

// "until" stands beside the misspelt "untill" of the original list, so that
// *until he comes* turns future like *till he comes*.
constexpr std::string_view kStatesNow =
    "<be><have><have1><havegot0><know><like><like1><love><hate><want><need><think><believe>"
    "<understand><feel><remember><prefer><mean><seem><own><belong><wish>";
constexpr std::string_view kFutureTimeConjunctions =
    "<before><as soon as><as long as><untill><till><until>";
static_assert(TagCount(kFutureTimeConjunctions) == 6);

constexpr TPartOfSpeechSet kVerbMask = PartOfSpeechBit(kPosVerb);

// The person of verb V's clause: its target person, else its person-number
// code (several digits for an ambiguous form).
int ClausePerson(const TWypSlowoEn& V) {
  return V.TargetPerson > 0 ? V.TargetPerson : V.PersonNumber;
}

// Word C carries the person of verb V: V gets feature 56 and C the fixed
// text of its row for that person, when the row has one.
void CarryPerson(TWypowiedzenieEn& U, int C, int V, TConjunctionRow Row) {
  TWypSlowoEn& verb = U.WordAt(V);
  verb.AddFeature(kFeatConjunctionCarriesPerson);
  int column = 4;
  switch (ClausePerson(verb)) {
    case 1:
      column = 0;
      break;
    case 2:
      column = 1;
      break;
    case 4:
      column = 2;
      break;
    case 5:
      column = 3;
      break;
    default:
      break;
  }
  const std::string_view text = kConjunctionTexts[Row][column];
  if (!text.empty()) U.WordAt(C).FixedText = std::string(text);
}

}  // namespace

// A conjunction that opens the sentence keeps its capital in its form, so
// the conjunctions are compared in any letter case; "unless" and "lest" are
// the exception, as written.
void TWypowiedzenieEn::TransferConditionalAndPurposeClauses() {
  const int count = Words().WordCount();
  // The sentence tells of the future, or gives an order, in another clause
  // than the one of the verb at V: a present after "if", "when", "after",
  // "unless" is then a Polish future (*If you see Anna, say hello*: "Jeśli
  // zobaczysz Annę, pozdrów ją").
  // An order makes no future of a state (*If you are tired, go to bed*:
  // "Jeśli jesteś zmęczony").
  const auto futureElsewhere = [&](int V) {
    if (FindFormInList("<will><shall>") >= 0) return true;
    if (LemmaInList(V, kStatesNow)) return false;
    for (int k = 0; k < count; ++k)
      if (k != V && PartOfSpeechIs(k, kPosVerb) && WordAt(k).Tense == kTenseImperative) return true;
    return false;
  };
  for (int i = 0; i < count; ++i) {
    const int b = ScanToPartOfSpeech(i, kVerbMask);
    const bool verbAfter = PartOfSpeechIs(b, kPosVerb);
    if (FormInList(i, "<if>", true)) {
      if (!verbAfter) continue;
      TWypSlowoEn& verb = WordAt(b);
      if ((verb.Tense == kTensePast && verb.HasFeature(kFeatSubjunctive)) ||
          FindFormInList("<would><should>") >= 0) {
        // *If I were rich*: *gdybym był bogaty*
        ReplaceForm(i, "if2", false);
        CarryPerson(*this, i, b, kRowIf);
        // *If you had called*: the participle says the verb, "gdybyś
        // zadzwonił", without the person the conjunction carries.
        if (HasAuxiliaryLink(b))
          if (const int linked = NextLinkedVerb(b + 1); linked >= 0)
            WordAt(linked).AddFeature(kFeatConjunctionCarriesPerson);
      } else if (verb.Tense == kTensePresent && !HasAuxiliaryLink(b) && futureElsewhere(b)) {
        verb.Tense = kTenseFuture;
      }
    } else if (FormInList(i, "<as if><as though>", true)) {
      if (!verbAfter) continue;
      CarryPerson(*this, i, b, kRowAsIf);
      TWypSlowoEn& verb = WordAt(b);
      verb.TargetPerson = ClausePerson(verb) < 4 ? 3 : 6;
    } else if (FormIs(i, "when", true) ||
               (FormIs(i, "after", true) && PartOfSpeechIs(i, kPosConjunction))) {
      if (verbAfter && WordAt(b).Tense == kTensePresent && futureElsewhere(b))
        WordAt(b).Tense = kTenseFuture;
    } else if (FormInList(i, kFutureTimeConjunctions, true)) {
      if (verbAfter && WordAt(b).Tense == kTensePresent) WordAt(b).Tense = kTenseFuture;
    } else if (FormInList(i, "<so that><in order that>", true) ||
               (FormIs(i, "that") && FormInList(i - 1, "<so><in order>"))) {
      int v = i + 1;
      while (v < count - 1 && !PartOfSpeechIs(v, kPosVerb)) ++v;
      if (PartOfSpeechIs(v, kPosVerb)) {
        CarryPerson(*this, i, v, kRowSoThat);
        // *so that we wouldn't miss*: "abyśmy się nie spóźnili", the verb
        // after the absorbed "would" or "could" without the person too.
        if (ClassIs(v, 0) && HasAuxiliaryLink(v))
          if (const int linked = NextLinkedVerb(v + 1); linked >= 0)
            WordAt(linked).AddFeature(kFeatConjunctionCarriesPerson);
      }
      if (FormIs(i, "that") && FormInList(i - 1, "<so><in order>")) WordAt(i - 1).SetClass(0);
    } else if (FormInList(i, "<unless><lest>")) {
      if (!InNounGroup(i + 1)) continue;
      const int v = GroupEndOf(i + 1) + 1;
      if (!PartOfSpeechIs(v, kPosVerb) || WordAt(v).Negation != 0) continue;
      // *unless he comes*: *jeśli nie przyjdzie*
      ReplaceForm(i, WordAt(i).Form + "1", false);
      WordAt(v).Negation = 1;
      if (WordAt(v).Tense == kTensePresent && futureElsewhere(v)) WordAt(v).Tense = kTenseFuture;
      if (WordAt(v).OperatorMark && ClassIs(v, 0)) {
        int k = v + 1;
        while (IsWordIndex(k) && !PartOfSpeechIs(k, kPosVerb) &&
               !HasAnyFeature(k, {kFeatPerfectVerb, kFeatContinuousVerb}))
          ++k;
        if (IsWordIndex(k)) WordAt(k).Negation = 1;
      }
    } else if (FormInList(i, "<no more><no longer>")) {
      if (PartOfSpeechIs(i - 1, kPosVerb) && !ClassIs(i - 1, 0)) {
        WordAt(i - 1).Negation = 2;
        WordAt(i).SetForm(FormIs(i, "no more") ? "nomore1" : "nolonger1");
      }
    }
  }
}

}  // namespace zendra
