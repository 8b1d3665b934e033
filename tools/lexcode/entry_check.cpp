/*
 * Reads a dictionary source back through the entry parser and collects the problems as text.
 * CheckDictionarySource works in two passes: it first converts and encodes the non-empty lines,
 * then attaches them to a main dictionary and has EntryProblem judge each parsed entry against the
 * headword of its decoded line. A line that fails to compile is reported in the first pass and
 * never reaches the second, so compile problems precede parse problems whatever their line
 * numbers. The product and working mode set on the way are not restored.
 */
#include "entry_check.h"

#include <fstream>
#include <iterator>

#include "dictionaries/dictionary_set.h"
#include "dictionaries/line_codec.h"
#include "dictionary_compiler.h"
#include "foundation/dictionary_file.h"
#include "foundation/product_identity.h"

namespace zendra {

std::string EntryProblem(const TTransSlownikSlowo& entry, std::string_view headword) {
  if (entry.Headword != headword) return "the headword reads as \"" + entry.Headword + "\"";
  if (entry.Subrecords.Count() == 0) return "no sub-record";
  for (int s = 0; s < entry.Subrecords.Count(); ++s) {
    const TTransSlownikPodrekord& sub = *entry.Subrecords.Item(s);
    if (sub.Meanings.Count() == 0) return "sub-record " + sub.ClassCode + " has no meaning";
    for (int m = 0; m < sub.Meanings.Count(); ++m) {
      const TTransSlownikZnaczenie& meaning = *sub.Meanings.Item(m);
      // A valency item stands in for a word, so a meaning whose words are all empty still passes
      // if it has one.
      bool word = meaning.Valency.Count() > 0;
      for (const std::string& w : meaning.Words) word = word || !w.empty();
      if (!word) return "a meaning of sub-record " + sub.ClassCode + " has no word";
    }
  }
  return {};
}

std::vector<std::string> CheckDictionarySource(const std::string& file, bool englishSource) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {file + ": cannot open the source"};
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  SetAppId(15, 3, 0, 6);
  SetWorkingMode(englishSource ? EngPol : PolEng);
  DictionarySourceOptions options;
  options.headLang = englishSource ? kLangEnglish : kLangPolish;
  options.tailLang = englishSource ? kLangPolish : kLangEnglish;
  options.keyVariant = 1;
  options.headStopChars = englishSource ? TCharSet("{") : TCharSet();

  std::vector<std::string> problems;
  std::vector<std::string> lines;
  std::vector<int> numbers;
  int number = 0;
  for (const std::string& raw : SplitDictionaryFileLines(text)) {
    ++number;
    if (raw.empty()) continue;
    const std::string where = file + ":" + std::to_string(number);
    try {
      lines.push_back(EncodeDictLine(ConvertSourceLine(raw, options, where), 1));
      numbers.push_back(number);
    } catch (const DictionaryCompileError& e) {
      problems.push_back(e.what());
    }
  }
  // The main dictionary object configured as the loader configures it.
  TDictionarySet set;
  set.ConfigureDictionaryCharSets();
  TLineList list(std::move(lines));
  set.MainDictionary.SetLines(&list);
  for (int i = 0; i < list.Count(); ++i) {
    const std::string decoded = DecodeDictLine(*list.Get(i), set.MainDictionary);
    const std::string problem =
        EntryProblem(set.MainDictionary.GetEntry(i), SortingHead(decoded, options));
    if (!problem.empty()) {
      problems.push_back(file + ":" + std::to_string(numbers[i]) + ": " + problem);
    }
  }
  // The list is declared after the set and so destroyed before it; detaching it keeps the
  // dictionary from pointing at a dead list.
  set.MainDictionary.SetLines(nullptr);
  return problems;
}

}  // namespace zendra
