// The engine of tools/translate, the golden tests and the translation
// benchmark: one translation run over the program's dictionary set, driven
// paragraph by paragraph as a translation thread drives it (split, then per
// utterance analysis, the first sentence variant in the interpretation
// modes, generation, output word by word with nested utterances right after
// their word, recording).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "configuration/translation_snapshot.h"
#include "foundation/lang_types.h"
#include "utterance/utterance_list.h"

namespace zendra {

// This product in the translator mode Mode (EngPol or PolEng), with both
// analysers registered, as the translator's start-up registers them.
void UseTranslatorMode(TWorkingMode Mode);
// UseTranslatorMode(EngPol).
void UseEnglishToPolish();
// The number of pass rows of the analyser of Mode's source language.
int PassCountOfMode(TWorkingMode Mode);

// Loads the dictionary files of the current working mode from Folder (with
// or without a trailing '/') into the program's dictionary set. False, with
// Problem set, when Folder is no readable folder or a file in it could not
// be read.
bool LoadDictionaryFolder(const std::string& Folder, std::string& Problem);

// Name=Value for the option Name of the settings table: booleans 0/1 (or
// false/true), numbers in decimal, texts as given. False, with Problem set,
// for an unknown name, a font or a malformed value.
bool ApplySetting(TTranslationSnapshot& Options, std::string_view Name, std::string_view Value,
                  std::string& Problem);

class TTranslationRun {
 public:
  // The languages of the current working mode; every option at its default
  // (the general domain) unless changed first. PassLimit -1: every pass row.
  explicit TTranslationRun(const TTranslationSnapshot& Options, int PassLimit = -1);

  // One paragraph of UTF-8 text, its translation in UTF-8. With Trace, each
  // utterance's trace line (and a line of its words' rule tags, when any
  // fired) is appended to it, a line feed after each. Malformed UTF-8 is
  // refused (std::invalid_argument) before anything is translated.
  std::string TranslateParagraph(std::string_view Utf8, std::string* Trace = nullptr);

 private:
  int PassLimit_;
  std::unique_ptr<TWypowiedzenia> Utterances_;
};

}  // namespace zendra
