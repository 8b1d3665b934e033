// The word list's structure: its objects, filling, deleting and groups.
#include "utterance/word_list.h"

#include <algorithm>
#include <cstdint>

#include "dictionaries/dictionary_set.h"
#include "foundation/letter_case.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

// Only a plain space counts as a blank here, and an empty text has none at either end.
bool EndsWithBlank(const std::string& s) { return !s.empty() && s.back() == ' '; }
bool StartsWithBlank(const std::string& s) { return !s.empty() && s.front() == ' '; }

}  // namespace

TCustomWypSlowa::TCustomWypSlowa(TCustomWypowiedzenie* Utterance, const TRunContext& Context)
    : Utterance(Utterance), Context(Context) {}

TCustomWypSlowa::~TCustomWypSlowa() {
  // Words go before the groups they point to, and the empty word before the empty group. Implicit
  // member destruction would free Groups_ and EmptyGroup_ before Words_.
  Clear();
  EmptyWord_.reset();
  EmptyGroup_.reset();
}

// The languages' CreateWord and CreateGroup cannot run in this constructor,
// so the empty objects are made on first use.
void TCustomWypSlowa::CreateEmptyObjects() {
  // The group is made first because the empty word points to it. EmptyWord() and EmptyGroup() both
  // test EmptyWord_ alone, so the two objects have to be made together.
  if (!EmptyGroup_) EmptyGroup_ = CreateGroup();
  if (!EmptyWord_) {
    EmptyWord_ = CreateWord();
    EmptyWord_->SetGroup(EmptyGroup_.get());
  }
}

// Two lookups out of range share one object: the second wipes what was written through the first.
TCustomWypSlowo& TCustomWypSlowa::ResetEmptyWord() {
  TCustomWypSlowo& empty = EmptyWord();
  empty.ResetToDefaults();
  empty.SetGroup(EmptyGroup_.get());
  return empty;
}

// Words in no group point to this same object, so a value written through it shows in them until
// the next reset.
TCustomWypGrupa& TCustomWypSlowa::ResetEmptyGroup() {
  TCustomWypGrupa& empty = EmptyGroup();
  empty.ResetToDefaults();
  return empty;
}

void TCustomWypSlowa::SetWord(int, TCustomWypSlowo*) {}

void TCustomWypSlowa::SetGroup(int, TCustomWypGrupa*) {}

void TCustomWypSlowa::Clear() {
  Words_.clear();
  Groups_.clear();
  LeadingText.clear();
  TrailingText.clear();
  Variants.Clear();
}

namespace {

// The place of Object among Count objects (At(i) the i-th), -1 when absent.
// The place where the object was last found (Hint, kept in the object) is
// tried first, and always checked, so that the rules' many questions about a
// word or a group do not each walk the sentence.
template <typename At>
int PlaceOf(const void* Object, int Count, At at, int& Hint) {
  // At() does no range check, so the hint is tested against Count first. A hint of 4 goes stale
  // when a word before it is deleted: place 4 then holds another object or none, the walk finds
  // this one at 3, and 3 becomes the hint.
  if (Hint >= 0 && Hint < Count && at(Hint) == Object) return Hint;
  for (int i = 0; i < Count; ++i) {
    if (at(i) != Object) continue;
    Hint = i;
    return i;
  }
  return -1;
}

}  // namespace

int TCustomWypSlowa::IndexOfWord(const TCustomWypSlowo* Word) const {
  if (!Word) return -1;
  return PlaceOf(
      Word, WordCount(), [this](int i) { return Words_[static_cast<std::size_t>(i)].Word.get(); },
      Word->PlaceHint_);
}

int TCustomWypSlowa::IndexOfGroup(const TCustomWypGrupa* Group) const {
  if (!Group) return -1;
  return PlaceOf(
      Group, GroupCount(), [this](int i) { return Groups_[static_cast<std::size_t>(i)].get(); },
      Group->PlaceHint_);
}

// The reference to a real word's surroundings survives growth of Words_, since each entry holds
// them by pointer. Writes made out of range are lost at the next call out of range.
TPrzedPo& TCustomWypSlowa::GetSurroundings(int Index) {
  if (Index >= 0 && Index < WordCount())
    return *Words_[static_cast<std::size_t>(Index)].Surroundings;
  EmptySurroundings_.Reset();
  return EmptySurroundings_;
}

TCustomWypGrupa* TCustomWypSlowa::RealGroupOf(int Index) {
  TCustomWypSlowo* word = WordOrNull(Index);
  if (!word) return nullptr;
  TCustomWypGrupa& group = word->GetGroup();
  // The empty group is not in Groups_, so IndexOfGroup rejects it even if a rule has written
  // another type into it.
  return group.GroupType != kGroupTypeNone && IndexOfGroup(&group) >= 0 ? &group : nullptr;
}

// The word is not in Words_ yet: the caller must insert it, and IndexOfWord gives -1 until then.
std::unique_ptr<TCustomWypSlowo> TCustomWypSlowa::NewWord() {
  std::unique_ptr<TCustomWypSlowo> word = CreateWord();
  word->WordList = this;
  word->OnChange = OnWordChange;
  word->SetGroup(&EmptyGroup());
  return word;
}

void TCustomWypSlowa::AddWord(const std::string& Token, const std::string& Before,
                              const std::string& After, const std::u16string& TokenW,
                              std::uint8_t CapitalFlag, int SourceStart, int SourceEnd,
                              const TWordFeatureSet& Features) {
  // none_of is true for an empty range, so without this return the Before and After of an empty
  // token could still be appended.
  if (Token.empty()) return;
  const bool unanalysed = Features.Contains(kFeatNotAnalysed);
  if (!unanalysed && std::none_of(Token.begin(), Token.end(), IsTokenChar)) {
    std::string& text = Words_.empty() ? LeadingText : Words_.back().Surroundings->After;
    text += Before;
    text += Token;
    text += After;
    return;
  }
  std::unique_ptr<TCustomWypSlowo> owned = NewWord();
  TCustomWypSlowo& word = *owned;
  auto surroundings = std::make_unique<TPrzedPo>();
  surroundings->Before = Before;
  surroundings->After = After;
  // The word enters the list before it is analysed, so words appended by its analysis come after
  // it.
  Words_.push_back({std::move(owned), std::move(surroundings)});
  word.CapitalFlag = CapitalFlag;
  word.SourceStart = SourceStart;
  word.SourceEnd = SourceEnd;
  word.AddFeatures(Features);
  if (Words_.size() == 1) {
    word.AddFeature(kFeatClauseStart);
    TPrzedPo& first = *Words_.front().Surroundings;
    // Appended, not assigned: tokens that were no words may already have left text there.
    LeadingText += first.Before;
    first.Before.clear();
  }
  word.SourceTextW = TokenW;
  int index = 0;
  if (unanalysed || TransNoTranslateList().FindHeadword(Token, index)) {
    for (int f : {kFeatPlainText, kFeatKeepAsWritten, kFeatUntranslatable}) word.AddFeature(f);
    word.SetFormText(Token);
  } else {
    // The analysis may append words of its own: the vector may move, the
    // word does not.
    word.SetForm(Token);
  }
}

bool TCustomWypSlowa::DeleteWord(int Index) {
  TCustomWypSlowo* word = WordOrNull(Index);
  if (!word) return false;
  // Walks backwards because DeleteGroup erases from Groups_. This runs while the word still holds
  // its index. For a group 2..4, deleting word 1 gives 1..3, and deleting word 2 or 3 gives 2..3.
  for (int g = GroupCount() - 1; g >= 0; --g) {
    TCustomWypGrupa& group = *Groups_[static_cast<std::size_t>(g)];
    if (group.FirstWord == Index && group.LastWord == Index) {
      DeleteGroup(g);
      continue;
    }
    if (Index < group.FirstWord) --group.FirstWord;
    if (group.LastWord >= Index) --group.LastWord;
  }

  TPrzedPo& around = *Words_[static_cast<std::size_t>(Index)].Surroundings;
  // One blank goes with the word, so its neighbours are not left with two. Before " " and After "
  // " leave a single " "; Before "" and After " " leave nothing.
  if (!EndsWithBlank(around.Before) && StartsWithBlank(around.After)) {
    around.After.erase(0, 1);
  } else if (EndsWithBlank(around.Before)) {
    around.Before.pop_back();
  }
  const std::string kept = around.Before + around.After;
  if (TCustomWypSlowo* next = WordOrNull(Index + 1)) {
    GetSurroundings(Index + 1).Before.insert(0, kept);
    // Passed on only when set, so that deleting a word without a capital does not clear the next
    // word's own.
    if (word->CapitalFlag != 0) next->CapitalFlag = word->CapitalFlag;
  } else if (Index > 0) {
    GetSurroundings(Index - 1).After += kept;
  } else {
    LeadingText += kept;
  }
  // Erased last, because word and around refer into this entry.
  Words_.erase(Words_.begin() + Index);
  return true;
}

bool TCustomWypSlowa::DeleteGroup(int Index) {
  TCustomWypGrupa* group = GroupOrNull(Index);
  if (!group) return false;
  for (int i = std::max(group->FirstWord, 0); i <= group->LastWord && i < WordCount(); ++i) {
    TCustomWypSlowo& word = *WordOrNull(i);
    // Words inside the bounds may point to another group; those keep their group and features. The
    // others must let go of this group before it is freed below.
    if (&word.GetGroup() != group) continue;
    word.SetGroup(&EmptyGroup());
    word.RemoveFeature(kFeatGroupHead);
    word.RemoveFeature(kFeatGroupMember);
  }
  Groups_.erase(Groups_.begin() + Index);
  return true;
}

int TCustomWypSlowa::AddGroup(int WordIndex, std::uint8_t GroupType) {
  TCustomWypSlowo* word = WordOrNull(WordIndex);
  if (!word) return -1;
  std::unique_ptr<TCustomWypGrupa> owned = CreateGroup();
  TCustomWypGrupa& group = *owned;
  group.WordList = this;
  // The handler reads OnGroupChange at the time of the call, so that event may be set after groups
  // exist. OnWordChange is instead assigned to each word when it is made.
  group.OnChange = [this](TCustomWypGrupa& changed) { GroupChanged(changed); };
  // Keeps Groups_ sorted by first word. With groups starting at 0, 3 and 5, a new one at word 3
  // gets index 1. The index is taken before the insertion, which invalidates the iterator.
  const auto at = std::find_if(Groups_.begin(), Groups_.end(),
                               [&](const auto& g) { return g->FirstWord >= WordIndex; });
  const int index = static_cast<int>(at - Groups_.begin());
  Groups_.insert(at, std::move(owned));
  group.FirstWord = group.LastWord = WordIndex;
  group.GroupType = GroupType;
  word->SetGroup(&group);
  return index;
}

void TCustomWypSlowa::GroupChanged(TCustomWypGrupa& Group) {
  if (OnGroupChange) OnGroupChange(*this, Group.GetIndex(), Group.FirstWord);
}

}  // namespace zendra
