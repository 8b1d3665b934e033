// Edits of a main or user dictionary: meanings added, changed and deleted,
// entries deleted. Every edit rewrites the line from Entry, so Entry is left
// describing the edited line.
#include "dictionaries/line_codec.h"
#include "dictionaries/main_dictionary.h"
#include "foundation/code_pages.h"
#include "foundation/language_codes.h"
#include "foundation/product_tables.h"
#include "foundation/string_toolkit.h"
#include "foundation/word_classes.h"

namespace zendra {

void TTransSlownikGlowny::FillMeaning(TTransSlownikZnaczenie& Meaning,
                                      std::string_view Equivalent, const TCharSet& Qualifiers,
                                      std::string_view MeaningClass,
                                      std::string_view InflectionCode) const {
  Meaning.Clear();
  Meaning.Qualifiers = Qualifiers.Empty() ? TCharSet::Of(0) : Qualifiers;
  const int slot = Meaning.AddWord();
  Meaning.Words[static_cast<std::size_t>(slot)] = std::string(Equivalent);
  Meaning.UserInfo.QualifierText = std::string(MeaningClass);
  Meaning.UserInfo.PartOfSpeech = PartOfSpeechOfCode(MeaningClass, TargetLanguage, true, true);
  Meaning.UserInfo.InflectionCode = std::string(InflectionCode);
}

bool TTransSlownikGlowny::StoreEntry(int Index) { return PutLine(Index, Entry.BuildLine(*this)); }

int TTransSlownikGlowny::AddMeaning(std::string_view Headword, std::string_view Equivalent,
                                    TPartOfSpeech PartOfSpeech, const TCharSet& Qualifiers,
                                    bool MoveFirst, bool Quiet, std::string_view ClassCode,
                                    bool Forms, std::string_view MeaningClass,
                                    std::string_view InflectionCode) {
  if (!Lines()) return -1;
  const std::string headword(Headword);
  int index = 0;
  const bool isNew = !FindHeadword(headword, index);
  if (isNew) {
    InvalidateCache();
    Entry.Clear();
    Entry.Headword = headword;
  } else {
    GetEntry(index);
  }

  const std::string code =
      ClassCode.empty() ? CodeOfPartOfSpeech(PartOfSpeech, SourceLanguage) : std::string(ClassCode);
  int subIndex = -1;
  for (int i = 0; i < Entry.Subrecords.Count(); ++i) {
    if (Entry.Subrecords.Item(i)->ClassCode == code) {
      subIndex = i;
      break;
    }
  }
  if (subIndex < 0) {
    subIndex = Entry.Subrecords.Add({}, {}, *this);
    Entry.Subrecords.Item(subIndex)->ClassCode = code;
  }
  TTransSlownikPodrekord& sub = *Entry.Subrecords.Item(subIndex);
  sub.UserInfo.PartOfSpeech = PartOfSpeech;
  sub.UserInfo.QualifierText = code;
  sub.UserInfo.Forms = Forms;
  const int meaning = sub.Meanings.Add({}, false, false, false, *this);
  FillMeaning(*sub.Meanings.Item(meaning), Equivalent, Qualifiers, MeaningClass, InflectionCode);
  if (MoveFirst) {
    sub.Meanings.Move(meaning, 0);
    Entry.Subrecords.Move(subIndex, 0);
  }

  const std::string line = Entry.BuildLine(*this);
  if (isNew) {
    // Computed before the list is locked: it reads another list.
    const int linked = LinkedPositionOf(headword);
    const std::string encoded = EncodeDictLine(line, KeyVariant);
    // The line goes in whole, so no reader meets it half made.
    const bool inserted = Lines()->Edit([&](TLineList::TEditor& lines) {
      if (index < 0 || static_cast<std::size_t>(index) > lines.size()) return false;
      // The search may have ended on the line before the place.
      if (static_cast<std::size_t>(index) < lines.size()) {
        const std::string there = CleanHead(GetEntryHead(
            DecodeDictLineHead(lines[static_cast<std::size_t>(index)], *this), *this));
        if (Compare(there, headword, 0) < 0) ++index;
      }
      lines.Insert(static_cast<std::size_t>(index), encoded);
      return true;
    });
    if (!inserted) return -1;
    if (LinkedPositions.size() < static_cast<std::size_t>(index)) {
      LinkedPositions.resize(static_cast<std::size_t>(index));
    }
    LinkedPositions.insert(LinkedPositions.begin() + index, std::to_string(linked));
  } else {
    PutLine(index, line);
  }
  Entry.Index = index;
  if (!Quiet) FireChanged();
  return index;
}

int TTransSlownikGlowny::AddMeaningW(std::u16string_view Headword, std::u16string_view Equivalent,
                                     TPartOfSpeech PartOfSpeech, const TCharSet& Qualifiers,
                                     bool MoveFirst, bool Quiet, std::string_view ClassCode,
                                     bool Forms, std::string_view MeaningClass,
                                     std::string_view InflectionCode) {
  return AddMeaning(WideToInternal(Headword, SourceLanguage),
                    WideToInternal(Equivalent, TargetLanguage), PartOfSpeech, Qualifiers,
                    MoveFirst, Quiet, ClassCode, Forms, MeaningClass, InflectionCode);
}

void TTransSlownikGlowny::AddQuickEntries(std::string& Text, int& Added, TLangIndex LettersLang) {
  Added = 0;
  std::string items = Text;
  for (char& c : items) {
    if (c == '\r' || c == '\n') c = ';';
  }
  items = ReplaceAll(items, ";;", ";");
  const std::string_view letters = CategoryLetters(LettersLang);
  std::string rejected;
  std::size_t start = 0;
  while (start < items.size()) {
    const std::size_t end = std::min(items.find(';', start), items.size());
    const std::string_view item = std::string_view(items).substr(start, end - start);
    start = end + 1;
    if (item.empty()) continue;
    // word + '+' + letter + '+' + translation
    const std::size_t plus = item.find('+');
    const bool shaped = plus != std::string_view::npos && plus > 0 && plus + 3 < item.size() &&
                        item[plus + 2] == '+';
    const std::size_t letter = shaped ? letters.find(item[plus + 1]) : std::string_view::npos;
    if (letter == std::string_view::npos) {
      rejected.append(item);
      rejected += ';';
      continue;
    }
    const std::string word = LangTextToInternalRu(item.substr(0, plus), SourceLanguage);
    const std::string translation = LangTextToInternalRu(item.substr(plus + 3), TargetLanguage);
    // The last letter says "unknown": no part of speech and no code, as the
    // dialog's "I don't know" gives, not the determiner of place 8.
    const TPartOfSpeech partOfSpeech =
        letter + 1 == letters.size() ? kPosNone : static_cast<TPartOfSpeech>(letter);
    AddMeaning(word, translation, partOfSpeech, {}, false, true, {}, false, {}, {});
    ++Added;
  }
  Text = std::move(rejected);
  if (Added > 0) FireChanged();
}

bool TTransSlownikGlowny::ChangeMeaning(int Index, int SubIndex, int MeaningIndex,
                                        std::string_view Equivalent, const TCharSet& Qualifiers,
                                        std::string_view MeaningClass,
                                        std::string_view InflectionCode) {
  if (Index < 0 || Index >= Count()) return false;
  TTransSlownikSlowo& entry = GetEntry(Index);
  if (!IsCached(Index)) return false;
  TTransSlownikPodrekord* sub = entry.Subrecords.Item(SubIndex);
  TTransSlownikZnaczenie* meaning = sub ? sub->Meanings.Item(MeaningIndex) : nullptr;
  if (!meaning) return false;
  FillMeaning(*meaning, Equivalent, Qualifiers, MeaningClass, InflectionCode);
  if (!StoreEntry(Index)) return false;
  FireChanged();
  return true;
}

bool TTransSlownikGlowny::ChangeMeaningW(int Index, int SubIndex, int MeaningIndex,
                                         std::u16string_view Equivalent,
                                         const TCharSet& Qualifiers,
                                         std::string_view MeaningClass,
                                         std::string_view InflectionCode) {
  return ChangeMeaning(Index, SubIndex, MeaningIndex, WideToInternal(Equivalent, TargetLanguage),
                       Qualifiers, MeaningClass, InflectionCode);
}

bool TTransSlownikGlowny::DeleteEntry(int Index) {
  // Under the list's exclusive lock, like every other edit; the new
  // generation drops every cached entry over the list, whose indexes may now
  // name other lines.
  if (!DeleteLine(Index)) return false;
  if (Index >= 0 && static_cast<std::size_t>(Index) < LinkedPositions.size()) {
    LinkedPositions.erase(LinkedPositions.begin() + Index);
  }
  InvalidateCache();
  FireDeleted();
  return true;
}

bool TTransSlownikGlowny::DeleteMeaning(int Index, int SubIndex, int MeaningIndex) {
  if (Index < 0 || Index >= Count()) return false;
  TTransSlownikSlowo& entry = GetEntry(Index);
  if (!IsCached(Index)) return false;
  TTransSlownikPodrekord* sub = entry.Subrecords.Item(SubIndex);
  if (!sub || !sub->Meanings.Valid(MeaningIndex)) return false;
  sub->Meanings.Delete(MeaningIndex);
  if (sub->Meanings.Count() == 0) entry.Subrecords.Delete(SubIndex);
  if (!StoreEntry(Index)) return false;
  FireDeleted();
  return true;
}

}  // namespace zendra
