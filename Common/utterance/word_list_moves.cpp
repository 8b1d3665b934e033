// The word list's edits that shift words: inserting and moving words and
// groups, with the surrounding texts, capital, clause start and group bounds.
#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "utterance/feature_catalogue.h"
#include "utterance/word_list.h"

namespace zendra {

namespace {

bool EndsWithBlank(const std::string& s) { return !s.empty() && s.back() == ' '; }

}  // namespace

// Adds at most one blank, and none if either text already holds one anywhere. With OnSecond it
// goes right before the second word, so "," between the words becomes ", "; otherwise right after
// the first, giving " ,". A pair reaching past either end is ignored, so callers pass indices
// unchecked.
void TCustomWypSlowa::KeepBlankAfter(int Index, bool OnSecond) {
  if (!WordOrNull(Index) || !WordOrNull(Index + 1)) return;
  std::string& after = GetSurroundings(Index).After;
  std::string& before = GetSurroundings(Index + 1).Before;
  if (after.find(' ') != std::string::npos || before.find(' ') != std::string::npos) return;
  if (OnSecond) {
    before += ' ';
  } else {
    after.insert(0, 1, ' ');
  }
}

void TCustomWypSlowa::RecomputeGroupBounds() {
  // One walk over the words: a group takes the run of words that starts at
  // its first word; a group no word points to keeps its bounds.
  std::unordered_map<const TCustomWypGrupa*, std::pair<int, int>> runs;
  runs.reserve(Groups_.size());
  // Only groups in Groups_ get an entry, so words of the empty group are skipped below.
  for (const auto& owned : Groups_) runs.emplace(owned.get(), std::pair(-1, -1));
  const int count = WordCount();
  for (int i = 0; i < count; ++i) {
    const auto found = runs.find(WordOrNull(i)->GroupForComparison());
    if (found == runs.end()) continue;
    auto& [first, last] = found->second;
    // If words 2, 3 and 5 point to one group, its run is 2..3: word 5 does not follow directly and
    // is not counted.
    if (first < 0) {
      first = last = i;
    } else if (last == i - 1) {
      last = i;
    }
  }
  for (const auto& owned : Groups_) {
    const auto& [first, last] = runs.at(owned.get());
    if (first < 0) continue;
    owned->FirstWord = first;
    owned->LastWord = last;
  }
}

bool TCustomWypSlowa::InsertWord(int Index, const std::string& Text, bool JoinGroupAtStart,
                                 bool JoinGroupAtEnd) {
  if (Index < 0 || Index > WordCount()) return false;
  std::unique_ptr<TCustomWypSlowo> owned = NewWord();
  TCustomWypSlowo& word = *owned;
  auto surroundings = std::make_unique<TPrzedPo>();
  TPrzedPo& around = *surroundings;
  // Inserted before SetForm, so the word already has its place in the list when it is analysed.
  Words_.insert(Words_.begin() + Index, {std::move(owned), std::move(surroundings)});
  word.SourceStart = word.SourceEnd = 0;
  word.SetForm(Text);

  if (Index > 0) {
    // If the text before already ends with a blank, the new word needs one behind it. Otherwise it
    // brings its own in front, and whatever separated the old neighbours now separates it from the
    // next word.
    if (!EndsWithBlank(GetSurroundings(Index - 1).After)) {
      around.Before = " ";
    } else {
      around.After = " ";
    }
  } else {
    // The former first word is now at 1; in a list that was empty there is none, and the capital
    // stays as created.
    if (TCustomWypSlowo* old = WordOrNull(1)) {
      word.CapitalFlag = old->CapitalFlag;
      old->CapitalFlag = 0;
    }
    around.After = " ";
  }

  // The first and the last bound are tested apart: a word inserted at or
  // before a group's first word shifts the whole group, one inside it or
  // joining it grows it. A word joins one group only, the first that takes it.
  TCustomWypGrupa* joined = nullptr;
  // For a group 2..4: inserting at 1 gives 3..5; at 2 gives 2..5 when joining at the start, else
  // 3..5; at 3 gives 2..5; at 5 gives 2..5 when joining at the end, else no change.
  for (const auto& owned_group : Groups_) {
    TCustomWypGrupa& group = *owned_group;
    if (Index == group.FirstWord) {
      if (JoinGroupAtStart && !joined) {
        joined = &group;
      } else {
        ++group.FirstWord;
      }
    } else if (Index < group.FirstWord) {
      ++group.FirstWord;
    }
    if (Index == group.LastWord + 1) {
      if (JoinGroupAtEnd && !joined) {
        joined = &group;
        ++group.LastWord;
      }
    } else if (group.LastWord >= Index) {
      // FirstWord may have been raised just above. A group that was only shifted now starts after
      // Index, so the word does not join it.
      if (Index >= group.FirstWord && (!joined || joined == &group)) joined = &group;
      ++group.LastWord;
    }
  }
  if (joined) word.SetGroup(joined);
  return true;
}

void TCustomWypSlowa::MoveWord(int From, int To) {
  const int count = WordCount();
  // To counts places before the word is taken out, so From + 1 is where the word already stands.
  if (From < 0 || From >= count || To < 0 || To > count || From == To || From + 1 == To) return;
  const bool forward = To > From;
  TCustomWypSlowo& word = *WordOrNull(From);
  // Going forward, the next word moves into the vacated place and takes the clause start. Going
  // back, the moved word takes it from the word at To.
  if (forward) {
    if (word.HasFeature(kFeatClauseStart)) {
      word.RemoveFeature(kFeatClauseStart);
      WordOrNull(From + 1)->AddFeature(kFeatClauseStart);
    }
  } else if (TCustomWypSlowo& at = *WordOrNull(To); at.HasFeature(kFeatClauseStart)) {
    at.RemoveFeature(kFeatClauseStart);
    word.AddFeature(kFeatClauseStart);
  }
  // The clause start has already been handed over, so MoveGroup finds none to move at the same
  // place. It handles the capital and the texts itself.
  if (TCustomWypGrupa* group = RealGroupOf(From); group && group->FirstWord == group->LastWord) {
    MoveGroup(From, To);
    return;
  }

  // Leaves its group first, so that the bounds computed at the end cover only the words that
  // stayed.
  word.SetGroup(&EmptyGroup());
  TEntry entry = std::move(Words_[static_cast<std::size_t>(From)]);
  Words_.erase(Words_.begin() + From);
  // Taking the word out shifts later places down by one: from 1 to 4, it is inserted at 3.
  const int at = forward ? To - 1 : To;
  Words_.insert(Words_.begin() + at, std::move(entry));

  // The capital belongs to the first place: a word moved there takes it from the former first
  // word, and one moved away leaves it to its successor.
  if (at == 0) {
    TCustomWypSlowo& second = *WordOrNull(1);
    word.CapitalFlag = second.CapitalFlag;
    second.CapitalFlag = 0;
  } else if (From == 0) {
    WordOrNull(0)->CapitalFlag = word.CapitalFlag;
    word.CapitalFlag = 0;
  }

  // Three gaps need a blank: before the word, after it, and where it was taken out. Moving 1 to 4
  // closes the last gap between places 0 and 1; moving 3 to 1 closes it between 3 and 4.
  KeepBlankAfter(at - 1, true);
  KeepBlankAfter(at, false);
  // The words that stood on either side of the word now meet.
  KeepBlankAfter(forward ? From - 1 : From, true);

  // Must come before the bounds are recomputed, since those are read from the groups the words
  // point to.
  TCustomWypGrupa* before = RealGroupOf(at - 1);
  if (before && before == RealGroupOf(at + 1)) word.SetGroup(before);
  RecomputeGroupBounds();
}

// All tests and bounds use the indices from before the move until the block is taken out of
// Words_.
void TCustomWypSlowa::MoveGroup(int WordIndex, int To) {
  const int count = WordCount();
  if (WordIndex < 0 || WordIndex >= count || To < 0 || To > count || WordIndex == To) return;
  TCustomWypGrupa* group = RealGroupOf(WordIndex);
  if (!group) return;
  const int first = group->FirstWord;
  const int last = group->LastWord;
  if (first < 0 || last < first || last >= count) return;
  // Before or right after itself: nowhere to go.
  if (To >= first && To <= last + 1) return;
  const int size = last - first + 1;
  const bool forward = To > last;

  if (forward) {
    if (TCustomWypSlowo& head = *WordOrNull(first); head.HasFeature(kFeatClauseStart)) {
      head.RemoveFeature(kFeatClauseStart);
      WordOrNull(last + 1)->AddFeature(kFeatClauseStart);
    }
  } else if (TCustomWypSlowo& at = *WordOrNull(To); at.HasFeature(kFeatClauseStart)) {
    at.RemoveFeature(kFeatClauseStart);
    WordOrNull(first)->AddFeature(kFeatClauseStart);
  }

  // The texts at the ends of the utterance stay at its ends.
  const bool keepBefore = first == 0 || To == 0;
  const bool keepAfter = last == count - 1 || To == count;
  std::string savedBefore;
  std::string savedAfter;
  // The text is held back and a blank left in its place, because the word carrying it may end up
  // inside the sentence and need a separator there.
  if (keepBefore) savedBefore = std::exchange(GetSurroundings(0).Before, " ");
  if (keepAfter) savedAfter = std::exchange(GetSurroundings(count - 1).After, " ");

  // As in MoveWord, the capital stays with the first place, whether the group arrives there or
  // leaves it.
  if (To == 0) {
    WordOrNull(first)->CapitalFlag = WordOrNull(0)->CapitalFlag;
    WordOrNull(0)->CapitalFlag = 0;
  } else if (first == 0) {
    WordOrNull(last + 1)->CapitalFlag = WordOrNull(first)->CapitalFlag;
    WordOrNull(first)->CapitalFlag = 0;
  }

  for (const auto& owned : Groups_) {
    TCustomWypGrupa& other = *owned;
    if (&other == group) continue;
    // Cut before shifting, so that the shift below applies to the shortened bounds: a group 3..6
    // with To 5 becomes 3..4.
    if (other.FirstWord < To && other.LastWord >= To) other.SetLastWord(To - 1);
    // Moving a group 1..2 to 6 shifts groups starting at 3 to 5 down by 2, and the group becomes
    // 4..5. Moving a group 4..5 to 1 shifts groups starting at 1 to 3 up by 2.
    const bool between = forward ? other.FirstWord > last && other.FirstWord < To
                                 : other.FirstWord >= To && other.FirstWord < first;
    if (between) {
      other.FirstWord += forward ? -size : size;
      other.LastWord += forward ? -size : size;
    }
  }
  const int newFirst = forward ? To - size : To;
  group->FirstWord = newFirst;
  group->LastWord = newFirst + size - 1;
  // Only the owning pointers move, so pointers to words and surroundings stay valid. newFirst
  // already allows for the erased block and can be used directly as the insertion place.
  std::vector<TEntry> block(std::make_move_iterator(Words_.begin() + first),
                            std::make_move_iterator(Words_.begin() + last + 1));
  Words_.erase(Words_.begin() + first, Words_.begin() + last + 1);
  Words_.insert(Words_.begin() + newFirst, std::make_move_iterator(block.begin()),
                std::make_move_iterator(block.end()));

  // Index 0 and count - 1 now name the new end words, which receive the texts held back.
  if (keepBefore) GetSurroundings(0).Before = savedBefore;
  if (keepAfter) GetSurroundings(count - 1).After = savedAfter;

  // Puts the group back in first-word order. Group indices taken before the call may no longer
  // hold, while pointers to groups do.
  const auto self =
      std::find_if(Groups_.begin(), Groups_.end(), [&](const auto& g) { return g.get() == group; });
  std::unique_ptr<TCustomWypGrupa> moved = std::move(*self);
  Groups_.erase(self);
  const auto place = std::find_if(Groups_.begin(), Groups_.end(),
                                  [&](const auto& g) { return g->FirstWord >= newFirst; });
  Groups_.insert(place, std::move(moved));
}

}  // namespace zendra
