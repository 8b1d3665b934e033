// A sentence-archive record as a round trip: a decoded line is read, written
// back (BuildLine) and read again to the same sentence and translations; the
// texts of every match level are made without harm.
// Input: the decoded line.
#include <memory>
#include <string>

#include "dictionaries/sentence_record.h"
#include "fuzz_dictionaries.h"
#include "fuzz_input.h"

namespace {

using namespace zendra;

// The texts as stored, one per line: the sentence, then its translations.
std::string Texts(const TTransSlownikZdanZdanie& z) {
  std::string out = z.Text;
  for (int i = 0; i < z.Translations.Count(); ++i) out += "\n" + z.Translations.Item(i)->Text;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const TTransSlownik& d = fuzz::EmptySetOf(EngPol).SentenceDictionary;
  TTransSlownikZdanZdanie first;
  first.Parse(line, d);
  for (int level : {100, 90, 80, 70}) first.GetTextAtLevel(level);
  const std::string built = first.BuildLine(d);
  TTransSlownikZdanZdanie second;
  second.Parse(built, d);
  fuzz::Check(Texts(second) == Texts(first), "the written record reads as another",
              "read:\n" + Texts(first) + "\nread back:\n" + Texts(second));
  return 0;
}
