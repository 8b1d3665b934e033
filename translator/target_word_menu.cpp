// The meanings of a target word after a translation: the dictionary meanings
// of the source word it came from, put into the form the target word was
// written in, as menus and as text of the dictionary pane. The word
// replacement that the items' clicks start lives with the pane's commands.
#include <QAction>
#include <QCursor>
#include <QFont>
#include <QMenu>
#include <QTextEdit>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dictionaries/dictionary_set.h"
#include "dictionaries/entry_parser.h"
#include "dictionaries/inflected_entry_text.h"
#include "dictionaries/search_options.h"
#include "dictionaries/word_form_dictionary.h"
#include "configuration/ui/language_text.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/word_classes.h"
#include "translator/main_form.h"
#include "translator/target_word_meanings.h"
#include "translator/translation_panes.h"
#include "translator/translation_thread.h"

namespace zendra {

namespace {

// pmnZnaczenia's own items after the built ones: pmiPrzerwa and the two
// submenus. More than these means the lists hold a word's meanings.
constexpr int kFixedMeaningItems = 3;
// An English entry's sub-record of this class (from the second on) and all
// after it belong to the reference part of the entry.
constexpr std::string_view kReferenceClass = "\xA5";

// An entry to list, limited as its reference asks, with the word class whose
// parts of speech its sub-records must have (0: any).
struct TMeaningSource {
  std::unique_ptr<TTransSlownikSlowo> Entry;
  TWordClass Filter = 0;
};

QString Caption(std::string_view Text, TLangIndex Lang) {
  return QString::fromStdU16String(AnsiToWideLang(Text, Lang)).replace(u'&', QStringLiteral("&&"));
}

// Key's entry in Dictionary, limited to homograph group Group; null when
// there is none or it keeps no sub-record.
std::unique_ptr<TTransSlownikSlowo> EntryWithSubrecords(TTransSlownikGlowny& Dictionary,
                                                        std::string_view Key,
                                                        std::string_view Group = {}) {
  int index = 0;
  if (Key.empty() || Dictionary.Count() == 0 || !Dictionary.FindHeadword(Key, index))
    return nullptr;
  auto entry = std::make_unique<TTransSlownikSlowo>(Dictionary.Kind);
  entry->Assign(Dictionary.GetEntry(index));
  if (!Group.empty()) entry->KeepGroup(Group);
  if (entry->Subrecords.Count() == 0) return nullptr;
  return entry;
}

// The main-dictionary entries of the base forms of References; a base form
// other than Key restricts its entry to the reference's word class.
void AddBaseEntries(const TOdwolania& References, const std::string& Key,
                    std::vector<TMeaningSource>& Sources) {
  for (int i = 0; i < References.Count(); ++i) {
    const TOdwolanie& reference = *References.At(i);
    const auto [base, group] = SplitKeyTail(reference.Target);
    auto entry = EntryWithSubrecords(MainDictionary(), base, group);
    if (!entry) continue;
    Sources.push_back({std::move(entry), base != Key ? reference.TypeCode : TWordClass{0}});
  }
}

// Drops from Entry what the menus never offer.
void KeepListedSubrecords(TTransSlownikSlowo& Entry, TWordClass Filter, TLangIndex Source) {
  Entry.DeleteInternalSubrecords(Source);
  Entry.DeleteHiddenMeanings();
  Entry.DeleteSlashedMeanings();
  TTransSlownikPodrekordy& subrecords = Entry.Subrecords;
  if (Source == kLangEnglish) {
    for (int i = 1; i < subrecords.Count(); ++i) {
      if (subrecords.Item(i)->ClassCode != kReferenceClass) continue;
      while (subrecords.Count() > i) subrecords.Delete(subrecords.Count() - 1);
      break;
    }
  }
  if (Filter == 0) return;
  const TPartOfSpeechSet allowed = PartsOfSpeechOfClass(Filter, Source);
  for (int i = subrecords.Count() - 1; i >= 0; --i) {
    const TPartOfSpeech p =
        PartOfSpeechOfCode(subrecords.Item(i)->ClassCode, Source, false, false, Entry.Headword);
    if ((allowed & PartOfSpeechBit(p)) == 0) subrecords.Delete(i);
  }
}

// The items of Menu before Stop (all of them without one) removed, with the
// submenus Menu owns.
void RemoveBuiltItems(QMenu& Menu, QAction* Stop) {
  for (QAction* item : Menu.actions()) {
    if (item == Stop) break;
    Menu.removeAction(item);
    if (QMenu* sub = item->menu(); sub != nullptr && sub->parent() == &Menu) sub->deleteLater();
    if (item->parent() == &Menu) item->deleteLater();
  }
}

// Item copies of From appended to To: captions, tags, default flags and
// clicks (a copy's click is the original's), submenus likewise.
void CopyMenuItems(const QMenu& From, QMenu& To) {
  for (QAction* item : From.actions()) {
    if (item->isSeparator()) {
      To.addSeparator();
    } else if (const QMenu* sub = item->menu()) {
      CopyMenuItems(*sub, *To.addMenu(item->text()));
    } else {
      QAction* copy = To.addAction(item->text());
      copy->setData(item->data());
      copy->setFont(item->font());
      if (From.defaultAction() == item) To.setDefaultAction(copy);
      QObject::connect(copy, &QAction::triggered, item, &QAction::trigger);
    }
  }
}

}  // namespace

void TfrmMain::ShowTargetWordMeanings(TEdytorInfo& Info, bool ForMenu, bool IntoPane) {
  if (Translating && TranslatorThread() != nullptr &&
      TranslatorThread()->WaitingIn() == TTranslatorThread::TWaitStep::None)
    return;
  auto* meanings = Component<QMenu>("pmnZnaczenia");
  auto* always = Component<QMenu>("pmiTlumaczZawsze");
  auto* profile = Component<QMenu>("pmiTlumaczProfil");
  auto* change = Component<QMenu>("pmiZmien");
  auto* separator = Component<QAction>("pmiPrzerwa");
  if (meanings == nullptr || always == nullptr || profile == nullptr || change == nullptr) return;

  // 1. The word link under the point.
  const int position = CharIndexAtPoint(redBottom, Info.X, Info.Y);
  const TSledzZdanie segment = TargetTracker.FindSegmentAt(position);
  const TSledzSlowo link = TargetTracker.FindWordAt(position);
  const bool valid = segment.Start >= 0 && link.Start >= 0 && link.Start < link.End &&
                     !link.WordText.empty() && !link.BaseText.empty();
  const int start = valid ? segment.Start + link.Start : -1;
  const int length = valid ? link.End - link.Start : -1;

  // 2. The same word again: the lists stand.
  const bool current = start >= 0 && start == Info.Start && length == Info.Length &&
                       meanings->actions().size() > kFixedMeaningItems;
  if (!current) {
    // 3.
    RemoveBuiltItems(*meanings, separator);
    RemoveBuiltItems(*always, nullptr);
    RemoveBuiltItems(*profile, nullptr);
    meanings->setDefaultAction(nullptr);
    if (IntoPane) {
      Panes->redTransSlownik->clear();
      PaneHiddenRanges.clear();
    }
    Info.Start = -1;
    Info.Length = 0;
  }
  if (!current && valid) {
    Info.Start = start;
    Info.Length = length;
    const TLangIndex source = SourceLang;
    const TLangIndex target = TargetLang;
    const std::string form = FormatHeadwordForDisplay(link.WordText, source);
    const std::string lemma = FormatHeadwordForDisplay(link.BaseText, source);
    const bool phrase =
        link.BaseText.find(' ') != std::string::npos || link.WordText.find(' ') != std::string::npos;
    const std::string key = phrase ? lemma : form;

    // 4. The entries that may hold the word's meanings.
    std::vector<TMeaningSource> sources;
    if (auto entry = EntryWithSubrecords(UserDictionary(), form)) sources.push_back({std::move(entry)});
    TTransSlownikOdwolan& forms = ReferenceDictionary();
    int index = 0;
    if (forms.Count() > 0 && forms.LookUpForm(key, index)) AddBaseEntries(forms.References, key, sources);
    const bool polish = source == kLangPolish;
    TOdwolania guessed;
    if (polish && Slots.GuessParticipleLemma && Slots.GuessParticipleLemma(form, guessed))
      AddBaseEntries(guessed, key, sources);
    if (sources.empty()) {
      if (auto entry = EntryWithSubrecords(MainDictionary(), key)) sources.push_back({std::move(entry)});
    }
    guessed.Clear();
    if (sources.empty() && polish && Slots.GuessPolishLemma && Slots.GuessPolishLemma(form, guessed))
      AddBaseEntries(guessed, key, sources);

    // 5. One item per meaning text, under the word's own form.
    QTextEdit* pane = Panes->redTransSlownik;
    int n = 0;
    bool headerWritten = false;
    std::set<std::string> listed;
    const auto insert = [&](const QString& Text, TPartOfSpeech P, bool Header) {
      const std::array<std::pair<QMenu*, int>, 3> menus{{{meanings, 0}, {always, 1}, {profile, 2}}};
      for (const auto& [menu, kind] : menus) {
        const QList<QAction*> items = menu->actions();
        auto* item = new QAction(Text, menu);
        item->setData(static_cast<int>(P));
        if (Header) {
          QFont bold = item->font();
          bold.setBold(true);
          item->setFont(bold);
        }
        menu->insertAction(n < items.size() ? items[n] : nullptr, item);
        if (Header) menu->setDefaultAction(item);
        connect(item, &QAction::triggered, this, [this, item, Kind = kind] {
          if (Slots.MeaningChosen) Slots.MeaningChosen(item, Kind);
        });
      }
    };
    for (TMeaningSource& s : sources) {
      KeepListedSubrecords(*s.Entry, s.Filter, source);
      for (int i = 0; i < s.Entry->Subrecords.Count(); ++i) {
        const TTransSlownikPodrekord& subrecord = *s.Entry->Subrecords.Item(i);
        const TPartOfSpeech p = PartOfSpeechOfCode(subrecord.ClassCode, source, false, false,
                                                   s.Entry->Headword);
        for (int m = 0; m < subrecord.Meanings.Count(); ++m) {
          if (!headerWritten) {
            headerWritten = true;
            insert(Caption(form, source), p, true);
            if (IntoPane) {
              WriteEntryElement(pane, form, 0, source, false, true, false);
              WriteEntryElement(pane, {}, 0, source, false, true, false);
            }
          }
          std::string text;
          MeaningText(*subrecord.Meanings.Item(m), link.Form, target, text);
          if (text.empty() || !listed.insert(text).second) continue;
          ++n;
          insert(Caption(text, target), p, false);
          if (IntoPane) WriteEntryElement(pane, text, 5, target, false, true, false);
        }
      }
    }
  }

  // 6.
  if (!ForMenu) return;
  const bool fewItems = meanings->actions().size() <= kFixedMeaningItems;
  QMenu* shown = meanings;
  if (fewItems || redBottom->textCursor().hasSelection()) {
    if ((!current && !fewItems) || (current && change->actions().isEmpty())) CopyMeaningsToChangeMenu();
    shown = Component<QMenu>("pmnMain");
  }
  if (Slots.PopupMenu) {
    Slots.PopupMenu(shown);
  } else {
    shown->popup(QCursor::pos());
  }
}

void TfrmMain::CopyMeaningsToChangeMenu() {
  auto* meanings = Component<QMenu>("pmnZnaczenia");
  if (meanings == nullptr) return;
  EmptyChangeMenu();
  if (auto* change = Component<QMenu>("pmiZmien")) CopyMenuItems(*meanings, *change);
}

void TfrmMain::EmptyChangeMenu() {
  auto* change = Component<QMenu>("pmiZmien");
  if (change == nullptr) return;
  RemoveBuiltItems(*change, nullptr);
  change->setDefaultAction(nullptr);
}

}  // namespace zendra
