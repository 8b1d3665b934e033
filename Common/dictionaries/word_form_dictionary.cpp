#include "dictionaries/word_form_dictionary.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "dictionaries/line_codec.h"
#include "foundation/line_notation.h"

namespace zendra {
namespace {

// ReferencePrecedence: for a Polish source, among readings of one weight, a
// reading of type Later goes before an earlier reading of type Earlier
// (plain adjectives and nouns before the participle and verbal-noun readings
// of the same form).
struct TPrecedence {
  std::uint8_t Earlier;
  std::uint8_t Later;
};
constexpr TPrecedence kReferencePrecedence[] = {
    {150, 81}, {151, 91}, {152, 82},  {153, 83}, {154, 84}, {155, 85}, {156, 86}, {157, 87},
    {158, 88}, {159, 89}, {160, 90},  {161, 92}, {162, 82}, {163, 83}, {164, 84}, {165, 85},
    {166, 86}, {167, 87}, {168, 88},  {169, 89}, {170, 90}, {181, 18}, {182, 28}, {183, 29},
    {184, 5},  {185, 55}, {185, 100}, {186, 56}, {187, 12}, {188, 57},
};
static_assert(std::size(kReferencePrecedence) == 30);

bool PrecedesByType(std::uint8_t Earlier, std::uint8_t Later) {
  if (Earlier < 150 || Earlier > 188) return false;
  return std::any_of(
      std::begin(kReferencePrecedence), std::end(kReferencePrecedence),
      [&](const TPrecedence& p) { return p.Earlier == Earlier && p.Later == Later; });
}

// The part of a key before its first KeyTailMarker.
std::string_view KeyPart(std::string_view Key) {
  return Key.substr(0, std::min(Key.find(KeyTailMarker), Key.size()));
}

}  // namespace

// --- TOdwolania ---

TOdwolanie* TOdwolania::Get(int Index) {
  if (Index < 0 || Index >= Count()) return nullptr;
  Current_ = Items_[static_cast<std::size_t>(Index)].get();
  return Current_;
}

const TOdwolanie* TOdwolania::At(int Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return Items_[static_cast<std::size_t>(Index)].get();
}

int TOdwolania::Add() {
  Items_.push_back(std::make_unique<TOdwolanie>());
  Current_ = Items_.back().get();
  return Count() - 1;
}

bool TOdwolania::Delete(int Index) {
  if (Index < 0 || Index >= Count()) return false;
  const auto it = Items_.begin() + Index;
  if (it->get() == Current_) Current_ = nullptr;
  Items_.erase(it);
  return true;
}

bool TOdwolania::Exchange(int I, int J) {
  if (I == J || I < 0 || J < 0 || I >= Count() || J >= Count()) return false;
  std::swap(Items_[static_cast<std::size_t>(I)], Items_[static_cast<std::size_t>(J)]);
  return true;
}

void TOdwolania::Clear() {
  Items_.clear();
  Current_ = nullptr;
}

int TOdwolania::IndexOfKinds(const TCharSet& Types, const TCharSet& Subtypes) const {
  for (int i = 0; i < Count(); ++i) {
    const TOdwolanie& r = *Items_[static_cast<std::size_t>(i)];
    if (Types.Contains(r.TypeCode) && (!UsesSubtype || Subtypes.Contains(r.SubtypeCode))) return i;
  }
  return -1;
}

void TOdwolania::DeleteByWeight(const TCharSet& Weights) {
  for (int i = Count() - 1; i >= 0; --i) {
    const int w = Items_[static_cast<std::size_t>(i)]->Weight;
    if (w >= 0 && w <= 255 && Weights.Contains(static_cast<unsigned char>(w))) Delete(i);
  }
}

void TOdwolania::Assign(const TOdwolania& Other) {
  if (&Other == this) return;
  Clear();
  for (const auto& item : Other.Items_) Items_.push_back(std::make_unique<TOdwolanie>(*item));
  UsesSubtype = Other.UsesSubtype;
}

// --- TTransSlownikOdwolan ---

TTransSlownikOdwolan::TTransSlownikOdwolan(std::uint8_t Kind, int KeyVariant, TLangIndex SourceLang,
                                           TLangIndex TargetLang, char HeadwordSeparator)
    : TTransSlownik(Kind, KeyVariant, SourceLang, TargetLang, HeadwordSeparator) {
  TTransSlownikOdwolan::SetSourceLanguage(SourceLang);
}

std::string TTransSlownikOdwolan::GetHeadword(int Index) const { return HeadwordAt(Index); }

std::optional<std::string> TTransSlownikOdwolan::HeadwordOfStoredLine(
    std::string_view Stored) const {
  // GetLineHead of the decoded prefix, cut in place.
  std::string head = DecodeDictLineHead(Stored, *this);
  const std::size_t at = head.find(HeadwordSeparator);
  if (at == std::string::npos) return std::string();
  head.resize(at);
  return head;
}

void TTransSlownikOdwolan::SetSourceLanguage(TLangIndex Lang) {
  TTransSlownik::SetSourceLanguage(Lang);
  UsesSubtype = UsesSubtypeChar(Lang);
  References.UsesSubtype = UsesSubtype;
}

TOdwolanie& TTransSlownikOdwolan::GetReference(int Index) {
  const std::optional<std::string> line = GetLine(Index);
  if (!line) return WorkReference;
  const char sep = HeadwordSeparator;
  WorkReference.Form = GetLineHead(*line, sep);
  WorkReference.Target = GetLineTail(*line, true, UsesSubtype, sep);
  WorkReference.Weight = GetLineWeight(*line);
  WorkReference.TypeCode = GetLineType(*line, SourceLanguage, sep);
  WorkReference.SubtypeCode = UsesSubtype ? GetLineSubtype(*line, SourceLanguage, sep) : 255;
  return WorkReference;
}

bool TTransSlownikOdwolan::LookUpForm(std::string_view Form, int& Index) {
  TZnajdzOpcje options;
  SetSearchOptions(std::string(Form), false, false, false, 0, false, false, options);
  const bool found = FindReferences(options);
  Index = options.FoundIndex;
  return found;
}

namespace {

// Kept look-ups per object; past this many they are all dropped.
constexpr std::size_t kMaxKeptReadings = 16384;

void AppendText(std::string& Memo, std::string_view Text) {
  const std::uint32_t size = static_cast<std::uint32_t>(Text.size());
  Memo.append(reinterpret_cast<const char*>(&size), sizeof size);
  Memo += Text;
}

template <typename T>
void AppendValue(std::string& Memo, const T& Value) {
  static_assert(std::is_trivially_copyable_v<T>);
  char bytes[sizeof(T)];
  std::memcpy(bytes, &Value, sizeof(T));
  Memo.append(bytes, sizeof(T));
}

// Every field of Options a look-up may read, FoundIndex (only written) aside:
// the outputs too, as a rule search adds to them.
std::string MemoOf(const TZnajdzOpcje& Options) {
  std::string memo;
  AppendText(memo, Options.Key);
  AppendText(memo, Options.KeyTail);
  AppendText(memo, Options.GivenKey);
  AppendText(memo, Options.PrefixedKey);
  AppendText(memo, Options.RuleForm);
  AppendText(memo, Options.Explanation);
  AppendText(memo, Options.ExtraText);
  memo += static_cast<char>((Options.Variant1 ? 1 : 0) | (Options.Variant2 ? 2 : 0) |
                            (Options.Variant3 ? 4 : 0) | (Options.AllowRuleSearch ? 8 : 0) |
                            (Options.AllowPrefixRules ? 16 : 0));
  AppendValue(memo, Options.CompareFlags);
  AppendValue(memo, Options.ResultFlags);
  AppendValue(memo, Options.RuleValue1);
  AppendValue(memo, Options.RuleValue2);
  AppendValue(memo, Options.RuleValue3);
  AppendValue(memo, Options.Features.bytes);
  return memo;
}

}  // namespace

void TTransSlownikOdwolan::CheckKeptReadings() {
  KeptTagScratch_.clear();
  AppendHeadwordTag(KeptTagScratch_);
  AppendValue(KeptTagScratch_, SourceLanguage);
  AppendValue(KeptTagScratch_, TargetLanguage);
  AppendValue(KeptTagScratch_, SourceLangCode);
  AppendValue(KeptTagScratch_, CompareCode);
  KeptTagScratch_ += UsesSubtype ? '1' : '0';
  KeptTagScratch_ += References.UsesSubtype ? '1' : '0';
  if (KeptStamp_.Renew(Lines(), CacheEpoch(), KeptTagScratch_)) Kept_.clear();
}

bool TTransSlownikOdwolan::FindReferences(TZnajdzOpcje& Options) {
  // The candidates of a rule search are looked up as they are: only whole
  // look-ups are kept.
  if (!Lines() || Depth_ > 0) return LookUpReferences(Options);
  CheckKeptReadings();
  std::string memo = MemoOf(Options);
  if (const auto kept = Kept_.find(memo); kept != Kept_.end()) {
    const TKeptReadings& k = *kept->second;
    Options = k.Options;
    References.Assign(k.References);
    References.Current_ =
        k.Current >= 0 ? References.Items_[static_cast<std::size_t>(k.Current)].get() : nullptr;
    SearchIndex = k.SearchIndex;
    WorkReference = k.WorkReference;
    return k.Found;
  }
  ++Depth_;
  const bool found = LookUpReferences(Options);
  --Depth_;
  // Kept only when the list did not change during the look-up.
  if (Lines()->Generation() != KeptStamp_.Generation) return found;
  if (Kept_.size() >= kMaxKeptReadings) Kept_.clear();
  auto k = std::make_unique<TKeptReadings>();
  k->Found = found;
  k->Options = Options;
  k->References.Assign(References);
  for (std::size_t i = 0; i < References.Items_.size(); ++i)
    if (References.Items_[i].get() == References.Current_) k->Current = static_cast<int>(i);
  k->SearchIndex = SearchIndex;
  k->WorkReference = WorkReference;
  Kept_.emplace(std::move(memo), std::move(k));
  return found;
}

bool TTransSlownikOdwolan::LookUpReferences(TZnajdzOpcje& Options) {
  References.Clear();
  const std::string searched(KeyPart(Options.Key));
  if (Find(Options)) {
    CollectReferences(Options.FoundIndex);
    SortReferences(searched);
    return true;
  }
  if (!Options.AllowRuleSearch) return false;
  const std::string keyBefore = Options.Key;
  const int indexBefore = SearchIndex;
  Options.Key = searched;
  if (FindByRules(Options)) return true;
  References.Clear();
  Options.Key = keyBefore;
  SearchIndex = indexBefore;
  return false;
}

void TTransSlownikOdwolan::CollectReferences(int FoundIndex) {
  const std::string form = GetHeadword(FoundIndex);
  for (int i = FoundIndex; i < Count(); ++i) {
    const std::optional<std::string> line = GetLine(i);
    if (!line || Compare(form, GetLineHead(*line, HeadwordSeparator), DictCompareFlags) != 0) break;
    References.Add();
    *References.Current() = GetReference(i);
  }
}

// Exchanging neighbours until nothing moves does not end for every list:
// a precedence pair and the exact-spelling rule can pull two readings both
// ways. So each reading gets a key and the readings are sorted by it, a
// total order that puts any two readings the way those rules do:
//   weight, higher first;
//   for any source but Polish, the reading spelled exactly like the key;
//   for Polish, a reading whose type ReferencePrecedence moves forward
//   stands just before the first earlier reading of equal weight that it
//   beats;
//   the order of the lines.
void TTransSlownikOdwolan::SortReferences(std::string_view Key) {
  auto& items = References.Items_;
  const int n = static_cast<int>(items.size());
  if (n < 2) return;
  const bool polish = SourceLanguage == kLangPolish;
  // (-weight, not exact, anchor, beaten, line)
  using TPlace = std::tuple<int, int, int, int, int>;
  std::vector<TPlace> places;
  places.reserve(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) {
    const TOdwolanie& r = *items[static_cast<std::size_t>(j)];
    int notExact = 0;
    int anchor = j;
    int beaten = 1;
    if (polish) {
      for (int i = 0; i < j; ++i) {
        const TOdwolanie& earlier = *items[static_cast<std::size_t>(i)];
        if (earlier.Weight == r.Weight && PrecedesByType(earlier.TypeCode, r.TypeCode)) {
          anchor = i;
          beaten = 0;
          break;
        }
      }
    } else {
      notExact = r.Form == Key ? 0 : 1;
    }
    places.emplace_back(-r.Weight, notExact, anchor, beaten, j);
  }
  std::sort(places.begin(), places.end());
  std::vector<std::unique_ptr<TOdwolanie>> sorted;
  sorted.reserve(items.size());
  for (const TPlace& p : places)
    sorted.push_back(std::move(items[static_cast<std::size_t>(std::get<4>(p))]));
  items = std::move(sorted);
}

bool TTransSlownikOdwolan::FindReferencesOfKinds(TZnajdzOpcje& Options, const TCharSet& Types,
                                                 const TCharSet& Subtypes, std::uint8_t NewType,
                                                 std::uint8_t NewSubtype, std::uint8_t TypeShift,
                                                 std::uint8_t SubtypeShift, bool Listed) {
  if (!Listed) FindReferences(Options);
  for (int i = References.Count() - 1; i >= 0; --i) {
    const TOdwolanie& r = *References.At(i);
    if (!Types.Contains(r.TypeCode) || (UsesSubtype && !Subtypes.Contains(r.SubtypeCode))) {
      References.Delete(i);
    }
  }
  for (auto& r : References.Items_) {
    // Byte arithmetic: a shift wraps as the type byte does.
    r->TypeCode = NewType > 0 ? NewType : static_cast<std::uint8_t>(r->TypeCode + TypeShift);
    if (UsesSubtype) {
      r->SubtypeCode =
          NewSubtype > 0 ? NewSubtype : static_cast<std::uint8_t>(r->SubtypeCode + SubtypeShift);
    }
  }
  return References.Count() > 0;
}

}  // namespace zendra
