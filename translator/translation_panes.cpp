/*
 * Builds the widget tree of the translation area in one constructor, with small helpers for the
 * repeated parts. The sentence view and the dictionary splitter share one column; inside the
 * latter, splTrans divides the source pane from the lower part, and splMiddle divides the meanings
 * grid from the target pane. The optional areas start hidden, and the layouts give their room to
 * what is visible. Other code reaches the widgets through the public members or by object name, so
 * both the names and the order in the splitters matter.
 */
#include "translator/translation_panes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "translator/named.h"

namespace zendra {

namespace {

// Passing Owner to the layout installs it there, so a widget may go through here only once: Qt
// refuses a second layout.
QVBoxLayout* Column(QWidget* Owner) {
  auto* layout = new QVBoxLayout(Owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

QTextEdit* Pane(const char* Name, QWidget* Parent) {
  auto* edit = Named<QTextEdit>(Name, Parent);
  // A scroll bar that is always shown keeps the text width constant; otherwise the lines would
  // wrap anew when the text outgrows the pane.
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return edit;
}

// A pane's title bar: flag image, title and the test label.
QFrame* Header(const char* Name, QWidget* Parent, QLabel*& Image, const char* ImageName,
               QLabel*& Title, const char* TitleName, QLabel** Test, const char* TestName) {
  // A null ImageName leaves Image as the caller had it, and a null Test leaves out the test label,
  // so a caller must not count on either being set then.
  auto* header = Named<QFrame>(Name, Parent);
  header->setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(2, 1, 2, 1);
  if (ImageName != nullptr) {
    Image = Named<QLabel>(ImageName, header);
    row->addWidget(Image);
  }
  Title = Named<QLabel>(TitleName, header);
  // The title takes all the spare width, which keeps the image at the left edge and the test label
  // at the right.
  row->addWidget(Title, 1);
  if (Test != nullptr) {
    *Test = Named<QLabel>(TestName, header);
    row->addWidget(*Test);
  }
  return header;
}

QToolButton* Button(const char* Name, QToolBar* Bar) {
  auto* button = Named<QToolButton>(Name, Bar);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Bar->addWidget(button);
  return button;
}

}  // namespace

// The members have no initial values in the class; they are set in the course of this constructor
// and may be read only after their own line has run.
TTranslationPanes::TTranslationPanes(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("pnlTransMain"));
  QVBoxLayout* main = Column(this);

  // Sentence view.
  pnlZdania = Named<QWidget>("pnlZdania", this);
  QVBoxLayout* sentences = Column(pnlZdania);
  splZdania = Named<QSplitter>("splZdania", Qt::Horizontal, pnlZdania);
  // Without this, dragging the divider could shrink a side to nothing in spite of its minimum
  // width.
  splZdania->setChildrenCollapsible(false);
  pnlZdaniaLeft = Named<QWidget>("pnlZdaniaLeft", splZdania);
  QVBoxLayout* left = Column(pnlZdaniaLeft);
  left->addWidget(Named<QLabel>("pnlZdaniaLeftStatus", pnlZdaniaLeft));
  redZdaniaLeft = Pane("redZdaniaLeft", pnlZdaniaLeft);
  // Pasted or dropped text comes in without its formatting.
  redZdaniaLeft->setAcceptRichText(false);
  left->addWidget(redZdaniaLeft);
  auto* pnlZdaniaRight = Named<QWidget>("pnlZdaniaRight", splZdania);
  QVBoxLayout* right = Column(pnlZdaniaRight);
  right->addWidget(Named<QLabel>("pnlZdaniaRightStatus", pnlZdaniaRight));
  redZdaniaRight = Pane("redZdaniaRight", pnlZdaniaRight);
  redZdaniaRight->setAcceptRichText(false);
  right->addWidget(redZdaniaRight);
  for (QWidget* w : {pnlZdaniaLeft, pnlZdaniaRight}) w->setMinimumWidth(50);
  // The sides are already children of the splitter; adding them explicitly fixes their order, left
  // before right.
  splZdania->addWidget(pnlZdaniaLeft);
  splZdania->addWidget(pnlZdaniaRight);
  auto* tbrTransZdania = Named<QToolBar>("tbrTransZdania", pnlZdania);
  Button("btnZdaniaZamknij", tbrTransZdania);
  sentences->addWidget(tbrTransZdania);
  sentences->addWidget(splZdania, 1);
  // The sentence view and splSlownik both have stretch 1 in the main column, so while this one is
  // hidden the other gets the full height.
  pnlZdania->hide();
  main->addWidget(pnlZdania, 1);

  // Dictionary pane beside the source and target panes.
  splSlownik = Named<QSplitter>("splSlownik", Qt::Horizontal, this);
  splSlownik->setChildrenCollapsible(false);
  pnlTransSlownik = Named<QWidget>("pnlTransSlownik", splSlownik);
  QVBoxLayout* dictionary = Column(pnlTransSlownik);
  // Header takes the image by reference, so the pane without a flag needs a variable to pass,
  // which stays null.
  QLabel* noImage = nullptr;
  pnlTransSlownikNagl = Header("pnlTransSlownikNagl", pnlTransSlownik, noImage, nullptr,
                               lblTransSlownik, "lblTransSlownik", nullptr, nullptr);
  dictionary->addWidget(pnlTransSlownikNagl);
  redTransSlownik = Pane("redTransSlownik", pnlTransSlownik);
  redTransSlownik->setReadOnly(true);
  dictionary->addWidget(redTransSlownik, 1);
  pnlTransSlownik->hide();

  pnlTrans = Named<QWidget>("pnlTrans", splSlownik);
  QVBoxLayout* trans = Column(pnlTrans);
  splTrans = Named<QSplitter>("splTrans", Qt::Vertical, pnlTrans);
  splTrans->setChildrenCollapsible(false);
  trans->addWidget(splTrans);

  pnlTransTop = Named<QWidget>("pnlTransTop", splTrans);
  QVBoxLayout* top = Column(pnlTransTop);
  pnlTransTopOkno = Named<QWidget>("pnlTransTopOkno", pnlTransTop);
  QVBoxLayout* topBox = Column(pnlTransTopOkno);
  pnlTransTopNagl = Header("pnlTransTopNagl", pnlTransTopOkno, imgTransTop, "imgTransTop",
                           lblTransTop, "lblTransTop", &lblTestTop, "lblTestTop");
  topBox->addWidget(pnlTransTopNagl);
  redTop = Pane("redTop", pnlTransTopOkno);
  topBox->addWidget(redTop, 1);
  top->addWidget(pnlTransTopOkno);

  pnlTransBottom = Named<QWidget>("pnlTransBottom", splTrans);
  QVBoxLayout* bottom = Column(pnlTransBottom);
  splMiddle = Named<QSplitter>("splMiddle", Qt::Vertical, pnlTransBottom);
  splMiddle->setChildrenCollapsible(false);
  bottom->addWidget(splMiddle);
  pnlMiddle = Named<QWidget>("pnlMiddle", splMiddle);
  QVBoxLayout* middle = Column(pnlMiddle);
  auto* tbrTransMiddle = Named<QToolBar>("tbrTransMiddle", pnlMiddle);
  // The buttons are kept in no member; translation_dialogs.cpp finds them with Component by these
  // names, so a name changed here must be changed there.
  for (const char* name : {"btnZnaczeniaDodaj", "btnZnaczeniaKontynuuj", "btnZnaczeniaKoniec"})
    Button(name, tbrTransMiddle);
  middle->addWidget(tbrTransMiddle);
  sgrZnaczenia = Named<QTableWidget>("sgrZnaczenia", pnlMiddle);
  // Hiding the row header does not disable it: the default section size set on it in
  // translation_dialogs.cpp still gives the row height.
  sgrZnaczenia->verticalHeader()->hide();
  middle->addWidget(sgrZnaczenia, 1);
  // While the grid is hidden, splMiddle gives its whole height to the target box.
  pnlMiddle->hide();
  pnlTransBottomOkno = Named<QWidget>("pnlTransBottomOkno", splMiddle);
  QVBoxLayout* bottomBox = Column(pnlTransBottomOkno);
  pnlTransBottomNagl =
      Header("pnlTransBottomNagl", pnlTransBottomOkno, imgTransBottom, "imgTransBottom",
             lblTransBottom, "lblTransBottom", &lblTestBottom, "lblTestBottom");
  bottomBox->addWidget(pnlTransBottomNagl);
  redBottom = Pane("redBottom", pnlTransBottomOkno);
  bottomBox->addWidget(redBottom, 1);
  splMiddle->addWidget(pnlMiddle);
  splMiddle->addWidget(pnlTransBottomOkno);

  splTrans->addWidget(pnlTransTop);
  splTrans->addWidget(pnlTransBottom);
  // The smallest sizes the layout gives (main_layout.h); without them the
  // splitters would keep the contents' own, larger minimum.
  for (QWidget* w : {pnlTransTop, pnlTransBottom}) w->setMinimumHeight(30);
  // The width limit is set on the boxes and reaches the enclosing panels through their layouts.
  for (QWidget* w : {pnlTransTopOkno, pnlTransBottomOkno}) w->setMinimumWidth(30);
  pnlTransSlownik->setMinimumWidth(40);
  splSlownik->addWidget(pnlTransSlownik);
  splSlownik->addWidget(pnlTrans);
  // Index 1 is pnlTrans because it was added second. The dictionary keeps factor 0, so when the
  // window grows by 200 pixels the text panes get them and the dictionary keeps its width.
  splSlownik->setStretchFactor(1, 1);
  main->addWidget(splSlownik, 1);

  // The numbers match those that SaveSourceTemp and SaveTargetTemp pass for the two editors: 0 for
  // the source, 1 for the target.
  redTop->setProperty("tag", 0);
  redBottom->setProperty("tag", 1);
}

}  // namespace zendra
