// TfrmNotatki: the notes on headwords of the dictionary modes. The list on
// the left names the annotated headwords of the current direction, in the
// order they were added; the memo on the right edits the selected note.
//
// The notes file of the direction ("notenpl3.dat", "notplen3.dat" in the
// data folder) is read when the dictionary-window settings are loaded and
// written when they are saved, so a direction switch first writes the old
// direction's notes. In the translator modes nothing is read or written.
//
// Notes are 8-bit text in the interface language's code page; a character
// that page cannot hold turns into "?" in the memo as soon as it is typed.
// Interface thread only.
#pragma once

#include <QDialog>
#include <QPointer>
#include <string>

#include "translator/named.h"
#include "translator/settings_handlers.h"
#include "translator/backup/notes_list.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace zendra {

struct TDictionaryWindowSlots;

class TfrmNotatki : public QDialog {
 public:
  explicit TfrmNotatki(QWidget* Parent = nullptr);

  void FormCreate();
  // Loaded handler: fonts and key handlers, then LoadNotes.
  void ApplySettings();
  void ApplyInterfaceTexts();
  void LoadNotes();
  void SaveNotes();

  std::string NoteOf(const std::string& Headword) const;
  std::u16string NoteOfW(const std::u16string& Headword) const;
  // Selects the headword's note, adding an empty one first when it has
  // none, with the caret at its end and the focus in the memo.
  void AddNote(const std::string& Headword);
  void ShowNote(const std::string& Headword);

  void lsbNotatkiClick();
  void memNotatkiChange();
  void btnDoHaslaClick();
  void btnUsunClick();
  void btnUsunWszystkieClick();

  template <typename T = QObject>
  T* Component(const char* Name) const {
    return FindNamed<T>(*this, Name);
  }

  TNotesList Notes;
  // The window itself changes the memo or the list: the memo's change
  // handler stores nothing.
  bool Busy = false;

  QListWidget* lsbNotatki = nullptr;
  QSplitter* splNotatki = nullptr;
  QPlainTextEdit* memNotatki = nullptr;
  QPushButton* btnDoHasla = nullptr;
  QPushButton* btnUsun = nullptr;
  QPushButton* btnUsunWszystkie = nullptr;
  QPushButton* btnZamknij = nullptr;

 private:
  void BuildComponents();
  // The row of the list, and so of the notes; -1 when none is selected.
  int SelectedRow() const;
  void SelectRow(int Row);

  TSettingsHandlerSet handlers_;
};

extern QPointer<TfrmNotatki> frmNotatki;

// The dictionary window's notes commands and the note it prints.
void ConnectNotes(TDictionaryWindowSlots& Slots);

}  // namespace zendra
