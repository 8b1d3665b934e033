// The token analysis of a Polish word: quotes, recognisers, the look-up, and
// the ways a token that is no dictionary form is cut or taken apart.
#include <string>

#include "analysis_pl/word_list_pl.h"
#include "analysis_pl/word_pl.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

// Short words that are no Roman numerals, though written with their letters.
constexpr std::string_view kNotRomanNumerals = "<i><v><mid>";

// The first part of an unlisted hyphenated compound ("biało-czerwony") read
// as the adjective its adverbial "-o" form comes from.
constexpr std::string_view kAdverbToAdjective = "ko=ki,go=gi,lo=li,io=i,o=y";

}  // namespace

void TWypSlowoPl::AnalyseWord() {
  AnalyseInRounds([this] { AnalyseToken(); });
}

void TWypSlowoPl::MarkSplitParts() {
  const int index = GetIndex();
  if (index < 0) return;
  for (int i = index; i < WordList->WordCount(); ++i)
    WordList->GetWord(i).AddFeature(kFeatSplitPart);
}

void TWypSlowoPl::AnalyseToken() {
  // 1, 2. Quotes stand in the word's surroundings, outside its positions.
  const int index = GetIndex();
  while (!Form.empty() && Form.front() == '"') {
    if (index >= 0) WordList->GetSurroundings(index).Before += '"';
    ++SourceStart;
    Form.erase(0, 1);
    if (!SourceTextW.empty()) SourceTextW.erase(0, 1);
  }
  while (!Form.empty() && Form.back() == '"') {
    if (index >= 0) WordList->GetSurroundings(index).After.insert(0, 1, '"');
    --SourceEnd;
    Form.pop_back();
    if (!SourceTextW.empty()) SourceTextW.pop_back();
  }
  if (Form.empty()) return;
  // 3.
  const std::string token = Form;
  // 4, 5.
  if (DetectNumber() || DetectAddress()) return;
  // 6. A leading joiner is written as it stands; the rest is a word of its own.
  if (IsJoinerChar(Form.front())) {
    Translate = 0;
    const std::string rest = Form.substr(1);
    const int end = SourceEnd;
    Form.resize(1);
    SourceEnd = SourceStart + 1;
    if (!rest.empty()) AppendPiece(rest, SourceStart + 1, end, "", TakeTextAfter());
    return;
  }
  // 7.
  if (LookUp()) return;
  if (!IsInTagList(Form, kNotRomanNumerals, true) && DetectRomanNumeral(true)) return;
  AnalyseUnknownToken(token);
}

void TWypSlowoPl::AnalyseUnknownToken(const std::string& Token) {
  const int index = GetIndex();
  const bool inList = index >= 0;
  // a. A trailing dot follows the list's last word.
  if (Form != "." && Form.back() == '.') {
    if (inList) WordList->GetSurroundings(WordList->WordCount() - 1).After += '.';
    --SourceEnd;
    SetFormAgain(Form.substr(0, Form.size() - 1));
    return;
  }
  // b, c.
  if (inList && Form != "/" && Form != "I/O" && Form.find('/', 1) != std::string::npos) {
    SplitAtSlash();
    return;
  }
  if (inList && Form != "-" && Form.find('-', 1) != std::string::npos) {
    SplitAtHyphen();
    return;
  }
  // d. Leading characters that no word begins with go before the word.
  if (!IsTokenChar(Form.front())) {
    std::size_t n = 0;
    while (n < Form.size() && !IsTokenChar(Form[n])) ++n;
    if (n == Form.size()) return;
    if (inList) WordList->GetSurroundings(index).Before += Form.substr(0, n);
    SourceStart += static_cast<int>(n);
    SetFormAgain(Form.substr(n));
    return;
  }
  // e. From the first apostrophe on, a word of its own.
  if (inList && Form.back() == '\'') {
    const std::size_t at = Form.find('\'');
    const int end = SourceEnd;
    const std::string head = Form.substr(0, at);
    SourceEnd = SourceStart + static_cast<int>(at);
    AppendPiece(Form.substr(at), SourceEnd, end, "", TakeTextAfter());
    SetFormAgain(head);
    return;
  }
  // f.
  if (Meanings.Count() == 0) ResetToText(Token);
}

void TWypSlowoPl::SplitAtSlash() { TCustomWypSlowo::SplitAtSlash(); }

void TWypSlowoPl::SplitAtHyphen() {
  const std::size_t p = Form.find('-');
  const int index = GetIndex();
  if (p == std::string::npos || p == 0 || index < 0) return;
  const std::string after = TakeTextAfter();
  const std::string whole = Form;
  const int start = SourceStart;
  const int end = SourceEnd;
  const int hyphenAt = start + static_cast<int>(p);
  if (p + 1 == whole.size()) {
    SourceEnd = hyphenAt;
    SetFormNow(whole.substr(0, p));
    AppendPiece("-", hyphenAt, hyphenAt + 1, " ", after);
    return;
  }
  // A compound the dictionaries list joined or as two words stays one word.
  for (const std::string& listed :
       {whole.substr(0, p) + whole.substr(p + 1), whole.substr(0, p) + " " + whole.substr(p + 1)}) {
    Form = listed;
    Meanings.Clear();
    MeaningApplied = 0;
    if (LookUp()) {
      WordList->GetSurroundings(index).After = after;
      return;
    }
  }
  Form = whole;
  const std::string first = whole.substr(0, p);
  std::string adjective;
  if (ReplaceSuffixByRules(first, kAdverbToAdjective, adjective, false)) {
    SetFormNow(adjective);
    if (SelectMeaningOfPartOfSpeech(kPosAdjective))
      SetFormText(first);
    else
      SetFormNow(first);
  } else {
    SetFormNow(first);
  }
  SourceEnd = hyphenAt;
  if (TCustomWypSlowo* dash = AppendPiece("-", hyphenAt, hyphenAt + 1, "", "")) dash->Translate = 0;
  AppendPiece(whole.substr(p + 1), hyphenAt + 1, end, "", after);
  MarkSplitParts();
}

}  // namespace zendra
