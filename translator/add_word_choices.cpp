/*
 * Looks up rows of two fixed tables by language, part of speech and gender code, and checks typed
 * text by converting it and comparing what comes back. The code of a gender row is also the key
 * into the inflection table, so a part of speech leads to gender rows and the chosen gender leads
 * to inflection rows. TypedTextProblem checks one text by itself, while TypedEntryProblem builds a
 * whole dictionary line from a pair and parses it again. No state is kept between calls.
 */
#include "translator/add_word_choices.h"

#include <algorithm>

#include "dictionaries/entry_parser.h"
#include "dictionaries/line_codec.h"
#include "dictionaries/main_dictionary.h"
#include "foundation/code_pages.h"
#include "foundation/text_literal.h"

namespace zendra {

constexpr TLangIndex P = kLangPolish;

// The order shows: the dialog preselects the first matching row. Each Code must agree with the
// GenderCode of its rows in InflectionChoices, or the choice would offer no inflection class.
// Names with Polish letters need the _cp1250 suffix because they are shown as code page bytes.
const std::array<TSlowoRodzajInfo, 10> GenderChoices = {{
    {P, kPosNoun, 1, "1", "męski"_cp1250},
    {P, kPosNoun, 3, "2", "żeński"_cp1250},
    {P, kPosNoun, 4, "3", "nijaki"},
    {P, kPosNoun, 6, "488", "męskoosobowy (liczba mnoga)"_cp1250},
    {P, kPosNoun, 5, "47", "niemęskoosobowy (liczba mnoga)"_cp1250},
    {P, kPosVerb, -1, "5", "niedokonany"},
    {P, kPosVerb, -1, "6", "dokonany"},
    {P, kPosAdjective, -1, "8", "(nd)"},
    {P, kPosPronoun, -1, "90", "(nd)"},
    {P, kPosNumeral, -1, "95", "(nd)"},
}};

// Several rows may share a gender code: the noun code "1" has six classes, "47" has two. Their
// order here is the order of the list, and the first is preselected.
const std::array<TSlowoOdmianaInfo, 17> InflectionChoices = {{
    {P, kPosNoun, "1", "0", "aptekarz"},
    {P, kPosNoun, "1", "02", "adresat"},
    {P, kPosNoun, "1", "023", "alergolog"},
    {P, kPosNoun, "1", "1", "adresat"},
    {P, kPosNoun, "1", "11", "list"},
    {P, kPosNoun, "1", "10", "albatros"},
    {P, kPosNoun, "2", "2", "afera"},
    {P, kPosNoun, "3", "3", "dzieło"_cp1250},
    {P, kPosNoun, "488", "488", "mieszkańcy"_cp1250},
    {P, kPosNoun, "47", "47", "fale"},
    {P, kPosNoun, "47", "48", "faworki"},
    {P, kPosVerb, "5", "5", "(jak czasownik)"},
    {P, kPosVerb, "6", "6", "(jak czasownik)"},
    {P, kPosAdjective, "8", "8", "(jak przymiotnik)"},
    {P, kPosPronoun, "90", "90", "(jak zaimek)"},
    {P, kPosNumeral, "95", "95", "(jak liczebnik główny)"_cp1250},
    {P, kPosNumeral, "95", "96", "(jak liczebnik porządkowy)"_cp1250},
}};

TPartOfSpeech PartOfSpeechOfChoice(int Index) {
  // A box without a selection gives -1, which must be caught before the cast turns it into a huge
  // index.
  if (Index < 0 || Index >= static_cast<int>(PartOfSpeechChoices.size())) return kPosNone;
  return PartOfSpeechChoices[static_cast<std::size_t>(Index)].PartOfSpeech;
}

int ChoiceOfPartOfSpeech(TPartOfSpeech PartOfSpeech) {
  for (std::size_t i = 0; i < PartOfSpeechChoices.size(); ++i) {
    if (PartOfSpeechChoices[i].PartOfSpeech == PartOfSpeech) return static_cast<int>(i);
  }
  // Relies on the kPosNone row staying last in PartOfSpeechChoices.
  return static_cast<int>(PartOfSpeechChoices.size()) - 1;
}

// The pointers refer to rows of the static table, so they stay valid however long the caller keeps
// them.
std::vector<const TSlowoRodzajInfo*> GenderRowsFor(TLangIndex Lang, TPartOfSpeech PartOfSpeech) {
  std::vector<const TSlowoRodzajInfo*> rows;
  for (const TSlowoRodzajInfo& row : GenderChoices) {
    if (row.Lang == Lang && row.PartOfSpeech == PartOfSpeech) rows.push_back(&row);
  }
  return rows;
}

// Returns copies, because the closing row is made here and has no place in the table. A Polish
// noun with code "47" gives "fale", "faworki" and the closing row; a language without rows gives
// the closing row alone.
std::vector<TSlowoOdmianaInfo> InflectionRowsFor(TLangIndex Lang, TPartOfSpeech PartOfSpeech,
                                                 std::string_view GenderCode) {
  std::vector<TSlowoOdmianaInfo> rows;
  for (const TSlowoOdmianaInfo& row : InflectionChoices) {
    if (row.Lang == Lang && row.PartOfSpeech == PartOfSpeech && row.GenderCode == GenderCode)
      rows.push_back(row);
  }
  rows.push_back({Lang, PartOfSpeech, GenderCode, {}, kNoInflectionName});
  return rows;
}

std::string GenderCodeOfSide(const TSlowoRodzajInfo* Selected, TPartOfSpeech PartOfSpeech,
                             TLangIndex Lang) {
  // An adverb, for example, has no gender row, so Selected is null and the default code is used.
  if (Selected != nullptr && !Selected->Code.empty()) return std::string(Selected->Code);
  return CodeOfPartOfSpeech(PartOfSpeech, Lang);
}

// Text of blanks alone comes out empty: start runs up to end and the second loop has nothing left
// to do. Blanks between words stay.
std::u16string TrimTyped(std::u16string_view Text) {
  const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
  std::size_t start = 0;
  std::size_t end = Text.size();
  while (start < end && blank(Text[start])) ++start;
  while (end > start && blank(Text[end - 1])) --end;
  return std::u16string(Text.substr(start, end - start));
}

std::optional<int> TypedTextProblem(std::u16string_view Text, TLangIndex Lang,
                                    std::string_view Reserved) {
  const std::u16string text = TrimTyped(Text);
  const std::string stored = WideToInternal(text, Lang);
  // A character without a byte in the code page does not survive the way there and back, so any
  // difference means a letter that cannot be stored. This comes first because the searches below
  // look at the converted bytes.
  if (InternalToWide(stored, Lang) != text) return kLetterNotInCodePageText;
  // An empty Reserved matches nothing, which leaves only the line break test.
  if (stored.find_first_of("\r\n") != std::string::npos ||
      stored.find_first_of(Reserved) != std::string::npos)
    return kReservedCharacterText;
  return std::nullopt;
}

std::optional<int> TypedEntryProblem(std::u16string_view Word, std::u16string_view Translation,
                                     const TTransSlownikGlowny& Dictionary) {
  const std::u16string word = TrimTyped(Word);
  const std::u16string translation = TrimTyped(Translation);
  // An unfinished pair is not reported as a problem; the dialog keeps its button disabled for
  // empty fields itself.
  if (word.empty() || translation.empty()) return std::nullopt;
  // Only the code page result counts here. A line break also makes TypedTextProblem return a
  // value, but that case is left to the comparison of the stored line below.
  if (TypedTextProblem(word, Dictionary.SourceLanguage, {}) == kLetterNotInCodePageText ||
      TypedTextProblem(translation, Dictionary.TargetLanguage, {}) == kLetterNotInCodePageText)
    return kLetterNotInCodePageText;
  const std::string head = WideToInternal(word, Dictionary.SourceLanguage);
  const std::string equivalent = WideToInternal(translation, Dictionary.TargetLanguage);

  // The line the user dictionary would store, read back as a reload reads it.
  TTransSlownikSlowo entry(DictKindUser);
  entry.Headword = head;
  TTransSlownikPodrekord& sub = *entry.Subrecords.Item(entry.Subrecords.Add({}, {}, Dictionary));
  // The trial entry is a noun with its default code and no domains or inflection, so the answer
  // depends on the two texts and the dictionary, not on the choices made in the dialog.
  sub.ClassCode = CodeOfPartOfSpeech(kPosNoun, Dictionary.SourceLanguage);
  sub.UserInfo.QualifierText = sub.ClassCode;
  TTransSlownikZnaczenie& meaning = *sub.Meanings.Item(sub.Meanings.Add({}, false, false, false,
                                                                        Dictionary));
  meaning.Words[static_cast<std::size_t>(meaning.AddWord())] = equivalent;
  const std::string stored = EncodeDictLine(entry.BuildLine(Dictionary), Dictionary.KeyVariant);

  TTransSlownikSlowo back(DictKindUser);
  const bool parsed = back.Parse(DecodeDictLine(stored, Dictionary), false, false, Dictionary);
  const TTransSlownikPodrekord* backSub = back.Subrecords.Item(0);
  // The order of the conditions matters: backSub is used only after the parse has succeeded and
  // exactly one subrecord has been counted.
  const bool same =
      parsed && Dictionary.HeadwordOfStoredLine(stored) == head && back.Subrecords.Count() == 1 &&
      backSub->Meanings.Count() == 1 && backSub->Meanings.Item(0)->GetWordsText() == equivalent;
  if (!same) return kReservedCharacterText;
  return std::nullopt;
}

}  // namespace zendra
