/*
 * Creates the controls of the options dialog under fixed names and finds them again by those
 * names, so the tables and the Build methods must agree. The constructor builds the controls
 * first; FormCreate then registers ApplySettings and ApplyInterfaceTexts with the settings, except
 * in translator modes. showEvent fills the controls through LoadFromSettings, and
 * btnZatwierdzClick writes them back through SaveToSettings before the dictionary window redraws
 * its entry. In between, chosen colours exist only in the palettes of the sample labels.
 * ConnectDictionaryOptions installs the command that opens the dialog.
 */
#include "translator/dictionary_options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/ui_text.h"
#include "foundation/product_identity.h"
#include "foundation/ui/control_placement.h"
#include "foundation/ui/dialog_owner.h"
#include "foundation/ui/shell_ui.h"
#include "translator/dialog_captions.h"
#include "translator/dictionary_commands.h"
#include "translator/dictionary_form.h"
#include "translator/options/hot_key_edit.h"
#include "translator/options/keyboard_frame.h"
#include "translator/options/option_controls.h"
#include "translator/options/speech_frame.h"
#include "translator/working_modes.h"

namespace zendra {

// A QPointer turns null when the dialog is destroyed, which the options command relies on.
QPointer<TfrmOpcjeSlZew> frmOpcjeSlZew;

namespace {

constexpr int kPageWidth = 520;
constexpr int kPageHeight = 360;
constexpr int kRowHeight = 20;
constexpr int kFontParts = kFontFace | kFontSize | kFontCharset;

constexpr int kHelpDialog = 2050;
struct THelpRow {
  const char* Page;
  int Context;
};
// The page names must match kPages, since ApplyInterfaceTexts finds the pages by them. tabGadanie
// has no row and gets no help context from this table.
constexpr THelpRow kHelpRows[] = {
    {"tabOpcje", 2051}, {"tabKolory", 2052}, {"tabKlawiatura", 2053}, {"tabHotKey", 2054}};

// The order here is the order of the tabs.
constexpr const char* kPages[] = {"tabOpcje", "tabKolory", "tabKlawiatura", "tabHotKey",
                                  "tabGadanie"};
// Top to bottom: ApplySettings places each box below the one before it.
constexpr const char* kOptionBoxes[] = {"gbxJezyk", "gbxSlownik", "gbxDrukowanie", "gbxAplikacja"};

// The two language buttons take their captions in different languages, whatever the interface
// language is. btnZatwierdz is absent because ApplyInterfaceTexts sets its text separately.
constexpr TCaptionRow kCaptionRows[] = {
    {"frmOpcjeSlZew", 1501},
    {"tabOpcje", 167},
    {"tabKolory", 1503},
    {"tabKlawiatura", 706},
    {"tabHotKey", 468},
    {"tabGadanie", 469},
    {"gbxJezyk", 731},
    {"rdbJezykPolski", 732, TCaptionUse::Caption, TCaptionLang::Native},
    {"rdbJezykDrugi", 733, TCaptionUse::Caption, TCaptionLang::Foreign},
    {"gbxSlownik", 1571},
    {"rdbSlownikWlasny", 1572},
    {"rdbSlownikTrans", 1573},
    {"gbxDrukowanie", 1581},
    {"chbDrukujHaslo", 1582},
    {"chbDrukujNotatki", 1583},
    {"gbxAplikacja", 1584},
    {"chbUruchamiajPrzyStarcie", 1592},
    {"chbMinimalizujDoTraya", 1591},
    {"chbPrzechodzeniePrzezKlik", 1585},
    {"gbxKolory", 1602},
    {"lblKolorHaslo", 1603},
    {"lblKolorGramCzescMowy", 1604},
    {"lblKolorGramRodzaj", 1605},
    {"lblKolorGramInne", 1606},
    {"lblKolorOdpowiednik", 1607},
    {"lblKolorTlo", 1608},
    {"gbxHotKey", 901},
    {"lblHotKey", 902},
    {"chbHotKeyWlacz", 903},
    {"chbHotKeyAktywujOkno", 904},
    {"btnAnuluj", 23},
};
constexpr int kZatwierdzText = 24;

// The check boxes that are plain copies of their settings.
struct TCheckRow {
  // The member pointer lets loading and saving walk the same table, so one row covers both
  // directions. chbUruchamiajPrzyStarcie has no row because its value is stored through
  // SetRunAtStartup.
  const char* Component;
  bool TSettingValues::*Setting;
};
constexpr TCheckRow kCheckRows[] = {
    {"chbDrukujHaslo", &TSettingValues::DrukujHaslo},
    {"chbDrukujNotatki", &TSettingValues::DrukujNotatki},
    {"chbMinimalizujDoTraya", &TSettingValues::MinimalizujDoTraya},
    {"chbPrzechodzeniePrzezKlik", &TSettingValues::SlownikPrzechodzenie},
    {"chbHotKeyAktywujOkno", &TSettingValues::HotKeyAktywujOkno},
};

// The colour samples by Tag: five text colours, then the background.
struct TColourRow {
  const char* Label;
  int TSettingValues::*Setting;
};
// A tag is the index plus one: tag 1 is lblKolorHaslo at index 0. Reordering rows changes which
// sample a button edits.
constexpr std::array<TColourRow, 6> kColourRows = {{
    {"lblKolorHaslo", &TSettingValues::KolorHaslo},
    {"lblKolorGramCzescMowy", &TSettingValues::KolorGramCzescMowy},
    {"lblKolorGramRodzaj", &TSettingValues::KolorGramRodzaj},
    {"lblKolorGramInne", &TSettingValues::KolorGramInne},
    {"lblKolorOdpowiednik", &TSettingValues::KolorOdpowiednik},
    {"lblKolorTlo", &TSettingValues::KolorTlo},
}};
// Has to remain the tag of the lblKolorTlo row, since loading, saving and choosing treat this one
// sample as a background instead of a text colour.
constexpr int kBackgroundTag = 6;

template <typename T>
T* Add(const char* Name, QWidget* Parent, int X, int Y, int W, int H) {
  return AddControl<T>(Name, Parent, X, Y, W, H);
}

QColor TextColour(const QLabel* Label) { return Label->palette().color(QPalette::WindowText); }
QColor Background(const QLabel* Label) { return Label->palette().color(QPalette::Window); }

void SetColour(QLabel* Label, QPalette::ColorRole Role, const QColor& Colour) {
  // Changes a copy of the label's palette, so setting the text colour keeps the background and the
  // other way round.
  QPalette palette = Label->palette();
  palette.setColor(Role, Colour);
  Label->setPalette(palette);
}

}  // namespace

TfrmOpcjeSlZew::TfrmOpcjeSlZew(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmOpcjeSlZew"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  ChooseColour = QtDictionaryDialogs().ChooseColour;
  // FormCreate needs the tab widget and its pages, so the components come first.
  BuildComponents();
  FormCreate();
}

void TfrmOpcjeSlZew::BuildComponents() {
  // The tab widget spans x 8 to 528 of 536, which leaves 8 on both sides; the right button ends at
  // 528 too.
  setFixedSize(kPageWidth + 16, kPageHeight + 90);
  pgcKonfiguracja = Add<QTabWidget>("pgcKonfiguracja", this, 8, 8, kPageWidth, kPageHeight + 30);
  // The pages join the tab widget before the page builders run, because those look them up by
  // name. Tab titles stay empty until ApplyInterfaceTexts.
  for (const char* name : kPages) pgcKonfiguracja->addTab(Named<QWidget>(name), QString());
  BuildOptionsPage();
  BuildColoursPage();
  fraKlawiatura = Named<TfraOpcjeKlawiatura>("fraKlawiatura", Component<QWidget>("tabKlawiatura"));
  fraGadanie = Named<TfraOpcjeGadanie>("fraGadanie", Component<QWidget>("tabGadanie"));
  for (QWidget* frame : {static_cast<QWidget*>(fraKlawiatura), static_cast<QWidget*>(fraGadanie)})
    frame->setGeometry(0, 0, kPageWidth - 4, kPageHeight);
  BuildHotKeyPage();

  btnZatwierdz = Add<QPushButton>("btnZatwierdz", this, kPageWidth - 192, kPageHeight + 50, 96, 28);
  btnZatwierdz->setDefault(true);
  btnAnuluj = Add<QPushButton>("btnAnuluj", this, kPageWidth - 88, kPageHeight + 50, 96, 28);
  connect(btnZatwierdz, &QPushButton::clicked, this, [this] { btnZatwierdzClick(); });
  connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmOpcjeSlZew::BuildOptionsPage() {
  QWidget* page = Component<QWidget>("tabOpcje");
  const int width = kPageWidth - 16;
  auto* language = Add<QGroupBox>("gbxJezyk", page, 8, 8, width, 48);
  rdbJezykPolski = Add<QRadioButton>("rdbJezykPolski", language, 8, 22, 160, kRowHeight);
  rdbJezykDrugi = Add<QRadioButton>("rdbJezykDrugi", language, 176, 22, 160, kRowHeight);
  // The y of 0 in this and the next two boxes is provisional. Only gbxJezyk has its final place;
  // ApplySettings stacks the others under it.
  auto* dictionary = Add<QGroupBox>("gbxSlownik", page, 8, 0, width, 66);
  rdbSlownikWlasny = Add<QRadioButton>("rdbSlownikWlasny", dictionary, 8, 20, width - 16, kRowHeight);
  rdbSlownikTrans = Add<QRadioButton>("rdbSlownikTrans", dictionary, 8, 40, width - 16, kRowHeight);
  auto* printing = Add<QGroupBox>("gbxDrukowanie", page, 8, 0, width, 66);
  Add<QCheckBox>("chbDrukujHaslo", printing, 8, 20, width - 16, kRowHeight);
  Add<QCheckBox>("chbDrukujNotatki", printing, 8, 40, width - 16, kRowHeight);
  auto* application = Add<QGroupBox>("gbxAplikacja", page, 8, 0, width, 86);
  chbUruchamiajPrzyStarcie =
      Add<QCheckBox>("chbUruchamiajPrzyStarcie", application, 8, 20, width - 16, kRowHeight);
  Add<QCheckBox>("chbMinimalizujDoTraya", application, 8, 40, width - 16, kRowHeight);
  Add<QCheckBox>("chbPrzechodzeniePrzezKlik", application, 8, 60, width - 16, kRowHeight);
}

void TfrmOpcjeSlZew::BuildColoursPage() {
  QWidget* page = Component<QWidget>("tabKolory");
  auto* box = Add<QGroupBox>("gbxKolory", page, 8, 8, kPageWidth - 16, 6 * 32 + 28);
  for (int tag = 1; tag <= static_cast<int>(kColourRows.size()); ++tag) {
    // The rows are 32 apart: tag 1 starts at 24 and tag 6 at 184, ending at 208 inside the box
    // height of 220.
    const int top = 24 + (tag - 1) * 32;
    auto* label = Add<QLabel>(kColourRows[static_cast<std::size_t>(tag - 1)].Label, box, 8, top,
                              300, 24);
    // Without this the label would not paint its own Window colour and the sample would show no
    // background.
    label->setAutoFillBackground(true);
    const std::string name = "btnKolor" + std::to_string(tag);
    auto* button = Add<QPushButton>(name.c_str(), box, 316, top, 40, 24);
    button->setText(QStringLiteral("..."));
    button->setProperty("tag", tag);
    // Buttons in a QDialog are auto-default, so a focused colour button would otherwise take Enter
    // away from btnZatwierdz.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, tag] { btnKolorClick(tag); });
  }
}

void TfrmOpcjeSlZew::BuildHotKeyPage() {
  QWidget* page = Component<QWidget>("tabHotKey");
  const int width = kPageWidth - 16;
  auto* box = Add<QGroupBox>("gbxHotKey", page, 8, 8, width, 112);
  Add<QLabel>("lblHotKey", box, 8, 26, 150, 18);
  edtHotKey = AddHotKeyEdit(box);
  chbHotKeyWlacz = Add<QCheckBox>("chbHotKeyWlacz", box, 8, 58, width - 16, kRowHeight);
  Add<QCheckBox>("chbHotKeyAktywujOkno", box, 8, 80, width - 16, kRowHeight);
}

// Tag must be 1 to 6 and is not checked here: btnKolorClick tests it first, and the other callers
// loop over the table.
QLabel* TfrmOpcjeSlZew::Sample(int Tag) const {
  return Component<QLabel>(kColourRows[static_cast<std::size_t>(Tag - 1)].Label);
}

void TfrmOpcjeSlZew::FormCreate() {
  // In a translator mode neither handler is registered, so loaded settings and interface changes
  // do not reach this dialog through them.
  if (!IsTranslatorMode(WorkingMode)) {
    TTransUstawienia& settings = Settings();
    handlers_.Add(settings.LoadedHandlers, [this] { ApplySettings(); });
    handlers_.Add(settings.InterfaceHandlers, [this] { ApplyInterfaceTexts(); });
  }
  pgcKonfiguracja->setCurrentWidget(Component<QWidget>("tabOpcje"));
}

void TfrmOpcjeSlZew::ApplySettings() {
  const TTransUstawienia& settings = Settings();
  // Each language button gets the interface font set up for its own language, because the two
  // captions are not in the same one.
  ApplyEditFont(rdbJezykPolski, settings.CzcionkaInterfejsu, FirstInterfaceLang, kFontParts);
  ApplyEditFont(rdbJezykDrugi, settings.CzcionkaInterfejsu, SecondInterfaceLang, kFontParts);
  for (int i = 0; i < pgcKonfiguracja->count(); ++i) pgcKonfiguracja->setTabVisible(i, true);
  QWidget* above = nullptr;
  for (const char* name : kOptionBoxes) {
    auto* box = Component<QWidget>(name);
    box->show();
    // The first box has nothing above it and stays where it was built; it anchors the whole
    // column.
    if (above != nullptr) PlaceBelowControl(box, above);
    above = box;
  }
}

void TfrmOpcjeSlZew::ApplyInterfaceTexts() {
  SetHelpContext(this, kHelpDialog);
  for (const THelpRow& row : kHelpRows) SetHelpContext(Component<QWidget>(row.Page), row.Context);
  // Starts from the current font so that only face and size change.
  QFont dialogFont = font();
  CopyFaceAndSize(dialogFont, Settings().CzcionkaInterfejsu);
  setFont(dialogFont);
  ApplyDialogCaptions(*this, kCaptionRows);
  btnZatwierdz->setText(WithoutAccelerators(UiText(kZatwierdzText)));
}

void TfrmOpcjeSlZew::LoadFromSettings() {
  const TTransUstawienia& settings = Settings();
  fraKlawiatura->LoadFromSettings();
  fraGadanie->LoadFromSettings();
  const QColor background = ColorFromWindows(settings.KolorTlo);
  for (int tag = 1; tag <= static_cast<int>(kColourRows.size()); ++tag) {
    QLabel* label = Sample(tag);
    // The background sample keeps its text colour; only the Window colour, common to all six
    // labels, is set on it.
    if (tag != kBackgroundTag)
      SetColour(label, QPalette::WindowText,
                ColorFromWindows(settings.*kColourRows[static_cast<std::size_t>(tag - 1)].Setting));
    SetColour(label, QPalette::Window, background);
  }
  for (const TCheckRow& row : kCheckRows)
    Component<QCheckBox>(row.Component)->setChecked(settings.*row.Setting);
  chbUruchamiajPrzyStarcie->setChecked(settings.UruchomPrzyStarcie);
  // Any language other than FirstInterfaceLang selects the second button.
  const bool first = settings.JezykInterfejsu == FirstInterfaceLang;
  rdbJezykPolski->setChecked(first);
  rdbJezykDrugi->setChecked(!first);
  rdbSlownikTrans->setChecked(settings.SlownikTranslatora);
  rdbSlownikWlasny->setChecked(!settings.SlownikTranslatora);
  ShowHotKeyText();
  chbHotKeyWlacz->setChecked(settings.HotKeyWlaczony);
}

void TfrmOpcjeSlZew::SaveToSettings() {
  TTransUstawienia& settings = Settings();
  fraKlawiatura->SaveToSettings();
  fraGadanie->SaveToSettings();
  for (int tag = 1; tag <= static_cast<int>(kColourRows.size()); ++tag) {
    const QLabel* label = Sample(tag);
    // Reverses LoadFromSettings: tags 1 to 5 store the label's text colour, tag 6 its Window
    // colour.
    settings.*kColourRows[static_cast<std::size_t>(tag - 1)].Setting =
        WindowsFromColor(tag == kBackgroundTag ? Background(label) : TextColour(label));
  }
  for (const TCheckRow& row : kCheckRows)
    settings.*row.Setting = Component<QCheckBox>(row.Component)->isChecked();
  settings.SetRunAtStartup(chbUruchamiajPrzyStarcie->isChecked());
  settings.SetTranslatorDictionary(rdbSlownikTrans->isChecked());
  // True only if the choice differs from the language in use. With the first language active,
  // leaving its button checked gives true != true, so false; checking the second gives true.
  // Saving again with the current language withdraws an earlier request.
  settings.InterfaceLanguageChangePending =
      rdbJezykPolski->isChecked() != (settings.JezykInterfejsu == FirstInterfaceLang);
  StoreHotKeyChoice(edtHotKey->text(), chbHotKeyWlacz->isChecked());
}

void TfrmOpcjeSlZew::ShowHotKeyText() { ShowHotKeyIn(*edtHotKey); }

bool TfrmOpcjeSlZew::edtHotKeyKeyDown(std::uint32_t Key, std::uint8_t Shift) {
  return HotKeyEditKeyDown(*edtHotKey, Key, Shift);
}

void TfrmOpcjeSlZew::btnKolorClick(int Tag) {
  // The range test protects the table index in Sample, and calling an empty std::function would
  // throw.
  if (Tag < 1 || Tag > static_cast<int>(kColourRows.size()) || !ChooseColour) return;
  QLabel* label = Sample(Tag);
  const bool background = Tag == kBackgroundTag;
  // The chooser starts from the sample's present colour and replaces it only when it returns true.
  QColor colour = background ? Background(label) : TextColour(label);
  if (!ChooseColour(colour)) return;
  if (!background) {
    SetColour(label, QPalette::WindowText, colour);
    return;
  }
  // One background serves the whole entry view, so all six samples are repainted to show each text
  // colour on it. Saving reads it back from sample 6 alone.
  for (int tag = 1; tag <= static_cast<int>(kColourRows.size()); ++tag)
    SetColour(Sample(tag), QPalette::Window, colour);
}

void TfrmOpcjeSlZew::btnZatwierdzClick() {
  // Saving comes first so that the redisplayed entry is drawn with the new settings.
  SaveToSettings();
  if (frmSlownikZew) frmSlownikZew->RedisplayEntry();
  accept();
}

void TfrmOpcjeSlZew::showEvent(QShowEvent* Event) {
  const QWidget* owner = frmSlownikZew.data();
  // Centres over the dictionary window if it is visible, otherwise on the screen; with neither,
  // the position is left alone.
  const QRect area = owner != nullptr && owner->isVisible() ? owner->frameGeometry()
                     : screen() != nullptr                  ? screen()->availableGeometry()
                                                            : QRect();
  // On a screen area of 1920 by 1080 the centre is (959, 539). The 536 by 450 dialog has its own
  // centre at (267, 224), so it moves to (692, 315).
  if (area.isValid()) move(area.center() - rect().center());
  LoadFromSettings();
  QDialog::showEvent(Event);
  // The frames are laid out last, after they have been loaded and the base class has handled the
  // show.
  fraKlawiatura->AdjustLayout();
  fraGadanie->AdjustLayout();
}

void ConnectDictionaryOptions(TDictionaryWindowSlots& Slots) {
  Slots.ShowOptions = [] {
    // The slot captures nothing and reads the global pointer on each call, so it can be installed
    // before the dialog exists and does nothing without one.
    if (!frmOpcjeSlZew) return;
    // The dialog object is reused between openings and would otherwise come up on the page last
    // viewed.
    frmOpcjeSlZew->pgcKonfiguracja->setCurrentWidget(
        frmOpcjeSlZew->Component<QWidget>("tabOpcje"));
    AttachToOwner(*frmOpcjeSlZew, frmSlownikZew);
    // Blocks until the dialog is accepted or rejected; events still queued are then handled before
    // the command returns to its caller.
    frmOpcjeSlZew->exec();
    QApplication::processEvents();
  };
}

}  // namespace zendra
