// TFormatTekstu: the formatting runs of a stretch of a pane's text, so that
// the translation thread can give each target word the formatting of its
// source word.
#pragma once

#include <QTextCharFormat>
#include <vector>

class QTextEdit;

namespace zendra {

class TFormatTekstu {
 public:
  // No runs, current run -1.
  TFormatTekstu() = default;

  // Drops every run; current run -1.
  void Clear();
  int Count() const { return static_cast<int>(fonts_.size()); }
  // Appends a run at the pane position start whose font takes the character
  // attributes of the format (family, size, bold, italic, underline,
  // strike-out, colour, character set, unknown-word mark); answers the
  // run's index.
  int AddRun(int start, const QTextCharFormat& attributes);
  // The run's font; none outside 0 .. Count() - 1.
  const QTextCharFormat* GetFont(int index) const;
  // The run holding the pane position: the last run whose start is not above
  // it, run 0 for positions before the first start and when there are no runs.
  int RunIndexAt(int position) const;

  // Replaces the runs by those of the pane's characters from the selection
  // position start on, length of them: each run is the longest stretch whose
  // family, size, bold, italic, underline, strike-out, colour and unknown-word
  // mark agree (found by halving, as the consistency of a selection is
  // tested). Paragraph ends take no part. The pane's selection ends
  // collapsed at the last run's start.
  void CaptureFormatting(QTextEdit* editor, int start, int length);

  // Kept for the users of the runs.
  int CurrentRun = -1;

 private:
  std::vector<QTextCharFormat> fonts_;
  std::vector<int> starts_;  // ascending, parallel to fonts_
};

}  // namespace zendra
