// The options dialog's components, pages, captions and visibility.
#include "translator/options/options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>

#include "configuration/settings.h"
#include "configuration/ui/hot_key_text.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/ui_text.h"
#include "foundation/product_identity.h"
#include "foundation/ui/control_placement.h"
#include "foundation/ui/keyboard_state.h"
#include "translator/named.h"
#include "translator/options/hot_key_edit.h"
#include "translator/options/option_controls.h"
#include "translator/options/option_frame.h"
#include "translator/options/options_tables.h"
#include "translator/options/radio_group.h"

namespace zendra {

// A QPointer turns null by itself when the dialog is destroyed, so no destructor has to reset it.
QPointer<TfrmOpcjeTrans> frmOpcjeTrans;

namespace {

constexpr int kHelpContext = 1047;
// Most widths and positions below derive from these two; the fixed dialog size comes out at 640 +
// 16 = 656 by 392 + 90 = 482.
constexpr int kPageWidth = 640;
constexpr int kPageHeight = 392;
constexpr int kRowHeight = 20;

template <typename T>
T* Add(const char* Name, QWidget* Parent, int X, int Y, int W, int H) {
  return AddControl<T>(Name, Parent, X, Y, W, H);
}

// addTab makes the tab widget the owner of the page, which is created without a parent. The tab
// text stays empty until ApplyInterfaceTexts sets it.
QWidget* AddPage(QTabWidget* Pages, const char* Name) {
  auto* page = Named<QWidget>(Name);
  Pages->addTab(page, QString());
  return page;
}

// The QAbstractButton branch serves push buttons, check boxes and radio buttons alike. A null
// component fails all three casts, so a caption row that finds no component is passed over
// silently.
void SetCaption(QObject* Component, const QString& Caption) {
  if (auto* box = qobject_cast<QGroupBox*>(Component)) {
    box->setTitle(Caption);
  } else if (auto* button = qobject_cast<QAbstractButton*>(Component)) {
    button->setText(Caption);
  } else if (auto* label = qobject_cast<QLabel*>(Component)) {
    label->setText(Caption);
  }
}

// The pages that take a frame: the dialog's field of the frame and its name.
struct TFrameSlot {
  std::string_view Page;
  // A pointer to member, so that one table serves both InstallFrame, which fills the field, and
  // ApplyVisibility, which tests it.
  TOptionFrame* TfrmOpcjeTrans::*Field;
  const char* Name;
};
constexpr TFrameSlot kFrameSlots[] = {
    {"tabKlawiatura", &TfrmOpcjeTrans::fraKlawiatura, "fraKlawiatura"},
    {"tabGadanie", &TfrmOpcjeTrans::fraGadanie, "fraGadanie"},
    {"tabGramatykaPL", &TfrmOpcjeTrans::fraGramatykaPl, "fraGramatykaPl"},
};

const TFrameSlot* FrameSlotOf(std::string_view Page) {
  for (const TFrameSlot& slot : kFrameSlots) {
    if (slot.Page == Page) return &slot;
  }
  return nullptr;
}

// The texts of a list have consecutive numbers: First 842 and Count 2 give texts 842 and 843.
QStringList Items(int First, int Count) {
  QStringList items;
  for (int i = 0; i < Count; ++i) items << UiText(First + i);
  return items;
}

}  // namespace

// The components come first: FormCreate selects a page and registers handlers that reach into the
// controls.
TfrmOpcjeTrans::TfrmOpcjeTrans(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmOpcjeTrans"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  BuildComponents();
  FormCreate();
}

// The handlers capture this, so they must be gone before the dialog is. An id is still 0 when
// FormCreate registered nothing for the working mode.
TfrmOpcjeTrans::~TfrmOpcjeTrans() {
  TTransUstawienia& settings = Settings();
  if (handlerIds_[0] != 0) settings.LoadedHandlers.Remove(handlerIds_[0]);
  if (handlerIds_[1] != 0) settings.InterfaceHandlers.Remove(handlerIds_[1]);
}

void TfrmOpcjeTrans::BuildComponents() {
  setFixedSize(kPageWidth + 16, kPageHeight + 90);
  pgcOpcje = Add<QTabWidget>("pgcOpcje", this, 8, 8, kPageWidth, kPageHeight + 30);
  // All pages of the table are made, also those the present mode hides, and the row order becomes
  // the tab order. They must exist before the Build calls below, which look their page up by name.
  for (const TOptionsPageRow& row : OptionsPageRows()) {
    const std::string name(row.Page);
    AddPage(pgcOpcje, name.c_str());
  }
  BuildModePage();
  BuildTextTypePage();
  BuildTranslationPage();
  BuildPreferencesPage();
  BuildGrammarPage();
  BuildHotKeyPage();

  btnZatwierdz = Add<QPushButton>("btnZatwierdz", this, kPageWidth - 192, kPageHeight + 50, 96, 28);
  btnZatwierdz->setDefault(true);
  btnAnuluj = Add<QPushButton>("btnAnuluj", this, kPageWidth - 88, kPageHeight + 50, 96, 28);
  connect(btnZatwierdz, &QPushButton::clicked, this, [this] { btnZatwierdzClick(); });
  connect(btnAnuluj, &QPushButton::clicked, this, [this] { btnAnulujClick(); });
}

void TfrmOpcjeTrans::BuildModePage() {
  QWidget* page = Page("tabTryb");
  // Radio groups sized by their entries take 24 plus 19 for each row. Room for 13 rows gives 271,
  // so this group ends at 279, above the next one at 292.
  rdgTrybPracy = Add<TRadioGroup>("rdgTrybPracy", page, 8, 8, kPageWidth - 16, 24 + 13 * 19);
  rdgTrybTlum = Add<TRadioGroup>("rdgTrybTlum", page, 8, 292, 300, 66);
  rdgTrybTlum->OnClick = [this] { rdgTrybTlumClick(); };
  Add<QCheckBox>("chbUzywajAutokorekty", page, 320, 316, 216, kRowHeight);
}

void TfrmOpcjeTrans::BuildTextTypePage() {
  QWidget* page = Page("tabRodzajTekstu");
  auto* box = Add<QGroupBox>("gbxRodzajTekstu", page, 8, 8, kPageWidth - 16, 340);
  lsbRodzajTekstu = Add<QListWidget>("lsbRodzajTekstu", box, 8, 22, kPageWidth - 32, 272);
  // Three columns: the items flow top to bottom and wrap.
  lsbRodzajTekstu->setFlow(QListView::TopToBottom);
  // Without wrapping the list would stay one long column and the grid width below would not
  // produce further ones.
  lsbRodzajTekstu->setWrapping(true);
  lsbRodzajTekstu->setResizeMode(QListView::Adjust);
  // A cell is (640 - 52) / 3 = 196 wide; three of them take 588 of the list's 608, which leaves 20
  // to spare.
  lsbRodzajTekstu->setGridSize(QSize((kPageWidth - 52) / 3, 18));
  // currentRowChanged also fires when code changes the row, not just on a click by the user.
  connect(lsbRodzajTekstu, &QListWidget::currentRowChanged, this,
          [this] { lsbRodzajTekstuClick(); });
  int left = 8;
  for (const char* name : {"btnProfilDodaj", "btnProfilModyfikuj", "btnProfilUsun"}) {
    Add<QPushButton>(name, box, left, 302, 100, 28);
    left += 108;
  }
  // The loop above keeps no pointers, so the buttons are found again by name; a name changed there
  // must be changed here too.
  connect(Component<QPushButton>("btnProfilDodaj"), &QPushButton::clicked, this,
          [this] { btnProfilDodajClick(); });
  connect(Component<QPushButton>("btnProfilModyfikuj"), &QPushButton::clicked, this,
          [this] { btnProfilModyfikujClick(); });
  connect(Component<QPushButton>("btnProfilUsun"), &QPushButton::clicked, this,
          [this] { btnProfilUsunClick(); });
  auto* automatic =
      Add<QCheckBox>("chbRodzajTekstuAuto", page, 8, 356, kPageWidth - 16, kRowHeight);
  // toggled, unlike clicked, also fires when code changes the mark, so filling the control can run
  // the handler as well.
  connect(automatic, &QCheckBox::toggled, this, [this] { chbRodzajTekstuAutoClick(); });
}

void TfrmOpcjeTrans::BuildTranslationPage() {
  QWidget* page = Page("tabTlumaczenie");
  auto* options = Add<QGroupBox>("grbInne", page, 8, 8, 300, 264);
  // The boxes all start at the same place, and the label and combo box below them at 0.
  // StackTranslationOptions gives them their real positions once it is known which are shown.
  for (std::string_view name : TranslationOptionBoxes()) {
    const std::string box(name);
    Add<QCheckBox>(box.c_str(), options, 8, 20, 284, kRowHeight);
  }
  Add<QLabel>("lblTekstWyjsciowy", options, 8, 0, 130, kRowHeight);
  auto* output = Add<QComboBox>("cmbTekstWyjsciowy", options, 140, 0, 152, 24);
  // Two empty entries as placeholders: ApplyInterfaceTexts only renames entries that exist and
  // adds none to a combo box.
  output->addItems({QString(), QString()});

  auto* marks = Add<QGroupBox>("grbTlumaczenieZaznacz", page, 316, 8, 220, 170);
  const char* const boxes[] = {"chbZaznaczNieznane", "chbZaznaczNieprzetlumaczone",
                               "chbZaznaczWieloznaczne"};
  const char* const samples[] = {"lblNieznane", "lblNieprzetlumaczone", "lblWieloznaczne"};
  const char* const buttons[] = {"btnNieznane", "btnNieprzetlumaczone", "btnWieloznaczne"};
  for (int i = 0; i < 3; ++i) {
    // Each mark takes 50: its check box at 20, 70 or 120, with the sample and the colour button on
    // the line beneath.
    const int top = 20 + i * 50;
    Add<QCheckBox>(boxes[i], marks, 8, top, 204, kRowHeight);
    Add<QLabel>(samples[i], marks, 28, top + 22, 130, 18)->setAutoFillBackground(false);
    auto* button = Add<QPushButton>(buttons[i], marks, 164, top + 20, 44, 22);
    button->setText(QStringLiteral("..."));
    // The lambda copies the tag, so each button keeps its own number, 1 to 3, after the loop has
    // ended.
    const int tag = i + 1;
    button->setProperty("tag", tag);
    connect(button, &QPushButton::clicked, this, [this, tag] { btnKolorClick(tag); });
  }
  Add<TRadioGroup>("rdgKopiujTekst", page, 316, 186, 220, 24 + 4 * 19);
}

void TfrmOpcjeTrans::BuildPreferencesPage() {
  QWidget* page = Page("tabPreferencje");
  const int width = kPageWidth - 16;
  rdgJezyk = Add<TRadioGroup>("rdgJezyk", page, 8, 8, width, 62);
  // The top of 0 given to this and the next group boxes is provisional; ApplyVisibility stacks
  // them below one another.
  auto* closing = Add<QGroupBox>("gbxPrzyZamknieciu", page, 8, 0, width, 82);
  int top = 20;
  for (const char* name :
       {"chbAutozapisPreferencji", "chbZapamietujPolozenieOkna", "chbPytajCzyZapisac"}) {
    Add<QCheckBox>(name, closing, 8, top, width - 16, kRowHeight);
    top += kRowHeight;
  }
  auto* fileName = Add<QGroupBox>("gbxNazwaPliku", page, 8, 0, width, 52);
  Add<QLabel>("lblDomyslneRozszerenieNazwyPliku", fileName, 8, 22, 340, 18);
  Add<QLineEdit>("edtDomyslneRozszerzenieNazwy", fileName, 356, 18, 90, 24);
  auto* other = Add<QGroupBox>("gbxPrefUstawienia", page, 8, 0, width, 82);
  top = 20;
  for (const char* name :
       {"chbObaSlowniki", "chbZapisujPlikiTymczasowe", "chbSprawdzajKierunekTekstu"}) {
    Add<QCheckBox>(name, other, 8, top, width - 16, kRowHeight);
    top += kRowHeight;
  }
  auto* autosave = Add<QGroupBox>("gbxAutozapis", page, 8, 0, width, 64);
  Add<QCheckBox>("chbAutozapis", autosave, 8, 20, 200, kRowHeight);
  auto* minutes = Add<QSpinBox>("updAutozapis", autosave, 212, 18, 70, 24);
  // A QSpinBox forces values into its range, so 0 set from code would become 1.
  minutes->setRange(1, 1000);
  Add<QLabel>("lblAutozapis", autosave, 290, 22, 120, 18);
  Add<QCheckBox>("chbAutozapisTylkoTlum", autosave, 8, 40, width - 16, kRowHeight);
}

void TfrmOpcjeTrans::BuildGrammarPage() {
  QWidget* page = Page("tabGramatykaAng");
  Add<TRadioGroup>("rdgZaimekYou", page, 8, 8, 200, 24 + 8 * 19);
  Add<TRadioGroup>("rdgPodmiot", page, 8, 192, 200, 24 + 2 * 19);
  const int width = kPageWidth - 232;
  auto* other = Add<QGroupBox>("gbxGramInne", page, 216, 8, width, 104);
  int top = 20;
  for (const char* name :
       {"chbPomijajZaimki", "chbZmieniajSzykEN", "chbEnTyWyZWielkiej", "chbImperativProszeEn"}) {
    Add<QCheckBox>(name, other, 8, top, width - 16, kRowHeight);
    top += kRowHeight;
  }
  auto* aspect = Add<QGroupBox>("gbxAspektDokonany", page, 216, 120, width, 116);
  top = 22;
  // Each word is the middle of several component names: "Modal" gives lblAspektModal,
  // rdbAspektModalDk and rdbAspektModalNdk, which the control and caption tables refer to. A
  // change here must be made there as well.
  for (const char* row : {"Przeszlosc", "Przyszlosc", "Modal", "Inf"}) {
    const std::string name(row);
    Add<QLabel>(("lblAspekt" + name).c_str(), aspect, 8, top, 180, kRowHeight);
    // Each pair in a container of its own, so the two exclude each other.
    auto* pair =
        Add<QWidget>(("pnlAspekt" + name).c_str(), aspect, 190, top, width - 198, kRowHeight);
    Add<QRadioButton>(("rdbAspekt" + name + "Dk").c_str(), pair, 0, 0, 100, kRowHeight);
    Add<QRadioButton>(("rdbAspekt" + name + "Ndk").c_str(), pair, 104, 0, width - 302, kRowHeight);
    top += 22;
  }
}

void TfrmOpcjeTrans::BuildHotKeyPage() {
  QWidget* page = Page("tabHotKey");
  const int width = kPageWidth - 16;
  auto* box = Add<QGroupBox>("gbxHotKey", page, 8, 8, width, 216);
  Add<QLabel>("lblHotKey", box, 8, 26, 150, 18);
  edtHotKey = AddHotKeyEdit(box);
  auto* taken = Add<QLabel>("lblHotKeyZajety", box, 318, 20, width - 326, 40);
  taken->setWordWrap(true);
  // Hidden explicitly, since a child widget otherwise appears together with its dialog.
  taken->hide();
  chbHotKeyWlacz = Add<QCheckBox>("chbHotKeyWlacz", box, 8, 62, width - 16, kRowHeight);
  Add<QCheckBox>("chbHotKeyAktywujOkno", box, 8, 84, width - 16, kRowHeight);
  Add<QLabel>("lblHotKeyNacisk", box, 8, 112, width - 16, 18);
  // Both radio buttons have the group box as their parent, so Qt keeps them exclusive without a
  // container of their own.
  Add<QRadioButton>("rdbHotKeySlownik", box, 24, 132, width - 40, kRowHeight);
  Add<QRadioButton>("rdbHotKeyTlumacz", box, 24, 154, width - 40, kRowHeight);
  Add<QCheckBox>("chbHotKeyTlumaczUsun", box, 44, 176, width - 60, kRowHeight);
  Add<QCheckBox>("chbHotKeyTlumaczOdRazu", box, 44, 196, width - 60, kRowHeight);
  auto* none = Add<QLabel>("lblHotKeyBrak", page, 8, 232, width, 40);
  none->setWordWrap(true);
  none->hide();
}

void TfrmOpcjeTrans::FormCreate() {
  // The mode is read once, so that all comparisons below judge the same value.
  const TWorkingMode mode = WorkingMode;
  const bool translator = mode == EngPol || mode == PolEng || mode == EngPolInternet ||
                          mode == PolEngInternet || mode == TransPlik || mode == TransPlikPolEng;
  // In a mode outside these six no handler is registered, and the dialog does not follow the
  // settings' loaded and interface events.
  if (translator) {
    TTransUstawienia& settings = Settings();
    handlerIds_[0] = settings.AddLoadedHandler([this] { ApplyVisibility(); });
    handlerIds_[1] = settings.AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  }
  pgcOpcje->setCurrentWidget(Page("tabTryb"));
}

QWidget* TfrmOpcjeTrans::Page(std::string_view Name) const { return Component<QWidget>(Name); }

bool TfrmOpcjeTrans::IsPageShown(std::string_view Name) const {
  QWidget* page = Page(Name);
  // The tab is asked, not the page widget: isVisible would be false for each page that is not in
  // front and for all of them while the dialog is closed.
  return page != nullptr && pgcOpcje->isTabVisible(pgcOpcje->indexOf(page));
}

std::array<TOptionFrame*, 3> TfrmOpcjeTrans::Frames() const {
  return {fraKlawiatura, fraGramatykaPl, fraGadanie};
}

bool TfrmOpcjeTrans::InstallFrame(std::string_view PageName, std::unique_ptr<TOptionFrame> Frame) {
  const TFrameSlot* slot = FrameSlotOf(PageName);
  // On a refusal the frame is destroyed together with the parameter, so the caller does not get it
  // back.
  if (slot == nullptr || this->*slot->Field != nullptr || !Frame) return false;
  QWidget* page = Page(PageName);
  // From here the page owns the frame as its Qt parent, which is why release() below leaks
  // nothing; the dialog's field merely points to it.
  Frame->setParent(page);
  Frame->setObjectName(QString::fromLatin1(slot->Name));
  Frame->setGeometry(0, 0, kPageWidth - 4, kPageHeight);
  // setParent hides a widget, so the frame has to be shown again.
  Frame->show();
  // The field must be set before ApplyVisibility, which keeps a page that needs a frame hidden
  // while its field is null.
  this->*slot->Field = Frame.release();
  ApplyVisibility();
  return true;
}

void TfrmOpcjeTrans::ApplyVisibility() {
  const TOptionsContext context = CurrentOptionsContext();

  // 1. Pages; a hidden page is also disabled.
  for (const TOptionsPageRow& row : OptionsPageRows()) {
    bool shown = IsShown(row.Shown, context);
    // The frame is a further condition, not a replacement: tabKlawiatura in mode EngPol passes the
    // page table but stays hidden until its frame is installed, while tabGramatykaPL, marked
    // Never, gets no tab even with one.
    if (row.NeedsFrame) {
      const TFrameSlot* slot = FrameSlotOf(row.Page);
      shown = shown && slot != nullptr && this->*slot->Field != nullptr;
    }
    const int index = pgcOpcje->indexOf(Page(row.Page));
    pgcOpcje->setTabVisible(index, shown);
    pgcOpcje->setTabEnabled(index, shown);
  }

  // 2. The add-ins' page takes the language choice and the translation
  // options.
  auto* options = Component<QGroupBox>("grbInne");
  // In the add-in modes the page table hides tabPreferencje and tabTlumaczenie, the home pages of
  // these two groups. Without the move the user could not reach them.
  if (IsShown(TShownWhen::AddinModes, context)) {
    QWidget* page = Page("tabTlumaczInt");
    rdgJezyk->setParent(page);
    rdgJezyk->move(8, 8);
    options->setParent(page);
    // The language group must have its place first, because the options are positioned from it.
    PlaceBelowControl(options, rdgJezyk);
    // The group takes the rest of the page less a margin of 8: a top of 80 would give a height of
    // 392 - 80 - 8 = 304.
    options->resize(options->width(), kPageHeight - options->y() - 8);
  } else {
    // All other modes bring both groups back to the pages they were built on, so the result does
    // not depend on an earlier call.
    rdgJezyk->setParent(Page("tabPreferencje"));
    rdgJezyk->move(8, 8);
    options->setParent(Page("tabTlumaczenie"));
    options->move(8, 8);
  }
  // The change of parent has hidden both groups.
  rdgJezyk->show();
  options->show();

  // 3. The group boxes of the preferences page, one below another.
  QWidget* above = rdgJezyk;
  for (const char* name :
       {"gbxPrzyZamknieciu", "gbxNazwaPliku", "gbxPrefUstawienia", "gbxAutozapis"}) {
    auto* box = Component<QWidget>(name);
    // In the add-in modes rdgJezyk sits on another page, so the first box has nothing above it and
    // starts at 8. The later boxes share one page, and each goes below the box before it.
    if (above->parentWidget() == box->parentWidget()) {
      PlaceBelowControl(box, above);
    } else {
      box->move(box->x(), 8);
    }
    above = box;
  }
  UpdateHotKeyState();
}

void TfrmOpcjeTrans::ApplyInterfaceTexts() {
  const TTransUstawienia& settings = Settings();
  setProperty("helpContext", kHelpContext);
  QFont dialogFont = font();
  CopyFaceAndSize(dialogFont, settings.CzcionkaInterfejsu);
  // Qt passes the dialog's font on to children for the attributes they have not set themselves;
  // the mark samples get theirs separately below.
  setFont(dialogFont);

  for (const TOptionsCaptionRow& row : OptionsCaptionRows()) {
    const QString caption = UiText(row.Text);
    // Three cases: the dialog's own title, a tab text, or the caption of a control. Page finds any
    // widget of that name, btnZatwierdz for example, so only an index of 0 or more proves that the
    // row means a tab.
    if (row.Component == "frmOpcjeTrans") {
      setWindowTitle(caption);
    } else if (QWidget* page = Page(row.Component); pgcOpcje->indexOf(page) >= 0) {
      pgcOpcje->setTabText(pgcOpcje->indexOf(page), caption);
    } else {
      SetCaption(Component(row.Component), caption);
    }
  }
  for (const TOptionsItemsRow& row : OptionsItemsRows()) {
    const QStringList items = Items(row.First, row.Count);
    if (auto* group = dynamic_cast<TRadioGroup*>(Component(row.Component))) {
      group->SetItems(items);
    } else if (auto* combo = Component<QComboBox>(row.Component)) {
      // Entries are renamed in place, so the current selection survives a change of language;
      // clearing and refilling the combo box would lose it.
      for (int i = 0; i < combo->count() && i < items.size(); ++i) combo->setItemText(i, items[i]);
    }
  }
  // These two groups have no row in the items table: the modes are named by the settings, and the
  // languages come from two single texts.
  QStringList modes;
  for (const TTrybRecord& mode : settings.TranslationModes)
    modes << QString::fromStdU16String(mode.NameW);
  rdgTrybPracy->SetItems(modes);
  rdgJezyk->SetItems({UiText(732), UiText(733, ForeignLang)});

  // The samples: the interface face and size, their own style and colour.
  for (const char* name : {"lblNieznane", "lblNieprzetlumaczone", "lblWieloznaczne"}) {
    auto* label = Component<QLabel>(name);
    QFont sample = label->font();
    CopyFaceAndSize(sample, settings.CzcionkaInterfejsu);
    label->setFont(sample);
  }

  // The controls of one direction or mode only.
  const TOptionsContext context = CurrentOptionsContext();
  for (const TOptionControlRow& row : OptionControlRows()) {
    if (row.Shown == TShownWhen::Always) continue;
    if (auto* control = Component<QWidget>(row.Component))
      control->setVisible(IsShown(row.Shown, context));
  }
  // The label follows its combo box, so this comes after the loop. isHidden tells whether the
  // control itself was hidden; isVisible would also be false while the dialog or its page is not
  // on screen.
  Component<QWidget>("lblTekstWyjsciowy")
      ->setVisible(!Component<QWidget>("cmbTekstWyjsciowy")->isHidden());
  // Last, because the stacking reads which boxes the loop above has hidden.
  StackTranslationOptions();
}

void TfrmOpcjeTrans::StackTranslationOptions() {
  std::vector<QWidget*> boxes;
  std::vector<bool> shown;
  for (std::string_view name : TranslationOptionBoxes()) {
    boxes.push_back(Component<QWidget>(name));
    shown.push_back(!boxes.back()->isHidden());
  }
  const std::vector<int> tops = StackedTops(shown);
  // The starting value counts when no box is shown: the label then goes to 26 and the combo box to
  // 24. With the last shown box at 140, next is 160 and they go to 166 and 164.
  int next = 20;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // A negative top marks a hidden box; it keeps its old place and leaves no gap in the stack.
    if (tops[i] < 0) continue;
    boxes[i]->move(boxes[i]->x(), tops[i]);
    next = tops[i] + kRowHeight;
  }
  Component<QWidget>("lblTekstWyjsciowy")->move(8, next + 6);
  Component<QWidget>("cmbTekstWyjsciowy")->move(140, next + 4);
}

void TfrmOpcjeTrans::ActivatePage(int Number) {
  const std::string_view wanted = PageOfNumber(Number, SourceLang);
  // This page has no tab to test, so the presence of its frame decides instead. Number 7 with a
  // Polish source opens it once the frame is installed and otherwise falls back like any hidden
  // page.
  const bool polishGrammar = wanted == "tabGramatykaPL" && fraGramatykaPl != nullptr;
  std::string_view chosen = wanted;
  if (!IsPageShown(wanted) && !polishGrammar) {
    chosen = "tabTryb";
    if (!IsPageShown(chosen)) {
      // Table order decides, so in an add-in mode, where tabTryb is hidden, this gives
      // tabTlumaczInt. If no page is shown, chosen remains tabTryb.
      for (const TOptionsPageRow& row : OptionsPageRows()) {
        if (IsPageShown(row.Page)) {
          chosen = row.Page;
          break;
        }
      }
    }
  }
  // ApplyVisibility has disabled the Polish grammar page together with its tab, so the page widget
  // must be enabled again before it is made current.
  QWidget* page = Page(chosen);
  // The grammar page of a Polish source has no tab; it is offered all the
  // same.
  if (polishGrammar) page->setEnabled(true);
  pgcOpcje->setCurrentWidget(page);
}

int TfrmOpcjeTrans::ShowPage(int Number) {
  // The page is chosen before exec, which returns only when the dialog has been closed.
  ActivatePage(Number);
  return exec();
}

void TfrmOpcjeTrans::showEvent(QShowEvent* Event) {
  // Centred on the window that opened it (the main form), else the screen.
  const QWidget* owner = parentWidget() != nullptr ? parentWidget() : QApplication::activeWindow();
  // The dialog can be the active window itself; it is then not taken as owner, and the screen is
  // used instead.
  const QRect area = owner != nullptr && owner != this ? owner->frameGeometry()
                     : screen() != nullptr             ? screen()->availableGeometry()
                                                       : QRect();
  // Moves the top left corner so that both centres meet: an area of 1000 by 800 at the origin puts
  // this 656 by 482 dialog at 172, 159.
  if (area.isValid()) move(area.center() - rect().center());
  // The controls are filled before the dialog appears, so the user does not see values of an
  // earlier showing.
  LoadFromSettings();
  QDialog::showEvent(Event);
  for (TOptionFrame* frame : Frames()) {
    // Done after the load and the base class's show handling; a slot without an installed frame is
    // null and is skipped.
    if (frame != nullptr) frame->AdjustLayout();
  }
}

void TfrmOpcjeTrans::btnZatwierdzClick() {
  // Stored before accept, so that a caller of ShowPage that sees the dialog accepted finds the
  // settings already changed.
  SaveToSettings();
  accept();
}

void TfrmOpcjeTrans::btnAnulujClick() { reject(); }

}  // namespace zendra
