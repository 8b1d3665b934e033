// Shared by the dictionary tests: a concrete dictionary that reads headwords
// as the main dictionary does (the head part of the decoded line), set up as
// the English-Polish main dictionary.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dictionaries/line_list.h"
#include "dictionaries/trans_slownik.h"

namespace zendra::dicttest {

class TTestSlownik : public TTransSlownik {
 public:
  TTestSlownik();
  std::string GetHeadword(int Index) const override;
  std::optional<std::string> HeadwordOfStoredLine(std::string_view Stored) const override;

  using TTransSlownik::IsCached;
  using TTransSlownik::SetCachedIndex;
};

// Sets this product's identity, which the scrambler keys depend on.
void UseThisProduct();

// The lines scrambled with a key variant.
std::vector<std::string> EncodeLines(const std::vector<std::string>& decoded, int keyVariant = 1);

// The compiled fixture's lines as stored.
std::unique_ptr<TLineList> LoadCompiledFixture(const char* path);

// Headwords of every line of the dictionary's current list, in order.
std::vector<std::string> Headwords(const TTransSlownik& d);

// Index of the first line with this headword; -1 when none.
int FirstIndexOf(const TTransSlownik& d, const std::string& headword);

}  // namespace zendra::dicttest
