// The word list's output preparation: the sentence capital and the blanks
// around punctuation and silent words.
#include <utility>

#include "utterance/feature_catalogue.h"
#include "utterance/word_list.h"

namespace zendra {

namespace {

constexpr std::string_view kPunctuationForms = "<,><-><..>";
constexpr std::string_view kDashForms = "<-><..>";

void DropEndingBlank(std::string& s) {
  if (!s.empty() && s.back() == ' ') s.pop_back();
}
void DropStartingBlank(std::string& s) {
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
}

}  // namespace

void TCustomWypSlowa::MoveCapitalToFirstOutputWord() {
  const TCustomWypSlowo* first = WordOrNull(0);
  if (!first || first->CapitalFlag == 0) return;
  for (int i = 0; i < WordCount(); ++i) {
    TCustomWypSlowo& word = *WordOrNull(i);
    if (word.Output != 0 || !word.TextBefore.empty()) {
      word.CapitalFlag = first->CapitalFlag;
      return;
    }
  }
}

void TCustomWypSlowa::FixPunctuationSpacing() {
  // Out of range a neighbour's text reads as empty and a write to it is lost,
  // as with the empty objects.
  std::string none;
  bool nothingWritten = true;
  // A blank ending a silent word's TextBefore stands for the blank after it,
  // which is gone; the silent words that follow must not bring another.
  bool blankStands = false;
  for (int i = 0; i < WordCount(); ++i) {
    TCustomWypSlowo& word = *WordOrNull(i);
    TCustomWypSlowo* prev = WordOrNull(i - 1);
    TCustomWypSlowo* next = WordOrNull(i + 1);
    std::string& before = GetSurroundings(i).Before;
    std::string& after = GetSurroundings(i).After;
    none.clear();
    std::string& prevAfter = prev ? GetSurroundings(i - 1).After : none;
    std::string& nextBefore = next ? GetSurroundings(i + 1).Before : none;

    // The first word written takes no blank before it: a word moved to the
    // front may bring the one it had inside the sentence.
    if (nothingWritten && (word.Output != 0 || !word.TextBefore.empty())) DropStartingBlank(before);
    const bool standingBlank = std::exchange(blankStands, false);

    // A comma may also open the translation itself (a clause's conjunction
    // its group writes before it).
    const bool commaFirst =
        word.TextBefore.empty() ? word.Output != 0 && !word.OutputText.empty() &&
                                      word.OutputText.front() == ','
                                : word.TextBefore.front() == ',';
    if (commaFirst) {
      if (before.empty()) {
        DropEndingBlank(prevAfter);
      } else {
        DropEndingBlank(before);
      }
    }
    if (commaFirst && (word.Output != 0 || word.TextBefore.back() != ' ')) {
      // A silent word's ", że " is also the text before the next word.
    } else if (word.Output != 0 || word.FormInList(kPunctuationForms)) {
      if (word.Output == 0 && word.Form == ",") {
        if (prevAfter.empty() && before.empty() && after.empty() && nextBefore.empty()) after = " ";
      } else if (Context.SourceLang == kLangPolish && prev && word.Output != 0 &&
                 prev->Output != 0 && !word.FormInList(kPunctuationForms) &&
                 !prev->FormInList(kDashForms) && prevAfter.empty() && before.empty()) {
        prevAfter = " ";
      }
    } else if (word.TextBefore.empty() && nothingWritten) {
      // A silent word that opens the output takes the blank after it along,
      // so no translation starts with a blank.
      if (after.empty()) {
        DropStartingBlank(nextBefore);
      } else {
        DropStartingBlank(after);
      }
    } else if (word.TextBefore.empty()) {
      if (before.empty()) {
        DropEndingBlank(prevAfter);
      } else {
        DropEndingBlank(before);
      }
      if (standingBlank) {
        if (after.empty()) {
          DropStartingBlank(nextBefore);
        } else {
          DropStartingBlank(after);
        }
        blankStands = true;
      }
    } else if ((next ? next->Output != 0 : true) || word.TextBefore.back() == ' ') {
      // Past the end stands the empty word, which has output.
      if (after.empty()) {
        DropStartingBlank(nextBefore);
      } else {
        DropStartingBlank(after);
      }
      blankStands = word.TextBefore.back() == ' ';
    }
    if (word.Output != 0 || !word.TextBefore.empty()) nothingWritten = false;
  }
}

}  // namespace zendra
