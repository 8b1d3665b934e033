// The Edit menu's plain commands (undo, redo, cut, clear, select all): they
// act on the text control that has the keyboard, else on the active pane.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <type_traits>

#include "translator/main_form.h"

namespace zendra {

namespace {

enum class TEditCommand { Undo, Redo, Cut, Clear, SelectAll };

// The three text controls share these slots; only clearing differs.
template <class TEdit>
void RunOn(TEdit& Edit, TEditCommand Command) {
  const bool writable = !Edit.isReadOnly();
  switch (Command) {
    case TEditCommand::Undo:
      if (writable) Edit.undo();
      break;
    case TEditCommand::Redo:
      if (writable) Edit.redo();
      break;
    case TEditCommand::Cut:
      if (writable) Edit.cut();
      break;
    case TEditCommand::Clear:
      if constexpr (std::is_same_v<TEdit, QLineEdit>) {
        if (writable && Edit.hasSelectedText()) Edit.del();
      } else if (writable) {
        Edit.textCursor().removeSelectedText();
      }
      break;
    case TEditCommand::SelectAll:
      Edit.selectAll();
      break;
  }
}

void Run(QWidget* Target, TEditCommand Command) {
  if (auto* rich = qobject_cast<QTextEdit*>(Target))
    RunOn(*rich, Command);
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(Target))
    RunOn(*plain, Command);
  else if (auto* line = qobject_cast<QLineEdit*>(Target))
    RunOn(*line, Command);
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
