// The main window's bars, the work-mode button, the pane titles and the
// fonts of the panes and the interface.
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "configuration/settings.h"
#include "configuration/translation_modes.h"
#include "configuration/ui/editor_fonts.h"
#include "foundation/product_identity.h"
#include "foundation/wide_text.h"
#include "translator/main_captions.h"
#include "translator/main_form.h"
#include "translator/main_layout.h"
#include "translator/translation_panes.h"

namespace zendra {

namespace {

// A pane's font from the settings: face, size and character set.
constexpr int kEditorFontParts = kFontFace | kFontSize | kFontCharset;

// A font chosen in the dialog without effects: face, size, bold and italic;
// the character set and colour stay those of the setting.
TFont ChosenFont(const QFont& Chosen, TFont Font) {
  Font.Name = Chosen.family().toStdString();
  // pointSize() is -1 for a font sized in pixels; the size of the setting is kept then.
  if (Chosen.pointSize() > 0) Font.Size = Chosen.pointSize();
  // The style is rebuilt from bold and italic alone, so any other style bit of the setting is
  // dropped; with neither chosen it becomes 0.
  Font.Style =
      static_cast<std::uint8_t>((Chosen.bold() ? fsBold : 0) | (Chosen.italic() ? fsItalic : 0));
  return Font;
}

QFont DialogFont(const TFont& Font) {
  QFont font(QString::fromStdString(Font.Name));
  // Qt takes only point sizes above zero, so a setting without one leaves the default size.
  if (Font.Size > 0) font.setPointSize(Font.Size);
  font.setBold((Font.Style & fsBold) != 0);
  font.setItalic((Font.Style & fsItalic) != 0);
  return font;
}

// "LANGUAGE  [file]", with " *" inside the brackets while it is modified.
QString PaneTitle(const TOkno& Document) {
  const TTransUstawienia& settings = Settings();
  // A language number past the end of the name table gives an empty name instead of a read out of
  // range.
  const std::u16string language = Document.Lang < settings.TextsW.LanguageNames.size()
                                      ? UpperCaseW(settings.TextsW.LanguageNames[Document.Lang])
                                      : std::u16string();
  // Only the last part of the path is shown: "docs/letter.rtf" gives "letter.rtf".
  const std::u16string file =
      QFileInfo(QString::fromStdString(Document.FileName)).fileName().toStdU16String();
  // A failed format leaves the title empty rather than throwing out of UpdatePaneTitles.
  try {
    return QString::fromStdU16String(FormatWideLang(Document.Modified ? u"%s  [%s *]" : u"%s  [%s]",
                                                    {language, file}, settings.JezykInterfejsu));
  } catch (const EFormatError&) {
    return {};
  }
}

}  // namespace

// A mode outside the automatic set, an unknown number included, gets the interactive image.
int WorkModeImageIndex(int TranslationMode) {
  return AutomaticTranslationModes.Contains(TranslationMode) ? kAutomaticModeImageIndex
                                                             : kInteractiveModeImageIndex;
}

// Puts Suffix before the extension, or at the end when the file name has none: with "_en",
// "a/text.rtf" gives "a/text_en.rtf" and "my.dir/text" gives "my.dir/text_en". The result is empty
// when Exists reports the name as taken; without an Exists function nothing is checked.
std::optional<std::string> ProposedTargetName(
    const std::string& SourceName, const std::string& Suffix,
    const std::function<bool(const std::string&)>& Exists) {
  // Only the file name's own dot counts, not one of a folder above it.
  const std::size_t folder = SourceName.find_last_of("/\\");
  const std::size_t nameStart = folder == std::string::npos ? 0 : folder + 1;
  const std::size_t dot = SourceName.rfind('.');
  std::string name = SourceName;
  if (dot == std::string::npos || dot < nameStart) {
    name += Suffix;
  } else {
    name.insert(dot, Suffix);
  }
  if (Exists && Exists(name)) return std::nullopt;
  return name;
}

// Item i of WorkModeItems stands for TranslationModes[i], so the two must keep the same order.
void TfrmMain::UpdateWorkModeButton() {
  const TTransUstawienia& settings = Settings();
  auto* button = Component<QToolButton>("btnTrybPracy");
  const int image = WorkModeImageIndex(settings.TrybPracy);
  button->setProperty("imageIndex", image);
  button->setIcon(style()->standardIcon(image == kAutomaticModeImageIndex
                                            ? QStyle::SP_MediaSeekForward
                                            : QStyle::SP_MessageBoxQuestion));
  const QList<QAction*> items = WorkModeItems->actions();
  for (std::size_t i = 0; i < settings.TranslationModes.size(); ++i) {
    if (settings.TranslationModes[i].Mode != settings.TrybPracy) continue;
    // There may be fewer items than modes; a mode without an item leaves the check marks alone.
    if (i < static_cast<std::size_t>(items.size()))
      items[static_cast<qsizetype>(i)]->setChecked(true);
    break;
  }
}

// Reads the setting without flipping it, so PasekNarzedziowy must have its new value before this
// runs. The two handlers below flip theirs through ToggleSetting.
void TfrmMain::ToolbarChanged() {
  tbrMain->setVisible(Settings().PasekNarzedziowy);
  ApplyToggleCaption(*this, "mniOpcjePasekNarz");
  UpdateBarBevel();
}

void TfrmMain::mniOpcjePasekStanuProgramuClick() {
  stbMain->setVisible(ToggleSetting(*this, "mniOpcjePasekStanuProgramu"));
}

void TfrmMain::mniPasekWymowyClick() {
  tbrGadaj->setVisible(ToggleSetting(*this, "mniPasekWymowy"));
  UpdateBarBevel();
}

void TfrmMain::pmnMainPopup() {
  QMenu* change = Component<QMenu>("pmiZmien");
  change->menuAction()->setVisible(!change->actions().isEmpty());
}

// While the target has no file, the name proposed from the source's is stored in the document, not
// just shown. HasFile is not set here, so a later call can propose again from a changed source
// name.
void TfrmMain::UpdatePaneTitles() {
  TTransUstawienia& settings = Settings();
  TOkno& target = settings.Documents[1];
  if (!target.HasFile) {
    const auto proposed = ProposedTargetName(
        settings.Documents[0].FileName, settings.DomyslneRozszerzenie,
        [](const std::string& Name) { return QFileInfo::exists(QString::fromStdString(Name)); });
    // If the proposed file already exists, the target keeps the name it had.
    if (proposed) target.FileName = *proposed;
  }
  Panes->lblTransTop->setText(PaneTitle(settings.Documents[0]));
  Panes->lblTransBottom->setText(PaneTitle(target));
}

void TfrmMain::ApplyEditorFont(QTextEdit* Editor, TLangIndex Lang) {
  ApplyRichEditFont(Editor, Settings().CzcionkaEdycji, Lang, kEditorFontParts);
}

// Side 0 restyles the top pane only, 1 the bottom pane only, and any other value both.
void TfrmMain::ApplyEditorFonts(int Side) {
  const TTransUstawienia& settings = Settings();
  if (Side != 1) ApplyEditorFont(redTop, settings.Documents[0].Lang);
  if (Side != 0) ApplyEditorFont(redBottom, settings.Documents[1].Lang);
}

void TfrmMain::actCzcionkaEdycjiExecute() {
  TTransUstawienia& settings = Settings();
  QFont font = DialogFont(settings.CzcionkaEdycji);
  if (!RunFontDialog(DocumentSlots, font, this)) return;
  // The present setting goes in as the base, so what the dialog does not offer is carried over.
  settings.CzcionkaEdycji = ChosenFont(font, settings.CzcionkaEdycji);
}

void TfrmMain::actCzcionkaInterfejsuExecute() {
  TTransUstawienia& settings = Settings();
  QFont font = DialogFont(settings.CzcionkaInterfejsu);
  if (!RunFontDialog(DocumentSlots, font, this)) return;
  settings.CzcionkaInterfejsu = ChosenFont(font, settings.CzcionkaInterfejsu);
  // Called once the font is stored, so that whatever it refreshes reads the new one.
  settings.ApplyInterfaceLanguage();
}

}  // namespace zendra
