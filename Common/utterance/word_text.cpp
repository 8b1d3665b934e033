// The feature, form and text operations of a word.
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/tokens.h"
#include "utterance/feature_catalogue.h"
#include "utterance/word.h"

namespace zendra {

namespace {

// Covers codes 0 to 32, so tabs, line breaks and other control characters go along with spaces.
constexpr TCharSet kTrimmed = TCharSet::Range(0, 32);
constexpr TCharSet kBlank = TCharSet(" ");

std::string Trimmed(std::string_view s) { return TrimCharsInSet(s, kTrimmed); }

}  // namespace

bool TCustomWypSlowo::IsAddress() const { return HasFeature(kFeatKeepAsWritten); }

TPartOfSpeechSet TCustomWypSlowo::GetPartOfSpeechMask() const {
  return PartOfSpeechMaskOfFeatures(Features, PartOfSpeech);
}

bool TCustomWypSlowo::FormInList(std::string_view TagList, bool IgnoreCase,
                                 bool StripDigits) const {
  return IsInTagList(Form, TagList, IgnoreCase, StripDigits);
}

bool TCustomWypSlowo::FormEquals(std::string_view Word, bool IgnoreCase, bool StripDigits) const {
  return IsTagWord(Form, Word, IgnoreCase, StripDigits);
}

bool TCustomWypSlowo::FormHasTagWord(std::string_view TagList, bool IgnoreCase,
                                     bool StripDigits) const {
  return AnyTokenInTagList(Form, TagList, IgnoreCase, StripDigits, kBlank);
}

// Each piece lands nearer to the word than the one before and ends in one space: "a" then "b" give
// "a b ". Text of blanks alone still adds that space.
void TCustomWypSlowo::AddTextBefore(std::string_view Text) {
  if (Text.empty()) return;
  TextBefore += Trimmed(Text);
  TextBefore += ' ';
}

// Mirrors AddTextBefore with the space in front, so "a" then "b" give " a b".
void TCustomWypSlowo::AddTextAfter(std::string_view Text) {
  if (Text.empty()) return;
  TextAfter += ' ';
  TextAfter += Trimmed(Text);
}

// Keeps a space on both sides of each tag: "R1" then "R2" give " R1 R2 ". An empty tag or one
// already in the trace changes nothing.
void TCustomWypSlowo::AddRuleTag(std::string_view Tag) {
  if (RuleTrace.find(Tag) != std::string::npos) return;
  if (RuleTrace.empty()) RuleTrace = " ";
  RuleTrace += Trimmed(Tag);
  RuleTrace += ' ';
}

bool TCustomWypSlowo::HasAlternativeTranslations() const {
  return Translate != 0 && Translations.Count() > 1;
}

}  // namespace zendra
