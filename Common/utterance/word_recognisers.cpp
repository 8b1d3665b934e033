// The recognisers of tokens that the dictionaries do not hold, and the splits
// at a slash and at "..".
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "foundation/language_codes.h"
#include "foundation/letter_case.h"
#include "foundation/number_words.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"
#include "utterance/word.h"
#include "utterance/word_list.h"

namespace zendra {

namespace {

constexpr char kEmDash = '\x97';
constexpr char kSoftHyphen = '\xAD';

// Exact letter case.
constexpr std::array<std::string_view, 12> kAddressMarks = {
    "http:", "https:", "ftp:", "mailto:", "www.", ".com",
    ".htm",  ".exe",   ".zip", ".pas",    ".pdf", ".rar",
};
constexpr std::array<std::string_view, 4> kOrdinalEndings = {"st", "nd", "rd", "th"};
constexpr std::string_view kRomanLetters = "cdilmvx";

// True for an empty text as well; the callers here pass at least one character.
bool AllDigits(std::string_view s) { return std::all_of(s.begin(), s.end(), IsDigit); }

bool IsNumberChar(char c) {
  return IsDigit(c) || c == '%' || c == ',' || c == '-' || c == '.' || c == kEmDash ||
         c == kSoftHyphen;
}

}  // namespace

bool TCustomWypSlowo::DetectAddress() {
  const bool mailLike =
      Form.find('@', 1) != std::string::npos && Form.find('.', 1) != std::string::npos;
  const bool marked = std::any_of(kAddressMarks.begin(), kAddressMarks.end(),
                                  [&](auto mark) { return Form.find(mark) != std::string::npos; });
  if (!mailLike && !marked) return false;
  AddFeature(kFeatKeepAsWritten);
  CapitalFlag = 0;
  SetClass(Context.SourceLang == kLangPolish ? 15 : 1);
  return true;
}

// Recognises a token that starts with a digit and consists of number characters, or of digits with
// an English ordinal ending. The tests that reject a token come before the first change, so on
// false the word is as it was. The digits go into FixedText, which stands in for a dictionary
// translation.
bool TCustomWypSlowo::DetectNumber() {
  if (Form.empty() || !IsDigit(Form.front())) return false;
  const std::string token = Form;
  const int numeralClass = ClassOfPartOfSpeech(kPosNumeral, Context.SourceLang, false);
  const int nounClass = ClassOfPartOfSpeech(kPosNoun, Context.SourceLang, false);
  const std::string_view view = token;
  const bool ordinalEnding = Context.SourceLang == kLangEnglish && token.size() > 2 &&
                             std::any_of(kOrdinalEndings.begin(), kOrdinalEndings.end(),
                                         [&](auto ending) { return view.ends_with(ending); });
  if (ordinalEnding) {
    const std::string_view digits = view.substr(0, view.size() - 2);
    if (!AllDigits(digits)) return false;
    // The ending is replaced by a dot: "21st" becomes "21.". A token such as "1,000th" was
    // rejected above because of its comma.
    FixedText = std::string(digits) + ".";
    SetClass(numeralClass);
    AddFeature(kFeatOrdinal);
  } else {
    if (!std::all_of(token.begin(), token.end(), IsNumberChar)) return false;
    FixedText = token;
    const auto dots = std::count(token.begin(), token.end(), '.');
    const auto digitCount = std::count_if(token.begin(), token.end(), IsDigit);
    // With exactly four digits the comparison as text gives the same order as the numbers, so no
    // conversion is needed. This test comes first so that a year such as "1999" does not end up a
    // plain numeral.
    if (token.size() == 4 && AllDigits(token) && token >= "1800" && token <= "2050") {
      SetClass(nounClass);
      for (int f : {kFeatDate, kFeatYear, kFeatDateOrYear}) AddFeature(f);
    } else if (token.find_first_of("-\x97\xAD") != std::string::npos) {
      SetClass(nounClass);
    } else if (dots == 2 && digitCount > 2) {
      SetClass(nounClass);
      AddFeature(kFeatDate);
      AddFeature(kFeatDateOrYear);
    } else {
      SetClass(numeralClass);  // with a final dot an ordinal, below
    }
    if (IsTimeOfDay(token)) AddFeature(kFeatTimeOfDay);
  }
  AddFeature(kFeatNumber);
  NumericValue = TextToNumber(token, LangCodeOfIndex(Context.SourceLang));
  // The token is tested, not FixedText, so "21st" gets neither of these branches and has its
  // ordinal feature from above. "5." becomes an ordinal here and "5" gets kFeatDigitsOnly.
  if (token.back() == '.') {
    AddFeature(kFeatOrdinal);
    AddFeature(kFeatNumberWithDot);
  } else if (AllDigits(token)) {
    AddFeature(kFeatDigitsOnly);
  }
  TranslationsBuilt = 1;
  return true;
}

// Accepts a form whose letters are all Roman ones and of one case; "XIV" passes, "Xiv" does not.
// Characters that are not letters are allowed, as in "XIV.", but at least one letter is required.
// Neither the order of the letters nor their value is examined, and NumericValue is not set.
bool TCustomWypSlowo::DetectRomanNumeral(bool UpperCaseOnly) {
  if (std::none_of(Form.begin(), Form.end(), IsLetter)) return false;
  const bool upper = UpperCase1250(Form) == Form;
  const bool lower = LowerCase1250(Form) == Form;
  if (!(upper || (!UpperCaseOnly && lower))) return false;
  for (char c : Form) {
    if (IsLetter(c) && kRomanLetters.find(LowCase1250(c)) == std::string_view::npos) return false;
  }
  AddFeature(kFeatNumber);
  AddFeature(kFeatOrdinal);
  SetClass(ClassOfPartOfSpeech(kPosNumeral, Context.SourceLang, false));
  FixedText = Form;
  TranslationsBuilt = 1;
  return true;
}

bool TCustomWypSlowo::DetectInitial() {
  if (Form.size() != 2 || !IsUpperLetter(Form[0]) || Form[1] != '.') return false;
  FixedText = Form;
  AddFeature(kFeatNameInitial);
  SetClass(ClassOfPartOfSpeech(kPosNoun, Context.SourceLang, false));
  const int index = GetIndex();
  if (index > 0) {
    const TCustomWypSlowo& before = WordList->GetWord(index - 1);
    // An initial that follows a given name or a capitalised word is taken as part of that name, as
    // "F." in "John F.".
    if (before.HasFeature(kFeatGivenName) || StartsWithUpperLetter(before.Form)) {
      AddFeature(kFeatGivenName);
      AddFeature(kFeatInitialAfterName);
    }
  }
  return true;
}

// Splits at the first slash only; "a/b/c" gives "a" and "b/c". A lone "/" stays whole, and a
// leading slash moves into the text before the word without making a new one.
bool TCustomWypSlowo::SplitAtSlash() {
  const std::size_t slash = Form.find('/');
  const int index = GetIndex();
  if (slash == std::string::npos || index < 0 || Form.size() == 1) return false;
  TCustomWypSlowa& list = *WordList;
  if (slash == 0) {
    list.GetSurroundings(index).Before += '/';
    ++SourceStart;
    SetForm(Form.substr(1));
    return true;
  }
  const std::string rest = Form.substr(slash + 1);
  const int end = SourceEnd;
  // The former After text follows the last piece; with nothing after the
  // slash, the slash itself.
  std::string kept = std::exchange(list.GetSurroundings(index).After, "/");
  SetForm(Form.substr(0, slash));
  // The end position is exclusive. "and/or" from 10 to 16 leaves "and" with 10 to 13 and gives
  // "or" 14 to 16, which is why the old end was saved before this line.
  SourceEnd = SourceStart + static_cast<int>(slash);
  if (rest.empty()) {
    list.GetSurroundings(index).After += kept;
  } else {
    // The wide source text may be shorter than Form, and substr throws when it starts past the
    // end, so the length is checked first.
    const std::u16string restW =
        SourceTextW.size() > slash + 1 ? SourceTextW.substr(slash + 1) : std::u16string();
    list.AddWord(rest, "", kept, restW, 0, SourceStart + static_cast<int>(slash) + 1, end, {});
  }
  for (int i = index; i < list.WordCount(); ++i) list.GetWord(i).AddFeature(kFeatSplitPart);
  return true;
}

// Splits a range such as "1..5" into "1", ".." and "5". An ellipsis is left alone: a third dot
// after the pair, or ".." at the start or end of the form, rejects the split.
bool TCustomWypSlowo::SplitAtDoubleDot() {
  const std::size_t dots = Form.find("..");
  const int index = GetIndex();
  if (dots == std::string::npos || dots == 0 || index < 0) return false;
  if (dots + 2 < Form.size() && Form[dots + 2] == '.') return false;
  if (std::string_view(Form).ends_with("..")) return false;
  TCustomWypSlowa& list = *WordList;
  const std::string rest = Form.substr(dots + 2);
  const std::u16string restW =
      SourceTextW.size() > dots + 2 ? SourceTextW.substr(dots + 2) : std::u16string();
  const int end = SourceEnd;
  std::string kept = std::exchange(list.GetSurroundings(index).After, "");
  SetForm(Form.substr(0, dots));
  SourceEnd = SourceStart + static_cast<int>(dots);
  // Relies on SourceEnd having just been cut to the end of the first piece. For "1..5" from 0 to 4
  // the pieces get 0 to 1, 1 to 3 and 3 to 4.
  list.AddWord("..", "", "", u"..", 0, SourceEnd, SourceEnd + 2, {});
  list.AddWord(rest, "", kept, restW, 0, SourceStart + static_cast<int>(dots) + 2, end, {});
  for (int i = index; i < list.WordCount(); ++i) list.GetWord(i).AddFeature(kFeatSplitPart);
  return true;
}

}  // namespace zendra
