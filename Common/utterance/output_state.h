// The output state of a target word as a word link carries it: the 36 bytes
// that the translation thread copies into a target word link and that the
// meanings of a target word read back, to put another meaning into the form
// the word was written in.
//
// Layout (integers 4 bytes little-endian):
//   0..31  the word's InflectionRecord: Number, Case, Gender, Tense, Person,
//          VerbForm, SubjectGender, SubjectNumber
//   32..33 its PartOfSpeechMark
//   34     the word's Degree (0..255; other values are cut to a byte)
//   35     its OutputLanguage
#pragma once

#include "foundation/lang_types.h"
#include "foundation/segment_tracker.h"
#include "utterance/word.h"

namespace zendra {

struct TOutputState {
  TInflectionRecord Record;
  int Degree = 0;
  TLangIndex Language = 0;
};

TSledzForma EncodeOutputState(const TCustomWypSlowo& Word);
TSledzForma EncodeOutputState(const TOutputState& State);
TOutputState DecodeOutputState(const TSledzForma& Block);

}  // namespace zendra
