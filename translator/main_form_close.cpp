// Closing the main window: the close question, the temporary documents and
// the settings saved on the way out.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTextEdit>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "foundation/rich/editor_files.h"
#include "foundation/system_info.h"
#include "foundation/ui_texts.h"
#include "translator/main_form.h"
#include "translator/settings_storage.h"
#include "translator/temp_documents.h"

namespace zendra {

namespace {

constexpr int kCentred = 2;

constexpr int kExitQuestion = 102;
constexpr int kSaveFailed = 131;

}  // namespace

int AskUiText(int Text, int Kind) {
  TTransUstawienia& settings = Settings();
  return settings.Ask(GetUiTextW(settings.JezykInterfejsu, Text), Kind, kCentred);
}

// Side indexes a two-element array unchecked, so it must be 0 or 1. The name is appended straight
// to DataFolder, which must bring its own trailing separator. The empty result for a mode without
// names tells callers to skip that side.
QString TempDocumentPath(int Side) {
  const std::string_view name = TempDocumentNames(WorkingMode)[static_cast<std::size_t>(Side)];
  if (name.empty()) return {};
  return QString::fromStdString(Settings().DataFolder + std::string(name));
}

// Each direction has its own pair, so text stored under EngPol does not come back under PolEng.
// Side 1 in EngPol, for example, gives botenpl.rtf.
std::array<std::string_view, 2> TempDocumentNames(TWorkingMode Mode) {
  if (Mode == EngPol) return {"topenpl.rtf", "botenpl.rtf"};
  if (Mode == PolEng) return {"topplen.rtf", "botplen.rtf"};
  return {};
}

void TfrmMain::RestoreTempDocuments() {
  TTransUstawienia& settings = Settings();
  if (!settings.ZapisujPlikiTymczasowe) return;
  // Put back after the loop, so the active pane stays the same whatever the loads do to it.
  QTextEdit* active = ActiveEditor;
  for (int side = 0; side < 2; ++side) {
    const QString path = TempDocumentPath(side);
    if (path.isEmpty()) continue;
    const int size = FileSizeOf(path.toStdString());
    // An empty or oversized file is passed over, and its pane keeps what it holds.
    if (size < 1 || size > kMaxTempDocumentSize) continue;
    QTextEdit* pane = side == 0 ? redTop : redBottom;
    if (LoadEditorFromFile(pane, path)) {
      // Restored text counts as unsaved: the close can ask about it, and StoreTempDocuments writes
      // it again instead of removing its file.
      settings.Documents[static_cast<std::size_t>(side)].Modified = true;
    } else {
      pane->clear();
    }
  }
  ActiveEditor = active;
  if (Slots.UpdatePaneTitles) Slots.UpdatePaneTitles();
}

bool TfrmMain::StoreTempDocuments() {
  const TTransUstawienia& settings = Settings();
  // A failure on one side is only noted, so the other side is still stored.
  bool stored = true;
  for (int side = 0; side < 2; ++side) {
    const QString path = TempDocumentPath(side);
    if (path.isEmpty()) continue;
    const QFileInfo file(path);
    if (file.isFile()) {
      // Write permission comes first, since a read-only file would refuse the overwrite below.
      QFile::setPermissions(
          path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
    if (settings.Documents[static_cast<std::size_t>(side)].Modified) {
      if (!SaveEditorToFile(side == 0 ? redTop : redBottom, path, false)) stored = false;
    } else if (file.isFile()) {
      // Nothing unsaved on this side; a file left here would be loaded at the next restore.
      QFile::remove(path);
    }
  }
  return stored;
}

bool TfrmMain::SaveTempDocument(QTextEdit* Editor, int Side) {
  const QString path = TempDocumentPath(Side);
  return !path.isEmpty() && SaveEditorToFile(Editor, path, false);
}

bool TfrmMain::FormCloseQuery() {
  // 1. A running translation must agree to stop.
  if (!ConfirmStopTranslation()) return false;

  // 2. Save questions, or the plain exit question.
  TTransUstawienia& settings = Settings();
  InCommand = true;
  // A modified pane that is now empty holds nothing worth a save question.
  const auto unsaved = [&settings](int side, const QTextEdit* pane) {
    return settings.Documents[static_cast<std::size_t>(side)].Modified &&
           !pane->document()->isEmpty();
  };
  bool accepted;
  if ((unsaved(0, redTop) || unsaved(1, redBottom)) && settings.PytajCzyZapisac &&
      Slots.AskSaveDocument) {
    // -1 asks for both sides in one call; false means the user cancelled.
    accepted = Slots.AskSaveDocument(-1);
  } else {
    accepted = AskUiText(kExitQuestion, kAskYesNo) == kYes;
  }
  InCommand = false;
  if (!accepted) return false;

  // 3. Documents kept for the next run, settings saved. A modified document
  // that cannot be kept keeps the window open, so no typed text is lost.
  Closing = true;
  if (!StoreTempDocuments()) {
    // The window lives on after this refusal, so the flag must not stay set.
    Closing = false;
    AskUiText(kSaveFailed, kAskOk);
    return false;
  }
  SaveModeSettings();
  QAction* import = Component<QAction>("mniNarzedziaImportuj");
  // The slot toggles, so it is called only while the item is checked; otherwise it would start the
  // import at exit.
  if (import != nullptr && import->isChecked() && Slots.ToggleClipboardImport)
    Slots.ToggleClipboardImport();
  return true;
}

}  // namespace zendra
