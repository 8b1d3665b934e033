// Switching the dictionary window's direction, and the jump from an
// equivalent under the mouse to its entry in the other direction.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/question_dialog.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/ui/control_placement.h"
#include "foundation/ui_texts.h"
#include "translator/dictionary_form.h"

namespace zendra {

namespace {

constexpr int kWaitNotice = 3;
constexpr int kCentred = 2;

}  // namespace

bool IsClickableEquivalent(const QTextCharFormat& Format, const QColor& EquivalentColour,
                           double DefaultPointSize) {
  if (Format.fontWeight() > QFont::Normal || Format.fontItalic() || Format.fontUnderline())
    return false;
  if (Format.foreground().color() != EquivalentColour) return false;
  const double size = Format.fontPointSize();
  return size <= 0 || DefaultPointSize <= 0 || size <= DefaultPointSize;
}

// The window is cleared before and rebuilt after, so no entry of the old
// direction stays. The wait notice is painted at once instead of pumping
// messages in the middle of the switch.
void TfrmSlownikZew::SwitchDirection(const std::string& Word) {
  TTransUstawienia& settings = Settings();

  // 1.
  QToolTip::hideText();
  redSlownik->setToolTip({});
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool notice = !settings.BothDirectionsLoaded;
  if (notice) {
    settings.Ask(GetUiTextW(settings.JezykInterfejsu, kPleaseWaitTextId), kWaitNotice, kCentred);
    if (frmPytanie().isVisible()) frmPytanie().repaint();
  }

  // 2.
  SwitchingDirection = true;
  SetResultMode(false);
  SearchEdit->clear();
  EditTimer->stop();
  lsbSlownik->clear();
  ClearEntryView(redSlownik, &HiddenRanges);

  // 3. The loaded handlers apply the new direction's settings here.
  settings.SwitchDictionaryDirection();

  // 4.
  ResetHeadwordList();
  FillPage(0);
  if (Word.empty()) {
    SelectRow(0);
    RedisplayEntry();
  }

  // 5.
  if (Slots.RefreshWordList) Slots.RefreshWordList();
  History.clear();
  HistoryIndex = -1;
  UpdateHistoryButtons(false, false);

  // 6.
  SwitchingDirection = false;
  if (notice) frmPytanie().hide();
  QApplication::restoreOverrideCursor();
  pnlSlownikMainResize();

  // 7. With fast search the edit's change handler searches.
  if (Word.empty()) return;
  WriteEditText(Word, SearchEdit, SourceLang, 0, 0);
  if (!Component<QAction>("actSzybkieSzukanie")->isChecked()) GoToWord(SearchText());
}

void TfrmSlownikZew::redSlownikMouseMove(int X, int Y) {
  if (IsDictionaryMode && Settings().SlownikPrzechodzenie) TrackHoverWord(X, Y);
}

void TfrmSlownikZew::TrackHoverWord(int X, int Y) {
  if (X == HoverX && Y == HoverY) return;
  QToolTip::hideText();
  HoverX = X;
  HoverY = Y;
  int start = -1;
  int length = -1;
  std::string word;
  WordAtPoint(redSlownik, X, Y, false, TargetLang, start, length, word);
  HoverWord.clear();
  if (!word.empty() && start >= 1) {
    // The format of the word's first character.
    QTextCursor at(redSlownik->document());
    at.setPosition(start);
    const double size = redSlownik->document()->defaultFont().pointSizeF();
    if (IsClickableEquivalent(at.charFormat(), ColorFromWindows(Settings().KolorOdpowiednik),
                              size))
      HoverWord = word;
  }
  QWidget* view = redSlownik->viewport();
  if (HoverWord.empty()) {
    view->unsetCursor();
    return;
  }
  view->setCursor(Qt::PointingHandCursor);
  ShowHintTextAt(redSlownik, X, Y,
                 QString::fromStdU16String(AnsiToWideLang(HoverWord, TargetLang)));
}

bool TfrmSlownikZew::redSlownikMouseDown(Qt::MouseButton Button) {
  QWidget* view = redSlownik->viewport();
  if (Button != Qt::LeftButton || HoverWord.empty() ||
      view->cursor().shape() != Qt::PointingHandCursor)
    return false;
  view->unsetCursor();
  const std::string word = HoverWord;
  SwitchDirection(word);
  HoverWord.clear();
  return true;
}

}  // namespace zendra
