// Shared by the English analyser's tests: the dictionary fixtures of
// tests/data loaded for the English-to-Polish mode, English run contexts, and
// the word-list helpers of the analysers' test kit.
#pragma once

#include <functional>
#include <string_view>

#include "analysis_en/word_list_en.h"
#include "analysis_test_kit.h"

namespace zendra::entest {

// While it lives, the program's dictionary set holds the files of the
// compiled fixture folder Name (tests/data/Name), loaded for the
// English-to-Polish mode as the program loads them; afterwards every list is
// empty again.
class TFixtureDictionaries : public kit::TFixtureDictionaries {
 public:
  explicit TFixtureDictionaries(std::string_view Name);
};

// English to Polish with the options at their defaults and no text profile
// chosen, changed by Change.
TRunContext MakeContext(const std::function<void(TTranslationSnapshot&)>& Change = {});

using kit::AddKitWords;
using kit::AddTokens;
using kit::Forms;
using kit::Text;

// A group of GroupType (0 nominal, 1 verbal) and Kind over words
// First..Last; the group itself.
TWypGrupaEn& AddKitGroup(TWypSlowaEn& List, int First, int Last, int GroupType, int Kind);

}  // namespace zendra::entest
