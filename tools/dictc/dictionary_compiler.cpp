/*
 * Turns UTF-8 dictionary sources into lines of code page bytes and prepares them for the
 * dictionary. ReadDictionarySource splits, checks and converts a text; BoundMeanings,
 * MergeSources, SortDictionaryLines and ScrambleDictionaryLines each take lines and give lines
 * back. Scrambling has to come last, because the other steps look for separators and markers in
 * the plain bytes. Merging and sorting share SortingHead as their key, so both see the same
 * headword. Source text that cannot be taken raises DictionaryCompileError with its place, while
 * surplus meanings only add a warning.
 */
#include "dictionary_compiler.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "foundation/code_pages.h"
#include "foundation/dictionary_file.h"
#include "foundation/headword_compare.h"
#include "foundation/language_codes.h"
#include "foundation/letter_case.h"
#include "foundation/line_notation.h"
#include "foundation/scrambler.h"
#include "foundation/utf8.h"

namespace zendra {
namespace {

std::string Hex(char32_t cp) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string s;
  // Starts at the fourth digit, or the sixth above 0xFFFF, so short values are padded: 0x41 gives
  // U+0041 and 0x1F600 gives U+01F600.
  for (int shift = cp > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) s += kDigits[(cp >> shift) & 0xF];
  return "U+" + s;
}

void AppendConverted(std::string& out, std::string_view utf8, TLangIndex lang,
                     std::string_view where) {
  // NextUtf8CodePoint moves i forward, so the loop has no step of its own. Positions in messages
  // count bytes from 1.
  for (std::size_t i = 0; i < utf8.size();) {
    const auto cp = NextUtf8CodePoint(utf8, i);
    if (!cp) {
      throw DictionaryCompileError(std::string(where) + ": malformed UTF-8 at byte " +
                                   std::to_string(i + 1));
    }
    const auto b = EngineByteOf(*cp, lang);
    if (!b) {
      throw DictionaryCompileError(std::string(where) + ": character " + Hex(*cp) +
                                   " has no byte in the code page of language " +
                                   std::to_string(lang));
    }
    out += *b;
  }
}

// Appends a record to a line: its sub-records before the line's phrases
// (which run to the end of a line), its own phrases after them.
void JoinRecord(std::string& line, std::string_view record) {
  // With P as the phrase marker, the record "bPy" joined to "a Px" gives "a b Px Py". Added at the
  // end instead, "b" would be read as part of the phrase x.
  const std::size_t phrases = record.find(PhraseMarkerChar);
  const std::string_view subrecords = record.substr(0, phrases);
  const std::size_t at = line.find(PhraseMarkerChar);
  if (at == std::string::npos) {
    line += " " + std::string(subrecords);
  } else {
    line.insert(at, std::string(subrecords) + " ");
  }
  if (phrases != std::string_view::npos) line += " " + std::string(record.substr(phrases));
}

}  // namespace

std::string ConvertSourceLine(std::string_view utf8, const DictionarySourceOptions& options,
                              std::string_view where) {
  std::string line;
  line.reserve(utf8.size());
  // The separator is one byte below 128, so it stands as itself in UTF-8.
  const std::size_t sep = utf8.find(options.separator);
  // A line without a separator is converted whole in the head's language. The separator itself
  // goes with the tail.
  const std::size_t headEnd = sep == std::string_view::npos ? utf8.size() : sep;
  AppendConverted(line, utf8.substr(0, headEnd), options.headLang, where);
  AppendConverted(line, utf8.substr(headEnd), options.tailLang, where);
  return line;
}

std::string ConvertReferenceLine(std::string_view utf8, const DictionarySourceOptions& options,
                                 std::string_view where) {
  std::vector<std::string_view> fields;
  for (std::size_t i = 0; i < utf8.size();) {
    // std::min turns npos into the line's size, so the last field runs to the end. Repeated blanks
    // give end == i and add no field.
    const std::size_t end = std::min(utf8.find(' ', i), utf8.size());
    if (end > i) fields.push_back(utf8.substr(i, end - i));
    i = end + 1;
  }
  auto fail = [&](const std::string& why) {
    throw DictionaryCompileError(std::string(where) + ": " + why);
  };
  if (fields.size() < 3 || fields.size() > 4) fail("not \"form type base [weight]\"");
  auto number = [&](std::string_view text, std::string_view what) {
    int value = 0;
    const bool digits =
        !text.empty() && text.size() <= 3 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) fail(std::string(what) + " " + std::string(text) + " is no number");
    for (char c : text) value = value * 10 + (c - '0');
    return value;
  };
  const int type = number(fields[1], "type");
  const char typeByte = StoredLineType(type, options.tailLang);
  if (typeByte == '\0') fail("type " + std::to_string(type) + " cannot be stored");
  // A missing weight counts as 50, the one value accepted without a marker.
  const int weight = fields.size() == 4 ? number(fields[3], "weight") : 50;
  if (weight != 50 && WeightToMarker(weight) == '\0')
    fail("weight " + std::to_string(weight) + " has no marker");
  std::string form, base;
  AppendConverted(form, fields[0], options.headLang, where);
  AppendConverted(base, fields[2], options.tailLang, where);
  // Fields are blank-separated, so a phrase writes its blanks as '_'.
  std::replace(form.begin(), form.end(), '_', ' ');
  // Done after the split into fields, as a real blank before it would have cut the phrase in two.
  std::replace(base.begin(), base.end(), '_', ' ');
  return ComposeLine(form, typeByte, 0, base, false, weight, options.separator);
}

std::string SortingHead(std::string_view line, const DictionarySourceOptions& options) {
  std::string head = ExtractLineHead(line, std::string_view(&options.separator, 1), 1);
  // Cuts the head at its first stop character, then trims blanks and control characters from its
  // end. If '(' is a stop character, "bank (river)" becomes "bank".
  for (std::size_t i = 0; i < head.size(); ++i) {
    if (options.headStopChars.Contains(head[i])) {
      head.resize(i);
      break;
    }
  }
  return TrimRightCharsInSet(head, TCharSet::Range(0, 32));
}

std::vector<std::string> SplitSourceLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    // A "\r\n" pair counts as one line end, and a lone '\r' or '\n' also ends a line. Blank lines
    // stay in the list as empty strings, which ReadDictionarySource relies on for its line
    // numbers; a line end at the very end of the text adds no further line.
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
  }
  return lines;
}

namespace {

// A source line the compiler must not take: a control character (the
// separator may be one), no separator, nothing before it.
void CheckSourceLine(std::string_view line, const DictionarySourceOptions& options,
                     std::string_view where) {
  auto fail = [&](const std::string& why) {
    throw DictionaryCompileError(std::string(where) + ": " + why);
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Where char is signed, the bytes of multi-byte UTF-8 characters would be negative and pass
    // for control characters without this cast.
    const auto c = static_cast<unsigned char>(line[i]);
    if ((c < 0x20 || c == 0x7F) && line[i] != options.separator) {
      static constexpr char kDigits[] = "0123456789ABCDEF";
      fail(std::string("control character 0x") + kDigits[c >> 4] + kDigits[c & 15] + " at byte " +
           std::to_string(i + 1));
    }
  }
  const std::size_t sep = line.find(options.separator);
  if (sep == std::string_view::npos) fail("no separator");
  // A head made up of blanks alone counts as missing.
  if (line.substr(0, sep).find_first_not_of(' ') == std::string_view::npos) fail("no headword");
}

}  // namespace

std::vector<std::string> ReadDictionarySource(std::string_view text, std::string_view sourceName,
                                              const DictionarySourceOptions& options) {
  // The source lines are searched for this byte while still in UTF-8, where a value from 0x80 up
  // could match the middle of a character.
  if (static_cast<unsigned char>(options.separator) >= 0x80) {
    throw DictionaryCompileError(std::string(sourceName) +
                                 ": the separator must be a character below 128");
  }
  // A byte order mark left in place would become part of the first headword.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> lines;
  int number = 0;
  for (const std::string& raw : SplitSourceLines(text)) {
    // Counted before empty lines are skipped, so messages give the line's number in the source.
    ++number;
    if (raw.empty()) continue;
    const std::string where = std::string(sourceName) + ":" + std::to_string(number);
    if (options.readableReferences) {
      lines.push_back(ConvertReferenceLine(raw, options, where));
    } else {
      // Checked before the conversion, so that the byte position reported is the one in the
      // source.
      CheckSourceLine(raw, options, where);
      lines.push_back(ConvertSourceLine(raw, options, where));
    }
  }
  return lines;
}

std::vector<std::string> BoundMeanings(std::vector<std::string> lines,
                                       const DictionarySourceOptions& options,
                                       std::vector<std::string>& warnings) {
  for (std::string& line : lines) {
    const std::size_t sep = line.find(options.separator);
    if (sep == std::string::npos) continue;
    // Meanings end where the phrases begin; commas in phrases are not counted, and the phrases
    // survive the cut.
    const std::size_t end = std::min(line.find(PhraseMarkerChar, sep), line.size());
    std::size_t meanings = 1;
    std::size_t cut = std::string::npos;
    int depth = 0;
    for (std::size_t i = sep + 1; i < end; ++i) {
      const char c = line[i];
      if (c == '(' || c == '{' || c == '[') ++depth;
      // A stray closing bracket leaves the depth at 0, so the separators after it still count.
      if ((c == ')' || c == '}' || c == ']') && depth > 0) --depth;
      const bool separates = depth == 0 && (c == ',' || c == ';' || c == '|' ||
                                            (c == '#' && i > sep + 1 && line[i - 1] == ' '));
      if (!separates) continue;
      // The cut is fixed at the first surplus meaning, but counting goes on so the warning can
      // give the total. Were the limit 2, "a, b, c" would be cut at its second comma. A '#' counts
      // only after a blank, and that blank is cut with it.
      if (++meanings > kMaxLineMeanings && cut == std::string::npos) cut = c == '#' ? i - 1 : i;
    }
    if (cut == std::string::npos) continue;
    warnings.push_back("headword \"" + SortingHead(line, options) +
                       "\": " + std::to_string(meanings) + " meanings, the first " +
                       std::to_string(kMaxLineMeanings) + " kept");
    line.erase(cut, end - cut);
  }
  return lines;
}

std::vector<std::string> SortDictionaryLines(std::vector<std::string> lines,
                                             const DictionarySourceOptions& options) {
  std::vector<std::string> heads;
  heads.reserve(lines.size());
  for (const std::string& line : lines) heads.push_back(SortingHead(line, options));
  const std::vector<std::size_t> order =
      HeadwordOrder(heads, LangCodeOfIndex(options.headLang), DictCompareFlags);
  std::vector<std::string> sorted;
  sorted.reserve(lines.size());
  // Each line is moved out when its turn comes, so the order must name every index just once.
  for (std::size_t i : order) sorted.push_back(std::move(lines[i]));
  return sorted;
}

// With firstWins, a headword of the first source hides the same headword in later ones. With join,
// records of one headword are gathered in its first line: "a|1" and "a|2" become "a|1 2" if '|' is
// the separator. With both set, lines of the first source are not joined to each other.
std::vector<std::string> MergeSources(std::vector<std::vector<std::string>> sources, bool firstWins,
                                      bool join, const DictionarySourceOptions& options) {
  std::set<std::string> hidden;
  std::map<std::string, std::size_t> joined;  // head -> its line in merged
  std::vector<std::string> merged;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    std::set<std::string> heads;
    for (std::string& line : sources[s]) {
      std::string head = SortingHead(line, options);
      if (hidden.count(head)) continue;
      if (firstWins && s == 0) heads.insert(head);
      const auto at = join && !(firstWins && s == 0) ? joined.find(head) : joined.end();
      const std::size_t sep = line.find(options.separator);
      if (at != joined.end() && sep != std::string::npos) {
        JoinRecord(merged[at->second], std::string_view(line).substr(sep + 1));
        continue;
      }
      // The index is that of the push_back below. emplace keeps an existing entry, so later
      // records go to the first line of that head.
      if (join) joined.emplace(std::move(head), merged.size());
      merged.push_back(std::move(line));
    }
    // Added only after the whole source is read, so the first source does not hide its own
    // repeated headwords.
    hidden.merge(heads);
  }
  return merged;
}

std::vector<std::string> ScrambleDictionaryLines(const std::vector<std::string>& lines,
                                                 const DictionarySourceOptions& options) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const std::string& line : lines) {
    // Each line is encoded by itself and in turn, so the sorted order carries over.
    out.push_back(Kod.Encode(line, options.appId, options.keyVariant, false));
  }
  return out;
}

}  // namespace zendra
