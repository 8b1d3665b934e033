// The progress of a translation job in the status bar (a bar in panel 0,
// the elapsed and remaining time in panels 1 and 2) and in the window
// caption, and the autosave of the two documents.
//
// The progress setters keep Min <= Position <= Max whatever order the job
// calls them in.
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "configuration/settings.h"
#include "foundation/edition_language.h"
#include "foundation/message_hook.h"
#include "foundation/product_identity.h"
#include "foundation/rich/editor_files.h"
#include "foundation/wide_text.h"
#include "translator/main_form.h"
#include "translator/main_layout.h"

namespace zendra {

namespace {

constexpr int kMsPerMinute = 60000;
constexpr int kMinAutosaveMinutes = 1;
constexpr int kMaxAutosaveMinutes = 1000;

// "[p%] title", formatted in Lang.
std::u16string WithPercent(int Percent, const std::u16string& Title, TLangIndex Lang) {
  try {
    return FormatWideLang(u"[%d%%] %s", {TFormatArg(std::int64_t{Percent}), TFormatArg(Title)},
                          Lang);
  } catch (const EFormatError&) {
    return Title;
  }
}

bool HasDocuments(TWorkingMode Mode) { return Mode == EngPol || Mode == PolEng; }

// The modes whose application title follows the window's.
bool TitlesTheApplication(TWorkingMode Mode) {
  return (Mode >= EngPol && Mode <= PolEngInternet) || Mode == TransPlik || Mode == TransPlikPolEng;
}

}  // namespace

int ProgressFillRight(int Left, int Right, int Min, int Max, int Position) {
  const double range = static_cast<double>(Max) - Min;
  if (range <= 0) return Right;
  return Left + static_cast<int>(
                    std::lround((Right - Left) * (Position - static_cast<double>(Min)) / range));
}

int ProgressPercent(int Min, int Max, int Position) {
  const double range = static_cast<double>(Max) - Min;
  if (range <= 0) return 0;
  return static_cast<int>(std::lround((Position - static_cast<double>(Min)) * 100 / range));
}

std::int64_t EstimateRemaining(std::int64_t Elapsed, int Min, int Max, int Position) {
  const double done = static_cast<double>(Position) - Min;
  if (done <= 0) return kRemainingUnknown;
  const double range = static_cast<double>(Max) - Min;
  return std::llround(static_cast<double>(Elapsed) * range / done) - Elapsed;
}

QString ClockText(std::int64_t Seconds) {
  if (Seconds < 0) return QStringLiteral("--:--");
  return QString::asprintf("%02lld:%02lld", static_cast<long long>(Seconds / 60),
                           static_cast<long long>(Seconds % 60));
}

int AutosaveIntervalMs(int Minutes) {
  return std::clamp(Minutes, kMinAutosaveMinutes, kMaxAutosaveMinutes) * kMsPerMinute;
}

void TfrmMain::SetProgressMin(int Value) {
  ProgressMin = std::min(Value, ProgressMax);
  ProgressPosition = std::max(ProgressPosition, ProgressMin);
  StatusPanels[0]->update();
}

void TfrmMain::SetProgressMax(int Value) {
  ProgressMax = std::max(Value, ProgressMin);
  ProgressPosition = std::min(ProgressPosition, ProgressMax);
  StatusPanels[0]->update();
}

void TfrmMain::SetProgressPosition(int Value) {
  PreviousProgressPosition = ProgressPosition;
  ProgressPosition = std::clamp(Value, ProgressMin, ProgressMax);
  StatusPanels[0]->update();
}

void TfrmMain::stbMainDrawPanel(QPainter& Canvas, const QRect& Panel) {
  if (Panel.width() <= 0) return;
  // Right and bottom edges one past the panel, as the fill counts them.
  const int left = Panel.left();
  const int right = Panel.left() + Panel.width();
  const int edge = ProgressFillRight(left, right, ProgressMin, ProgressMax, ProgressPosition);
  const QRect fill(QPoint(left + 1, Panel.top() + 1), QPoint(edge - 2, Panel.bottom() - 1));
  if (fill.width() > 0 && fill.height() > 0)
    Canvas.fillRect(fill, stbMain->palette().color(QPalette::Highlight));
}

void TfrmMain::tmrTlumaczenieTimer() { UpdateProgressTimes(); }

void TfrmMain::UpdateProgressTimes() {
  ++ElapsedSeconds;
  if (RecomputeRemaining) {
    RemainingSeconds =
        EstimateRemaining(ElapsedSeconds, ProgressMin, ProgressMax, ProgressPosition);
    RecomputeRemaining = false;
  } else if (RemainingSeconds > 0) {
    --RemainingSeconds;
  }
  StatusPanels[1]->setText(ClockText(ElapsedSeconds));
  StatusPanels[2]->setText(ClockText(RemainingSeconds));
  UpdateWindowCaption();
}

void TfrmMain::UpdateWindowCaption() {
  const TLangIndex lang = Settings().JezykInterfejsu;
  std::u16string foreign = TitleForeign;
  std::u16string native = TitleNative;
  if (Translating) {
    const int percent = ProgressPercent(ProgressMin, ProgressMax, ProgressPosition);
    foreign = WithPercent(percent, TitleForeign, ForeignLang);
    native = WithPercent(percent, TitleNative, NativeLang);
  }
  // The desktop's title is the window's followed by the application's
  // unless it ends with it; it is composed as the window's is set, so the
  // application's goes first, or the title keeps the one before.
  if (TitlesTheApplication(WorkingMode)) {
    std::u16string title;
    PickTextForLanguage(lang, true, foreign, native, title);
    QGuiApplication::setApplicationDisplayName(QString::fromStdU16String(title));
  }
  setWindowTitle(QString::fromStdU16String(lang == ForeignLang ? foreign : native));
}

void TfrmMain::AutosaveChanged() {
  const TTransUstawienia& settings = Settings();
  tmrAutozapis->setInterval(AutosaveIntervalMs(settings.AutozapisTimeMin));
  if (HasDocuments(WorkingMode) && settings.Autozapis) {
    if (!tmrAutozapis->isActive()) tmrAutozapis->start();
  } else {
    tmrAutozapis->stop();
  }
}

// A tick saves without a question or a message: a failure is logged and
// the next tick tries again, and the modified flags stay, so the close
// still offers to save.
void TfrmMain::tmrAutozapisTimer() {
  if (Translating) return;
  const TTransUstawienia& settings = Settings();
  for (int side = settings.AutozapisTylkoTlum ? 1 : 0; side < 2; ++side) {
    const TOkno& doc = settings.Documents[static_cast<std::size_t>(side)];
    if (!doc.Modified) continue;
    QTextEdit* pane = side == 0 ? redTop : redBottom;
    const QString name = doc.HasFile ? QString::fromStdString(doc.FileName) : QString();
    const bool saved =
        doc.HasFile ? SaveEditorFile(pane, name, doc.Format, {}) : SaveTempDocument(pane, side);
    if (!saved) {
      LogLine("autosave: side " + std::to_string(side) + " could not be written" +
              (doc.HasFile ? " to " + doc.FileName : std::string()));
    }
  }
}

}  // namespace zendra
