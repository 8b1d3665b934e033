// How the panes react to focus, editing and the selection: the active side,
// the modified flags and segment trackers, the format toolbar, and the
// dictionary pane that follows the word at the source pane's caret.
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "configuration/settings.h"
#include "configuration/ui/key_map_typing.h"
#include "configuration/ui/ui_text.h"
#include "foundation/code_pages.h"
#include "foundation/letter_case.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "translator/dictionary_form.h"
#include "translator/format_icons.h"
#include "translator/main_captions.h"
#include "translator/main_form.h"
#include "translator/translation_panes.h"

namespace zendra {

namespace {

// The number of words LookupHistory keeps; ShowWordAtCaret drops the oldest beyond it.
constexpr int kLookupHistorySize = 20;
// A step of the first-line indent.
constexpr double kIndentStep = 20;

// By tag: font name, size, bold, italic, underline, left, centre, right,
// bullets, first-line indent down and up.
constexpr const char* kFormatControls[] = {
    "cmbCzcionka",           "cmbCzcionkaRozmiar",        "btnFormatPogrubienie",
    "btnFormatKursywa",      "btnFormatPodkreslenie",     "btnFormatDoLewej",
    "btnFormatWysrodkuj",    "btnFormatDoPrawej",         "btnFormatWypunktowanie",
    "btnFormatZmniejszWciecie", "btnFormatZwiekszWciecie",
};
// A tag is an index into kFormatControls, so both lists must keep the same order. Code below also
// counts on runs of neighbours: bold to underline, left to right, and bold to bullets.
enum TFormatTag : int { kTagFontName, kTagFontSize, kBold, kItalic, kUnderline, kLeft, kCentre, kRight,
                        kBullets, kIndentLess, kIndentMore };
// Catches a control added to only one of the two lists. It compares the counts, not the order.
static_assert(std::size(kFormatControls) == kIndentMore + 1);
// Tags of the buttons that show a state.
constexpr int kFirstCheckable = kBold;
constexpr int kLastCheckable = kBullets;

// Indexed by tag minus kLeft, so the order here is that of the three alignment tags.
constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};

// Gives a pane's focus to the window's redActivate, and its paste keys to
// the window's paste commands, which drop the paste marker.
class TPaneFocusWatch final : public QObject {
 public:
  // The pane is the parent of its watch and deletes it, so nobody keeps a pointer to it.
  TPaneFocusWatch(TfrmMain& Window, QTextEdit* Pane) : QObject(Pane), w_(Window), pane_(Pane) {
    Pane->installEventFilter(this);
  }
  // FocusIn is only observed and still reaches the pane. The paste key's ShortcutOverride is held
  // back: a text edit would accept it, and the key would then go to the pane itself instead of
  // triggering the window's shortcut.
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::FocusIn) w_.redActivate(pane_);
    // Kept from the pane, the key is left to the shortcuts of the window.
    if (Event->type() == QEvent::ShortcutOverride)
      return static_cast<QKeyEvent*>(Event)->matches(QKeySequence::Paste);
    return false;
  }

 private:
  TfrmMain& w_;
  QTextEdit* pane_;
};

// An index outside the text gives false, which is what stops the loops in ShowWordAtCaret at both
// ends. A character that does not convert to exactly one byte in the source language's code page
// is not part of a word.
bool IsWordCharAt(const QString& Text, qsizetype i) {
  if (i < 0 || i >= Text.size()) return false;
  const std::string ansi = WideToAnsiLang(std::u16string(1, Text[i].unicode()), SourceLang);
  return ansi.size() == 1 && IsWordChar(ansi[0]);
}

// Applies a format change to the whole of a view.
void FormatWholeView(QTextEdit* View, const QTextCharFormat& Chars, const QTextBlockFormat& Blocks,
                     bool Paragraph) {
  // A separate cursor covers the whole document, so the view's own caret and selection stay as
  // they are.
  QTextCursor all(View->document());
  all.select(QTextCursor::Document);
  all.mergeCharFormat(Chars);
  if (Paragraph) all.mergeBlockFormat(Blocks);
  // The format for text typed next belongs to the view and not to that cursor, so the same change
  // is merged into it as well.
  QTextCharFormat typed = View->currentCharFormat();
  typed.merge(Chars);
  View->setCurrentCharFormat(typed);
}

}  // namespace

// Gives other code the control names in tag order, so that a position in the span is the tag
// FormatChange takes.
std::span<const char* const> FormatControlNames() { return kFormatControls; }

bool RunFontDialog(const TDocumentSlots& Slots, QFont& Font, QWidget* Parent) {
  // A filled slot takes the place of Qt's dialog. On either way Qt's part writes Font only when
  // the user confirms.
  if (Slots.RunFontDialog) return Slots.RunFontDialog(Font);
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, Font, Parent);
  if (chosen) Font = font;
  return chosen;
}

bool RunFontColourDialog(const TDocumentSlots& Slots, QFont& Font, QColor& Colour,
                         QWidget* Parent) {
  if (Slots.RunFontColourDialog) return Slots.RunFontColourDialog(Font, Colour);
  // Qt's font dialog has no colour: it is shown inside a dialog of ours
  // that has.
  QDialog dialog(Parent);
  dialog.setWindowTitle(WithoutAccelerators(UiText(352)).remove(QStringLiteral("...")));
  auto* layout = new QVBoxLayout(&dialog);
  auto* fonts = new QFontDialog(Font, &dialog);
  // The native dialog could not be placed inside another one, and its buttons would compete with
  // those added below.
  fonts->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
  // A QFontDialog is a window by default. With the plain widget flag it is laid out as a child of
  // this dialog.
  fonts->setWindowFlags(Qt::Widget);
  layout->addWidget(fonts);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(UiText(912), &dialog));
  auto* colour = new QPushButton(&dialog);
  colour->setObjectName(QStringLiteral("btnKolor"));
  // The colour is picked into a local copy, so a cancelled dialog leaves the caller's Colour as it
  // was.
  QColor chosen = Colour;
  // The button shows the colour twice, as a swatch and as its name. The lambda holds chosen by
  // reference, so it has to be called again after each change.
  const auto showColour = [colour, &chosen] {
    QPixmap swatch(24, 12);
    swatch.fill(chosen);
    colour->setIcon(QIcon(swatch));
    colour->setText(chosen.name());
  };
  showColour();
  // Capturing the locals by reference works because exec() below runs inside this function, so
  // they outlive the clicks.
  QObject::connect(colour, &QPushButton::clicked, &dialog, [&] {
    const QColor picked = QColorDialog::getColor(chosen, &dialog);
    // A cancelled colour dialog returns an invalid colour; the one chosen before is kept then.
    if (picked.isValid()) chosen = picked;
    showColour();
  });
  row->addWidget(colour);
  row->addStretch();
  layout->addLayout(row);
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(UiText(24), QDialogButtonBox::AcceptRole);
  buttons->addButton(UiText(23), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // Font and Colour are written together and only after OK. On cancel the caller finds both
  // unchanged.
  if (dialog.exec() != QDialog::Accepted) return false;
  Font = fonts->currentFont();
  Colour = chosen;
  return true;
}

void TfrmMain::ConnectPaneEvents() {
  // A caret move and a change of selection are separate signals and either can come without the
  // other, so both lead to redSelectionChange. One user action may therefore run it twice.
  for (QTextEdit* pane : {redTop, redBottom}) {
    new TPaneFocusWatch(*this, pane);
    connect(pane, &QTextEdit::textChanged, this, [this, pane] { redChange(pane); });
    connect(pane, &QTextEdit::cursorPositionChanged, this, [this] { redSelectionChange(); });
    connect(pane, &QTextEdit::selectionChanged, this, [this] { redSelectionChange(); });
  }
  // The target pane types the special letters of its language too.
  redBottom->setProperty(kPaneTagProperty, 1);
  InstallKeyMapHandlers(redBottom, TKeyMapEdit::RichEdit);

  // Lets the user type a size that is not in the list; FormatChange checks what was typed.
  cmbCzcionkaRozmiar->setEditable(true);
  for (int tag = 0; tag < static_cast<int>(std::size(kFormatControls)); ++tag) {
    QWidget* control = Component<QWidget>(kFormatControls[tag]);
    // The tag set here is the index that ties a control to its icon, its state and its case in
    // FormatChange.
    control->setProperty("tag", tag);
    control->setEnabled(true);
    ShowBarControl(control, true);
    // The two combo boxes fail this cast and are connected below by their own signal.
    if (auto* button = qobject_cast<QToolButton*>(control)) {
      button->setIcon(FormatIcon(tag));
      // Bold up to bullets show the state of the selection and can stay pressed. The two indent
      // buttons only act.
      button->setCheckable(tag >= kFirstCheckable && tag <= kLastCheckable);
      connect(button, &QToolButton::clicked, this, [this, tag] { FormatChange(tag); });
    }
  }
  // activated comes from the user's choice alone, not from a change made by code. That is what
  // lets redSelectionChange fill the boxes without formatting the text.
  connect(cmbCzcionka, &QComboBox::activated, this, [this] { FormatChange(kTagFontName); });
  connect(cmbCzcionkaRozmiar, &QComboBox::activated, this, [this] { FormatChange(kTagFontSize); });
  connect(tbrFormat, &QToolBar::visibilityChanged, this, [this] { AppEventsIdle(); });
}

void TfrmMain::redActivate(QTextEdit* Editor) {
  if (Editor == nullptr) return;
  // Taken over even while a translation runs, so the commands follow the focus; the rest of the
  // window's display waits until the translation is paused or over.
  ActiveEditor = Editor;
  if (Translating && !TranslationPaused) return;
  // The caption of the active pane is bold and the other one is set back, so exactly one stands
  // out.
  for (auto [label, pane] : {std::pair(Panes->lblTransTop, redTop),
                             std::pair(Panes->lblTransBottom, redBottom)}) {
    QFont font = label->font();
    font.setBold(pane == Editor);
    label->setFont(font);
  }
  if (Slots.UpdateSpeechButtons) Slots.UpdateSpeechButtons();
  // The comparison becomes the side number, 1 for the bottom pane and 0 for the top one, so open
  // find dialogs follow the pane in use.
  if (DocumentSlots.SetFindDialogsSide) DocumentSlots.SetFindDialogsSide(Editor == redBottom);
  redSelectionChange();
}

// The side is that of the pane that changed: the active one while the user
// types, the target while a job writes it.
void TfrmMain::redChange(QTextEdit* Editor) {
  // Set while the program itself changes a pane in a way that must not count as an edit.
  if (SuppressEditorEvents) return;
  const int side = Editor == redBottom ? 1 : 0;
  // Comes before the test for a translation, so text written by a running job marks its document
  // as modified too.
  Settings().Documents[static_cast<std::size_t>(side)].Modified = true;
  if (Translating) return;
  // An emptied pane goes back to plain black text, so new typing does not take over the look of
  // what was deleted. Only the listed properties are merged; font family and size stay.
  if (Editor->document()->isEmpty()) {
    QTextCharFormat plain;
    plain.setForeground(Qt::black);
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    plain.setFontStrikeOut(false);
    // The merge can raise the pane's signals again. The old value is kept and put back, not simply
    // cleared, so that an outer suppression stays in force.
    const bool suppressed = std::exchange(SuppressEditorEvents, true);
    Editor->mergeCurrentCharFormat(plain);
    SuppressEditorEvents = suppressed;
  }
  TSledzOkno& tracker = side == 0 ? SourceTracker : TargetTracker;
  // The tracker of the changed side gets the caret position and the text length after the edit. It
  // has to hear of each edit by the user, or its segments would no longer match the text.
  tracker.AdjustForEdit(Editor->textCursor().position(), PaneLength(*Editor->document()));
  // Both remembered segments are dropped after an edit on either side; -1 means none.
  TrackedSourceSegment = -1;
  TrackedTargetSegment = -1;
  if (Slots.UpdatePaneTitles) Slots.UpdatePaneTitles();
}

void TfrmMain::redSelectionChange() {
  // No pane is active until one has had the focus or been set, and everything below reads from it.
  if (SuppressEditorEvents || ActiveEditor == nullptr) return;
  if (Translating && !TranslationPaused) return;

  // The format toolbar shows the selection's state. Setting it fires none
  // of its commands (they run on activation and clicks).
  const QTextCharFormat chars = ActiveEditor->currentCharFormat();
  const QFont font = chars.font();
  // A font that is not in the list gives -1, and the box then keeps the family it showed last.
  const int family = cmbCzcionka->findText(font.family());
  if (family >= 0) cmbCzcionka->setCurrentIndex(family);
  cmbCzcionkaRozmiar->setEditText(QString::number(font.pointSizeF()));
  // In the order of kBold to kUnderline, so that the tag minus kBold picks the state of each
  // button.
  const bool states[] = {font.bold(), font.italic(), font.underline()};
  for (int tag = kBold; tag <= kUnderline; ++tag)
    Component<QToolButton>(kFormatControls[tag])->setChecked(states[tag - kBold]);
  // The vertical flags are masked off before the comparison. Justified text matches none of the
  // three alignments, so no alignment button is pressed for it.
  const Qt::Alignment alignment = ActiveEditor->alignment() & Qt::AlignHorizontal_Mask;
  for (int tag = kLeft; tag <= kRight; ++tag)
    Component<QToolButton>(kFormatControls[tag])
        ->setChecked(alignment.testAnyFlags(kAlignments[tag - kLeft]));
  Component<QToolButton>(kFormatControls[kBullets])
      ->setChecked(ActiveEditor->textCursor().currentList() != nullptr);
  // BlokujUkladKlawiatury: keyboard layouts belong to the desktop session,
  // so there is no remembered layout to bring back.

  // A command built elsewhere stays disabled while it is hidden.
  QAction* selection = Component<QAction>("actTlumaczZaznaczenie");
  // This command looks at the selection of the top pane even when the bottom one is active, while
  // the sentence command below needs the top pane to be active.
  selection->setEnabled(!Translating && redTop->textCursor().hasSelection() &&
                        selection->isVisible());
  QAction* sentence = Component<QAction>("actTlumaczBiezaceZdanie");
  sentence->setEnabled(!Translating && ActiveEditor == redTop && sentence->isVisible());
  if (!TrackingSelection) {
    TrackedSourceSegment = -1;
    TrackedTargetSegment = -1;
  }
  // The commands on a pair of segments are both shown and enabled only while selections are
  // tracked and no translation is running, paused or not.
  const bool pairOffered = !Translating && TrackingSelection;
  for (const char* name : {"actPonowniePrzetlumacz", "actDodajZdanieDoArchiwum"}) {
    QAction* action = Component<QAction>(name);
    action->setVisible(pairOffered);
    action->setEnabled(pairOffered);
  }
  // Only the top pane drives the dictionary; moving in the bottom one leaves the last entry in
  // place.
  if (ActiveEditor == redTop) ShowWordAtCaret();
}

void TfrmMain::ShowWordAtCaret() {
  TTransUstawienia& settings = Settings();
  // Caret moves made by a command, by the insertion of a mapped letter or by the tracking of a
  // word are not the user's own and look nothing up.
  if (InCommand || settings.InsertingMappedLetter || TrackingWordSelection) return;
  TfrmSlownikZew* dictionary = frmSlownikZew.data();
  const bool paneShown = !Panes->pnlTransSlownik->isHidden();
  const bool windowFollows =
      dictionary != nullptr && dictionary->isVisible() && settings.PokazujBiezaceSlowoWSlowniku;
  // Tested before the text is read, because this runs at each caret move and needs no work when
  // neither place would show the entry.
  if (!paneShown && !windowFollows) return;
  if (TrackingSelection) {
    if (DocumentSlots.ShowTrackedEntry) DocumentSlots.ShowTrackedEntry();
    return;
  }

  // 1. The word around the caret.
  const QString text = PaneText(*redTop->document());
  const int caret = redTop->textCursor().position();
  // The range grows from the caret in both directions. In "the cat sat" with the caret at 5, from
  // goes back to 4 and to goes on to 7, so "cat" is read as three characters from character 5,
  // ReadEditRange counting from 1.
  int from = caret;
  int to = caret;
  while (IsWordCharAt(text, from - 1)) --from;
  while (IsWordCharAt(text, to)) ++to;
  // The range stays empty when there is no word character on either side of the caret. Just behind
  // a word's last letter the word is still found.
  if (to <= from || dictionary == nullptr) return;
  const std::string word = ReadEditRange(redTop, from + 1, to - from, false, SourceLang, 0, 0);
  if (word.empty()) return;

  // 2. The dictionary window searches it now, not after its typing delay.
  const bool delay = std::exchange(dictionary->SearchDelayEnabled, false);
  // The delay is off only for this call and gets its earlier value back afterwards. The entry must
  // be there at once, because the pane copies it from the dictionary window below.
  dictionary->LookUpWord(word);
  dictionary->SearchDelayEnabled = delay;

  // 3.
  const QString shown = QString::fromStdU16String(AnsiToWideLang(word, SourceLang));
  // As long as the caret stays within the word shown last, the pane is not filled again and the
  // history gets no duplicate. The test for an empty history has to come before constFirst().
  if (!paneShown || (!LookupHistory.isEmpty() && LookupHistory.constFirst() == shown)) return;
  ShowDictionaryEntryInPane();
  // The newest word is at the front, so the oldest ones are dropped from the back.
  LookupHistory.prepend(shown);
  while (LookupHistory.size() > kLookupHistorySize) LookupHistory.removeLast();
}

void TfrmMain::ShowDictionaryEntryInPane() {
  TfrmSlownikZew* dictionary = frmSlownikZew.data();
  // The entry is copied from the dictionary window's own view, so without that window there is
  // nothing to show.
  if (dictionary == nullptr || Panes->pnlTransSlownik->isHidden()) return;
  QTextEdit* pane = Panes->redTransSlownik;
  // The pane shows one entry at a time: the old one goes first, then the new one comes in as a
  // fragment with its formatting.
  pane->clear();
  QTextCursor(pane->document())
      .insertFragment(QTextDocumentFragment(dictionary->redSlownik->document()));
  // The ranges belong to the entry just copied, so the old ones are replaced together with the
  // text.
  PaneHiddenRanges.clear();
  for (const std::string& range : dictionary->HiddenRanges)
    PaneHiddenRanges << QString::fromStdString(range);
}

void TfrmMain::FormatChange(int Tag) {
  if (Translating && !TranslationPaused) return;
  // Keeps the lookups by tag below within kFormatControls.
  if (Tag < 0 || Tag >= static_cast<int>(std::size(kFormatControls))) return;
  const bool sentenceView = !Panes->pnlZdania->isHidden();
  // While the sentence view is open, formatting goes to its two views and not to the active pane.
  QTextEdit* target = sentenceView ? Panes->redZdaniaLeft : ActiveEditor;
  if (target == nullptr) return;

  // Holds only the property being changed, so that merging it leaves all other character
  // formatting alone.
  QTextCharFormat chars;
  // The new paragraph values are worked out from the caret's paragraph and then given to each
  // paragraph of the selection.
  QTextBlockFormat blocks = target->textCursor().blockFormat();
  bool paragraph = false;
  // A checkable button has already switched when its click arrives, so its state is the one the
  // user wants. Only for button tags: the combo boxes are not QToolButtons.
  const auto checked = [this, Tag] {
    return Component<QToolButton>(kFormatControls[Tag])->isChecked();
  };
  switch (Tag) {
    case kTagFontName:
      chars.setFontFamilies({cmbCzcionka->currentText()});
      break;
    case kTagFontSize: {
      bool number = false;
      const double size = cmbCzcionkaRozmiar->currentText().toDouble(&number);
      if (!number || size <= 0) return;
      chars.setFontPointSize(size);
      break;
    }
    case kBold:
      chars.setFontWeight(checked() ? QFont::Bold : QFont::Normal);
      break;
    case kItalic:
      chars.setFontItalic(checked());
      break;
    case kUnderline:
      chars.setFontUnderline(checked());
      break;
    case kLeft:
    case kCentre:
    case kRight:
      blocks.setAlignment(kAlignments[Tag - kLeft]);
      paragraph = true;
      break;
    case kBullets: {
      QTextCursor cursor = target->textCursor();
      if (sentenceView) cursor.select(QTextCursor::Document);
      if (QTextList* list = cursor.currentList(); list != nullptr && !checked()) {
        // Removing an item renumbers those behind it, so the loop runs from the last to the first.
        // The entire list is dissolved, not only the selected items.
        for (int i = list->count() - 1; i >= 0; --i) list->remove(list->item(i));
        QTextBlockFormat unindented = cursor.blockFormat();
        // Qt gives a removed item the list's indentation as its own block indent, which would
        // leave the text shifted without its bullet.
        unindented.setIndent(0);
        cursor.setBlockFormat(unindented);
      } else if (cursor.currentList() == nullptr && checked()) {
        cursor.createList(QTextListFormat::ListDisc);
      }
      break;
    }
    case kIndentLess:
    case kIndentMore:
      // Each click adds or takes one step of 20. From 0, two clicks up give 40, and one click down
      // gives -20, where the first line hangs out to the left.
      blocks.setTextIndent(blocks.textIndent() + (Tag == kIndentMore ? kIndentStep : -kIndentStep));
      paragraph = true;
      break;
    default:
      break;
  }

  if (sentenceView) {
    // The right view follows the left one's font and paragraph.
    FormatWholeView(Panes->redZdaniaLeft, chars, blocks, paragraph);
    FormatWholeView(Panes->redZdaniaRight, chars, blocks, paragraph);
    return;
  }
  // For alignment, indent and bullets the character format is empty and there is nothing to merge.
  if (!chars.properties().isEmpty()) target->mergeCurrentCharFormat(chars);
  // A block change made through a copy of the cursor goes straight into the document, so the
  // cursor need not be set back.
  if (paragraph) target->textCursor().mergeBlockFormat(blocks);
  // A click on a button returns the user to the text. After the two combo boxes the focus is left
  // where it is.
  if (Tag > kTagFontSize) target->setFocus();
}

void TfrmMain::actCzcionkaExecute() {
  if (ActiveEditor == nullptr || (Translating && !TranslationPaused)) return;
  const QTextCharFormat current = ActiveEditor->currentCharFormat();
  QFont font = current.font();
  // Text without a colour of its own is drawn in the palette's text colour, so that is the colour
  // the dialog starts with.
  QColor colour = current.hasProperty(QTextFormat::ForegroundBrush)
                      ? current.foreground().color()
                      : ActiveEditor->palette().color(QPalette::Text);
  if (!RunFontColourDialog(DocumentSlots, font, colour, this)) return;
  QTextCharFormat chars;
  chars.setFont(font);
  chars.setForeground(colour);
  // As in FormatChange, an open sentence view takes the change in both of its views, here for
  // characters only.
  if (!Panes->pnlZdania->isHidden()) {
    FormatWholeView(Panes->redZdaniaLeft, chars, {}, false);
    FormatWholeView(Panes->redZdaniaRight, chars, {}, false);
    return;
  }
  ActiveEditor->mergeCurrentCharFormat(chars);
}

void TfrmMain::mniFormatOdrebneClick() {
  TTransUstawienia& settings = Settings();
  settings.OdrebnyFormat = !settings.OdrebnyFormat;
  // The menu entry's check mark is set from the setting after the switch, so the two agree.
  Component<QAction>("mniFormatOdrebne")->setChecked(settings.OdrebnyFormat);
}

void TfrmMain::mniFormatUstawieniaStandClick() {
  if (ActiveEditor == nullptr) return;
  // Plain text as this pane has it: the document's default font and the palette's text colour.
  QTextCharFormat standard;
  standard.setFont(ActiveEditor->document()->defaultFont());
  standard.setForeground(ActiveEditor->palette().text());
  QTextCursor cursor = ActiveEditor->textCursor();
  // Replaces the format instead of merging it, so properties not named in the standard one are
  // dropped from the selection as well. Without a selection only the format for further typing
  // changes.
  if (cursor.hasSelection()) cursor.setCharFormat(standard);
  ActiveEditor->setCurrentCharFormat(standard);
}

// The test is true when bar and setting disagree: the bar is hidden while the setting is on, or
// shown while it is off. isHidden() tells only whether the bar itself was hidden, so hiding the
// main window does not count as closing the bar.
void TfrmMain::AppEventsIdle() {
  // The bar closed (or opened) by itself: the setting follows it.
  if (tbrFormat->isHidden() == Settings().PasekFormatowania) mniFormatPasekClick();
}

}  // namespace zendra
