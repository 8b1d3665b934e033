// The sentence regression corpus: a TAB-separated UTF-8 file of one
// sentence a line,
//
//   id  category  source  translation1 [translation2 [translation3]]  status  output
//
// status "ok" (the translator gives one of the translations) or "bad" (it
// does not; output records what it gives). A line whose second-to-last field
// is neither is new: all its fields after the source are translations, and
// it counts as bad until an update gives it a status. Lines that start with
// '#' and empty lines are kept as they are.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zendra {

struct TCorpusLine {
  int LineNumber = 0;
  std::string Verbatim;  // comments and empty lines; empty for sentences
  std::string Id, Category, Source;
  std::vector<std::string> Translations;
  std::string Status;  // "ok", "bad", or empty for a new line
  std::string Output;  // the translator's output for a bad line
  bool IsSentence() const { return !Id.empty(); }
};

// The lines of Path; throws std::runtime_error naming the file and the line
// when a sentence line has too few fields or the file cannot be read.
std::vector<TCorpusLine> ReadCorpus(const std::string& Path);
// Writes Lines in the file's format to a temporary file beside Path and
// renames it over Path; false when it cannot.
bool WriteCorpus(const std::string& Path, const std::vector<TCorpusLine>& Lines);

// Runs of blanks folded to one, none at either end, the first letter in
// lower case: the only differences a comparison with the translations
// forgives.
std::string NormaliseForComparison(std::string_view Utf8);
bool MatchesATranslation(std::string_view Output, const std::vector<std::string>& Translations);

using TSentenceTranslator = std::function<std::string(const std::string& Source)>;

// Translates every sentence of Lines, prints the lines marked ok that no
// longer give a translation, the lines marked bad that pass now, and a table
// per category of how many lines there are, are marked ok and pass. With
// Update, each line's status and output are set from what it gave. Returns
// the number of ok lines that failed (counted before any update).
int CheckCorpus(std::vector<TCorpusLine>& Lines, const TSentenceTranslator& Translate,
                bool Update, std::ostream& Report);

}  // namespace zendra
