// Shared by the analysers' tests: dictionary fixtures loaded as the program
// loads the dictionaries of a translator mode, run contexts with chosen
// options, and word lists filled token by token.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "configuration/translation_snapshot.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/lang_types.h"
#include "utterance/run_context.h"
#include "utterance/word_list.h"

namespace zendra::kit {

// While it lives, the program's dictionary set holds the dictionary files of
// Folder, loaded for the translator mode Mode as the program loads them;
// afterwards every list is empty again.
class TFixtureDictionaries {
 public:
  TFixtureDictionaries(TWorkingMode Mode, const std::string& Folder);
  ~TFixtureDictionaries();
  TFixtureDictionaries(const TFixtureDictionaries&) = delete;
  TFixtureDictionaries& operator=(const TFixtureDictionaries&) = delete;

  // What the load reported; empty when every file was read or missing.
  TLoadProblems Problems;

 private:
  std::string EmptyFolder_;
};

// Source to Target with the options at their defaults and no text profile
// chosen, changed by Change.
TRunContext MakeContext(TLangIndex Source, TLangIndex Target,
                        const std::function<void(TTranslationSnapshot&)>& Change = {});

// The blank-separated tokens of Text added as the paragraph splitter adds
// them: a blank before each but the first, which has the capital.
void AddTokens(TCustomWypSlowa& List, std::string_view Text);
// The forms of the words joined by blanks.
std::string Forms(TCustomWypSlowa& List);
// The whole text: LeadingText, per word Before, Form and After, TrailingText.
std::string Text(TCustomWypSlowa& List);

// --- Utterances without dictionaries ---
// The blank-separated tokens of Text as words that keep their form unlooked-
// up: no meanings, no class, no features but the clause start of word 0.
// The test then gives each word the class, features, marks and values its
// case needs, and adds groups with AddKitGroup.
void AddKitWords(TCustomWypSlowa& List, std::string_view Text);
// A group of GroupType (0 nominal, 1 verbal) and Kind over words
// First..Last; the group itself.
TCustomWypGrupa& AddKitGroup(TCustomWypSlowa& List, int First, int Last, int GroupType, int Kind);

}  // namespace zendra::kit
