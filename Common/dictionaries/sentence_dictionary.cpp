#include "dictionaries/sentence_dictionary.h"

#include "dictionaries/line_codec.h"
#include "foundation/char_set.h"
#include "foundation/grammar_helpers.h"
#include "foundation/headword_compare.h"
#include "foundation/letter_case.h"
#include "foundation/line_notation.h"

namespace zendra {
namespace {

constexpr TCharSet kTrimmed = TCharSet::Range(0, 32);

// The sentence part of a decoded line, or of its decoded head.
std::string SentencePart(std::string_view Line, char Separator) {
  return ExtractLineHead(Line, std::string_view(&Separator, 1), 1);
}

}  // namespace

TTransSlownikZdan::TTransSlownikZdan(std::uint8_t Kind, int KeyVariant, TLangIndex SourceLang,
                                     TLangIndex TargetLang, char HeadwordSeparator,
                                     char ItemSeparator)
    : TTransSlownik(Kind, KeyVariant, SourceLang, TargetLang, HeadwordSeparator, '\0',
                    ItemSeparator) {}

std::optional<std::string> TTransSlownikZdan::SentenceTextAt(int Index) const {
  const TLineList* list = Lines();
  if (!list) return std::nullopt;
  std::optional<std::string> head;
  list->Read([&](const TLineList::TLines& lines) {
    if (Index >= 0 && static_cast<std::size_t>(Index) < lines.size()) {
      head = DecodeDictLineHead(lines[static_cast<std::size_t>(Index)], *this);
    }
  });
  if (!head) return std::nullopt;
  return SentencePart(*head, HeadwordSeparator);
}

std::string TTransSlownikZdan::GetHeadword(int Index) const {
  int line = Index;
  if (Ranked_) {
    line = Index >= 0 && static_cast<std::size_t>(Index) < Ranked_->size()
               ? (*Ranked_)[static_cast<std::size_t>(Index)]
               : -1;
  }
  const std::optional<std::string> text = SentenceTextAt(line);
  if (!text) return {};
  KeySentence.SetText(*text, false);
  return KeySentence.GetTextAtLevel(MatchLevel);
}

TTransSlownikZdan::TLevelOrder& TTransSlownikZdan::OrderForLevel(int Level) {
  TLevelOrder& order = Orders_[Level > 80 ? 0 : Level > 70 ? 1 : 2];
  const TLineList* list = Lines();
  if (order.Built && order.Generation == list->Generation()) return order;

  std::vector<std::string> texts;
  std::uint64_t generation = 0;
  list->Read([&](const TLineList::TLines& lines) {
    generation = list->Generation();
    texts.reserve(lines.size());
    TTransSlownikZdanCustomTlumZdanie sentence;
    for (const std::string_view stored : lines) {
      sentence.SetText(SentencePart(DecodeDictLineHead(stored, *this), HeadwordSeparator), false);
      texts.push_back(sentence.GetTextAtLevel(Level));
    }
  });
  order.Lines.clear();
  for (std::size_t i : HeadwordOrder(texts, CompareCode, DictCompareFlags)) {
    order.Lines.push_back(static_cast<int>(i));
  }
  order.Generation = generation;
  order.Built = true;
  return order;
}

bool TTransSlownikZdan::FindSentence(std::string_view Key, int Level, int& Index) {
  MatchLevel = Level;
  bool found = false;
  if (Level > 90 || Count() == 0) {
    found = FindHeadword(Key, Index);
  } else {
    const TLevelOrder& order = OrderForLevel(Level);
    Ranked_ = &order.Lines;
    int rank = 0;
    found = FindHeadword(Key, rank);
    Ranked_ = nullptr;
    Index = rank >= 0 && static_cast<std::size_t>(rank) < order.Lines.size()
                ? order.Lines[static_cast<std::size_t>(rank)]
                : static_cast<int>(order.Lines.size());
    SearchIndex = Index;
  }
  MatchLevel = 100;
  return found;
}

TTransSlownikZdanZdanie& TTransSlownikZdan::GetSentence(int Index) {
  if (const std::optional<std::string> line = GetLine(Index)) CurrentSentence.Parse(*line, *this);
  return CurrentSentence;
}

int TTransSlownikZdan::FindAndParse(std::string_view Sentence) {
  int index = 0;
  if (!FindSentence(Sentence, 100, index)) return -1;
  GetSentence(index);
  return index;
}

int TTransSlownikZdan::InsertSorted(int Index, std::string_view Sentence, std::string_view Line) {
  TLineList* list = Lines();
  if (!list) return -1;
  const std::string encoded = EncodeDictLine(Line, KeyVariant);
  // The place is checked and taken under one lock.
  return list->Edit([&](TLineList::TEditor& lines) {
    if (Index < 0 || static_cast<std::size_t>(Index) > lines.size()) return -1;
    if (static_cast<std::size_t>(Index) < lines.size()) {
      TTransSlownikZdanCustomTlumZdanie there;
      there.SetText(SentencePart(DecodeDictLineHead(lines[static_cast<std::size_t>(Index)], *this),
                                 HeadwordSeparator),
                    false);
      if (Compare(Sentence, there.PlainText, DictCompareFlags) > 0) ++Index;
    }
    lines.Insert(static_cast<std::size_t>(Index), encoded);
    return Index;
  });
}

void TTransSlownikZdan::AddPair(std::string_view Sentence, std::string_view Translation) {
  if (TrimCharsInSet(Sentence, kTrimmed).empty()) return;
  const bool results = ShowingResults();
  ShowResults(false);
  InvalidateCache();

  int index = 0;
  bool stored = false;
  if (FindSentence(Sentence, 100, index)) {
    GetSentence(index);
    CurrentSentence.AddTranslation(Translation);
    stored = PutLine(index, CurrentSentence.BuildLine(*this));
  } else {
    std::string sentence(Sentence);
    std::string translation(Translation);
    MarkSharedNumbersAndNames(sentence, translation);
    std::string line = sentence;
    line += ' ';
    line += HeadwordSeparator;
    line += ' ';
    line += translation;
    CurrentSentence.Parse(line, *this);
    // The line sorts by the plain text it reads back to.
    index = InsertSorted(index, CurrentSentence.PlainText, CurrentSentence.BuildLine(*this));
    stored = index >= 0;
  }
  InvalidateCache();

  if (results) {
    ShowResults(true);
  } else if (stored && OnAdd) {
    OnAdd(*this, index);
  }
}

bool TTransSlownikZdan::DeleteAt(int Index, bool Notify) {
  if (!DeleteLine(Index)) return false;
  InvalidateCache();
  if (Notify && OnDelete) OnDelete(*this, Index);
  return true;
}

bool TTransSlownikZdan::DeleteSentence(std::string_view Sentence) {
  const bool results = ShowingResults();
  ShowResults(false);
  int index = 0;
  bool found = FindSentence(Sentence, 100, index);
  if (found) DeleteAt(index, !results);
  if (!results) return found;

  ShowResults(true);
  found = FindSentence(Sentence, 100, index);
  if (found) DeleteAt(index, true);
  return found;
}

bool TTransSlownikZdan::ReplaceStep(std::string_view Sentence, std::string_view Old,
                                    std::string_view New) {
  InvalidateCache();
  const int index = FindAndParse(Sentence);
  if (index < 0 || !CurrentSentence.ReplaceTranslation(Old, New)) return false;
  PutLine(index, CurrentSentence.BuildLine(*this));
  InvalidateCache();
  return true;
}

bool TTransSlownikZdan::ReplaceTranslation(std::string_view Sentence, std::string_view Old,
                                           std::string_view New) {
  const bool results = ShowingResults();
  ShowResults(false);
  const bool replaced = ReplaceStep(Sentence, Old, New);
  if (results) {
    ShowResults(true);
    ReplaceStep(Sentence, Old, New);
  }
  return replaced;
}

bool TTransSlownikZdan::DeleteTranslationStep(std::string_view Sentence,
                                              std::string_view Translation, bool MayDelete) {
  const int index = FindAndParse(Sentence);
  if (index < 0 || !CurrentSentence.DeleteTranslation(Translation)) return false;
  if (CurrentSentence.Translations.Count() > 0) {
    PutLine(index, CurrentSentence.BuildLine(*this));
  } else if (MayDelete) {
    DeleteSentence(Sentence);
  }
  return true;
}

bool TTransSlownikZdan::DeleteTranslation(std::string_view Sentence, std::string_view Translation) {
  const bool results = ShowingResults();
  ShowResults(false);
  bool deleted = DeleteTranslationStep(Sentence, Translation, !results);
  if (results) {
    ShowResults(true);
    deleted = DeleteTranslationStep(Sentence, Translation, true);
  }
  return deleted;
}

}  // namespace zendra
