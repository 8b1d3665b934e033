// The document side of the main window: what its file commands, pane events,
// clipboard watch and export reach outside the window. Each call is a seam
// that the program fills with the desktop's own dialog or service and a test
// with a script.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <string>

class QWidget;

namespace zendra {

class TFileDialogComponent;

// The program that takes exported text (a word processor driven from
// outside). Each call answers false when the program did not take it: not
// running any more, or refusing.
class TWordHost {
 public:
  virtual ~TWordHost() = default;
  virtual bool AppShow() = 0;
  virtual bool FileNew() = 0;
  virtual bool Insert(const QString& Text) = 0;
};

struct TDocumentSlots {
  // Runs a file dialog of the form over its Title, Filter ("description|
  // mask|..."), DefaultExt: FileName comes preset and FilterIndex (from 1)
  // preselected, and both are the user's choice on OK (true). Save asks for
  // a file to write. OnTypeChange is called with the filter index while the
  // user changes the type. Unset: the desktop's file dialog.
  std::function<bool(TFileDialogComponent& Dialog, bool Save, QString& FileName, int& FilterIndex,
                     const std::function<void(int FilterIndex)>& OnTypeChange)>
      RunFileDialog;
  // The font dialog over Font; true on OK. Unset: the desktop's font dialog.
  std::function<bool(QFont& Font)> RunFontDialog;
  // The font dialog of the text, with its colour; true on OK. Unset: the
  // desktop's font dialog with a colour chooser.
  std::function<bool(QFont& Font, QColor& Colour)> RunFontColourDialog;
  // Whether one of the program's windows is the active window of the
  // desktop. Unset: the application's state.
  std::function<bool()> ApplicationActive;
  // The find and replace dialogs follow the active side. Unset: nothing.
  std::function<void(int Side)> SetFindDialogsSide;
  // While the sentence tracking holds a pair: the dictionary window shows
  // the tracked entry in the dictionary pane. Unset: nothing.
  std::function<void()> ShowTrackedEntry;
};

// The font dialog over Font through Slots.RunFontDialog, else the desktop's;
// true on OK.
bool RunFontDialog(const TDocumentSlots& Slots, QFont& Font, QWidget* Parent);
// The same with the text's colour, through Slots.RunFontColourDialog.
bool RunFontColourDialog(const TDocumentSlots& Slots, QFont& Font, QColor& Colour, QWidget* Parent);

// Whether a source text looks hard-wrapped: of its first 30 lines none has
// 80 characters or more, and it has more than 2 line breaks. Lines end at CR
// (a paragraph of a pane), LF or VT (a line break inside one).
bool LooksHardWrapped(const QString& Text);

// The desktop's file dialog over a dialog component, as
// TDocumentSlots::RunFileDialog runs one.
bool RunDesktopFileDialog(TFileDialogComponent& Dialog, bool Save, QString& FileName,
                          int& FilterIndex, const std::function<void(int)>& OnTypeChange);

// The controls of the format toolbar by their tag (0..10).
std::span<const char* const> FormatControlNames();

}  // namespace zendra
