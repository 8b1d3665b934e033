// The panes of the main window, one widget (pnlTransMain): the source pane
// above the target pane, each in a box with a header (flag, title, test
// label), the meanings grid with its toolbar between them (hidden until a
// manual word choice shows it), the dictionary pane beside them, and the
// sentence view (two read-only plain-text panes with a closing button),
// hidden until it is switched on.
//
// The splitters carry the names of the form's splitters; each holds the
// controls it divides, whose minimum sizes are the splitter's minimum.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QSplitter;
class QTableWidget;
class QTextEdit;
class QToolBar;
class QToolButton;

namespace zendra {

class TTranslationPanes : public QWidget {
 public:
  explicit TTranslationPanes(QWidget* Parent);

  QTextEdit* redTop;
  QTextEdit* redBottom;
  QTextEdit* redTransSlownik;
  QTextEdit* redZdaniaLeft;
  QTextEdit* redZdaniaRight;
  QWidget* pnlTransSlownik;
  QWidget* pnlTrans;
  QWidget* pnlTransTop;
  // The boxes of the source and the target pane, with their headers.
  QWidget* pnlTransTopOkno;
  QWidget* pnlTransBottomOkno;
  QWidget* pnlTransBottom;
  QWidget* pnlMiddle;
  QWidget* pnlZdania;
  QWidget* pnlZdaniaLeft;
  QSplitter* splSlownik;
  QSplitter* splTrans;
  QSplitter* splMiddle;
  QSplitter* splZdania;
  // Headers of the source, target and dictionary panes.
  QFrame* pnlTransTopNagl;
  QFrame* pnlTransBottomNagl;
  QFrame* pnlTransSlownikNagl;
  QLabel* imgTransTop;
  QLabel* imgTransBottom;
  QLabel* lblTransTop;
  QLabel* lblTransBottom;
  QLabel* lblTestTop;
  QLabel* lblTestBottom;
  QLabel* lblTransSlownik;
  QTableWidget* sgrZnaczenia;
};

}  // namespace zendra
