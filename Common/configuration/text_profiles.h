// Text profiles: named subject domains (medicine, law, computing ...) that the
// user switches on, so that the analysers prefer dictionary meanings of those
// domains.
//
// A domain code is 0..255; 0 is the general domain, 0..71 are named by
// interface texts 1751 + code. The active domains of a translation are the
// codes of the selected profiles together with the codes each contains.
//
// Registry form, under HKEY_CURRENT_USER, below the working mode's key K:
//   K\Profil0, K\Profil1, ...   one subkey per profile, numbered without gaps
//     "Wybrany"   integer 1/0   Selected
//     "Nazwa"     string        Name
//     "Kod"       integer       Code
//     "Zawiera0", "Zawiera1", ... integers, the contained codes in increasing
//                                 order
#pragma once

#include <string>
#include <string_view>

#include "dictionaries/owned_list.h"
#include "foundation/char_set.h"

namespace zendra {

// A set of domain codes 0..255, bit n for code n.
using TDomainSet = TCharSet;

inline constexpr int kDomainNameTextBase = 1751;
inline constexpr int kLastNamedDomain = 71;

// The codes a profile of a domain contains, when the domain has a row here;
// nullptr when it has none. Domains 59..71 contain only older domains, not
// themselves (the profile's own code counts through its Code).
const TDomainSet* ProfileDomainLinks(int code);

struct TProfilTekstu {
  std::string Name;  // in the interface language
  int Code = 0;
  TDomainSet Contains;
  bool Selected = false;
};

// Count, Item (without touching Current) and Current come from the owned
// list; Current is the profile returned or added last, nullptr when it was
// deleted since.
class TProfileTekstu : public TOwnedList<TProfilTekstu, false> {
 public:
  // Empty, with the general domain selected (no profile yet to select).
  TProfileTekstu();

  // The profile at Index, which becomes Current; nullptr outside the list
  // (Current is then left as it was).
  TProfilTekstu* GetProfile(int Index) { return Get(Index); }

  // Appends a profile containing just its own code, not selected; it becomes
  // Current. Its index.
  int AddProfile(std::string_view Name, int Code);
  // The name converted from UTF-16 with the code page of language 1.
  int AddProfileW(std::u16string_view Name, int Code);
  // Removes the profile and its code from every other profile's Contains;
  // false outside the list.
  bool DeleteProfile(int Index);
  void Clear();

  // The union of {Code} and Contains over the selected profiles; {0} when
  // that is empty and the list is not.
  TDomainSet GetActiveDomains() const;
  // Every profile becomes selected exactly when its Code is in Domains.
  void SelectDomains(const TDomainSet& Domains);

  // Reads the profiles below Key (see the top of this header) into the list:
  // stored profile i overwrites profile i, the list growing as needed. A
  // value of the wrong type keeps what the profile had, with a log line, and
  // the read goes on; a contained code outside 0..255 is skipped. When no
  // profile ends up selected, the general domain is selected.
  void LoadFromRegistry(std::string_view Key);
  // Writes the list below Key: each profile's subkey is rewritten in place,
  // then the subkeys and contained codes beyond the list are deleted, so a
  // save that fails half-way loses no stored profile. False, with a log
  // line, when the store refused a write.
  bool SaveToRegistry(std::string_view Key);
};

}  // namespace zendra
