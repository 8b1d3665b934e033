/*
 * Implements the state changes of a single word: setting its form, looking it up, taking over a
 * meaning, and falling back to plain text. LookUp tries LookUpForm twice and on success applies
 * the first meaning; MeaningApplied makes that happen once until SetForm or ResetToText clears it.
 * The analysis and look-up hooks do nothing here, so the results depend on a language's own word
 * class. Words are allocated through per-thread lists of freed blocks, which spares the allocator
 * when sentences come and go.
 */
#include "utterance/word.h"

#include <array>
#include <new>
#include <vector>

#include "foundation/dictionary_file.h"
#include "foundation/letter_case.h"
#include "utterance/feature_catalogue.h"
#include "utterance/utterance_list.h"
#include "utterance/word_list.h"

namespace zendra {

namespace {

constexpr char kSoftHyphen = '\xAD';

// The features that survive ResetToText.
constexpr TWordFeatureSet kKeptAsText = {kFeatPlainText, kFeatKeepAsWritten, kFeatUntranslatable,
                                         kFeatKept222, kFeatNotAnalysed};

// The blocks of freed words, by size (one size per kind of word). The
// address sanitizer sees every word's own allocation instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepWordBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepWordBlocks = false;
#else
constexpr bool kKeepWordBlocks = true;
#endif
#else
constexpr bool kKeepWordBlocks = true;
#endif

// Enough for the words of a few long sentences.
constexpr std::size_t kKeptWordBlocks = 2048;

struct TWordBlocks {
  struct TKind {
    // 0 marks a slot that no size has claimed yet.
    std::size_t Size = 0;
    std::vector<void*> Free;
  };
  // Slots are claimed in order by the first sizes freed; a fifth size goes straight to the
  // allocator.
  std::array<TKind, 4> Kinds;
  ~TWordBlocks();
};

// Set once the thread's blocks are gone: a word freed later in the thread's
// exit goes back to the allocator.
thread_local bool t_wordBlocksGone = false;
// The flag above is a plain bool without a destructor, so it can still be read after this object
// is gone.
thread_local TWordBlocks t_wordBlocks;

TWordBlocks::~TWordBlocks() {
  t_wordBlocksGone = true;
  for (TKind& kind : Kinds) {
    for (void* block : kind.Free) ::operator delete(block);
  }
}

}  // namespace

void* TCustomWypSlowo::operator new(std::size_t Size) {
  if (kKeepWordBlocks && !t_wordBlocksGone) {
    for (TWordBlocks::TKind& kind : t_wordBlocks.Kinds) {
      // Only an exact size will do, as the block is handed out again unchanged.
      if (kind.Size != Size || kind.Free.empty()) continue;
      void* block = kind.Free.back();
      kind.Free.pop_back();
      return block;
    }
  }
  return ::operator new(Size);
}

void TCustomWypSlowo::operator delete(void* Block, std::size_t Size) noexcept {
  if (Block == nullptr) return;
  if (kKeepWordBlocks && !t_wordBlocksGone) {
    for (TWordBlocks::TKind& kind : t_wordBlocks.Kinds) {
      if (kind.Size == 0) {
        try {
          // Room is reserved once, here, because a push_back that threw would end the program in
          // this noexcept function. Size is set afterwards, so a failed reserve leaves the slot
          // unclaimed.
          kind.Free.reserve(kKeptWordBlocks);
        } catch (const std::bad_alloc&) {
          break;
        }
        kind.Size = Size;
      }
      if (kind.Size != Size) continue;
      // A full list sends the block to the allocator, which bounds what a thread keeps.
      if (kind.Free.size() >= kKeptWordBlocks) break;
      kind.Free.push_back(Block);  // within the reserved room: no allocation
      return;
    }
  }
  ::operator delete(Block);  // clang has sized deallocation off by default
}

TCustomWypSlowo::TCustomWypSlowo(TCustomWypSlowa* List, const TRunContext& Context)
    : Context(Context), WordList(List), Meanings(Context.SourceLang) {
  OutputLanguage = Context.TargetLang;
}

TCustomWypSlowo::~TCustomWypSlowo() = default;

void TCustomWypSlowo::ResetToDefaults() {
  // Assigns the base part only; Context and WordList keep what the constructor gave them.
  static_cast<TWordValues&>(*this) = TWordValues();
  OutputLanguage = Context.TargetLang;
  Meanings.Clear();
  Translations.Clear();
  AttachedWords.reset();
  NestedUtterances.reset();
}

TWypowiedzenia& TCustomWypSlowo::CreateNestedUtterances() {
  if (!NestedUtterances) {
    // Any link up to the owning list may be missing. The nested list then gets no thread, so its
    // StopRequested is false.
    const TWypowiedzenia* parent =
        WordList && WordList->Utterance ? WordList->Utterance->Owner : nullptr;
    NestedUtterances = parent ? std::make_unique<TWypowiedzenia>(parent->Thread, parent->Context)
                              : std::make_unique<TWypowiedzenia>(nullptr, Context);
  }
  return *NestedUtterances;
}

TCustomWypGrupa& TCustomWypSlowo::GroupOrEmpty(TCustomWypGrupa* Group) {
  // Null and the shared empty group both go through GetGroup(-1). A word without a list must
  // therefore pass a real group.
  if (WordList && (!Group || Group == &WordList->EmptyGroup())) return WordList->GetGroup(-1);
  return *Group;
}

int TCustomWypSlowo::GetIndex() const { return WordList ? WordList->IndexOfWord(this) : -1; }

void TCustomWypSlowo::SetClass(int Code) {
  // Cleared first, as only the fallback for -1 below sets them again.
  Guessed = 0;
  Unknown = 0;
  ClassCode = Code;
  if (Code > 0) {
    // These features outrank the part of speech that the class implies, pronoun before determiner.
    if (HasFeature(kFeatAsPronoun)) {
      PartOfSpeech = kPosPronoun;
    } else if (HasFeature(kFeatAsDeterminer)) {
      PartOfSpeech = kPosDeterminer;
    } else {
      PartOfSpeech = Code < 256
                         ? PartOfSpeechOfClass(static_cast<TWordClass>(Code), Context.SourceLang)
                         : kPosNone;
    }
  } else if (Code == 0) {
    Output = 0;
  } else if (Code == -1 && !Form.empty() && IsLetterOrDigit(Form.front())) {
    // An unclassified word becomes a guessed noun: -1 on "Xyz" gives class 1. On "," or an empty
    // form ClassCode stays -1 and the part of speech is unchanged.
    ClassCode = 1;
    PartOfSpeech = kPosNoun;
    Guessed = 1;
    Unknown = 1;
  }
}

void TCustomWypSlowo::SetSecondaryClass(int Code) { SecondaryClass = Code; }

void TCustomWypSlowo::AnalyseWord() {}

bool TCustomWypSlowo::LookUpForm(const std::string&, bool, bool) { return false; }

int TCustomWypSlowo::ChooseSubrecord(int, bool, bool) { return -1; }

void TCustomWypSlowo::ResetToText(const std::string& Text) {
  Meanings.Clear();
  Senses.clear();  // they belonged to the meanings' entries
  // Text may be Form itself, as in ApplyFirstMeaning, so Form must not be cleared beforehand.
  Form = Text;
  Lemma = Text;
  // Has to follow the assignment of Form, whose first character decides whether the word becomes a
  // guessed noun.
  SetClass(-1);
  ForcedPartOfSpeech = kPosNone;
  MeaningApplied = 0;
  Features &= kKeptAsText;
  Features.Add(kFeatPlainText);
  FoundCapitalized = FoundTitleCase = FoundUpperCase = 0;
  Gender = TargetGender = Number = TargetNumber = TargetVerbForm = -1;
  GenderSet = {};
  CaseCodes.clear();
  EdMark = IngMark = 0;
}

void TCustomWypSlowo::AddFeature(int Bit) { Features.Add(Bit); }

void TCustomWypSlowo::FilterMeanings() {}

void TCustomWypSlowo::BuildTranslations() {}

void TCustomWypSlowo::SetForm(const std::string& NewForm) {
  // Compared before soft hyphens are removed, so a form differing only by them is still analysed
  // again.
  if (NewForm.empty() || NewForm == Form) return;
  Form.clear();
  for (char c : NewForm)
    if (c != kSoftHyphen) Form += c;
  Meanings.Clear();
  Senses.clear();
  Features.Remove(kFeatPlainText);
  Features.Remove(kFeatUntranslatable);
  // Reset before AnalyseWord, so that a meaning found there can be applied.
  MeaningApplied = 0;
  AnalyseWord();
}

bool TCustomWypSlowo::LookUp() {
  if (Form.empty()) return false;
  // A copy: the look-up may rewrite Form.
  const std::string form = Form;
  // The second attempt is made only if the first finds nothing.
  const bool found = LookUpForm(form, false, false) || LookUpForm(form, true, false);
  if (found) ApplyFirstMeaning(false);
  return found;
}

void TCustomWypSlowo::ApplyFirstMeaning(bool KeepClass) {
  if (MeaningApplied != 0) return;
  if (Meanings.Count() == 0) {
    // Leaves MeaningApplied at 0, so meanings added later can still be applied.
    ResetToText(Form);
    return;
  }
  TakeOverFirstMeaning(KeepClass);
}

void TCustomWypSlowo::TakeOverFirstMeaning(bool KeepClass) {
  // Needs at least one meaning, which ApplyFirstMeaning checks.
  const TZnaczenie& first = Meanings.Get(0);
  Guessed = 0;
  Unknown = 0;
  Lemma = first.Lemma;
  if (!KeepClass) {
    ClassCode = first.ClassCode;
    SecondaryClass = first.SecondaryClass;
    PartOfSpeech = first.PartOfSpeech;
  }
  MeaningApplied = 1;
}

void TCustomWypSlowo::ApplySearchResult(const TZnajdzOpcje& SearchRecord) {
  if (SearchRecord.ResultFlags == 0) return;
  SearchResultFlags = SearchRecord.ResultFlags;
  // Assigned directly, since SetForm would clear the meanings just found and start a new analysis.
  Form = SearchRecord.GivenKey;
  SearchFoundKey = SearchRecord.RuleForm;
  // The rule record's values: gender, the case the affix imposes on the
  // translation ("-less": genitive), the degree.
  if (SearchRecord.RuleValue2 >= 0) {
    // Gender 0 is a valid value, hence the test for 0 or more, while case and degree count only
    // above 0.
    for (int i = 0; i < Meanings.Count(); ++i) Meanings.Get(i).Gender = SearchRecord.RuleValue2;
  }
  if (SearchRecord.RuleValue1 > 0) TargetCase = SearchRecord.RuleValue1;
  if (SearchRecord.RuleValue3 > 0) Degree = SearchRecord.RuleValue3;
  Features |= SearchRecord.Features;
  SearchLines1 = SplitDictionaryFileLines(SearchRecord.Explanation);
  SearchLines2 = SplitDictionaryFileLines(SearchRecord.ExtraText);
}

}  // namespace zendra
