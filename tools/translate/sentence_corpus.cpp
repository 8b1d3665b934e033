/*
 * Reads a corpus file into records, compares a translator's output for each sentence with the
 * accepted translations, and writes the records back. ReadCorpus makes a record of comments and
 * empty lines too, so WriteCorpus can put them back in place and in order. CheckCorpus gets the
 * translator as a callback and, with Update, changes the records it was given, so a caller that
 * wants the new statuses on disk calls WriteCorpus after it.
 */
#include "sentence_corpus.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <stdexcept>
#include <system_error>

#include "foundation/lang_types.h"
#include "foundation/letter_case.h"
#include "foundation/utf8.h"

namespace zendra {
namespace {

// Empty fields are kept, also after a last tab: "ok\t" gives "ok" and "". ReadCorpus counts fields
// from the end and relies on this to find the status before an empty output.
std::vector<std::string> SplitTabs(std::string_view Line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = Line.find('\t', start);
    // For the last field tab is npos; the huge count that results is cut by substr to the end of
    // the line.
    fields.emplace_back(Line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

bool IsStatus(std::string_view Field) { return Field == "ok" || Field == "bad"; }

bool IsBlank(char C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r'; }

struct TCategoryCount {
  std::string Name;
  int Lines = 0, MarkedOk = 0, Pass = 0;
};

// Searches in order of first appearance, which is also the order of the report's rows. The
// reference points into the vector, so it holds only until the next call adds a category.
TCategoryCount& CountOf(std::vector<TCategoryCount>& Counts, const std::string& Name) {
  for (TCategoryCount& c : Counts)
    if (c.Name == Name) return c;
  Counts.push_back({Name});
  return Counts.back();
}

void PrintRow(std::ostream& Out, const TCategoryCount& C) {
  // The percent sign fills the eighth column under the header's "pass%". A corpus without
  // sentences prints 0.0 instead of dividing by zero.
  Out << std::left << std::setw(18) << C.Name << std::right << std::setw(6) << C.Lines
      << std::setw(6) << C.MarkedOk << std::setw(6) << C.Pass << std::setw(7) << std::fixed
      << std::setprecision(1) << (C.Lines ? 100.0 * C.Pass / C.Lines : 0.0) << "%\n";
}

std::string JoinTranslations(const std::vector<std::string>& Translations) {
  std::string joined;
  for (const std::string& t : Translations) joined += (joined.empty() ? "" : " | ") + t;
  return joined;
}

}  // namespace

std::vector<TCorpusLine> ReadCorpus(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + Path);
  std::vector<TCorpusLine> lines;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    // The stream is binary, so a CRLF file would otherwise leave the CR in the last field.
    // WriteCorpus ends lines with LF alone.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    TCorpusLine line;
    line.LineNumber = number;
    if (text.empty() || text.front() == '#') {
      line.Verbatim = text;
      lines.push_back(std::move(line));
      continue;
    }
    std::vector<std::string> fields = SplitTabs(text);
    std::size_t end = fields.size();
    // Six is id, category, source, one translation, status and output. In a shorter line a
    // last-but-one "ok" stays an ordinary field.
    if (end >= 6 && IsStatus(fields[end - 2])) {
      line.Status = fields[end - 2];
      line.Output = fields[end - 1];
      end -= 2;
    }
    // The category may be empty, but the id may not: IsSentence tells sentences from comments by
    // it.
    if (end < 4 || fields[0].empty() || fields[2].empty())
      throw std::runtime_error(Path + ":" + std::to_string(number) +
                               ": needs an id, a category, a source and a translation");
    line.Id = fields[0];
    line.Category = fields[1];
    line.Source = fields[2];
    // Empty translation columns are dropped here, so a rewritten file no longer has them.
    for (std::size_t i = 3; i < end; ++i)
      if (!fields[i].empty()) line.Translations.push_back(fields[i]);
    if (line.Translations.empty())
      throw std::runtime_error(Path + ":" + std::to_string(number) + ": has no translation");
    lines.push_back(std::move(line));
  }
  // getline stops the same way at the end of the file and on a read error; bad() tells them apart,
  // so a partly read corpus is not returned as whole.
  if (in.bad()) throw std::runtime_error("cannot read " + Path);
  return lines;
}

bool WriteCorpus(const std::string& Path, const std::vector<TCorpusLine>& Lines) {
  // The corpus itself stays untouched until the rename, so a failed write leaves the old file as
  // it was. The inner block closes the stream before that rename.
  const std::string temporary = Path + ".update";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    for (const TCorpusLine& line : Lines) {
      if (!line.IsSentence()) {
        out << line.Verbatim << '\n';
        continue;
      }
      out << line.Id << '\t' << line.Category << '\t' << line.Source;
      for (const std::string& t : line.Translations) out << '\t' << t;
      // The output field is written even when empty, since the status must stay second to last.
      out << '\t' << (line.Status.empty() ? "bad" : line.Status) << '\t' << line.Output << '\n';
    }
    // Forces buffered text out so that a full disk shows in the stream's state before the rename.
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, Path, error);
  return !error;
}

// Leading blanks vanish because none is added to an empty text, and at most one is left at the end
// to remove. " Widzę  psa. " becomes "widzę psa.".
std::string NormaliseForComparison(std::string_view Utf8) {
  std::string folded;
  for (char c : Utf8) {
    if (IsBlank(c)) {
      if (!folded.empty() && folded.back() != ' ') folded += ' ';
    } else {
      folded += c;
    }
  }
  if (!folded.empty() && folded.back() == ' ') folded.pop_back();
  std::size_t next = 0;
  const std::optional<char32_t> first = NextUtf8CodePoint(folded, next);
  if (!first) return folded;
  const std::optional<char> byte = EngineByteOf(*first, kLangPolish);
  if (!byte) return folded;
  // LowCase1250 works on one engine byte, so the first letter goes to a byte and back; next is
  // where the rest of the text starts. A first character without such a byte has already returned
  // unchanged.
  return EngineTextToUtf8(std::string(1, LowCase1250(*byte)), kLangPolish) + folded.substr(next);
}

bool MatchesATranslation(std::string_view Output, const std::vector<std::string>& Translations) {
  const std::string output = NormaliseForComparison(Output);
  for (const std::string& t : Translations)
    if (NormaliseForComparison(t) == output) return true;
  return false;
}

int CheckCorpus(std::vector<TCorpusLine>& Lines, const TSentenceTranslator& Translate,
                bool Update, std::ostream& Report) {
  std::vector<TCategoryCount> counts;
  TCategoryCount all{"all"};
  int broken = 0;
  std::string nowPassing;
  for (TCorpusLine& line : Lines) {
    if (!line.IsSentence()) continue;
    const std::string output = Translate(line.Source);
    const bool pass = MatchesATranslation(output, line.Translations);
    TCategoryCount& count = CountOf(counts, line.Category);
    for (TCategoryCount* c : {&count, &all}) {
      ++c->Lines;
      c->MarkedOk += line.Status == "ok";
      c->Pass += pass;
    }
    // Tests the status as read from the file, so it must come before the update below overwrites
    // it.
    if (line.Status == "ok" && !pass) {
      ++broken;
      Report << "FAIL " << line.Id << " (" << line.Category << "): " << line.Source
             << "\n  gives: " << output << "\n  wants: " << JoinTranslations(line.Translations)
             << "\n";
    } else if (line.Status != "ok" && pass) {
      nowPassing += "  " + line.Id + " (" + line.Category + "): " + line.Source + " -> " + output +
                    "\n";
    }
    if (Update) {
      line.Status = pass ? "ok" : "bad";
      line.Output = pass ? "" : output;
      // A tab or line end in the output would split the record when it is next read.
      for (char& c : line.Output)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
  }
  if (!nowPassing.empty())
    Report << "Lines not marked ok that pass now (review, then mark them ok):\n" << nowPassing;
  Report << std::left << std::setw(18) << "category" << std::right << std::setw(6) << "lines"
         << std::setw(6) << "ok" << std::setw(6) << "pass" << std::setw(8) << "pass%" << "\n";
  for (const TCategoryCount& c : counts) PrintRow(Report, c);
  PrintRow(Report, all);
  return broken;
}

}  // namespace zendra
