// The English word-form request with any words, codes and features: it never
// fails, and only an entry without text gives an empty result.
// Input: bytes of part of speech, number, genders, person, verb form, tense,
// case code, voice mark and four features, then the entry "words *code".
#include <algorithm>
#include <string>

#include "fuzz_input.h"
#include "generation/english_word_form.h"

using namespace zendra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TFuzzInput in(data, size);
  const auto partOfSpeech = static_cast<TPartOfSpeech>(in.Byte() % 32);
  const int number = in.SignedByte();
  const int altGender = in.SignedByte();
  const int gender = in.SignedByte();
  const int person = in.SignedByte();
  const int sourceVerbForm = in.Byte();
  const int tense = in.SignedByte();
  const std::string caseCode(1, static_cast<char>(in.Byte()));
  const char voiceMark = in.Bool() ? '%' : ' ';
  TWordFeatureSet features;
  for (int i = 0; i < 4; ++i) {
    const int f = in.Byte();
    if (f < TWordFeatureSet::kFeatureCount) features.Add(f);
  }
  TGroupFlagSet groupFlags;
  if (in.Bool()) groupFlags.Add(7);
  const std::string_view entry = in.Rest();

  std::string res;
  InflectEnglish(entry, partOfSpeech, number, altGender, gender, person, sourceVerbForm, tense,
                 caseCode, voiceMark, features, groupFlags, res);
  // Blanks and control characters are trimmed off: such an entry is empty.
  const bool blank = std::all_of(entry.begin(), entry.end(),
                                 [](char c) { return static_cast<unsigned char>(c) <= 32; });
  fuzz::Check(blank || !res.empty(), "an entry gives an empty form", std::string(entry));
  return 0;
}
