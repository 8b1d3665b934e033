// The meaning filter and the sub-record choice of a Polish word: which
// readings and sub-records survive the final choice, and which sub-record of
// a reading translates it.
#include <string>
#include <string_view>

#include "analysis_pl/word_pl.h"
#include "configuration/translation_modes.h"
#include "foundation/string_toolkit.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

// Decides which readings of a Polish word stay and which sub-record of each one translates it.
// FilterMeanings drives the work: it copies the first reading as a spare, drops lighter
// duplicates, weeds sub-records by part of speech, and then asks ChooseSubrecord for an index into
// each reading that has none yet. The weeding comes before the choice, because an index is a
// position in the list that weeding shortens. How far the list is trimmed at the end depends on
// the working mode and on whether a user-dictionary reading fits the text profile.
constexpr int kFeatReflexiveUse = 59;
constexpr int kFeatCausativeUse = 60;

// Special codes of Polish sub-records (byte 137, byte 248), as the entry
// parser keeps them.
constexpr std::string_view kCausativeCodes = "<*C><*T>";
constexpr std::string_view kReflexiveCodes = "<*R><*r><*\x89><*\xF8>";
// Must stay the union of the causative and reflexive lists. IsPlainSubrecord tests against it, so
// a code added to only one of those lists would still count as plain.
constexpr std::string_view kMarkedCodes = "<*R><*r><*\x89><*\xF8><*C><*T>";
constexpr std::string_view kTransitiveCodes = "<*t>";
constexpr std::string_view kIntransitiveCodes = "<*i>";
// The pronominal adjectives' code, which an adjective may take.
constexpr std::string_view kPronominalAdjectiveCode = "96";

bool InSet(TPartOfSpeechSet Set, TPartOfSpeech PartOfSpeech) {
  return (Set & PartOfSpeechBit(PartOfSpeech)) != 0;
}

TPartOfSpeech SubrecordPartOfSpeech(const TTransSlownikPodrekord& Subrecord) {
  return PartOfSpeechOfCode(Subrecord.ClassCode, kLangPolish, false, false);
}

// The first sub-record that passes; -1 when none.
template <typename Test>
int FirstSubrecord(const TTransSlownikPodrekordy& Subrecords, Test Passes) {
  for (int s = 0; s < Subrecords.Count(); ++s)
    if (Passes(*Subrecords.Item(s))) return s;
  return -1;
}

bool IsPlainSubrecord(const TTransSlownikPodrekord& Subrecord) {
  return !Subrecord.RMark() && !IsInTagList(Subrecord.SpecialCode, kMarkedCodes);
}

}  // namespace

TPartOfSpeechSet TWypSlowoPl::OwnPartsOfSpeech() const {
  return PartOfSpeechBit(ForcedPartOfSpeech != kPosNone ? ForcedPartOfSpeech : PartOfSpeech);
}

// For a verb exactly one usage branch runs: causative, then reflexive, then purely transitive or
// intransitive, else plain. A failed branch does not try the next one, so without the fallback
// flags the result is -1. A reflexive verb whose sub-records are coded <*t> and <*R>, with no R
// mark on the first, gets index 1.
int TWypSlowoPl::ChooseSubrecord(int MeaningIndex, bool VerbFallback, bool AnyFallback) {
  if (MeaningIndex < 0 || MeaningIndex >= Meanings.Count()) return -1;
  const TTransSlownikPodrekordy& subrecords = Meanings.Get(MeaningIndex).Entry.Subrecords;
  TPartOfSpeechSet parts = OwnPartsOfSpeech();
  // Widens the set for the part-of-speech search further down, so that an adjective can also be
  // translated by a numeral sub-record.
  if (InSet(parts, kPosAdjective)) parts |= PartOfSpeechBit(kPosNumeral);
  const bool verb = InSet(parts, kPosVerb);
  const bool transitive = HasFeature(kFeatTransitive);
  const bool intransitive = HasFeature(kFeatIntransitive);
  const auto withCode = [&](std::string_view Codes) {
    return FirstSubrecord(subrecords, [&](const TTransSlownikPodrekord& s) {
      return IsInTagList(s.SpecialCode, Codes);
    });
  };

  int result = -1;
  if (verb) {
    if (HasFeature(kFeatCausativeUse)) {
      result = FirstSubrecord(subrecords, [](const TTransSlownikPodrekord& s) {
        return !s.RMark() && IsInTagList(s.SpecialCode, kCausativeCodes);
      });
    } else if (HasFeature(kFeatReflexive) || HasFeature(kFeatReflexiveUse)) {
      result = FirstSubrecord(subrecords, [](const TTransSlownikPodrekord& s) {
        return s.RMark() || IsInTagList(s.SpecialCode, kReflexiveCodes);
      });
    } else if (transitive && !intransitive) {
      result = withCode(kTransitiveCodes);
    } else if (intransitive && !transitive) {
      result = withCode(kIntransitiveCodes);
    } else {
      // Reached when the verb has both transitivity features or neither, so they cannot narrow the
      // choice.
      result = FirstSubrecord(subrecords, IsPlainSubrecord);
    }
  }
  if (result < 0 && VerbFallback && verb) result = FirstSubrecord(subrecords, IsPlainSubrecord);
  // Words other than verbs come straight here. A verb does so only with AnyFallback, and then its
  // first verb sub-record is taken whatever usage marks it carries.
  if (result < 0 && (AnyFallback || !verb)) {
    result = FirstSubrecord(subrecords, [&](const TTransSlownikPodrekord& s) {
      return InSet(parts, SubrecordPartOfSpeech(s)) ||
             (InSet(parts, kPosAdjective) && s.ClassCode == kPronominalAdjectiveCode);
    });
  }
  return result;
}

void TWypSlowoPl::FilterMeanings() {
  if (HasFeature(kFeatUntranslatable)) {
    Meanings.Clear();
    return;
  }
  const int mode = Context.Settings().TrybPracy;

  // The first reading, first sub-record only, for a word the filter would
  // leave without readings.
  TZnaczenie spare;
  if (Meanings.Count() > 0) {
    spare.Assign(Meanings.Get(0), 1);
    // The spare holds only sub-record 0, so a higher index would point past its end.
    if (spare.Subrecord > 0) spare.Subrecord = -1;
    if (spare.SecondSubrecord > 0) spare.SecondSubrecord = -1;
  }

  const TPartOfSpeechSet parts = OwnPartsOfSpeech();
  PartOfSpeechSet = parts;

  bool userFits = false;
  for (int s = 0; s < Meanings.Count(); ++s) {
    const TZnaczenie& kept = Meanings.Get(s);
    for (int j = Meanings.Count() - 1; j >= 0; --j) {
      const TZnaczenie& other = Meanings.Get(j);
      if (j != s && other.DictionaryKind == kept.DictionaryKind &&
          other.EntryIndex == kept.EntryIndex && other.ClassCode == kept.ClassCode &&
          other.Weight < kept.Weight) {
        Meanings.Delete(j);
        // A deletion before s shifts the current reading down, and s has to follow it. With
        // weights 60, 100 and 80 on the same entry and class, s = 1 removes both others and ends
        // at 0. Equal weights are both kept.
        if (j < s) --s;
      }
    }
  }
  for (int s = 0; s < Meanings.Count(); ++s)
    if (Meanings.Get(s).IsFromUserDictionary() && MeaningFitsTextProfile(s)) userFits = true;

  const bool probable = ProbableInterpretationModes.Contains(mode);
  Meanings.DeleteSubrecords(
      [&](const TZnaczenie& Meaning, const TTransSlownikPodrekord& Subrecord) {
        const TPartOfSpeech pos = SubrecordPartOfSpeech(Subrecord);
        if (probable) return InSet(parts, pos);
        // A class code outside 0 to 255 is not cast but gives an empty set, which leaves only the
        // two special parts of speech below to pass.
        const TPartOfSpeechSet classParts =
            Meaning.ClassCode >= 0 && Meaning.ClassCode <= 255
                ? PartsOfSpeechOfClass(static_cast<TWordClass>(Meaning.ClassCode), kLangPolish)
                : 0;
        return InSet(classParts, pos) || pos == kPosMultiWord || pos == kPosPolish791;
      },
      probable);

  if (Meanings.Count() > 0) {
    bool anyChosen = false;
    for (int m = 0; m < Meanings.Count(); ++m) {
      TZnaczenie& meaning = Meanings.Get(m);
      if (meaning.Subrecord < 0) meaning.Subrecord = ChooseSubrecord(m, false, false);
      if (meaning.Subrecord >= 0) anyChosen = true;
    }
    if (!anyChosen && (PartOfSpeech == kPosVerb || ForcedPartOfSpeech == kPosVerb)) {
      // Two rounds over all the readings: first only plain sub-records are added to the search,
      // then any verb sub-record. A plain one in a later reading therefore beats a marked one in
      // an earlier reading, and the first hit ends the search.
      for (const bool any : {false, true}) {
        for (int m = 0; m < Meanings.Count() && !anyChosen; ++m) {
          Meanings.Get(m).Subrecord = ChooseSubrecord(m, true, any);
          anyChosen = Meanings.Get(m).Subrecord >= 0;
        }
        if (anyChosen) break;
      }
    }
    if (!anyChosen && !userFits) Meanings.Get(0).Subrecord = 0;
  }

  if (Meanings.Count() > 0 && !InterpretationModes.Contains(mode) &&
      !ManualTranslationModes.Contains(mode) && mode != 1) {
    if (userFits) {
      int first = -1;
      for (int m = 0; m < Meanings.Count() && first < 0; ++m)
        if (Meanings.Get(m).IsFromUserDictionary()) first = m;
      // Runs backwards so that a deletion does not move readings still to be visited, and first
      // stays a valid index until it is reached.
      for (int m = Meanings.Count() - 1; m >= 0; --m)
        if (m != first) Meanings.Delete(m);
    } else {
      bool kept = false;
      // Preferred readings all stay; of the others, only the first with a sub-record survives, and
      // only if nothing was kept before it. Take A preferred without a sub-record, B preferred
      // with one, and C ordinary with one: B moves ahead of A and sets kept, C is deleted, and the
      // list ends as B, A.
      for (int m = 0; m < Meanings.Count();) {
        const TZnaczenie& meaning = Meanings.Get(m);
        const bool chosen = meaning.Subrecord >= 0;
        if (meaning.IsPreferred()) {
          if (!meaning.IsFromUserDictionary() && chosen) {
            int to = m;
            while (to > 0 && !Meanings.Get(to - 1).IsFromUserDictionary() &&
                   Meanings.Get(to - 1).Subrecord < 0)
              --to;
            Meanings.Move(m, to);
            kept = true;
          }
          // After a move, position m holds a reading already visited, so stepping on skips
          // nothing.
          ++m;
        } else if (!chosen || kept) {
          Meanings.Delete(m);
        } else {
          kept = true;
          ++m;
        }
      }
    }
  }

  // Puts the spare back when the steps above emptied the list. A word that came in without
  // readings never filled the spare and stays empty.
  if (Meanings.Count() == 0 && spare.Entry.Subrecords.Count() > 0)
    Meanings.Get(Meanings.Add()).Assign(spare);
}

}  // namespace zendra
