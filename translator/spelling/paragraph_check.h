// The token walk of the spelling check over one paragraph, without Qt: the
// words to check, with where they stand and whether they begin a sentence,
// handed to a word check that says whether each is accepted.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/lang_types.h"

namespace zendra {

struct TParagraphWord {
  std::string Word;
  // 0-based offset in the paragraph, and the length a replacement covers.
  int Offset = 0;
  int Length = 0;
  bool SentenceStart = false;
  // The word checked before, within the paragraph; empty for the first.
  std::string PreviousWord;
};

// Walks Paragraph (engine text of Lang). A word is a run of letters, digits,
// apostrophes and hyphens with a letter in it, with a following dot when it
// has one; a word not accepted that holds an apostrophe or hyphen is checked
// again in parts, first up to and including that separator, then without
// it, and the rest is scanned as a new token. Stops as soon as Terminated
// answers true.
void CheckParagraph(std::string_view Paragraph, TLangIndex Lang,
                    const std::function<bool(const TParagraphWord&)>& CheckWord,
                    const std::function<bool()>& Terminated);

}  // namespace zendra
