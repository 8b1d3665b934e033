/*
 * Reads collocation lines and gathers those of one headword. Parse evens out the commas, cuts off
 * the key, sorts the tokens before '=' into marker, tags and words, and lets JoinWords merge the
 * words at the end. FindCollocations builds search options and hands them to CollectCollocations,
 * which parses each matching line into the shared WorkCollocation and copies it into Collocations.
 */
#include "dictionaries/collocation_dictionary.h"

#include "dictionaries/line_codec.h"
#include "foundation/char_set.h"
#include "foundation/letter_case.h"
#include "foundation/line_notation.h"
#include "foundation/string_toolkit.h"

namespace zendra {
namespace {

constexpr TCharSet kTrimmed = TCharSet::Range(0, 32);
constexpr std::string_view kWordTags = "<{dass}><{dat}><{gen}>";
constexpr std::string_view kTagTokens = "<vi><vt><vr><S><U><C><VO><VS><THE><ZS><SA><AF><Praed>";

std::string Trimmed(std::string_view s) { return TrimCharsInSet(s, kTrimmed); }

bool IsBlank(char c) { return kTrimmed.Contains(c); }

// The token from pos up to the next blank or '=', pos moved past it.
std::string_view NextToken(std::string_view s, std::size_t& pos) {
  while (pos < s.size() && IsBlank(s[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < s.size() && !IsBlank(s[pos]) && s[pos] != '=') ++pos;
  // Stops at '=' without passing it, so "care=x" splits without blanks and the caller still sees
  // the '='. The result is empty at the end of the line or directly before '='.
  return s.substr(start, pos - start);
}

// "W" + next, "WW" + next two, "out of", "as if" become one word each.
std::vector<std::string> JoinWords(const std::vector<std::string>& words) {
  std::vector<std::string> joined;
  const std::size_t n = words.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& w = words[i];
    // Needs a word after it; a final "W", or "WW" with fewer than two words left, is kept as it
    // stands. Joined words are not looked at again: "W out of" gives "W:out" and "of".
    if (w == "W" && i + 1 < n) {
      joined.push_back("W:" + words[i + 1]);
      i += 1;
    } else if (w == "WW" && i + 2 < n) {
      joined.push_back("W:" + words[i + 1] + " " + words[i + 2]);
      i += 2;
    } else if (i + 1 < n &&
               ((w == "out" && words[i + 1] == "of") || (w == "as" && words[i + 1] == "if"))) {
      joined.push_back(w + " " + words[i + 1]);
      i += 1;
    } else {
      joined.push_back(w);
    }
  }
  return joined;
}

}  // namespace

void TKolokacja::Parse(std::string_view Line, const TTransSlownik& Dictionary) {
  *this = TKolokacja();
  std::string s = Trimmed(Line);
  // These three steps make a list of alternatives one token: "a | b" becomes "a , b", then "a ,b",
  // then "a,b". They work on the whole line, so the translation and its note are changed as well.
  s = ReplaceAll(s, "|", ",");
  s = ReplaceAll(s, ", ", ",");
  s = ReplaceAll(s, " ,", ",");

  std::size_t pos = s.find(Dictionary.HeadwordSeparator);
  if (pos != std::string::npos) {
    Key = Trimmed(std::string_view(s).substr(0, pos));
    ++pos;
  } else {
    // "take care" gives the key "take" and goes on at the blank. A line of one word is all key,
    // and pos is set to the end so that the loop below does not run.
    pos = s.find(' ');
    Key = s.substr(0, pos);
    if (pos == std::string::npos) pos = s.size();
  }

  const std::string_view rest = s;
  std::vector<std::string> words;
  while (pos < rest.size()) {
    while (pos < rest.size() && IsBlank(rest[pos])) ++pos;
    if (pos >= rest.size()) break;
    if (rest[pos] == '=') {
      // The rest of the line is the translation, with its note from '{' on.
      const std::string_view target = rest.substr(pos + 1);
      // Only the first '=' separates; a later one stays in the text. Without a brace the find
      // gives npos and the whole remainder is the text.
      const std::size_t brace = target.find('{');
      Text += Trimmed(target.substr(0, brace));
      if (brace != std::string_view::npos) Note = Trimmed(target.substr(brace));
      break;
    }
    // Never empty, as blanks and '=' were dealt with above, so back() and front() have a character
    // to read.
    const std::string token(NextToken(rest, pos));
    if (token.back() == '.') {
      Marker = token;
    } else if (IsInTagList(token, kWordTags)) {
      // Tested before the tags, because the '{' of these three would otherwise send them to Tags.
      words.push_back(token);
    } else if (IsInTagList(token, kTagTokens) || token.front() == '{') {
      Tags += "<" + token + ">";
    } else if (token == "DD") {
      // Split before JoinWords runs, so "WW DD" ends as the single word "W:C D".
      words.push_back("C");
      words.push_back("D");
    } else if (token.size() >= 2 && token[0] == '$' && IsDigit(token[1])) {
      // Takes the following token out of the loop, whatever it is, so it is not tested as a marker
      // or tag. In "$1 = x" nothing comes before '=', and "$1" stays alone.
      const std::string_view next = NextToken(rest, pos);
      words.push_back(next.empty() ? token : token + " " + std::string(next));
    } else {
      words.push_back(token);
    }
  }
  Words = JoinWords(words);
}

int TKolokacje::Add() {
  Append(std::make_unique<TKolokacja>());
  const int index = Count() - 1;
  // Called for its side effect of making the new entry the current one.
  Get(index);
  return index;
}

TTransSlownikKolokacji::TTransSlownikKolokacji(std::uint8_t Kind, int KeyVariant,
                                               TLangIndex SourceLang, TLangIndex TargetLang,
                                               char HeadwordSeparator, char ItemSeparator)
    : TTransSlownik(Kind, KeyVariant, SourceLang, TargetLang, HeadwordSeparator, '\0',
                    ItemSeparator) {}

std::string TTransSlownikKolokacji::GetHeadword(int Index) const { return HeadwordAt(Index); }

std::optional<std::string> TTransSlownikKolokacji::HeadwordOfStoredLine(
    std::string_view Stored) const {
  return ExtractLineHead(DecodeDictLineHead(Stored, *this), std::string_view(&HeadwordSeparator, 1),
                         1);
}

TKolokacja& TTransSlownikKolokacji::GetCollocation(int Index) {
  // The result is the one shared work object: the next call overwrites it, and an index outside
  // the list leaves the previous collocation in it.
  if (const std::optional<std::string> line = GetLine(Index)) WorkCollocation.Parse(*line, *this);
  return WorkCollocation;
}

bool TTransSlownikKolokacji::FindCollocations(std::string_view Word, int& Index) {
  TZnajdzOpcje options;
  SetSearchOptions(std::string(Word), false, false, false, 0, false, false, options);
  const bool found = CollectCollocations(options);
  // Set on failure too, to whatever the search left there; only the return value tells whether it
  // is a match.
  Index = options.FoundIndex;
  return found;
}

bool TTransSlownikKolokacji::CollectCollocations(TZnajdzOpcje& Options) {
  // Cleared before the search, so a failed one leaves no collocations of the previous word.
  Collocations.Clear();
  if (!Find(Options)) return false;
  int first = Options.FoundIndex;
  const std::string headword = GetHeadword(first);
  while (first > 0 && GetHeadword(first - 1) == headword) --first;
  for (int i = first; i < Count() && GetHeadword(i) == headword; ++i) {
    Collocations.Item(Collocations.Add())->Assign(GetCollocation(i));
  }
  Options.FoundIndex = first;
  return true;
}

}  // namespace zendra
