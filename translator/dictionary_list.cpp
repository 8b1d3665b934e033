// The dictionary window's headword list of one page, its keys, wheel and
// letter bar, the two delays, the entry shown and the search of a word.
#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <exception>

#include "configuration/search_preferences.h"
#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/letter_case.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "translator/dictionary_form.h"
#include "translator/dictionary_paging.h"

namespace zendra {

namespace {

// "d=e" of a page row: the displayed dictionary's place and the entry index.
bool ParsePageRef(const std::string& Ref, int& Dictionary, int& Entry) {
  // Splits at the first '='; "2=145" gives Dictionary 2 and Entry 145. A part that is no number or
  // too big for an int makes std::stoi throw, which becomes false. Dictionary may then already be
  // written, so use both values only after true.
  const std::size_t eq = Ref.find('=');
  if (eq == std::string::npos) return false;
  try {
    Dictionary = std::stoi(Ref.substr(0, eq));
    Entry = std::stoi(Ref.substr(eq + 1));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// Both sides of the prefix comparison in ScrollToNearestPrefix pass through here, so that a key
// typed without accents still meets an accented headword.
std::string Plain(std::string_view Headword) {
  return RemoveDiacritics(Headword, SourceLang, false, true);
}

void CaretToTop(QTextEdit* View) {
  QTextCursor c(View->document());
  c.movePosition(QTextCursor::Start);
  View->setTextCursor(c);
  View->verticalScrollBar()->setValue(0);
}

}  // namespace

// --- Letter bar ---

void TfrmSlownikZew::BuildLetterBar() {
  // LetterButtons is indexed without a check, so the list for a language must not be longer than
  // that array. The layout of tbrLitery must be a grid, as the cast relies on it.
  const auto buttons = LetterBarButtons(SourceLang);
  auto* rows = static_cast<QGridLayout*>(tbrLitery->layout());
  int row = 0;
  int column = 0;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    QToolButton* button = LetterButtons[i];
    const TLetterButton& b = buttons[i];
    button->setText(QString::fromStdU16String(AnsiToWideLang(b.Caption, SourceLang)));
    button->setProperty("imageIndex", b.ImageIndex);
    button->setProperty("wrap", b.Wrap);
    // The bar is built again for another source language; taking the button out first keeps it
    // from staying in its old cell as well. A button with Wrap set is the last of its row.
    rows->removeWidget(button);
    rows->addWidget(button, row, column++);
    button->setVisible(b.Visible);
    if (b.Wrap) {
      ++row;
      column = 0;
    }
  }
}

void TfrmSlownikZew::btnLiteraClick(int Tag) {
  // Runs before Tag is checked, so even a tag outside the bar leaves the result mode. Tags count
  // from 1, the array from 0.
  SetResultMode(false);
  if (Tag < 1 || Tag > kLetterButtonCount) return;
  const QString caption = LetterButtons[static_cast<std::size_t>(Tag - 1)]->text().trimmed();
  std::string letter = WideToAnsiLang(caption.toStdU16String(), SourceLang);
  if (letter.empty()) letter = "A";
  const int position = MainDictionary().PositionOf(letter);
  // The letter's position in the main dictionary is turned into an index of the merged list,
  // because scrolling counts headwords of all displayed dictionaries together.
  ScrollTo(DisplayedDictionaries().MergedIndexOfPosition(position, true));
  SelectRow(0);
  Immediate = true;
  lsbSlownikClick();
}

// --- The list ---

int TfrmSlownikZew::ScrollMaximum() const { return std::max(0, TotalCount - VisibleRows); }

// Takes the counts anew and sets the scroll bar back to 0, but does not fill the list: the caller
// has to call FillPage afterwards, as SetResultMode does. With 1000 headwords and 25 rows the
// range becomes 0 to 975, so the last page is still full.
void TfrmSlownikZew::ResetHeadwordList() {
  PagePosition = 0;
  ShownHeadword.clear();
  ShownRow = 0;
  TotalCount = DisplayedDictionaries().TotalCount();
  VisibleRows = lsbSlownik->viewport()->height() / ListItemHeight(lsbSlownik);
  // setRange and setValue can change the bar's value; the guard makes scbSlownikChange ignore that
  // instead of filling a page in the middle of the reset.
  ScrollGuard = true;
  scbSlownik->setPageStep(std::max(VisibleRows, 0));
  scbSlownik->setRange(0, ScrollMaximum());
  scbSlownik->setValue(0);
  ScrollGuard = false;
}

void TfrmSlownikZew::pnlSlownikMainResize() {
  if (!isVisible() || SwitchingDirection) return;
  // Remembered as an index of the merged list, since the refill below clears the rows and their
  // selection. Row 5 of a page starting at 40 is kept as 45.
  const int selected = SelectedRow() >= 0 ? PagePosition + SelectedRow() : -1;
  const int position = PagePosition;
  TotalCount = DisplayedDictionaries().TotalCount();
  VisibleRows = lsbSlownik->viewport()->height() / ListItemHeight(lsbSlownik);
  if (VisibleRows <= 0) return;
  ScrollGuard = true;
  scbSlownik->setPageStep(VisibleRows);
  scbSlownik->setRange(0, ScrollMaximum());
  ScrollGuard = false;
  // The old start is clamped to the new maximum. With 100 headwords, growing from 20 to 30 rows
  // lowers the maximum from 80 to 70, so a page at 80 moves back to 70 and a selected headword 85
  // then lies 15 rows below its start.
  ScrollTo(position);
  if (selected < 0) return;
  const TListPlace place = PlaceKeepingVisible(selected, PagePosition, VisibleRows);
  if (place.Position != PagePosition) ScrollTo(place.Position);
  SelectRow(place.Row);
}

// Position is taken as it comes; ScrollTo is the way in that clamps it. The refill drops the
// selection, so callers that need one select a row afterwards. PageRefs stays parallel to the rows
// until the next fill, and ShowEntry reads it by row.
void TfrmSlownikZew::FillPage(int Position) {
  PagePosition = Position;
  DisplayedDictionaries().GetPage(Position, VisibleRows, PageHeadwords, PageRefs);
  lsbSlownik->setUpdatesEnabled(false);
  lsbSlownik->clear();
  const int height = ListItemHeight(lsbSlownik);
  for (const std::string& headword : PageHeadwords) {
    AddListBoxItem(lsbSlownik, headword, SourceLang, 0, 0);
    // Gives the rows the height by which VisibleRows was computed, so that the number of headwords
    // fetched matches what fits the viewport.
    lsbSlownik->item(lsbSlownik->count() - 1)->setSizeHint(QSize(0, height));
  }
  lsbSlownik->setUpdatesEnabled(true);
  // Without the guard setValue would come back through scbSlownikChange and fill the same page a
  // second time.
  ScrollGuard = true;
  scbSlownik->setValue(Position);
  ScrollGuard = false;
}

void TfrmSlownikZew::ScrollTo(int Position) {
  FillPage(std::clamp(Position, 0, ScrollMaximum()));
}

void TfrmSlownikZew::scbSlownikChange() {
  if (ScrollGuard) return;
  ScrollGuard = true;
  FillPage(scbSlownik->value());
  ScrollGuard = false;
}

int TfrmSlownikZew::SelectedRow() const {
  // Qt keeps the current item apart from the selection, so an item counts only when it is both;
  // otherwise the result is -1.
  const QListWidgetItem* item = lsbSlownik->currentItem();
  return item != nullptr && item->isSelected() ? lsbSlownik->row(item) : -1;
}

void TfrmSlownikZew::SelectRow(int Row) {
  const int rows = lsbSlownik->count();
  if (rows == 0) return;
  // A row beyond a short page goes to its last one: row 20 on a page of 12 becomes 11.
  lsbSlownik->setCurrentRow(std::clamp(Row, 0, rows - 1));
}

void TfrmSlownikZew::SelectMergedIndex(int Index) {
  const std::optional<TListPlace> place = MergedIndexPlace(Index, ScrollMaximum());
  if (!place) return;
  ScrollTo(place->Position);
  SelectRow(place->Row);
}

bool TfrmSlownikZew::lsbSlownikKeyDown(int Key, bool Ctrl) {
  const std::optional<TListKey> key = ListKeyOf(Key);
  if (!key) return false;
  // Without a selection the move starts from row 0 of the page. An empty result means that the key
  // moves nothing, and the entry shown stays.
  const std::optional<TListPlace> moved =
      ListKeyMove(*key, Ctrl, {PagePosition, std::max(SelectedRow(), 0)}, ScrollMaximum(),
                  VisibleRows);
  if (!moved) return false;
  // The page is refilled only when its start changes; the row is selected after that because a
  // refill clears the selection.
  if (moved->Position != PagePosition) ScrollTo(moved->Position);
  SelectRow(moved->Row);
  lsbSlownikClick();
  return true;
}

void TfrmSlownikZew::lsbSlownikMouseWheel(int Delta) {
  // Only the page moves. The refill leaves no row selected, and the entry view keeps what it
  // shows.
  ScrollTo(WheelPosition(PagePosition, Delta, ScrollMaximum(), VisibleRows));
}

void TfrmSlownikZew::lsbSlownikMouseDown(int Row) {
  if (Row < 0) return;
  SelectRow(Row);
  Immediate = true;
  lsbSlownikClick();
}

// A click waits ListDelayTicks ticks, so that keys held down show only the
// row they stop at; a mouse press or a letter shows at once.
void TfrmSlownikZew::lsbSlownikClick() {
  if (SelectedRow() < 0) {
    // Dropped here so that a press which found no row does not make a later keyboard move skip its
    // delay.
    Immediate = false;
    return;
  }
  // Reset before the test of the timer: each further move while it runs starts the count again. If
  // Immediate is set while the timer runs, it stays set and ListTimerTimer shows the row at its
  // next tick.
  ListTicks = 0;
  if (ListTimer->isActive() || Rendering) return;
  // A typed search still waiting would otherwise replace the entry just chosen from the list.
  EditTimer->stop();
  if (Immediate) {
    Immediate = false;
    ShowEntry(SelectedRow(), true, true);
    return;
  }
  ListTimer->start();
}

void TfrmSlownikZew::ListTimerTimer() {
  ++ListTicks;
  if (ListTicks < ListDelayTicks && !Immediate) return;
  ListTimer->stop();
  Immediate = false;
  // The row is read now, not when the click came, so the last row reached is shown; if the page
  // was scrolled meanwhile and nothing is selected, nothing is shown.
  if (!Rendering && SelectedRow() >= 0) ShowEntry(SelectedRow(), true, true);
}

// --- The entry view ---

void TfrmSlownikZew::ClearEntryView(QTextEdit* Editor, std::vector<std::string>* Ranges) {
  // Either pointer may be null to leave that part alone; ShownHeadword is cleared in any case, so
  // a new one has to be set after this call.
  if (Editor != nullptr) Editor->clear();
  if (Ranges != nullptr) Ranges->clear();
  ShownHeadword.clear();
}

void TfrmSlownikZew::ShowEntry(int Row, bool Clear, bool WriteToEdit) {
  const TTransUstawienia& settings = Settings();
  // While this is set, the change handler of the search edit and both timers start nothing.
  // WriteEditText below changes that edit, and without the flag the entry shown would set off a
  // search for itself.
  Rendering = true;
  SetEditUpdating(redSlownik, true);
  if (Clear) {
    QPalette palette = redSlownik->palette();
    palette.setColor(QPalette::Base, ColorFromWindows(settings.KolorTlo));
    redSlownik->setPalette(palette);
    ClearEntryView(redSlownik, &HiddenRanges);
  }
  int dictionary = 0;
  int index = 0;
  // Row may be -1 when nothing is selected; the view is then cleared, if asked for, and left
  // empty.
  if (Row >= 0 && Row < static_cast<int>(PageRefs.size()) &&
      ParsePageRef(PageRefs[static_cast<std::size_t>(Row)], dictionary, index)) {
    try {
      TTransSlownikGlowny* source = DisplayedDictionaries().GetDictionary(dictionary);
      if (source != nullptr) {
        // The attached sub-records are merged into this local entry, not into the one the
        // dictionary holds.
        TTransSlownikSlowo entry(source->Kind);
        entry.Assign(source->GetEntry(index));
        entry.MergeAttachedSubrecords(*source);
        ShownHeadword = entry.Headword;
        ShownRow = Row;
        if (WriteToEdit) WriteEditText(ShownHeadword, SearchEdit, SourceLang, 0, 0);
        AddToHistory(ShownHeadword);
        SpeakIfEnabled(ShownHeadword);
        RenderEntry(entry, {}, false, settings.WyswietlajZwroty, {}, 0);
      }
    } catch (const std::exception&) {
      // The view stays usable with the error line in place of the entry.
      InsertEditText("Błąd !\r\n"_cp1250, redSlownik, kLangPolish, 0, 0);
    }
  }
  CaretToTop(redSlownik);
  SetEditUpdating(redSlownik, false);
  Rendering = false;
}

void TfrmSlownikZew::RedisplayEntry() { ShowEntry(ShownRow, true, false); }

void TfrmSlownikZew::RenderEntry(const TTransSlownikSlowo& Entry, std::string_view GroupLabel,
                                 bool SmallerText, bool ShowPhrases, std::string_view Prefix,
                                 TWordClass TypeCode) {
  // Read again for each entry, so a changed pronunciation setting takes effect with the next one
  // rendered.
  renderer_.Options.WyswietlajWymowe = Settings().WyswietlajWymowe;
  // The two callbacks share dialectSearch_ and the reference dictionary's References: this one
  // fills them and ShowReferences below lists them, so it has to be called first for the same
  // word.
  renderer_.FindReferences = [this](const std::string& Word) {
    InitPlainSearchOptions(Word, false, dialectSearch_);
    return ReferenceDictionary().FindReferences(dialectSearch_);
  };
  renderer_.ShowReferences = [this](const std::string& Word) {
    ShowReferences(ReferenceDictionary().References, dialectSearch_, true, false, true, Word);
  };
  renderer_.RenderEntry(Entry, GroupLabel, SmallerText, ShowPhrases, Prefix, TypeCode);
}

void TfrmSlownikZew::WriteHeadword(std::string_view Text, bool LineAfter) {
  renderer_.WriteHeadword(Text, LineAfter);
}

void TfrmSlownikZew::WriteFormNote(const TOdwolanie& Reference, const TZnajdzOpcje& Search,
                                   bool WithBase, const TTransSlownikSlowo& Entry) {
  renderer_.WriteFormNote(Reference, Search, WithBase, Entry);
}

// --- Typing and searching ---

std::string TfrmSlownikZew::SearchText() const {
  return ReadEditText(SearchEdit, SourceLang, Settings().GetInputTextFormat(), 0);
}

void TfrmSlownikZew::edtSzukajZewChange() {
  // With quick search on, typing itself searches and the button stays disabled; with it off, the
  // button needs some text.
  const bool fast = Component<QAction>("actSzybkieSzukanie")->isChecked();
  SearchButton->setEnabled(!fast && !SearchEdit->text().isEmpty());
  // Reset before the early return, so that a key typed while the timer runs starts the wait again.
  EditTicks = 0;
  if (EditTimer->isActive() || Rendering) return;
  if (SearchDelayEnabled) {
    EditTimer->start();
    return;
  }
  RunTypedSearch();
}

// Each change resets the count, so one search runs EditDelayTicks ticks
// after the last key.
void TfrmSlownikZew::EditTimerTimer() {
  ++EditTicks;
  if (EditTicks < EditDelayTicks) return;
  EditTimer->stop();
  RunTypedSearch();
}

void TfrmSlownikZew::RunTypedSearch() {
  if (Rendering || SearchEdit->text().isEmpty()) return;
  // Quick search is tested when the delay ends, not when the key was typed; switching it off in
  // between cancels the search.
  if (Component<QAction>("actSzybkieSzukanie")->isChecked()) GoToWord(SearchText());
}

void TfrmSlownikZew::btnSzukajZewClick() {
  if (!SearchEdit->text().isEmpty()) GoToWord(SearchText());
}

void TfrmSlownikZew::LookUpWord(const std::string& Word) {
  SetResultMode(false);
  WriteEditText(Word, SearchEdit, SourceLang, 0, 0);
  // With quick search on, writing the edit above already leads to the search through its change
  // handler; calling GoToWord here too would run it twice.
  if (!Component<QAction>("actSzybkieSzukanie")->isChecked()) GoToWord(Word);
}

void TfrmSlownikZew::LookUpWordW(const std::u16string& Word) {
  LookUpWord(WideToAnsiLang(Word, SourceLang));
}

void TfrmSlownikZew::GoToWord(const std::string& Word) {
  const TTransUstawienia& settings = Settings();
  TSlownikiWyswietlane& displayed = DisplayedDictionaries();
  ClearEntryView(redSlownik, &HiddenRanges);

  // 1. The added dictionaries first, shown or not.
  bool shown = false;
  for (int i = 0; i < displayed.Count() && !shown; ++i) {
    TTransSlownikGlowny* dictionary = displayed.GetDictionary(i);
    int index = 0;
    if (dictionary == nullptr || dictionary->Kind == DictKindMain ||
        !dictionary->FindHeadword(Word, index))
      continue;
    SelectMergedIndex(displayed.MergedIndexOf(i, index));
    // The search edit is not rewritten, so what the user typed stays while the headword found is
    // shown.
    ShowEntry(SelectedRow(), true, false);
    shown = true;
  }

  // 2. The main dictionary; an entry hidden by its category is not shown.
  TZnajdzOpcje main;
  InitSearchOptions(Word, false, main, settings);
  const bool inMain = MainDictionary().Find(main);
  // Kept whether or not the word was found: step 5 starts from it when nothing can be shown.
  const int reached = main.FoundIndex;
  if (!shown && inMain && MainDictionary().GetEntry(main.FoundIndex).Visible) {
    SelectMergedIndex(displayed.MergedIndexOfPosition(main.FoundIndex, false));
    ShowEntry(SelectedRow(), true, false);
    shown = true;
  }

  // 3. Base forms of a word form, below an entry shown or alone.
  TZnajdzOpcje forms;
  InitPlainSearchOptions(Word, false, forms);
  // The call stands left of || on purpose: the base forms are then added even when an entry is
  // already shown, which the short-circuit would otherwise skip.
  bool found = ShowFoundReferences(forms, shown, Word, true) || shown;

  // 4. A Polish form read by word-formation rules.
  if (!found && SourceLang == kLangPolish) {
    TZnajdzOpcje rules;
    InitSearchOptions(Word, false, rules, settings);
    rules.AllowRuleSearch = true;
    // Either source leaves its findings in the reference dictionary, hence LookUp false below: a
    // new look-up would replace them. The slot is tested first because calling an unset
    // std::function throws.
    const bool read = ReferenceDictionary().FindByRules(rules) ||
                      (Slots.GuessLemmaByRules && Slots.GuessLemmaByRules(Word, rules));
    found = read && ShowFoundReferences(rules, false, Word, false);
  }

  // 5. Nothing: the list goes to the nearest prefix.
  if (!found) ScrollToNearestPrefix(Word, reached);

  // 6.
  CaretToTop(redSlownik);
}

bool TfrmSlownikZew::ShowFoundReferences(TZnajdzOpcje& Options, bool Shown,
                                         const std::string& Word, bool LookUp) {
  TTransSlownikOdwolan& references = ReferenceDictionary();
  if (LookUp && !references.FindReferences(Options)) return false;
  if (references.References.Count() == 0) return false;
  // With an entry above, ShowEntry has already set the headword and spoken it; standing alone, the
  // references take the searched word for both.
  if (!Shown) {
    ShownHeadword = Word;
    SpeakIfEnabled(Word);
  }
  ShowReferences(references.References, Options, false, true, Shown, Word);
  return true;
}

void TfrmSlownikZew::ScrollToNearestPrefix(const std::string& Word, int Reached) {
  TTransSlownikGlowny& main = MainDictionary();
  std::string k = Plain(Word);
  int p = std::max(Reached, 0);
  // Captures k by reference, so each test uses the key as shortened so far.
  const auto startsWithKey = [&](int Index) {
    return StartsWith(Plain(main.GetHeadword(Index)), k, false);
  };
  // Walks to the first headword of a run with the same prefix, so that the page starts at the
  // run's beginning and not in its middle.
  const auto moveBack = [&] {
    while (p > 0 && startsWithKey(p - 1)) --p;
  };
  moveBack();
  // The key loses its last character until the headword at p begins with it: "domxq" is tried as
  // "domx", then "dom". One character is left at least, and p is then taken as it is. The result
  // of FindHeadword is ignored, as only the position matters.
  while (k.size() >= 2 && !startsWithKey(p)) {
    k.pop_back();
    main.FindHeadword(k, p);
    moveBack();
  }
  ScrollTo(DisplayedDictionaries().MergedIndexOfPosition(p, true));
}

// --- Result mode ---

void TfrmSlownikZew::SetResultMode(bool Value) {
  TSlownikiWyswietlane& displayed = DisplayedDictionaries();
  // Callers may ask for the mode already in force; returning here keeps the scroll position and
  // selection in that case.
  if (displayed.InResultMode() == Value) return;
  if (QAction* item = Component<QAction>("btnPokazWszystkieItem")) {
    item->setVisible(Value);
    item->setEnabled(Value);
  }
  // Has to come before ResetHeadwordList, which reads the total count of the mode now set.
  displayed.SetResultMode(Value);
  ResetHeadwordList();
  FillPage(PagePosition);
  // Entering the mode shows the first result at once; leaving it selects nothing and keeps the
  // entry view as it is.
  if (Value) {
    SelectRow(0);
    ShowEntry(0, true, true);
  }
}

// --- Events of the components ---

bool TfrmSlownikZew::eventFilter(QObject* Watched, QEvent* Event) {
  const QEvent::Type type = Event->type();
  if (Watched == lsbSlownik) {
    if (type == QEvent::Resize) pnlSlownikMainResize();
    if (type == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(Event);
      if (ListKeyOf(key->key())) {
        lsbSlownikKeyDown(key->key(), key->modifiers().testFlag(Qt::ControlModifier));
        // Consumed even when the key moved nothing, since the list box holds just one page and its
        // own key handling would move within that page alone.
        return true;
      }
    }
  } else if (Watched == lsbSlownik->viewport()) {
    if (type == QEvent::Wheel) {
      lsbSlownikMouseWheel(static_cast<QWheelEvent*>(Event)->angleDelta().y());
      return true;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
      const auto* mouse = static_cast<QMouseEvent*>(Event);
      // The press is consumed below, so the list box never handles it and the focus has to be set
      // here. A point below the last row gives row -1, which lsbSlownikMouseDown ignores.
      lsbSlownik->setFocus();
      lsbSlownikMouseDown(lsbSlownik->indexAt(mouse->position().toPoint()).row());
      return true;
    }
  } else if (Watched == redSlownik->viewport()) {
    if (type == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent*>(Event)->position().toPoint();
      // The move is passed on to the view, so selecting text with the mouse keeps working; a press
      // is held back only when redSlownikMouseDown used it.
      redSlownikMouseMove(at.x(), at.y());
    } else if (type == QEvent::MouseButtonPress &&
               redSlownikMouseDown(static_cast<QMouseEvent*>(Event)->button())) {
      return true;
    }
  } else if ((Watched == edtSzukajZew || Watched == edtSzukajWew) && type == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(Event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      // The focus goes to the list so that the following keys arrive there. With no row selected,
      // the first key selects row 0 instead of moving on from it.
      lsbSlownik->setFocus();
      if (SelectedRow() < 0) {
        SelectRow(0);
        lsbSlownikClick();
      } else {
        lsbSlownikKeyDown(key->key(), key->modifiers().testFlag(Qt::ControlModifier));
      }
      return true;
    }
  }
  return QMainWindow::eventFilter(Watched, Event);
}

}  // namespace zendra
