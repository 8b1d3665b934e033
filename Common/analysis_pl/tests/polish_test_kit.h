// Shared by the Polish analyser's tests: the dictionary fixtures of
// tests/data loaded for the Polish-to-English mode, Polish run contexts, and
// the word-list helpers of the analysers' test kit.
#pragma once

#include <functional>
#include <string_view>

#include "analysis_pl/word_list_pl.h"
#include "analysis_test_kit.h"

namespace zendra::pltest {

// While it lives, the program's dictionary set holds the files of the
// compiled fixture folder Name (tests/data/Name: main.txt, user.txt,
// auxiliary.txt, supplement.txt as entry lines, forms.txt as "form type base
// [weight]" references), loaded for the Polish-to-English mode.
class TFixtureDictionaries : public kit::TFixtureDictionaries {
 public:
  explicit TFixtureDictionaries(std::string_view Name);
};

// Polish to English with the options at their defaults and no text profile
// chosen, changed by Change.
TRunContext MakeContext(const std::function<void(TTranslationSnapshot&)>& Change = {});

using kit::AddKitWords;
using kit::AddTokens;
using kit::Forms;
using kit::Text;

TWypGrupaPl& AddKitGroup(TWypSlowaPl& List, int First, int Last, int GroupType, int Kind);

// A main-dictionary reading of the entry Line (a Polish-English dictionary
// line) with class ClassCode, appended to the word's readings; its features
// are not derived.
TZnaczenie& AddKitReading(TWypSlowoPl& Word, std::string_view Line, int ClassCode);

}  // namespace zendra::pltest
