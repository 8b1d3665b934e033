// The Edit menu's plain commands (undo, redo, cut, clear, select all): they
// act on the text control that has the keyboard, else on the active pane.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include "translator/main_form.h"

namespace zendra {

namespace {

enum class TEditCommand { Undo, Redo, Cut, Clear, SelectAll };

void Run(QWidget* Target, TEditCommand Command) {
  if (auto* rich = qobject_cast<QTextEdit*>(Target)) {
    const bool writable = !rich->isReadOnly();
    switch (Command) {
      case TEditCommand::Undo:
        if (writable) rich->undo();
        break;
      case TEditCommand::Redo:
        if (writable) rich->redo();
        break;
      case TEditCommand::Cut:
        if (writable) rich->cut();
        break;
      case TEditCommand::Clear:
        if (writable) rich->textCursor().removeSelectedText();
        break;
      case TEditCommand::SelectAll:
        rich->selectAll();
        break;
    }
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(Target)) {
    const bool writable = !plain->isReadOnly();
    switch (Command) {
      case TEditCommand::Undo:
        if (writable) plain->undo();
        break;
      case TEditCommand::Redo:
        if (writable) plain->redo();
        break;
      case TEditCommand::Cut:
        if (writable) plain->cut();
        break;
      case TEditCommand::Clear:
        if (writable) plain->textCursor().removeSelectedText();
        break;
      case TEditCommand::SelectAll:
        plain->selectAll();
        break;
    }
  } else if (auto* line = qobject_cast<QLineEdit*>(Target)) {
    const bool writable = !line->isReadOnly();
    switch (Command) {
      case TEditCommand::Undo:
        if (writable) line->undo();
        break;
      case TEditCommand::Redo:
        if (writable) line->redo();
        break;
      case TEditCommand::Cut:
        if (writable) line->cut();
        break;
      case TEditCommand::Clear:
        if (writable && line->hasSelectedText()) line->del();
        break;
      case TEditCommand::SelectAll:
        line->selectAll();
        break;
    }
  }
}

}  // namespace

QWidget* TfrmMain::EditTarget() const {
  QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && focused->window() == this &&
      (qobject_cast<QTextEdit*>(focused) || qobject_cast<QPlainTextEdit*>(focused) ||
       qobject_cast<QLineEdit*>(focused)))
    return focused;
  return ActiveEditor;
}

void TfrmMain::ConnectEditMenuCommands() {
  static constexpr struct {
    const char* Name;
    TEditCommand Command;
    QKeySequence::StandardKey Key;
  } kCommands[] = {
      {"actCofnij", TEditCommand::Undo, QKeySequence::Undo},
      {"actPonow", TEditCommand::Redo, QKeySequence::Redo},
      {"actWytnij", TEditCommand::Cut, QKeySequence::Cut},
      {"actWyczysc", TEditCommand::Clear, QKeySequence::Delete},
      {"actZaznaczWszystko", TEditCommand::SelectAll, QKeySequence::SelectAll},
  };
  for (const auto& row : kCommands) {
    QAction* action = OfferCommand(row.Name);
    action->setShortcuts(row.Key);
    // The text controls handle their own keys; the menu shows them. Delete
    // in particular must reach a control even without a selection.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this,
            [this, command = row.Command] { Run(EditTarget(), command); });
  }
  Component<QAction>("actOtworz")->setShortcut(QKeySequence::Open);
}

}  // namespace zendra
