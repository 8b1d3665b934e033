/*
 * Keeps the list of text profiles, works out which domains they make active, and stores the list
 * in the registry. AddProfile and DeleteProfile keep the Contains sets in step with the codes, and
 * GetActiveDomains combines them over the selected profiles. Loading grows the list through
 * AddProfile and then overlays the stored values; saving rewrites the subkeys and trims what lies
 * beyond the list. Codes are plain integers, so each step that puts one into a set checks 0..255
 * first.
 */
#include "configuration/text_profiles.h"

#include <array>
#include <optional>
#include <utility>

#include "configuration/registry_reads.h"
#include "foundation/code_pages.h"
#include "foundation/message_hook.h"
#include "foundation/registry.h"

namespace zendra {
namespace {

struct TDomainLink {
  int Code;
  TDomainSet Contains;
};

// Links need not be mutual: 3 lists 44, but the row of 44 does not list 3. The array size must
// match the number of rows, since a spare element would be zeroed and make a lookup of code 0
// return an empty set instead of nullptr.
constexpr std::array<TDomainLink, 30> kProfileDomainLinks = {{
    {3, TDomainSet::Of(3, 4, 44, 48)},
    {5, TDomainSet::Of(5, 58)},
    {8, TDomainSet::Of(8, 52, 53)},
    {9, TDomainSet::Of(9, 40, 46)},
    {11, TDomainSet::Of(2, 11)},
    {14, TDomainSet::Of(14, 26)},
    {16, TDomainSet::Of(16, 54)},
    {19, TDomainSet::Of(9, 19, 40)},
    {20, TDomainSet::Of(20, 22, 34, 41)},
    {24, TDomainSet::Of(11, 24, 49)},
    {25, TDomainSet::Of(25, 42, 48)},
    {38, TDomainSet::Of(38, 55)},
    {39, TDomainSet::Of(39, 46, 47)},
    {44, TDomainSet::Of(44, 50)},
    {52, TDomainSet::Of(8, 52, 53)},
    {53, TDomainSet::Of(8, 52, 53)},
    {54, TDomainSet::Of(16, 54)},
    {55, TDomainSet::Of(23, 38, 55)},
    {59, TDomainSet::Of(30)},
    {60, TDomainSet::Of(25)},
    {62, TDomainSet::Of(9, 46)},
    {63, TDomainSet::Of(8, 52)},
    {64, TDomainSet::Of(8)},
    {65, TDomainSet::Of(1, 18)},
    {66, TDomainSet::Of(35, 45)},
    {67, TDomainSet::Of(25)},
    {68, TDomainSet::Of(36)},
    {69, TDomainSet::Of(3)},
    {70, TDomainSet::Of(8)},
    {71, TDomainSet::Of(24)},
}};

std::string ProfileKey(std::string_view key, int index) {
  return "\\" + std::string(key) + "\\Profil" + std::to_string(index);
}

std::string ContainsName(int n) { return "Zawiera" + std::to_string(n); }

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed.
const TDomainSet* ProfileDomainLinks(int code) {
  for (const TDomainLink& link : kProfileDomainLinks) {
    if (link.Code == code) return &link.Contains;
  }
  return nullptr;
}

TProfileTekstu::TProfileTekstu() { SelectDomains(TDomainSet::Of(0)); }

int TProfileTekstu::AddProfile(std::string_view Name, int Code) {
  auto profile = std::make_unique<TProfilTekstu>();
  profile->Name = Name;
  profile->Code = Code;
  // Without the range check the cast would wrap, turning 256 into 0, the general domain. Such a
  // code is still kept in Code.
  if (Code >= 0 && Code <= 255) profile->Contains.Add(static_cast<unsigned char>(Code));
  Append(std::move(profile));
  // Called for its side effect of making the new profile Current.
  Get(Count() - 1);
  return Count() - 1;
}

int TProfileTekstu::AddProfileW(std::u16string_view Name, int Code) {
  return AddProfile(WideToAnsiLang(Name, 1), Code);
}

bool TProfileTekstu::DeleteProfile(int Index) {
  if (!Valid(Index)) return false;
  // Read before Delete, because the profile is gone afterwards.
  const int code = Item(Index)->Code;
  Delete(Index);
  if (code >= 0 && code <= 255) {
    // Another profile with the same Code loses it from Contains too, but stays active under it
    // when selected, as GetActiveDomains adds Code separately.
    for (int i = 0; i < Count(); ++i) Item(i)->Contains.Remove(static_cast<unsigned char>(code));
  }
  return true;
}

void TProfileTekstu::Clear() {
  while (Count() > 0) DeleteProfile(0);
}

TDomainSet TProfileTekstu::GetActiveDomains() const {
  TDomainSet domains;
  for (int i = 0; i < Count(); ++i) {
    const TProfilTekstu* p = Item(i);
    if (!p->Selected) continue;
    if (p->Code >= 0 && p->Code <= 255) domains.Add(static_cast<unsigned char>(p->Code));
    // For a selected profile 59 with Contains {30}, the two steps together give {30, 59}.
    domains = domains | p->Contains;
  }
  if (domains.Empty() && Count() > 0) domains.Add(static_cast<unsigned char>(0));
  return domains;
}

void TProfileTekstu::SelectDomains(const TDomainSet& Domains) {
  for (int i = 0; i < Count(); ++i) {
    TProfilTekstu* p = Item(i);
    p->Selected =
        p->Code >= 0 && p->Code <= 255 && Domains.Contains(static_cast<unsigned char>(p->Code));
  }
}

void TProfileTekstu::LoadFromRegistry(std::string_view Key) {
  try {
    TRegistry reg(KEY_READ);
    // Stops at the first missing subkey, so numbering must have no gaps. Profiles in the list
    // beyond the stored ones stay as they were.
    for (int i = 0; reg.OpenKey(ProfileKey(Key, i), false); ++i) {
      while (Count() < i + 1) AddProfile("", i);
      // The profile may be new from the line above, with its index as code: place 1 starts as {1},
      // and a stored 53 makes it {1, 53}. Stored codes are added to the set and never replace it.
      TProfilTekstu& p = *Item(i);
      if (auto v = ReadBoolIfPresent(reg, "Wybrany")) p.Selected = *v;
      if (auto v = ReadStringIfPresent(reg, "Nazwa")) p.Name = std::move(*v);
      if (auto v = ReadIntegerIfPresent(reg, "Kod")) p.Code = *v;
      for (int n = 0; reg.ValueExists(ContainsName(n)); ++n) {
        const auto code = ReadIntegerIfPresent(reg, ContainsName(n));
        if (code && *code >= 0 && *code <= 255) p.Contains.Add(static_cast<unsigned char>(*code));
      }
      reg.CloseKey();
    }
  } catch (const ERegistryException& e) {
    // Profiles read before the failure keep their new values.
    LogLine("text profiles below " + std::string(Key) + " not read to the end: " + e.what());
  }
  if (GetActiveDomains().Empty()) SelectDomains(TDomainSet::Of(0));
}

bool TProfileTekstu::SaveToRegistry(std::string_view Key) {
  try {
    TRegistry reg(KEY_ALL_ACCESS);
    for (int i = 0; i < Count(); ++i) {
      const TProfilTekstu& p = *Item(i);
      if (!reg.OpenKey(ProfileKey(Key, i), true)) {
        // Turns a refused key into the exception that failed writes raise, so both end in the one
        // handler below.
        throw ERegistryException("cannot create " + ProfileKey(Key, i));
      }
      reg.WriteBool("Wybrany", p.Selected);
      reg.WriteString("Nazwa", p.Name);
      reg.WriteInteger("Kod", p.Code);
      // Counts the codes written, then serves as the first surplus number. When {3, 4, 44, 48}
      // shrinks to {3}, Zawiera0 is written, Zawiera1..3 are deleted, and the missing Zawiera4
      // ends the loop.
      int n = 0;
      // The counter is an int because an unsigned char could never pass 255 and the loop would not
      // end.
      for (int code = 0; code <= 255; ++code) {
        if (p.Contains.Contains(static_cast<unsigned char>(code))) {
          reg.WriteInteger(ContainsName(n++), code);
        }
      }
      while (reg.DeleteValue(ContainsName(n))) ++n;
      reg.CloseKey();
    }
    // Runs only after all profiles are written. With 2 profiles left of 3, it deletes Profil2 and
    // ends at the missing Profil3.
    for (int n = Count(); reg.DeleteKey(ProfileKey(Key, n)); ++n) {
    }
    return true;
  } catch (const ERegistryException& e) {
    LogLine("text profiles below " + std::string(Key) + " not saved to the end: " + e.what());
    return false;
  }
}

}  // namespace zendra
