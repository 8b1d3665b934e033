// The dictionary compiler: turns a plain dictionary source into the lines of
// a dictionary file.
//
// A source is UTF-8 text, one decoded dictionary line per line (LF, CR LF or
// CR alone ends a line; empty lines are skipped, a leading byte-order mark
// too). A line needs a headword before its separator and holds no control
// character but the separator. The head of a line
// (the text before the first separator) is converted to the code page of the
// head language, the separator and the rest to that of the tail language.
// The lines are sorted in the headword order of the head language with the
// flags every dictionary search starts from, and each is scrambled with the
// key variant of its dictionary kind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/char_set.h"
#include "foundation/foundation_error.h"
#include "foundation/lang_types.h"

namespace zendra {

struct DictionarySourceOptions {
  TLangIndex headLang = kLangEnglish;
  TLangIndex tailLang = kLangPolish;
  int keyVariant = 1;
  char separator = '_';
  // The headword that orders a line is the text before the separator,
  // trimmed (without a separator: the first word), cut before the first of
  // these characters (e.g. '{' of "bank {fin}").
  TCharSet headStopChars;
  int appId = 15;
  // Word-form references written readably, one a line:
  //   form type base [weight]
  // type the class code in decimal (1..255), weight one with a marker (0,
  // 10, 20, 30, 50, 70, 80, 90, 100; 50 when left out); each becomes the
  // line form, separator, type byte, base, weight marker.
  bool readableReferences = false;
};

// A source that cannot be compiled; the message names the source and line.
class DictionaryCompileError : public FoundationError {
 public:
  using FoundationError::FoundationError;
};

// One UTF-8 source line as engine text; `where` ("file:line") goes into the
// error for malformed UTF-8 or a character that the code page cannot hold.
std::string ConvertSourceLine(std::string_view utf8, const DictionarySourceOptions& options,
                              std::string_view where);

// One readable reference line (see readableReferences) as engine text.
std::string ConvertReferenceLine(std::string_view utf8, const DictionarySourceOptions& options,
                                 std::string_view where);

// The headword by which an engine line is sorted.
std::string SortingHead(std::string_view line, const DictionarySourceOptions& options);

// The lines of a source text: LF, CR LF and CR each end one.
std::vector<std::string> SplitSourceLines(std::string_view text);

// Every line of the source text converted; `sourceName` names it in errors.
std::vector<std::string> ReadDictionarySource(std::string_view text, std::string_view sourceName,
                                              const DictionarySourceOptions& options);

// The most meanings one line keeps; a search for its headword goes through
// all of them.
inline constexpr std::size_t kMaxLineMeanings = 1000;

// Each line cut after its kMaxLineMeanings-th meaning (the pieces of its
// record between the separators ',' ';' '|' and before each '#' sub-record,
// outside brackets), with a warning naming the headword for each line cut.
std::vector<std::string> BoundMeanings(std::vector<std::string> lines,
                                       const DictionarySourceOptions& options,
                                       std::vector<std::string>& warnings);

// The lines sorted in headword order (stable for equal headwords).
std::vector<std::string> SortDictionaryLines(std::vector<std::string> lines,
                                             const DictionarySourceOptions& options);

// The lines of several sources read in order, merged by headword. With
// firstWins a headword of the first source hides that headword in all later
// sources (hand-written lines win over imported ones). With join a line of a
// later source whose headword is already there has its record appended to
// the record of that line, its sub-records before the line's phrases (one
// entry per headword from several sources).
std::vector<std::string> MergeSources(std::vector<std::vector<std::string>> sources, bool firstWins,
                                      bool join, const DictionarySourceOptions& options);

// Each line scrambled with the options' product and key variant.
std::vector<std::string> ScrambleDictionaryLines(const std::vector<std::string>& lines,
                                                 const DictionarySourceOptions& options);

}  // namespace zendra
