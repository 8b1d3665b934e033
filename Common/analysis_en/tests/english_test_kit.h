// Shared by the English analyser's tests: dictionary fixtures loaded as the
// program loads the dictionaries of the English-to-Polish mode, run contexts
// with chosen options, and word lists filled token by token.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "analysis_en/word_list_en.h"
#include "configuration/translation_snapshot.h"
#include "dictionaries/dictionary_set.h"
#include "utterance/run_context.h"

namespace zendra::entest {

// While it lives, the program's dictionary set holds the files of the
// compiled fixture folder Name (tests/data/Name), loaded for the
// English-to-Polish mode as the program loads them; afterwards every list is
// empty again.
class TFixtureDictionaries {
 public:
  explicit TFixtureDictionaries(std::string_view Name);
  ~TFixtureDictionaries();
  TFixtureDictionaries(const TFixtureDictionaries&) = delete;
  TFixtureDictionaries& operator=(const TFixtureDictionaries&) = delete;

  // What the load reported; empty when every file was read or missing.
  TLoadProblems Problems;
};

// English to Polish with the options at their defaults and no text profile
// chosen, changed by Change.
TRunContext MakeContext(const std::function<void(TTranslationSnapshot&)>& Change = {});

// The blank-separated tokens of Text added as the paragraph splitter adds
// them: a blank before each but the first, which has the capital.
void AddTokens(TWypSlowaEn& List, std::string_view Text);
// The forms of the words joined by blanks.
std::string Forms(TWypSlowaEn& List);
// The whole text: LeadingText, per word Before, Form and After, TrailingText.
std::string Text(TWypSlowaEn& List);

}  // namespace zendra::entest
