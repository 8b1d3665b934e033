/*
 * Asks one question in a dialog that can be used again and again. The constructor creates the
 * widgets with their design captions, SetQuestionDialogLanguage replaces these, and AskQuestion
 * then measures the text, takes the positions from LayoutAskQuestion, fits the result to the
 * screen and returns the answer. The buttons and reject all end in done(), whose value is that
 * answer. AskQuestion leaves the property "cancels" on btnNie for reject, and puts back the
 * captions it changed so that the next call starts from the language's own.
 */
#include "setup/ui/question_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "setup/common/installer_texts.h"
#include "setup/ui/installer_font_qt.h"
#include "setup/ui/question_layout.h"

namespace zendra::setup {
namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left,
                        int result, TfrmPytanie* dialog) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(left, 95, 97, 23);
  // With autoDefault on, a QPushButton in a dialog becomes the default when it gets the focus.
  // Off, Enter stays with btnTak, which AskQuestion makes the default.
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, dialog, [dialog, result] { dialog->done(result); });
  return b;
}

}  // namespace

TfrmPytanie::TfrmPytanie(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(u"frmPytanie"_qs);
  setWindowTitle(u"Uwaga"_qs);
  setFont(QFont(u"MS Sans Serif"_qs, 8));
  scrPytanie = new QScrollArea(this);
  scrPytanie->setObjectName(u"scrPytanie"_qs);
  scrPytanie->setFrameShape(QFrame::NoFrame);
  scrPytanie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrPytanie->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The scroll area must leave the label's size alone, because AskQuestion sets both sizes itself.
  scrPytanie->setWidgetResizable(false);
  scrPytanie->move(16, 16);
  lblPytanie = new QLabel;
  lblPytanie->setObjectName(u"lblPytanie"_qs);
  lblPytanie->setTextFormat(Qt::PlainText);
  lblPytanie->setAlignment(Qt::AlignCenter);
  lblPytanie->setMaximumWidth(400);
  // The label was created without a parent; setWidget makes the scroll area its owner.
  scrPytanie->setWidget(lblPytanie);
  btnTak = MakeButton(this, "btnTak", u"Tak"_qs, 8, kAskYes, this);
  btnNie = MakeButton(this, "btnNie", u"Nie"_qs, 112, kAskNo, this);
  btnAnuluj = MakeButton(this, "btnAnuluj", u"Anuluj"_qs, 216, kAskCancel, this);
  setFixedSize(322, 124);
}

// Kinds 1 and 2 set "cancels", so Esc gives 7 there; kinds 0 and 3 give 2. The property outlives a
// question, but each AskQuestion writes it anew.
void TfrmPytanie::reject() {
  // Esc and the close box answer as the cancel button of the kind.
  done(btnNie->isVisible() && btnNie->property("cancels").toBool() ? kAskNo : kAskCancel);
}

void SetQuestionDialogLanguage(TfrmPytanie& Dialog, TLangIndex Lang) {
  ApplyInstallerFont(Dialog, Lang);
  Dialog.setWindowTitle(InstallerText(Lang, 181));
  Dialog.btnTak->setText(InstallerText(Lang, 182));
  Dialog.btnNie->setText(InstallerText(Lang, 183));
  Dialog.btnAnuluj->setText(InstallerText(Lang, 6));
}

int AskQuestion(TfrmPytanie& Dialog, QWidget* OwnerForm, const QString& Text, int Kind) {
  // Kinds 0 and 2 overwrite captions, so both are kept here and restored before the return.
  const QString takCaption = Dialog.btnTak->text();
  const QString nieCaption = Dialog.btnNie->text();

  // The natural width first, then wrapped at that width (at most 400).
  QLabel& label = *Dialog.lblPytanie;
  label.setWordWrap(false);
  // Lines are separated by a carriage return, as the setup texts write them.
  QString shown = Text;
  // The pair must be replaced first; otherwise the second replacement would turn one "\r\n" into
  // two line breaks.
  shown.replace(u"\r\n"_qs, u"\n"_qs);
  shown.replace(u'\r', u'\n');
  label.setText(shown);
  label.adjustSize();
  const int natural = label.width();
  label.setWordWrap(true);
  int height = label.heightForWidth(natural) > 0 ? label.heightForWidth(natural)
                                                        : label.sizeHint().height();

  QScrollArea& scroll = *Dialog.scrPytanie;
  // Only the label height varies between calls: the layout is worked out once for the full text
  // and again if the text has to be shortened.
  const auto layOut = [&](int LabelHeight) {
    return LayoutAskQuestion({Kind, scroll.x(), scroll.y(), natural, LabelHeight,
                              Dialog.btnTak->width(), Dialog.btnNie->width(),
                              Dialog.btnAnuluj->width(), Dialog.btnTak->height()});
  };
  TAskLayout layout = layOut(height);
  label.setMaximumWidth(std::max(400, layout.LabelWidth));

  // A text taller than the screen leaves room for (its title bar as the
  // owner's) scrolls, narrowed by the scroll bar, under buttons kept on it.
  const QScreen* screen = OwnerForm != nullptr && OwnerForm->screen() != nullptr
                              ? OwnerForm->screen()
                              : QGuiApplication::primaryScreen();
  // Without a screen the rectangle is invalid, and both the height limit and the clamping below
  // are skipped.
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
  const int titleBar =
      OwnerForm != nullptr ? OwnerForm->frameGeometry().height() - OwnerForm->height() : 0;
  const int room = available.height() - titleBar;
  int labelWidth = layout.LabelWidth;
  int shownHeight = height;
  if (available.isValid() && layout.ClientHeight > room) {
    const int bar = scroll.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &scroll);
    // Everything but the text: margins 2 * 16, button 23 and gap 8 make 63. With a room of 700 the
    // text then gets 637, and the dialog is 700 high.
    const int around = layout.ClientHeight - height;
    labelWidth = std::max(1, layout.LabelWidth - bar);
    // The narrower label may wrap into more lines, so its height is measured again. The label
    // keeps this full height and the scroll area shows only shownHeight of it.
    height = label.heightForWidth(labelWidth) > 0 ? label.heightForWidth(labelWidth) : height;
    shownHeight = std::max(label.fontMetrics().lineSpacing(), room - around);
    layout = layOut(shownHeight);
  }
  label.resize(labelWidth, height);
  scroll.resize(layout.LabelWidth, shownHeight);
  // The last question may have been left scrolled down.
  scroll.verticalScrollBar()->setValue(0);
  Dialog.btnTak->move(layout.TakLeft, layout.ButtonTop);
  Dialog.btnNie->move(layout.NieLeft, layout.ButtonTop);
  Dialog.btnAnuluj->move(layout.AnulujLeft, layout.ButtonTop);
  Dialog.btnNie->setVisible(layout.NieShown);
  Dialog.btnNie->setEnabled(layout.NieShown);
  Dialog.btnAnuluj->setVisible(layout.AnulujShown);
  Dialog.btnAnuluj->setEnabled(layout.AnulujShown);
  Dialog.btnNie->setProperty("cancels", layout.NieCancels);
  if (layout.TakReadsOk) Dialog.btnTak->setText(u"OK"_qs);
  // btnAnuluj is hidden in this kind but still holds the language's caption.
  if (layout.NieTakesAnulujText) Dialog.btnNie->setText(Dialog.btnAnuluj->text());
  Dialog.btnTak->setDefault(true);
  Dialog.btnTak->setFocus();
  Dialog.setFixedSize(layout.ClientWidth, layout.ClientHeight);
  if (OwnerForm != nullptr) {
    const QRect owner = OwnerForm->frameGeometry();
    int left = owner.left() + (owner.width() - layout.ClientWidth) / 2;
    int top = owner.top() + (owner.height() - layout.ClientHeight) / 2;
    // Centred on the owner, but never past the screen's edges.
    if (available.isValid()) {
      // QRect::right() is the last pixel inside, hence the + 1. The inner max keeps the upper
      // bound from falling below the lower one, which std::clamp requires, when the dialog is
      // wider than the screen.
      left = std::clamp(left, available.left(),
                        std::max(available.left(), available.right() + 1 - layout.ClientWidth));
      top = std::clamp(top, available.top(),
                       std::max(available.top(),
                                available.bottom() + 1 - titleBar - layout.ClientHeight));
    }
    Dialog.move(left, top);
  }

  int result = kAskCancel;
  if (Dialog.OnShown) {
    Dialog.show();
    result = Dialog.OnShown(Dialog);
    Dialog.hide();
  }
  // A negative result from OnShown means no answer was given, so the same laid out dialog is then
  // run modally.
  if (!Dialog.OnShown || result < 0) {
    Dialog.setModal(true);
    result = Dialog.exec();
  }
  Dialog.btnTak->setText(takCaption);
  Dialog.btnNie->setText(nieCaption);
  return result;
}

}  // namespace zendra::setup
