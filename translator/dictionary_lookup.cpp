// The dictionary window's reference lists, the short translations of the
// hover hints, and the history of looked-up headwords.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <set>

#include "configuration/search_preferences.h"
#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/inflected_entry_text.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/text_counts.h"
#include "foundation/ui_texts.h"
#include "translator/dictionary_form.h"
#include "translator/dictionary_paging.h"

namespace zendra {

namespace {

// Writes the reference blocks of the dictionary window, builds one-line short translations, and
// moves through the look-up history. ShowReferences drops weight-0 references, finds the base
// entry of the others in the main dictionary and writes a note for each, with the full entry when
// the search features call for it. LookupShortTranslation asks the user and main dictionaries,
// then the reference dictionary, and turns to looser searches only when these leave nothing.
// AddToHistory and GoToHistory share History, HistoryIndex and HistoryNavigating; that flag keeps
// a jump through the history from being recorded as a new look-up.
constexpr int kFromText = 1952;
// Features of a look-up: a form read as a form of its base entry (67), a
// word found by the word-formation rules (227).
constexpr int kFeatureFormOfBase = 67;
constexpr int kFeatureByRules = 227;
// A further meaning after the first of a sub-record without marked ones.
constexpr int kFurtherMeanings = 2;

// A copy of the references without those of weight 0.
void CopyWeighted(const TOdwolania& From, TOdwolania& To) {
  To.Assign(From);
  To.DeleteByWeight(TCharSet::Of(0));
}

// Empty items must be removed beforehand: {"a", ""} joined with ", " would give "a, " with a
// dangling separator.
std::string Join(const std::vector<std::string>& Items, std::string_view Separator) {
  std::string joined;
  for (const std::string& item : Items) {
    if (!joined.empty()) joined += Separator;
    joined += item;
  }
  return joined;
}

// The translation of a word form: its inflected translation, else the base
// entry's short translation.
std::string ShortTranslationOfReference(const TOdwolanie& Reference, const TZnajdzOpcje& Search) {
  TTransSlownikGlowny& main = MainDictionary();
  int index = 0;
  // Only the part before the key tail is looked up. A base missing from the main dictionary gives
  // an empty text, which CollectReferenceLines leaves out.
  if (!main.FindHeadword(SplitKeyTail(Reference.Target).first, index)) return {};
  TTransSlownikSlowo base(main.Kind);
  base.Assign(main.GetEntry(index));
  std::string text;
  TranslateWordFormText(SourceLang, TargetLang, Reference, base, Search.Features, text);
  return text.empty() ? ShortTranslationOfEntry(base) : text;
}

void CollectReferenceLines(const TOdwolania& References, const TZnajdzOpcje& Search,
                           const std::string& Word, std::vector<std::string>& Lines) {
  for (int i = 0; i < References.Count(); ++i) {
    const TOdwolanie* reference = References.At(i);
    // A reference back to the word itself would only repeat what the direct look-up gives.
    if (SplitKeyTail(reference->Target).first == Word) continue;
    std::string line = ShortTranslationOfReference(*reference, Search);
    if (!line.empty()) Lines.push_back(std::move(line));
  }
}

}  // namespace

std::string ShortTranslationOfEntry(const TTransSlownikSlowo& Entry) {
  TTransSlownikSlowo e(Entry.Kind);
  e.Assign(Entry);
  // These deletions run on the copy and before any meaning is picked, so Item(0) below is the
  // first meaning that survived them.
  e.DeleteInternalSubrecords(SourceLang);
  e.DeleteHiddenMeanings();
  e.DeleteSlashedMeanings();
  std::vector<std::string> subrecords;
  for (int s = 0; s < e.Subrecords.Count(); ++s) {
    const TTransSlownikZnaczenia& meanings = e.Subrecords.Item(s)->Meanings;
    std::vector<std::string> words;
    for (int m = 0; m < meanings.Count(); ++m) {
      if (meanings.Item(m)->IsMain) words.push_back(meanings.Item(m)->GetWordsText());
    }
    // Without a main meaning the first one stands in, even if it is marked as an alternative.
    if (words.empty() && meanings.Count() > 0) {
      words.push_back(meanings.Item(0)->GetWordsText());
      // The test is on the words collected so far, so skipped meanings do not use up the limit.
      // With five eligible meanings the loop stops at size 3: the first and two further ones.
      for (int m = 1; m < meanings.Count() && static_cast<int>(words.size()) <= kFurtherMeanings;
           ++m) {
        const TTransSlownikZnaczenie* meaning = meanings.Item(m);
        if (!meaning->IsAlternative && !meaning->Hidden) words.push_back(meaning->GetFullText());
      }
    }
    std::erase_if(words, [](const std::string& w) { return w.empty(); });
    if (!words.empty()) subrecords.push_back(Join(words, ", "));
  }
  if (subrecords.empty()) return {};
  // A headword "dom" with the sub-records {house, home} and {building} gives "(od: dom) house,
  // home; building".
  return "(od: " + e.Headword + ") " + Join(subrecords, "; ");
}

void TfrmSlownikZew::ShowReferences(const TOdwolania& References, const TZnajdzOpcje& Options,
                                    bool SmallerText, bool BeginUpdate, bool Found,
                                    const std::string& Word) {
  if (IsDictionaryMode) return;
  TOdwolania references;
  CopyWeighted(References, references);
  if (references.Count() == 0) return;
  const TZnajdzOpcje search = Options;
  // The early returns stand above this line, so each call that switches updating on also reaches
  // the matching switch-off at the end.
  if (BeginUpdate) SetEditUpdating(redSlownik, true);
  redSlownik->moveCursor(QTextCursor::End);
  TTransSlownikGlowny& main = MainDictionary();
  // The word has no entry of its own here, so this branch records it in the history, selects the
  // base of the first remaining reference in the list, and writes the word as a heading.
  if (!Found) {
    AddToHistory(Word);
    int index = 0;
    if (main.FindHeadword(SplitKeyTail(references.At(0)->Target).first, index))
      SelectMergedIndex(DisplayedDictionaries().MergedIndexOfPosition(index, false));
    WriteHeadword(Word, true);
    sink_.Write({{}, entry_kind::Equivalent, SourceLang, false, true});
  }
  std::set<std::string> listed;
  const bool withBase = search.Features.Contains(kFeatureFormOfBase) ||
                        search.Features.Contains(kFeatureByRules);
  const std::string prefix = GetUiText(LabelLang, kFromText) + ": ";
  for (int i = 0; i < references.Count(); ++i) {
    const TOdwolanie reference = *references.At(i);
    const auto [form, tail] = SplitKeyTail(reference.Target);
    // Repeats are dropped only for targets with a tail. Two references to the same bare form are
    // both written, since each has its own form note.
    if (form == Word || (!tail.empty() && listed.contains(form + tail))) continue;
    listed.insert(form + tail);
    int index = 0;
    if (!main.FindHeadword(form, index)) continue;
    TTransSlownikSlowo base(main.Kind);
    base.Assign(main.GetEntry(index));
    WriteFormNote(reference, search, withBase, base);
    if (withBase) RenderEntry(base, tail, SmallerText, false, prefix, reference.TypeCode);
    sink_.Write({{}, entry_kind::Equivalent, SourceLang, false, true});
  }
  if (BeginUpdate) SetEditUpdating(redSlownik, false);
}

// Mode 1 retries once as mode 2 when nothing is found; mode 2 also switches on the three variants.
// Text is overwritten in each case and ends up empty when there is no translation.
void TfrmSlownikZew::LookupShortTranslation(const std::string& Word, int Mode, std::string& Text) {
  TZnajdzOpcje options;
  InitPlainSearchOptions(Word, false, options);
  if (Mode == 2) options.Variant1 = options.Variant2 = options.Variant3 = true;
  std::vector<std::string> lines;
  for (TTransSlownikGlowny* dictionary : {&UserDictionary(), &MainDictionary()}) {
    // Each dictionary searches with a fresh copy of the options, because the hit comes back in
    // FoundIndex of the same object.
    TZnajdzOpcje look = options;
    if (!dictionary->Find(look)) continue;
    std::string line = ShortTranslationOfEntry(dictionary->GetEntry(look.FoundIndex));
    if (!line.empty()) lines.push_back(std::move(line));
  }
  TZnajdzOpcje forms = options;
  TOdwolania references;
  if (ReferenceDictionary().FindReferences(forms))
    CopyWeighted(ReferenceDictionary().References, references);
  // Remaining references rule out both the retry and the rule search, even if none of them yields
  // a line.
  if (references.Count() > 0) {
    CollectReferenceLines(references, forms, Word, lines);
  } else if (lines.empty()) {
    if (Mode == 1) {
      // The nested call has already filled Text; going on would overwrite it with the empty list.
      // Mode 2 does not come back here, so the recursion is one level deep.
      LookupShortTranslation(Word, 2, Text);
      return;
    }
    if (SourceLang == kLangPolish) {
      TZnajdzOpcje rules;
      InitSearchOptions(Word, false, rules, Settings());
      rules.AllowRuleSearch = true;
      if (ReferenceDictionary().FindByRules(rules)) {
        CopyWeighted(ReferenceDictionary().References, references);
        CollectReferenceLines(references, rules, Word, lines);
      }
    }
  }
  // The same line can come from both dictionaries or from several references to one base.
  RemoveDuplicateStrings(lines);
  Text = Join(lines, "\r");
}

// --- History ---

void TfrmSlownikZew::UpdateHistoryButtons(bool Back, bool Next) {
  Component<QAction>("actHistoriaBack")->setEnabled(Back);
  Component<QAction>("actHistoriaNext")->setEnabled(Next);
  if (HistoryBackButton != nullptr) HistoryBackButton->setEnabled(Back);
  if (HistoryNextButton != nullptr) HistoryNextButton->setEnabled(Next);
}

void TfrmSlownikZew::AddToHistory(const std::string& Headword) {
  // GoToHistory runs a normal look-up, which would otherwise append the entry being revisited and
  // move HistoryIndex to the end.
  if (HistoryNavigating) return;
  AddHistoryItem(History, Headword);
  HistoryIndex = static_cast<int>(History.size()) - 1;
  UpdateHistoryButtons(History.size() >= 2, false);
}

void TfrmSlownikZew::GoToHistory(int Index) {
  // Stepping back from entry 0 asks for -1 and is ignored here, as is any step in an empty
  // history.
  if (Index < 0 || Index >= static_cast<int>(History.size())) return;
  HistoryNavigating = true;
  HistoryIndex = Index;
  QAction* fast = Component<QAction>("actSzybkieSzukanie");
  const bool wasFast = fast->isChecked();
  // The action stays unchecked while the edit is filled and the word looked up, then gets its
  // previous state back.
  fast->setChecked(false);
  WriteEditText(History[static_cast<std::size_t>(Index)], SearchEdit, SourceLang, 0, 0);
  GoToWord(SearchText());
  fast->setChecked(wasFast);
  HistoryNavigating = false;
  // With three entries, index 0 enables only Next, 1 enables both, and 2 only Back.
  UpdateHistoryButtons(Index > 0, Index < static_cast<int>(History.size()) - 1);
}

void TfrmSlownikZew::actHistoriaBackExecute() { GoToHistory(HistoryIndex - 1); }
void TfrmSlownikZew::actHistoriaNextExecute() { GoToHistory(HistoryIndex + 1); }

void TfrmSlownikZew::BuildHistoryMenus() {
  QMenu* menu = Component<QMenu>("mniHistoria");
  const QList<QAction*> items = menu->actions();
  // The first three items of this menu are kept; only the history entries after them are rebuilt.
  // The list is a copy, so removals do not shift its indexes.
  for (qsizetype i = 3; i < items.size(); ++i) {
    menu->removeAction(items[i]);
    delete items[i];
  }
  for (QMenu* dropDown : {pmnHistoriaBack, pmnHistoriaNext}) {
    for (QAction* item : dropDown->actions()) {
      dropDown->removeAction(item);
      delete item;
    }
  }
  for (int i = 0; i < static_cast<int>(History.size()); ++i) {
    const QString text = QString::fromStdU16String(
        AnsiToWideLang(History[static_cast<std::size_t>(i)], SourceLang));
    // The text may be captured by reference because add is used only within this iteration. The
    // triggered handler outlives it and takes the index by value.
    const auto add = [this, i, &text](QMenu* Into, bool Checked) {
      QAction* item = Into->addAction(text);
      item->setProperty("tag", i);
      item->setCheckable(Checked);
      item->setChecked(Checked);
      connect(item, &QAction::triggered, this, [this, i] { GoToHistory(i); });
    };
    // With five entries and HistoryIndex 2, the main menu lists all five with entry 2 checked,
    // Back gets 0 and 1, and Next gets 3 and 4.
    add(menu, i == HistoryIndex);
    if (i < HistoryIndex) add(pmnHistoriaBack, false);
    if (i > HistoryIndex) add(pmnHistoriaNext, false);
  }
}

}  // namespace zendra
