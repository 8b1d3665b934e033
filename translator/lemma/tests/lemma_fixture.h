// The lemma tests' dictionaries: the compiled fixture of a source language
// in objects set up as the loader sets them up.
#pragma once

#include <memory>
#include <string>

#include "dictionaries/line_list.h"
#include "dictionaries/main_dictionary.h"
#include "dictionaries/word_form_dictionary.h"
#include "foundation/lang_types.h"

namespace zendra::lemmatest {

struct TDictionaries {
  std::unique_ptr<TLineList> MainLines, FormLines, UserLines;
  std::unique_ptr<TTransSlownikGlowny> Main, User;
  std::unique_ptr<TTransSlownikOdwolan> Forms;
};

// Polish: main dictionary and word forms; English: those and a user
// dictionary. Folder: a compiled fixture of the same files (the English
// user dictionary there when it has one), the lemma tests' by default.
TDictionaries Dictionaries(TLangIndex Source);
TDictionaries Dictionaries(TLangIndex Source, const std::string& Folder);

}  // namespace zendra::lemmatest
