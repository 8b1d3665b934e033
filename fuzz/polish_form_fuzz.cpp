// The Polish form request with any words, codes and features: it never fails
// and gives the lemma when no form comes out; the whole-table run of the
// facade takes any lemma and code.
// Input: bytes of case, number, genders, verb form, person, degree and flags,
// then the entry "lemma *code".
#include <algorithm>
#include <string>

#include "fuzz_input.h"
#include "generation/polish_inflection.h"

using namespace zendra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TFuzzInput in(data, size);
  const int grammaticalCase = in.SignedByte();
  const int number = in.SignedByte();
  const int gender = in.SignedByte();
  const int subjectGender = in.SignedByte();
  const int subjectNumber = in.SignedByte();
  const int verbForm = in.Byte();
  const int person = in.SignedByte();
  const int degree = in.SignedByte();
  const std::uint8_t flags = in.Byte();
  const std::string_view entry = in.Rest();

  std::string res;
  InflectPolish(entry, grammaticalCase, number, gender, subjectGender, subjectNumber, verbForm,
                person, degree, flags & 1, flags & 2, flags & 4, flags & 8, res);
  // Bytes up to the space count as blanks around the lemma, as the request trims them.
  const std::string_view lemmaPart = entry.substr(0, entry.find(" *"));
  const bool hasLemma = std::any_of(lemmaPart.begin(), lemmaPart.end(),
                                    [](char c) { return static_cast<unsigned char>(c) > ' '; });
  fuzz::Check(!hasLemma || !res.empty(), "no form and no lemma", std::string(entry));

  if (flags & 16) {
    const std::size_t star = entry.find(" *");
    const std::string_view lemma = entry.substr(0, star);
    const std::string_view code =
        star == std::string_view::npos ? std::string_view() : entry.substr(star + 2);
    PolishInflection().InflectEntry(lemma, code, "", flags >> 5);
  }
  if (flags & 32) DeclineForeignNoun(entry, gender, grammaticalCase, res);
  return 0;
}
