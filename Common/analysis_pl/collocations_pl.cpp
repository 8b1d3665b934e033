// Translations that the collocation dictionary prescribes for a word when
// the words around it match a collocation's pattern, and a few lexical
// transfers that depend on a neighbouring word.
//
// A collocation line: the part-of-speech mark ("v." verb, "a." adjective,
// "s." noun, "p." preposition, none a verb), the condition tags and the
// pattern items, e.g. "czekać_ v. na4 = wait for": the verb "czekać" with
// "na" and an accusative group is translated "wait for".
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/utterance_pl.h"
#include "dictionaries/collocation_dictionary.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "utterance/feature_catalogue.h"
#include "utterance/polish_prepositions.h"

namespace zendra {

namespace {

// Forces an English translation on a word when its surroundings call for one. ApplyCollocations
// fetches the dictionary lines for a word, and each line passes through CollocationConditionsHold
// for its tags, CollocationPatternKind for the place to search and CollocationMatches for the
// pattern items. The first line that passes all of them sets the translation. The kind numbers are
// shared by the pattern methods, so a new kind needs its case in CollocationCandidate as well.
// ApplyLexicalTransfers then covers a few lemmas by their neighbours or clause and partly respects
// translations already forced.
constexpr int kNoKind = -1;
constexpr std::string_view kCaseItems = "<c1><c2><c3><c4><c5><c6><c7>";
constexpr std::string_view kAgentPrepositions = "<przez><przeze>";
constexpr TWordClassSet kNounModifierClasses =
    TWordClassSet::Range(1, 64) | TWordClassSet::Range(68, 75) | TWordClassSet::Range(181, 189);
constexpr TWordClassSet kNumeralModifierClasses{65, 66, 104, 105};
constexpr TWordClassSet kDeterminerClasses{21, 28, 29};
constexpr TWordClassSet kPassiveParticiples = TWordClassSet::Range(150, 160);
constexpr TWordClassSet kActiveParticiples = TWordClassSet::Range(161, 170);
constexpr int kVoicePassive = 3;

// The brackets make the match exact, so asking for "S" does not hit "<SA>".
bool HasTag(const TKolokacja& C, std::string_view Tag) {
  return C.Tags.find("<" + std::string(Tag) + ">") != std::string::npos;
}

bool IsPreposition(std::string_view Item) { return IsInTagList(Item, kPolishPrepositions); }

// A preposition with a case digit ("na4") or three items with "+" second.
bool IsPrepositionalPattern(const std::vector<std::string>& Items) {
  return (!Items.empty() && IsPreposition(StripTrailingDigits(Items[0]))) ||
         (Items.size() >= 3 && Items[1] == "+");
}

int PartOfSpeechOfMark(std::string_view Mark) {
  if (Mark.empty() || Mark == "v.") return kPosVerb;
  if (Mark == "a.") return kPosAdjective;
  if (Mark == "s.") return kPosNoun;
  if (Mark == "p.") return kPosPreposition;
  return kNoKind;
}

}  // namespace

// Each tag on the line can only rule it out. A line without condition tags therefore passes, and a
// new tag needs just one more test that returns false.
bool TWypowiedzeniePl::CollocationConditionsHold(int K, const TKolokacja& C) {
  TWypSlowoPl& word = WordAt(K);
  const auto group = [&]() -> TCustomWypGrupa& { return Words().GetWord(K).GetGroup(); };
  const bool subject = IsSubjectGroupAt(K, true, true, true, true, true);
  // The "vi" and "vt" tags restrict just the words of class 4 or 5: 5 fails "vt" and 4 fails "vi".
  // Other values pass both.
  const bool either = word.TransitivityClass == 4 || word.TransitivityClass == 5;
  if (HasTag(C, "{neg}") && word.Negation <= 0) return false;
  if (HasTag(C, "{question}") && !IsQuestion(K)) return false;
  if (HasTag(C, "{pass}") && word.Voice != kVoicePassive) return false;
  if (HasTag(C, "vi") && either && word.TransitivityClass != 5) return false;
  if (HasTag(C, "vt") && either && word.TransitivityClass != 4) return false;
  if (HasTag(C, "{be}") && !GroupKindIs(K, kKindA)) return false;
  if (HasTag(C, "{AT}") && GroupKindIs(K, kKindA)) return false;
  if (HasTag(C, "{Uppercase}") && word.FoundCapitalized == 0) return false;
  if (HasTag(C, "U") && !word.HasFeature(kFeatUncountable)) return false;
  if (HasTag(C, "C") && !word.HasFeature(kFeatCountable)) return false;
  if (HasTag(C, "VO") && (subject || InPrepositionalGroup(K))) return false;
  if (HasTag(C, "VS") && !subject) return false;
  // "whose" may open the word's own group or the group that holds the word before it.
  if (HasTag(C, "{whose}") && !FormIs(GroupStartOf(K), "whose") && !FormIs(GroupStartOf(K - 1), "whose"))
    return false;
  if (HasTag(C, "{plur}") && group().Number != 2) return false;
  if (HasTag(C, "{the}") && !FormIs(GroupStartOf(K), "the")) return false;
  if (HasTag(C, "THE") && !(word.HasFeature(kFeatDefinite) && group().Number == 1)) return false;
  if (HasTag(C, "Praed") && !GroupKindIs(K, kKindW)) return false;
  return true;
}

// Turns a line into the number that tells CollocationCandidate where its first item is to be
// sought. The earlier tests win, so "AF" and a case item decide before the part of speech does. It
// may remove an item from C.Words, so the caller must pass a copy.
int TWypowiedzeniePl::CollocationPatternKind(int K, int PartOfSpeech, TKolokacja& C) {
  TWypSlowoPl& word = WordAt(K);
  std::vector<std::string>& items = C.Words;
  const std::string first = items.empty() ? std::string() : items[0];
  if (HasTag(C, "AF")) return 14;
  if (IsInTagList(first, kCaseItems)) return 16;
  const bool wordItem = first.starts_with("W:");
  switch (PartOfSpeech) {
    case kPosNoun:
      if (HasTag(C, "VS") || HasTag(C, "VO")) return 5;
      if (HasTag(C, "ZS")) return 0;
      if (HasTag(C, "SA")) return 10;
      if (HasTag(C, "Praed")) return 1;
      // An "X" behind the preposition demands that the word heads its group. The "X" is then
      // removed, so that the matching sees only real items: three items become two.
      if (IsPreposition(first) && items.size() >= 2 && items[1] == "X") {
        if (!word.HasFeature(kFeatGroupHead)) return kNoKind;
        items.erase(items.begin() + 1);
        return 9;
      }
      if (IsPrepositionalPattern(items)) return 8;
      if (first == "Sax" || first == "sb's") return 7;
      return wordItem ? 14 : 6;
    case kPosVerb: {
      if (IsInTagList(first, "<that><A$><inf$>")) return 13;
      if (wordItem) return 14;
      if (IsPrepositionalPattern(items)) return 18;
      const bool passive = word.Voice == kVoicePassive;
      // The item is the one who acts. In the active that is the subject (1), with a passive verb
      // the group after "przez" (4), with a passive participle that same place without the head
      // test (17), and with an active participle a word of its own group (3).
      if (HasTag(C, "vi") || HasTag(C, "S")) {
        if (passive) return 4;
        if (kPassiveParticiples.Contains(word.ClassCode)) return 17;
        return kActiveParticiples.Contains(word.ClassCode) ? 3 : 1;
      }
      // Here the item is the object. A passive verb has it as its subject (1), a passive
      // participle has it in its own group (3), and otherwise it is a plain object (2).
      if (passive) return 1;
      return kPassiveParticiples.Contains(word.ClassCode) ? 3 : 2;
    }
    case kPosAdjective:
      if (IsPrepositionalPattern(items)) return 8;
      return word.HasFeature(kFeatOrz) || GroupKindIs(K, kKindA) ? 1 : 3;
    default:
      // With the marks that PartOfSpeechOfMark knows, just prepositions get here.
      return 15;
  }
}

// Judges the place of word C relative to the key word K and nothing else; whether the word itself
// fits is left to MatchesPatternItem.
bool TWypowiedzeniePl::CollocationCandidate(int K, int C, int Kind, const std::string& Item) {
  const bool inKeyGroup = InGroup(K) && InGroup(C) && GroupStartOf(C) == GroupStartOf(K);
  const bool keySubject = IsSubjectGroupAt(K, true, true, true, true, true);
  // For these kinds a group is represented by its head, so its other words cannot serve as the
  // anchor.
  if (IsOneOf(Kind, {1, 2, 3, 4, 15}) && !HasFeature(C, kFeatGroupHead)) return false;
  switch (Kind) {
    case 0:
    case 14:
      return true;
    case 1:
      return GroupKindIs(C, kKindS);
    case 2:
      // The item "DC" widens the search from kKindD to kKindC groups as well.
      return GroupKindIs(C, kKindD) || (Item == "DC" && GroupKindIn(C, TGroupKindSet{kKindD, kKindC}));
    case 3:
      // A participle that forms a kKindE group alone has no noun beside it, so the group just
      // before it is searched instead.
      return inKeyGroup || (IsOneWordNounGroup(K) && GroupKindIs(K, kKindE) && InGroup(K - 1) &&
                            InGroup(C) && GroupStartOf(C) == GroupStartOf(K - 1));
    case 4:
      return InNounGroup(C) && FormInList(GroupStartOf(C) - 1, kAgentPrepositions);
    case 5:
      return IsVerbWord(C);
    case 6:
      return (inKeyGroup && ClassIn(C, kNounModifierClasses)) ||
             (HasFeature(C, kFeatGroupHead) && GroupKindIn(C, TGroupKindSet{kKindG, kKindGC}));
    case 7:
      return inKeyGroup && ClassIn(C, kNumeralModifierClasses);
    case 10:
      return (inKeyGroup && ClassIn(C, kDeterminerClasses)) || (keySubject && GroupKindIs(C, kKindA));
    case 11:
      return inKeyGroup && ClassIn(C, kDeterminerClasses);
    case 12:
      return keySubject && GroupKindIs(C, kKindA);
    case 13:
      return C > K;
    case 15:
      return InPrepositionalGroup(C);
    case 16:
      return InPlainNounGroup(C) && !IsSubjectGroupAt(C, true, true, true, true, true);
    case 17:
      // This is the place tested for kind 4, but kind 17 is not in the head test above, so any
      // word of the group may match.
      return InNounGroup(C) && FormInList(GroupStartOf(C) - 1, kAgentPrepositions);
    default:
      // Kinds 8, 9 and 18 arrive here: the candidate is the preposition itself, with its group
      // starting behind it.
      return PartOfSpeechIs(C, kPosPreposition) && InPrepositionalGroup(C + 1);
  }
}

// Searches for a word that fits the first item, the anchor, and then checks the other items one
// after another from there. A line without items matches on its tags alone.
bool TWypowiedzeniePl::CollocationMatches(int K, int Kind, const TKolokacja& C) {
  const std::vector<std::string>& items = C.Words;
  if (items.empty()) return true;
  std::string first = items[0];
  // With kind 1 the object of the pattern stands as the subject, so the item is compared as "S".
  if ((first == "D" || first == "DC") && Kind == 1) first = "S";
  // The kind is changed before the range is asked for, so that the range and the candidate test
  // both use 13.
  if (first == "inf$" || first == "infbe$") Kind = 13;
  int from, to;
  PatternItemRange(K, Kind, from, to);
  int anchor = -1;
  // A negative start makes the loop run zero times, which ends as no match. Otherwise the first
  // fitting word in the range is taken and no later one is tried.
  for (int c = from; c >= 0 && c <= to && anchor < 0; ++c) {
    if (c == K) {
      // The key word cannot be its own anchor, except for kind 6, where the last word attached to
      // it may supply the item.
      const TCustomWypSlowa* parts = WordAt(K).AttachedWords.get();
      if (Kind == 6 && parts != nullptr && parts->WordCount() > 0) {
        const TCustomWypSlowo* last = parts->WordOrNull(parts->WordCount() - 1);
        if (last != nullptr && IsInCommaList(StripTrailingDigits(last->Lemma), first)) anchor = c;
      }
    } else if (CollocationCandidate(K, c, Kind, first) && MatchesPatternItem(c, first)) {
      anchor = c;
    }
  }
  if (anchor < 0) return false;
  if (items.size() == 1) return true;
  const auto atHead = [&](int E) { return InNounGroup(E) ? GroupHeadOf(E) : E; };
  const std::string& second = items[1];
  int e;
  if (first == "sb's") {
    e = anchor + 1;
  } else if (second.starts_with("W:")) {
    // A "W:" item must lie behind both the anchor and the key word: with the anchor at 2 and K at
    // 5 the check starts at 6.
    e = std::max(anchor + 1, K + 1);
  } else {
    // The second item is expected behind the anchor's group, or else behind the key word. With K =
    // 2 and the anchor's group at 3 to 5, the first try is 6; the second would be 3, which lies
    // inside that group, so it returns to 6.
    e = SkipNegationAndAdverbs(GroupEndOf(anchor) + 1, false);
    if (!MatchesPatternItem(atHead(e), second)) {
      e = SkipNegationAndAdverbs(K + 1, false);
      if (e >= GroupStartOf(anchor) && e <= GroupEndOf(anchor))
        e = SkipNegationAndAdverbs(GroupEndOf(anchor) + 1, false);
    }
  }
  for (std::size_t n = 1; n < items.size(); ++n) {
    e = atHead(e);
    if (!MatchesPatternItem(e, items[n])) return false;
    // A "+" does not move on, so the item after it is tested on the same word.
    if (items[n] != "+") e = SkipNegationAndAdverbs(GroupEndOf(e) + 1, false);
  }
  return true;
}

void TWypowiedzeniePl::ApplyCollocations() {
  const TWordFeatureSet settled{kFeatTranslationFixed, kFeatForcedTranslation};
  TTransSlownikKolokacji& dictionary = CollocationDictionary();
  for (int k = 0; k < Words().WordCount(); ++k) {
    TWypSlowoPl& word = WordAt(k);
    // A translation that is already fixed or forced has priority over the dictionary lines.
    if (word.HasFeature(kFeatPerfOper) || word.HasAnyFeature(settled)) continue;
    int index = -1;
    // The form is looked up just when the lemma has no lines. The lines are then read from the
    // dictionary object that all the words share, so they must be copied before the next lookup.
    if (!dictionary.FindCollocations(word.Lemma, index) && !dictionary.FindCollocations(word.Form, index))
      continue;
    // A copy: dropping an "X" item must not change the dictionary's list.
    std::vector<TKolokacja> collocations;
    for (int n = 0; n < dictionary.Collocations.Count(); ++n)
      collocations.push_back(*dictionary.Collocations.Get(n));
    for (TKolokacja& c : collocations) {
      const int partOfSpeech = PartOfSpeechOfMark(c.Marker);
      if (partOfSpeech == kNoKind || !CollocationConditionsHold(k, c)) continue;
      // The word must have the part of speech of the line's mark. A line for adjectives also
      // accepts words that carry the adjective feature.
      if (word.PartOfSpeech != partOfSpeech &&
          !(partOfSpeech == kPosAdjective && word.HasFeature(kFeatAdjectiveInCollocations)))
        continue;
      const int kind = CollocationPatternKind(k, partOfSpeech, c);
      if (kind == kNoKind || !CollocationMatches(k, kind, c)) continue;
      word.ForceTranslation(c.Text);
      if (word.HasFeature(kFeatGroupHead)) SetGroupHead(k);
      // The first line that matches wins, so the order of the lines in the dictionary matters.
      break;
    }
  }
}

// ---- Lexical transfers ----

void TWypowiedzeniePl::ApplyLexicalTransfers() {
  for (int w = 0; w < Words().WordCount(); ++w) {
    TWypSlowoPl& word = WordAt(w);
    const bool numeralBefore = PartOfSpeechIs(w - 1, kPosNumeral) || HasFeature(w - 1, kFeatNumber);
    // A hyphen counts as a number before the word, as in "18-letni", where the number itself is
    // one word further back.
    const bool afterNumber = FormIs(w - 1, "-") || numeralBefore;
    // Just one branch applies to a word. "mówić" is tried with a language first, then with a
    // dative, then without an object. The last two give way to a translation already forced, but
    // the language branch does not.
    if (word.Form == "również"_cp1250) {
      const int verb = FindFiniteVerbInClause(w);
      // The negation feature is set by MarkNegation, so that must have run before for "either" to
      // be chosen.
      if (verb >= 0 && HasFeature(verb, kFeatNegation)) word.ForceTranslation("either");
    } else if (word.Lemma == "procent") {
      if (numeralBefore ||
          LemmaInList(w - 1, "<tysiąc><milion><bilion><miliard><trylion><kwadrylion>"_cp1250))
        word.ForceTranslation("percent");
    } else if (word.Lemma == "letni") {
      if (afterNumber) word.ForceTranslation("years old");
    } else if (word.Lemma == "strzałowy"_cp1250) {
      if (afterNumber) word.ForceTranslation("shot");
    } else if (word.Lemma == "mówić"_cp1250 && SpeaksLanguage(w + 1)) {
      // The call in the condition has already fixed the text of the language words, so the lemma
      // test must stay in front of it.
      word.ForceTranslation("speak");
    } else if (IsInTagList(word.Lemma, "<mówić><powiedzieć>"_cp1250) && word.PartOfSpeech == kPosVerb &&
               !word.HasFeature(kFeatForcedTranslation) && DativeInClause(w)) {
      // One says something to someone but tells someone: "Powiedz mi, co
      // się stało" - "Tell me what happened".
      word.ForceTranslation("tell");
    } else if (word.Lemma == "mówić"_cp1250 && word.PartOfSpeech == kPosVerb &&
               !word.HasFeature(kFeatForcedTranslation) && SpeaksWithoutObject(w)) {
      // Saying nothing in particular is speaking, of something talking:
      // "Mów głośniej!" - "Speak louder!", "mówiliśmy o tobie" - "we
      // talked about you".
      word.ForceTranslation(AboutInClause(w) ? "talk" : "speak");
    }
  }
}

// True when the clause has no kKindD noun group and no clause follows that could hold what is
// said. The scan covers words on both sides of the verb.
bool TWypowiedzeniePl::SpeaksWithoutObject(int V) {
  const int B = ClauseStartOf(V);
  const int E = ClauseEndOf(V);
  for (int j = B; j <= E; ++j)
    if (j != V && InNounGroup(j) && GroupKindIs(j, kKindD)) return false;
  // What is said may be a clause: "mówi, że jest zmęczony".
  if (FormIs(E + 1, ",")) return false;
  // A clause word right behind the verb's clause counts even without a comma.
  return !FormInList(E + 1, "<że><żeby><czy><co><kto><gdzie><jak>"_cp1250);
}

// The whole clause is searched, so "o tobie mówiliśmy" gives "talk" just as the usual order does.
bool TWypowiedzeniePl::AboutInClause(int V) {
  for (int j = ClauseStartOf(V); j <= ClauseEndOf(V); ++j)
    if (FormInList(j, "<o><o1>")) return true;
  return false;
}

// Finds the person addressed, either as a listed pronoun or as a plain noun group with case 3. A
// noun group that could also be case 1 or 4 is refused, since it may be the subject or object.
bool TWypowiedzeniePl::DativeInClause(int V) {
  const int E = ClauseEndOf(V);
  for (int j = ClauseStartOf(V); j <= E; ++j) {
    if (j == V) continue;
    // Inside a larger group or behind a preposition the pronoun does not count as the person
    // addressed.
    if (FormInList(j, "<mi><ci><mu><jej><nam><wam><im><mnie><tobie><jemu><nikomu>"_cp1250, true) &&
        (!InGroup(j) || IsOneWordGroup(j)) && !PartOfSpeechIs(j - 1, kPosPreposition))
      return true;
    // "powiedział Annie": a dative noun after no preposition.
    if (IsNounGroupStart(j) && InPlainNounGroup(j) && !PartOfSpeechIs(j - 1, kPosPreposition) &&
        GroupCaseIn(j, "3") && !GroupCaseIn(j, "14"))
      return true;
  }
  return false;
}

// "po angielsku", "po niemiecku" after "mówić": the language spoken, which
// English names without a preposition ("Mówię po niemiecku": I speak
// German). True when word I starts one; its words then say the language.
bool TWypowiedzeniePl::SpeaksLanguage(int I) {
  if (!IsWordIndex(I)) return false;
  TWypSlowoPl& w = WordAt(I);
  const auto language = [](const std::string& Text) {
    // A language name is one capitalised word of more than three letters: "German" passes, "German
    // language" does not.
    return Text.size() > 3 && StartsWithUpperLetter(Text) && Text.find(' ') == std::string::npos;
  };
  std::string text;
  if (w.Form.starts_with("po ") && w.Form.ends_with("ku")) {
    // One phrase: its translation is "in English".
    w.GetFirstTranslation(true, text);
    // "in English" is cut to "English" before the test, which would refuse it for its small letter
    // and its space.
    if (text.starts_with("in ")) text.erase(0, 3);
    if (!language(text)) return false;
    w.FixedText = text;
    return true;
  }
  // Any lemma that begins with "po" passes here, so the ending of the next word and its
  // translation have to settle the matter.
  if (!w.Lemma.starts_with("po") || !IsWordIndex(I + 1) || !WordAt(I + 1).Form.ends_with("ku"))
    return false;
  TWypSlowoPl& adverb = WordAt(I + 1);
  adverb.GetFirstTranslation(true, text);
  // This must come before the two changes below, so that a phrase which is no language keeps its
  // words as they were.
  if (!language(text)) return false;
  w.Output = 0;
  adverb.FixedText = text;
  return true;
}

}  // namespace zendra
