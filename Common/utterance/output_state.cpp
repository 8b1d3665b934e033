/*
 * Packs the inflection values of a target word into a fixed block of bytes and unpacks them again.
 * Encoding and decoding each list the eight integer fields in their own array, and the two orders
 * must stay the same, or values come back in the wrong fields.
 */
#include "utterance/output_state.h"

#include <cstdint>

namespace zendra {
namespace {

// Shifting an unsigned value makes the bytes independent of the machine's own order: 300 is stored
// as 44, 1, 0, 0, and -1 as four bytes of 255, which GetInt turns back into -1.
void PutInt(TSledzForma& b, int at, int v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

int GetInt(const TSledzForma& b, int at) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return static_cast<int>(u);
}

}  // namespace

TSledzForma EncodeOutputState(const TOutputState& State) {
  TSledzForma b{};
  const TInflectionRecord& r = State.Record;
  const int values[] = {r.Number, r.Case,   r.Gender,        r.Tense,
                        r.Person, r.VerbForm, r.SubjectGender, r.SubjectNumber};
  for (int i = 0; i < 8; ++i) PutInt(b, 4 * i, values[i]);
  b[32] = static_cast<std::uint8_t>(r.PartOfSpeechMark[0]);
  b[33] = static_cast<std::uint8_t>(r.PartOfSpeechMark[1]);
  // Only the low byte survives, so a Degree of 300 decodes as 44.
  b[34] = static_cast<std::uint8_t>(State.Degree);
  b[35] = State.Language;
  return b;
}

TSledzForma EncodeOutputState(const TCustomWypSlowo& Word) {
  return EncodeOutputState(TOutputState{Word.InflectionRecord, Word.Degree, Word.OutputLanguage});
}

TOutputState DecodeOutputState(const TSledzForma& b) {
  TOutputState s;
  TInflectionRecord& r = s.Record;
  int* values[] = {&r.Number, &r.Case,     &r.Gender,        &r.Tense,
                   &r.Person, &r.VerbForm, &r.SubjectGender, &r.SubjectNumber};
  for (int i = 0; i < 8; ++i) *values[i] = GetInt(b, 4 * i);
  r.PartOfSpeechMark[0] = static_cast<char>(b[32]);
  r.PartOfSpeechMark[1] = static_cast<char>(b[33]);
  s.Degree = b[34];
  s.Language = b[35];
  return s;
}

}  // namespace zendra
