/*
 * Walks the rows of a caption table and puts each text where its component shows it: window title,
 * tab, group box title or plain caption.
 */
#include "translator/dialog_captions.h"

#include <QGroupBox>
#include <QStackedWidget>
#include <QTabWidget>

#include "configuration/ui/ui_text.h"
#include "translator/named.h"

namespace zendra {

namespace {

// The page control whose page Page is; null for any other widget.
QTabWidget* PageControlOf(QWidget* Page) {
  // QTabWidget keeps its pages in an inner QStackedWidget, so the page control is the page's
  // grandparent.
  auto* stack = qobject_cast<QStackedWidget*>(Page->parentWidget());
  return stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

}  // namespace

void ApplyDialogCaptions(QWidget& Dialog, std::span<const TCaptionRow> Rows) {
  for (const TCaptionRow& row : Rows) {
    const QString text = UiText(row.Text, CaptionLanguage(row.Lang));
    if (Dialog.objectName() == QLatin1String(row.Component.data(),
                                             static_cast<qsizetype>(row.Component.size()))) {
      Dialog.setWindowTitle(text);
      continue;
    }
    QObject* component = FindNamed(Dialog, row.Component);
    auto* widget = qobject_cast<QWidget*>(component);
    // Pages are tested first, so a group box that is itself a page gets its tab named, not its
    // frame. A component that is no widget skips this test and ends in ApplyCaption.
    if (QTabWidget* pages = widget != nullptr ? PageControlOf(widget) : nullptr) {
      pages->setTabText(pages->indexOf(widget), text);
    } else if (auto* box = qobject_cast<QGroupBox*>(component)) {
      box->setTitle(text);
    } else {
      ApplyCaption(component, text, row.Use);
    }
  }
}

}  // namespace zendra
