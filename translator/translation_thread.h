// TTranslatorThread: one translation job of the main window: a range of a
// source editor translated, paragraph by paragraph, into the target pane.
//
// The worker splits, analyses and generates; everything that touches a
// window (reading the source, writing the target, the trackers, progress,
// dialogs, the archive) is a synchronous step run by the interface thread
// while the worker waits (TBaseThread::Synchronize). The worker itself
// touches no window.
//
// Life: made on the interface thread, which sets the job fields (the first
// block below) and the end handler, then calls Resume. The constructor takes
// the settings snapshot; the run never reads the settings object. The run
// ends when the range is done (Finished), after Stop() or after an error
// (ErrorCode 1 out of memory, 2 any other, reported once with text 128 or
// 129). The owner frees the object after the end handler, never inside it.
//
// Flags set by the interface thread (the dialogs, the stop commands) go
// through the setters, which wake the waiting worker; the worker never polls.
// Without dialogs nothing waits: a per-word choice keeps the automatic one,
// sentence correction and the meanings grid go on, a variant choice takes
// variant 0 and there is no sentence pause.
#pragma once

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "foundation/rich/text_format.h"
#include "foundation/segment_tracker.h"
#include "translator/common/custom_trans_thread.h"
#include "utterance/word_surroundings.h"

class QTableWidget;
class QTextEdit;

namespace zendra {

class TTranslationDialogs;
class TTranslationWindow;
class TfrmTlumaczReczne;
class TfrmTlumaczZdanie;

class TTranslatorThread : public TCustomTransThread {
 public:
  // Where the worker sleeps for the user.
  enum class TWaitStep { None, SentencePause, ManualChoice, SentenceCorrection, MeaningsGrid,
                         SentenceChoice };

  // Window: the window side of the synchronous steps, not owned; Dialogs may
  // be null. The snapshot is taken now unless one is given.
  TTranslatorThread(TTranslationWindow& Window, TTranslationDialogs* Dialogs,
                    QTextEdit* SourceEditor, QTextEdit* TargetEditor);
  TTranslatorThread(TTranslationWindow& Window, TTranslationDialogs* Dialogs,
                    QTextEdit* SourceEditor, QTextEdit* TargetEditor, TLangIndex Source,
                    TLangIndex Target, std::shared_ptr<const TTranslationSnapshot> Snapshot);
  ~TTranslatorThread() override;

  // --- Job fields, set before Resume ---
  QTextEdit* const SourceEditor;
  QTextEdit* const TargetEditor;
  // 0-based positions in the source editor: the range Position..EndPosition.
  int Position = 0;
  int EndPosition = 0;
  bool SentenceBySentence = false;
  // Retranslation of one sentence: the output replaces ReplaceStart..ReplaceEnd
  // of the target, and the links of target segment TrackedTargetSegment.
  bool Retranslate = false;
  int ReplaceStart = 0;
  int ReplaceEnd = 0;
  int TrackedSourceSegment = -1;
  int TrackedTargetSegment = -1;
  bool KeepSourceFormat = true;
  // The source editor is not the source pane: no source segments or links.
  bool SourceIsScratch = false;
  bool SaveTargetPerParagraph = true;

  // --- Answers of the interface thread (the setters wake the worker) ---
  std::atomic<bool> ContinueRequested{false};
  std::atomic<bool> Declined{false};
  std::atomic<int> ChosenTranslation{-1};
  std::atomic<int> ChosenVariant{-1};
  void Continue() { SetAndWake(ContinueRequested, true); }
  void Decline() { SetAndWake(Declined, true); }
  void ChooseTranslation(int Index) { SetAndWake(ChosenTranslation, Index); }
  void ChooseVariant(int Index) { SetAndWake(ChosenVariant, Index); }
  TWaitStep WaitingIn() const { return WaitingIn_.load(); }

  // --- Results ---
  // The range was done; the stop question may also set it.
  std::atomic<bool> Finished{false};
  std::atomic<int> ErrorCode{0};
  // The message of the exception that ended the run; empty without one.
  std::string ErrorDetail;

  // --- State of the run, read by the dialogs while the worker waits ---
  int ParagraphEnd = 0;
  int CurrentRun = -1;
  TFormatTekstu SourceFormat;
  std::uint64_t VariantCount = 0;
  TPrzedPo CurrentSurroundings;
  int CopyStart = 0, CopyEnd = 0, TargetStart = 0, TargetEnd = 0;
  int ParagraphStart = 0, ParagraphStop = 0;
  int UtteranceSourceStart = 0, UtteranceSourceEnd = 0;
  int SegmentTargetStart = 0, SegmentTargetEnd = 0;
  TSledzSlowa SourceLinks;
  TSledzSlowa TargetLinks;
  int OutputLength = 0;
  // Alignment and indents of the source paragraph, and its numbering (a
  // list style, 0 none).
  QTextBlockFormat ParagraphFormat;
  int ParagraphNumbering = 0;

  // The Number-th word of the current utterance, counting depth-first
  // through nested utterances (a word's nested utterances right after it);
  // nullptr when there is none.
  TCustomWypSlowo* FindWordByNumber(int Number) const;

  // --- Steps of the dialogs (translation_thread_dialogs.cpp) ---
  // Interface thread, while the worker sleeps in the dialog's wait; a call
  // in any other state does nothing (and aborts a Debug build).
  // The dialogs the steps fill; set by the dialogs before they are shown.
  TfrmTlumaczReczne* ManualChoiceDialog = nullptr;
  TfrmTlumaczZdanie* SentenceChoiceDialog = nullptr;
  // Fills the manual-choice dialog with the current utterance, CurrentWord
  // marked, and shows it in front.
  void ShowManualChoice();
  // The manual-choice dialog lets go of its word, whose utterance is about
  // to be freed (any state).
  void ReleaseDialogWord();
  // Writes Utterance (and its nested ones) into both texts of the dialog.
  void FillChoiceText(TCustomWypowiedzenie& Utterance);
  // Sentence correction: word Number becomes CurrentWord and is listed.
  void SelectWord(int Number);
  // Sentence correction: CurrentWord selects candidate Index, the dialog is
  // filled again.
  void ChooseCurrentTranslation(int Index);
  // Asks first above kMaxVariants variants; fills and shows the dialog.
  void ShowSentenceChoice();

  // --- The meanings grid (translation_thread_grid.cpp) ---
  // Interface thread, while the worker sleeps in the grid's wait; columns
  // are word numbers (FindWordByNumber).
  QTableWidget* MeaningsGrid = nullptr;
  bool GridAutoWidth = true;
  // Empties the grid to 3 rows and fills it, widths computed.
  void PrepareMeaningsGrid();
  void RefreshGrid();
  // The columns of Utterance's words from FirstColumn; the next free column.
  int FillGridColumns(TCustomWypowiedzenie& Utterance, int FirstColumn);
  // Words of Utterance and, recursively, of its nested utterances.
  static int CountWords(TCustomWypowiedzenie& Utterance);
  void RefreshSentence(bool AutoWidth);
  void ChooseTranslation(int Column, int Index);
  void SetOwnTranslation(int Column, const std::string& Text);
  void SetOwnText(const std::string& Text);
  // Word From takes the place of word To of the same word list: after it
  // moving right, before it moving left; with no word To (and From < To) it
  // goes to the end of its list.
  void MoveWord(int From, int To);

 protected:
  void Execute() override;

 private:
  // A synchronous step: Step runs on the interface thread.
  void Sync(const std::function<void()>& Step);
  // Runs the interactive wait of a dialog: Show (on the interface thread),
  // then sleeps until Ready; false when stopped.
  bool WaitForUser(TWaitStep Where, const std::function<void()>& Show,
                   const std::function<bool()>& Ready);
  // The interface thread may touch the utterance: the worker sleeps in one
  // of Steps. Debug builds abort otherwise.
  bool IsWaitingIn(std::initializer_list<TWaitStep> Steps) const;

  // --- Worker steps ---
  void Run();
  void TranslateParagraph();
  void ChooseWordsManually(TCustomWypowiedzenie& Utterance);
  void CorrectSentence();
  void WaitForMeaningsGrid(TCustomWypowiedzenie& Utterance);
  void ChooseSentenceVariant(TCustomWypowiedzenie& Utterance);
  void MarkUnknownWords(TCustomWypowiedzenie& Utterance);
  // The output of an utterance and its nested ones, in one step on the
  // interface thread.
  void WriteOutputUtterance(TCustomWypowiedzenie& Utterance);

  // --- Synchronous steps (interface thread) ---
  void InitTargetState();
  void SaveSourceTemp();
  void SaveTargetTemp();
  void PrepareRange();
  void FetchParagraph();
  void ReadParagraphFormat();
  void CopySourceParagraph();
  void FinishParagraph();
  void ApplyParagraphFormat();
  void ShowSentencePause();
  void ShowMeaningsPanel();
  void MarkUnknownWord(const TCustomWypSlowo& Word);
  void BeginTargetOutput();
  // The text of an utterance, its nested ones right after their words.
  void WriteUtteranceText(TCustomWypowiedzenie& Utterance);
  void WriteLeadingText(const std::string& Text);
  void WriteWholeUtterance(const std::string& Text);
  void WriteWord(TCustomWypSlowo& Word);
  // Makes the source run at the pane position current, its font the one the
  // target text is written in.
  void UseSourceRunAt(int SourcePosition);
  void WriteWithSourceFont(const std::string& Text);
  void WriteTrailingText(const std::string& Text);
  void EndTargetOutput();
  void StoreInArchive();
  void AdvanceProgress();
  void Finish();
  void CopySourceText();
  void ReportError();

  // Text in the target language at the target caret; appended to the
  // utterance's output.
  void InsertTargetText(const std::string& Text, TLangIndex Language);
  // Appends an empty line to the target.
  void AppendTargetLine();

  // Interface thread only: the target caret of the output, and the formats
  // the output is written in.
  QTextCursor TargetCaret_;
  QTextCharFormat BaseFormat_;  // the target's own, at the start of an utterance
  QTextCharFormat RunFormat_;   // the current source run's

  TTranslationWindow& Window_;
  TTranslationDialogs* const Dialogs_;
  std::atomic<TWaitStep> WaitingIn_{TWaitStep::None};
};

}  // namespace zendra
