// The questions the Polish rule passes keep asking of an utterance: subject
// and verb of a clause, the head of a group, neighbouring classes, and the
// overrides of the language-dependent operations of the base utterance.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/polish_word_lists.h"
#include "analysis_pl/utterance_pl.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "utterance/entry_readings.h"
#include "utterance/polish_prepositions.h"

namespace zendra {

namespace {

constexpr std::string_view kCaseItems = "<c1><c2><c3><c4><c5><c6><c7>";
constexpr std::string_view kRelativeLemmas =
    "<który><który0><który06><który1><który2><który3><który4>"_cp1250;
constexpr std::string_view kVerbPrepositions = "<in><into><to><of><on><by><at>";

// Pattern-element kinds whose items are looked for in the whole clause.
constexpr int kClauseRangeKinds[] = {1, 2, 4, 5, 16, 17, 18};

constexpr TGroupKindSet kBasicSubjectKinds{6, 9, 10, 31};
constexpr int kKindObject = 11;
constexpr int kKindEnumeration = 27;
constexpr TWordClassSet kVerbOrVerbalNoun =
    TWordClassSet::Range(100, 149) | TWordClassSet::Range(181, 189);

}  // namespace

// ---- Overrides ----

bool TWypowiedzeniePl::MatchesPatternItem(int I, const std::string& Item) {
  // An item "c4" asks for the case alone: the leading letter is dropped, and the digit, widened by
  // its letter codes, is compared with the cases of I's group.
  if (IsInTagList(Item, kCaseItems)) return GroupCaseIn(I, AddCaseLetterCodes(Item.substr(1)));
  if (Item.size() >= 2 && Item.back() >= '1' && Item.back() <= '6') {
    const std::string preposition = Item.substr(0, Item.size() - 1);
    if (IsInTagList(preposition, kPolishPrepositions))
      return FormIs(I, preposition) && GroupCaseIn(I + 1, AddCaseLetterCodes(Item.substr(Item.size() - 1)));
  }
  return TCustomWypowiedzenie::MatchesPatternItem(I, Item);
}

void TWypowiedzeniePl::PatternItemRange(int I, int Kind, int& First, int& Last) {
  // For the listed kinds the range is the clause of I. For other kinds the base class sets First
  // and Last, so both paths must leave the two filled.
  if (std::find(std::begin(kClauseRangeKinds), std::end(kClauseRangeKinds), Kind) !=
      std::end(kClauseRangeKinds)) {
    GetClauseBounds(I, First, Last);
    return;
  }
  TCustomWypowiedzenie::PatternItemRange(I, Kind, First, Last);
}

// The answer is -1 for every index, so callers of this override must cope with finding no
// infinitive.
int TWypowiedzeniePl::FindInfinitive(int) { return -1; }

bool TWypowiedzeniePl::IsVerbWord(int I) {
  // Both tests matter: a word of a finite class that stands outside a verb group is not counted,
  // whereas FindFiniteVerbInClause goes by class and Output and does not look at the group.
  return InVerbGroup(I) && ClassIn(I, kPlFiniteVerbClasses);
}

bool TWypowiedzeniePl::IsAdjectivalGroup(int I) {
  // After the leading adverbs the next word must already be the group's end. "bardzo dobry" passes
  // because the skip lands on "dobry", the last word; "dobry dom" fails because "dobry" is not the
  // last.
  const int j = SkipClasses(GroupStartOf(I), TWordClassSet{kPlAdverbClass});
  return IsNounGroupEnd(j) && ClassIn(j, kPlAdjectiveClasses | ParticipleClasses);
}

// The second argument is ignored, and all five families of subject kinds are accepted.
int TWypowiedzeniePl::FindSubject(int I, bool) {
  return FindSubjectInClause(I, true, true, true, true, true);
}

// ---- Subjects, verbs and kinds in the clause ----

bool TWypowiedzeniePl::IsSubjectGroupAt(int I, bool Basic, bool WithSD, bool WithSH, bool WithSG,
                                        bool WithSVB) {
  if (!IsWordIndex(I)) return false;
  // Each flag admits its own kinds, so a call with all five false finds nothing. Kinds 15 and 34
  // share one flag.
  return (Basic && GroupKindIn(I, kBasicSubjectKinds)) ||
         (WithSD && (GroupKindIs(I, 15) || GroupKindIs(I, 34))) || (WithSH && GroupKindIs(I, 35)) ||
         (WithSG && GroupKindIs(I, 36)) || (WithSVB && GroupKindIs(I, 32));
}

int TWypowiedzeniePl::FindSubjectInClause(int I, bool Basic, bool WithSD, bool WithSH,
                                          bool WithSG, bool WithSVB) {
  int first, last;
  GetClauseBounds(I, first, last);
  // The leftmost matching word wins. The test j >= 0 ends the loop at once if the clause bounds
  // come back negative, which gives -1.
  for (int j = first; j >= 0 && j <= last; ++j)
    if (IsSubjectGroupAt(j, Basic, WithSD, WithSH, WithSG, WithSVB)) return j;
  return -1;
}

bool TWypowiedzeniePl::HasSubjectInClause(int I, bool Basic, bool WithSD, bool WithSH, bool WithSG,
                                          bool WithSVB) {
  return FindSubjectInClause(I, Basic, WithSD, WithSH, WithSG, WithSVB) >= 0;
}

namespace {

// The first word of I's clause for which Test holds; -1 none.
template <typename TTest>
int FirstInClause(TWypowiedzeniePl& U, int I, TTest Test) {
  // Test is called from left to right and no further than the first hit, so it sees valid clause
  // positions in order.
  int first, last;
  U.GetClauseBounds(I, first, last);
  for (int j = first; j >= 0 && j <= last; ++j)
    if (Test(j)) return j;
  return -1;
}

}  // namespace

int TWypowiedzeniePl::FindFiniteVerbInClause(int I) {
  return FirstInClause(*this, I, [this](int j) {
    // A word whose Output is 0 is passed over even if its class is finite, so clearing Output in a
    // pass also hides the verb from later searches.
    return ClassIn(j, kPlFiniteVerbClasses) && WordAt(j).Output != 0;
  });
}

bool TWypowiedzeniePl::ClauseHasObjectGroup(int I) {
  return FirstInClause(*this, I, [this](int j) { return GroupKindIs(j, kKindObject); }) >= 0;
}

bool TWypowiedzeniePl::IsKind19Group(int I) { return GroupKindIs(I, 19); }

bool TWypowiedzeniePl::ClauseHasKind19Group(int I) {
  return FirstInClause(*this, I, [this](int j) { return GroupKindIs(j, 19); }) >= 0;
}

bool TWypowiedzeniePl::HasRelativeSubjectOrObject(int I) {
  return FirstInClause(*this, I, [this](int j) {
           // Both conditions must hold for the same word: a relative word in one group and a
           // subject in another do not add up to a match.
           return LemmaInList(j, kRelativeLemmas) &&
                  (IsSubjectGroupAt(j, true, true, true, true, true) ||
                   GroupKindIs(j, kKindObject));
         }) >= 0;
}

// ---- Groups ----

bool TWypowiedzeniePl::GroupHasNounLikeWord(int I) {
  // An enumeration is refused before its words are looked at, so the answer is false even when it
  // contains nouns.
  if (!InNounGroup(I) || GroupKindIs(I, kKindEnumeration)) return false;
  for (int j = GroupStartOf(I); j <= GroupEndOf(I); ++j)
    if (ClassIn(j, kPlNounLikeClasses)) return true;
  return false;
}

int TWypowiedzeniePl::HeadNounOfGroup(int I) {
  if (!InNounGroup(I)) return -1;
  // The search runs from the end, so in a group with two nouns the later one is returned.
  for (int j = GroupEndOf(I); j >= GroupStartOf(I); --j)
    if (PartOfSpeechIs(j, kPosNoun)) return j;
  return -1;
}

// ---- Searches ----

int TWypowiedzeniePl::FindFeaturesBackward(int I, const TWordFeatureSet& F) {
  for (int j = I; IsWordIndex(j); --j) {
    if (HasAnyFeature(j, F) || HasFeature(j, kFeatClauseStart))
      return HasAllFeatures(j, F) ? j : -1;
  }
  return -1;
}

int TWypowiedzeniePl::FindClassNear(int I, const TWordClassSet& C, bool WithinClause,
                                    bool ForwardFirst) {
  int first = 0;
  int last = Words().WordCount() - 1;
  // Without WithinClause the range is the whole utterance.
  if (WithinClause) GetClauseBounds(I, first, last);
  if (first < 0) return -1;
  const auto inRange = [&](int j) { return j >= first && j <= last; };
  const int step = ForwardFirst ? 1 : -1;
  int j = ScanToClass(I + step, C, !ForwardFirst);
  if (!inRange(j)) j = ScanToClass(I - step, C, ForwardFirst);
  return inRange(j) ? j : -1;
}

int TWypowiedzeniePl::SkipNegationAndAdverbs(int I, bool Backward) {
  const int step = Backward ? -1 : 1;
  int j = I;
  while (IsWordIndex(j) && (FormInList(j, kPlNegations) || PartOfSpeechIs(j, kPosAdverb))) j += step;
  // The result may be one step outside the utterance, -1 or the word count, when everything up to
  // the edge was skipped.
  return j;
}

int TWypowiedzeniePl::SkipNegationAndAdverbsWithin(int I, bool Backward) {
  const int step = Backward ? -1 : 1;
  int j = I;
  // Unlike SkipNegationAndAdverbs, this one also passes over words in prepositional groups, so it
  // can reach a word beyond a whole phrase.
  while (IsWordIndex(j) && (FormInList(j, kPlNegations) || PartOfSpeechIs(j, kPosAdverb) ||
                            InPrepositionalGroup(j)))
    j += step;
  return j;
}

int TWypowiedzeniePl::SkipCommas(int I, bool Backward) {
  const int step = Backward ? -1 : 1;
  int j = I;
  while (FormIs(j, ",")) j += step;
  return j;
}

bool TWypowiedzeniePl::IsNextToFiniteVerb(int I) {
  if (ClassIn(SkipPartsOfSpeech(I - 1, PartOfSpeechBit(kPosAdverb), true),
              kPlFiniteVerbClasses))
    return true;
  return ClassIn(SkipNegationAndAdverbs(I + 1, false), kPlFiniteVerbClasses);
}

// ---- Word marks and readings ----

bool TWypowiedzeniePl::IsTransitiveUse(int I) { return HasFeature(I, kFeatTransitive); }
bool TWypowiedzeniePl::IsIntransitiveUse(int I) { return HasFeature(I, kFeatIntransitive); }

bool TWypowiedzeniePl::HasReflexiveReading(int I) {
  if (!IsWordIndex(I)) return false;
  const TZnaczenia& readings = WordAt(I).Meanings;
  // Either sign is enough, a reflexive subrecord or one of the listed markers.
  return readings.IndexOfReflexiveSubrecord() >= 0 ||
         readings.IndexOfSubrecordMarker(kPlReflexiveMarkers) >= 0;
}

bool TWypowiedzeniePl::HasVerbCode6(int I) {
  // The first character of the code decides, so a longer code that begins with 6 counts too.
  // MarkVerbTransitivity turns this into a mark on the word.
  return IsWordIndex(I) && WordAt(I).Meanings.FindSubrecordCode(kPosVerb).starts_with("6");
}

bool TWypowiedzeniePl::VerbTakesPreposition(int I) {
  if (!ClassIn(I, kVerbOrVerbalNoun)) return false;
  std::string text;
  WordAt(I).GetFirstTranslation(false, text);
  // The part after the last blank is taken as the preposition: "look at" gives "at" and passes,
  // "wait for" gives "for" and fails. A translation of one word has no blank and fails.
  const std::size_t blank = text.rfind(' ');
  if (blank == std::string::npos) return false;
  return IsInTagList(std::string_view(text).substr(blank + 1), kVerbPrepositions);
}

// ---- Word changes ----

void TWypowiedzeniePl::SetWordForm(int I, const std::string& Form) {
  if (IsWordIndex(I)) WordAt(I).SetForm(Form);
}

bool TWypowiedzeniePl::RereadAsHeadword(int I, const std::string& Headword) {
  if (!IsWordIndex(I)) return false;
  TWypSlowoPl& word = WordAt(I);
  // A word without readings gets a new one, so the loop below has something to fill.
  if (word.Meanings.Count() == 0) word.Meanings.Add();
  bool met = false;
  for (int r = 0; r < word.Meanings.Count();) {
    TZnaczenie& reading = word.Meanings.Get(r);
    // Readings from the user dictionary are kept as they are and do not count as the one to be
    // rewritten.
    if (reading.DictionaryKind == DictKindUser) {
      ++r;
      continue;
    }
    // One reading outside the user dictionary survives. After a deletion r stays put, because the
    // next reading has moved into its place.
    if (met) {
      word.Meanings.Delete(r);
      continue;
    }
    met = true;
    int index = -1;
    TTransSlownikGlowny* dictionary = &TransMainDictionary();
    const TTransSlownikSlowo* entry = FindPlainEntry(*dictionary, Headword, index);
    if (!entry) {
      // The dictionary pointer moves together with the search, since the index stored below has
      // meaning only with the kind of the dictionary that supplied it.
      dictionary = &AuxiliaryDictionary();
      entry = FindPlainEntry(*dictionary, Headword, index);
    }
    // If neither dictionary has the headword, the reading keeps its old entry and lemma.
    if (entry) {
      reading.EntryIndex = index;
      reading.Entry.Assign(*entry);
      reading.Entry.DeleteHiddenMeanings();
      reading.Lemma = Headword;
      reading.DictionaryKind = dictionary->Kind;
    }
    ++r;
  }
  // The word's own lemma changes in any case. The result says that a reading outside the user
  // dictionary was there, not that the headword was found.
  word.Lemma = Headword;
  return met;
}

bool TWypowiedzeniePl::IsKnownWord(const std::string& Text, bool Variants) {
  // Options are built anew for each dictionary, so one search cannot pass its state to the next.
  // The order is user, reference, main, and a hit ends it.
  const auto found = [&](TTransSlownik& Dictionary) {
    TZnajdzOpcje options;
    InitPlainSearchOptions(Text, Variants, options);
    return Dictionary.Find(options);
  };
  return found(TransUserDictionary()) || found(TransReferenceDictionary()) ||
         found(TransMainDictionary());
}

}  // namespace zendra
