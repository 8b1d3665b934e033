// The run of a translation job and its paragraph steps.
#include "translator/translation_thread.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <cstdio>
#include <cstdlib>

#include "configuration/translation_modes.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/letter_case.h"
#include "foundation/rich/rich_edit.h"
#include "translator/common/interface_calls.h"
#include "translator/translation_window.h"

namespace zendra {

TTranslatorThread::TTranslatorThread(TTranslationWindow& Window, TTranslationDialogs* Dialogs,
                                     QTextEdit* SourceEditor, QTextEdit* TargetEditor)
    : SourceEditor(SourceEditor), TargetEditor(TargetEditor), Window_(Window), Dialogs_(Dialogs) {}

// Hands the languages and a shared snapshot to the base class, which the other constructor leaves
// default-constructed. Either way the window and editors are only referred to and must outlive the
// job.
TTranslatorThread::TTranslatorThread(TTranslationWindow& Window, TTranslationDialogs* Dialogs,
                                     QTextEdit* SourceEditor, QTextEdit* TargetEditor,
                                     TLangIndex Source, TLangIndex Target,
                                     std::shared_ptr<const TTranslationSnapshot> Snapshot)
    : TCustomTransThread(Source, Target, std::move(Snapshot)),
      SourceEditor(SourceEditor),
      TargetEditor(TargetEditor),
      Window_(Window),
      Dialogs_(Dialogs) {}

TTranslatorThread::~TTranslatorThread() {
  // Execute uses the members of this class: the run must be over before
  // they go.
  Stop();
  WaitForEnd();
  WaitFor();
}

void TTranslatorThread::Sync(const std::function<void()>& Step) {
  // The lambda refers to Step in the caller's frame, so it is valid only while this call lasts.
  // Debug builds abort if a step runs on the wrong thread, since widgets may be touched only on
  // the interface thread.
  Synchronize([&] {
#ifndef NDEBUG
    if (!OnInterfaceThreadOrUnserved()) {
      std::fputs("a window step of the translation thread ran off the interface thread\n", stderr);
      std::abort();
    }
#endif
    Step();
  });
}

bool TTranslatorThread::WaitForUser(TWaitStep Where, const std::function<void()>& Show,
                                    const std::function<bool()>& Ready) {
  // The step is published before the dialog appears, because the window's handlers compare
  // WaitingIn with it and would ignore a quick click otherwise.
  WaitingIn_.store(Where);
  Sync(Show);
  const bool answered = WaitUntil(Ready);
  WaitingIn_.store(TWaitStep::None);
  return answered;
}

void TTranslatorThread::Execute() {
  // The scope object lives to the end of Execute, so the job's own dictionaries stay in use during
  // the error handling too.
  const auto scope = UseOwnDictionaries();
  try {
    Run();
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    ErrorCode = ErrorCodeOf(error);
    // The error is thrown again just to learn its type: ENoAnalyser carries a detail for the
    // message, other errors leave ErrorDetail alone.
    try {
      std::rethrow_exception(error);
    } catch (const ENoAnalyser& e) {
      ErrorDetail = e.what();
    } catch (...) {
    }
    FreeUtterances();
    SourceFormat.Clear();
    try {
      Sync([this] { ReportError(); });
    } catch (...) {
      // Nothing more can be told; the end handler still runs.
    }
  }
  // Run has already freed the utterances when it ends normally, so FreeUtterances must bear being
  // called twice.
  FreeUtterances();
}

// Works through the range paragraph by paragraph: fetch, copy, translate, finish. What touches the
// window goes through Sync, while TranslateParagraph runs on the job's thread. A stop is looked
// for between the steps and leaves the loop with break, so the final save and Finish run for a
// stopped job as well.
void TTranslatorThread::Run() {
  Sync([this] { InitTargetState(); });
  Sync([this] { SaveSourceTemp(); });
  SourceFormat.Clear();
  CurrentRun = -1;
  CreateUtterances();
  ErrorCode = kTransErrorNone;
  Sync([this] { PrepareRange(); });
  for (;;) {
    // Only ever set here (and by the stop question), so a stop that marked
    // the job finished stays finished.
    if (ParagraphEnd >= EndPosition) {
      Finished = true;
      break;
    }
    Sync([this] { FetchParagraph(); });
    Sync([this] { CopySourceParagraph(); });
    TranslateParagraph();
    if (IsTerminated()) break;
    Sync([this] { FinishParagraph(); });
    if (IsTerminated()) break;
    // The pause comes only if the last utterance has words and text remains. FinishParagraph has
    // already moved ParagraphEnd past the break, so for a range of "abc" and one final break the
    // end goes from 3 to 4, equals EndPosition, and no pause follows.
    if (SentenceBySentence && Dialogs_ != nullptr && Utterances->Count() > 0 &&
        Utterances->GetItem(Utterances->Count() - 1)->Words().WordCount() > 0 &&
        ParagraphEnd < EndPosition) {
      WaitForUser(TWaitStep::SentencePause, [this] { ShowSentencePause(); },
                  [this] { return ContinueRequested.load(); });
      // The paused state is lifted whether the wait ended by an answer or by a stop; the check
      // below tells them apart.
      Sync([this] { Window_.SetTranslationPaused(false); });
    }
    if (IsTerminated()) break;
    if (SaveTargetPerParagraph) Sync([this] { SaveTargetTemp(); });
  }
  Sync([this] { SaveTargetTemp(); });
  Sync([this] { Finish(); });
  FreeUtterances();
  SourceFormat.Clear();
}

// --- Steps of the interface thread ---

void TTranslatorThread::InitTargetState() {
  ParagraphText.clear();
  ParagraphTextW.clear();
  CopyStart = CopyEnd = Position;
  TargetCaret_ = QTextCursor(TargetEditor->document());
  // The job's target range starts empty at the present end of the pane, after any text already
  // there.
  TargetStart = TargetEnd = PaneLength(*TargetEditor->document());
}

void TTranslatorThread::SaveSourceTemp() {
  if (Context.Settings().ZapisujPlikiTymczasowe) Window_.SaveTempDocument(SourceEditor, 0);
}

void TTranslatorThread::SaveTargetTemp() {
  if (Context.Settings().ZapisujPlikiTymczasowe) Window_.SaveTempDocument(TargetEditor, 1);
}

void TTranslatorThread::PrepareRange() {
  // The minimum goes to 0 first, so that the new maximum cannot fall below a minimum left by an
  // earlier job, such as 500 against a new end of 300.
  Window_.SetProgressMin(0);
  Window_.SetProgressMax(EndPosition);
  Window_.SetProgressMin(Position);
  Window_.SetProgressPosition(Position);
  ParagraphEnd = Position;
  // With ParagraphEnd equal to Position this only steps over a line break at the very start of the
  // range.
  FinishParagraph();
}

void TTranslatorThread::ReadParagraphFormat() {
  Window_.SetActiveEditor(SourceEditor);
  QTextCursor caret(SourceEditor->document());
  // QTextCursor refuses a position outside the document, so it is clamped first.
  caret.setPosition(std::clamp(Position, 0, PaneLength(*SourceEditor->document())));
  SourceEditor->setTextCursor(caret);
  ParagraphFormat = caret.blockFormat();
  const QTextList* list = caret.block().textList();
  // Qt's list styles are negative numbers and 0 means undefined, so 0 can stand for a paragraph
  // without a list.
  ParagraphNumbering = list != nullptr ? static_cast<int>(list->format().style()) : 0;
}

void TTranslatorThread::FetchParagraph() {
  ReadParagraphFormat();
  CurrentRun = -1;
  ParagraphText.clear();
  ParagraphTextW.clear();
  // The next paragraph end within the range, else the range's end.
  const QTextDocument& doc = *SourceEditor->document();
  const QTextBlock block = doc.findBlock(Position);
  // A block's length includes its separator, so the last position is that of the break. For "abc",
  // a break and "def" with EndPosition 7, the first block has position 0 and length 4:
  // ParagraphEnd is 3, and the next paragraph starts at 4 and ends at 7.
  const int blockEnd = block.position() + block.length() - 1;
  ParagraphEnd = block.isValid() && block.next().isValid() && blockEnd < EndPosition ? blockEnd
                                                                                      : EndPosition;
  // An empty paragraph reads nothing, and its empty ParagraphText later tells FinishParagraph to
  // leave the format alone.
  if (Position < ParagraphEnd) {
    const int count = ParagraphEnd - Position;
    // The line-by-line reading only matters for 8-bit controls, never for a
    // pane.
    ParagraphTextW = ReadEditRangeW(SourceEditor, Position + 1, count, false);
    ParagraphText = ReadEditRange(SourceEditor, Position + 1, count, false, Context.SourceLang,
                                  Context.Settings().FormatTekstuIn, 0);
    // Unless the source format is to be kept, the formatting of the first character is enough.
    SourceFormat.CaptureFormatting(SourceEditor, Position, KeepSourceFormat ? count : 1);
  }
  ParagraphStart = Position;
  // ParagraphStop keeps the end without the line break, while FinishParagraph moves ParagraphEnd
  // past it.
  ParagraphStop = CopyEnd = ParagraphEnd;
}

void TTranslatorThread::ApplyParagraphFormat() {
  if (Context.Settings().OdrebnyFormat) return;
  Window_.SetActiveEditor(TargetEditor);
  QTextCursor caret(TargetEditor->document());
  caret.movePosition(QTextCursor::End);
  // Starting from the target block's own format changes just the four properties set below and
  // keeps the rest.
  QTextBlockFormat format = caret.blockFormat();
  format.setAlignment(ParagraphFormat.alignment());
  format.setLeftMargin(ParagraphFormat.leftMargin());
  format.setRightMargin(ParagraphFormat.rightMargin());
  format.setTextIndent(ParagraphFormat.textIndent());
  caret.setBlockFormat(format);
  // A block that is already in a list stays there; createList would start a separate list for it.
  if (ParagraphNumbering != 0 && caret.block().textList() == nullptr)
    caret.createList(static_cast<QTextListFormat::Style>(ParagraphNumbering));
}

void TTranslatorThread::AppendTargetLine() {
  QTextCursor end(TargetEditor->document());
  end.movePosition(QTextCursor::End);
  end.insertBlock();
}

void TTranslatorThread::FinishParagraph() {
  // The format goes to the last target block, so it must be applied before AppendTargetLine makes
  // a new last block.
  if (!ParagraphText.empty()) ApplyParagraphFormat();
  Position = ParagraphEnd;
  if (Position >= EndPosition) return;
  const QString next = PaneRange(*SourceEditor->document(), Position, 2);
  if (next == QStringLiteral("\r\n")) {
    AppendTargetLine();
    // Position and ParagraphEnd move together, since Run tests ParagraphEnd for the end and the
    // next fetch starts at Position.
    Position += 2;
    ParagraphEnd += 2;
  } else if (next.startsWith(QChar(u'\r'))) {
    AppendTargetLine();
    Position += 1;
    ParagraphEnd += 1;
  } else if (next.isEmpty()) {
    Position += 2;
    ParagraphEnd += 2;
  }
}

void TTranslatorThread::ShowSentencePause() {
  // Cleared before the dialog is shown; a request left from the previous pause would end this one
  // at once.
  ContinueRequested = false;
  Dialogs_->ShowSentencePause(*this);
  SourceEditor->setReadOnly(false);
  TargetEditor->setReadOnly(false);
  Window_.SetTranslationPaused(true);
}

void TTranslatorThread::ShowMeaningsPanel() {
  Window_.ShowMeaningsPanel(Context.Settings().TrybPracy == 1);
}

void TTranslatorThread::StoreInArchive() {
  if (!Context.Settings().TlumaczenieDoArchiwum || CurrentUtterance == nullptr) return;
  const bool colon = !UtteranceOutput.empty() && UtteranceOutput.back() == ':';
  // Single words are kept out of the archive unless the output ends in a colon: a one-word
  // utterance giving "Note:" is stored, one giving "Note" is not.
  if (CurrentUtterance->Words().WordCount() <= 1 && !colon) return;
  const TCharSet blanks = TCharSet::Range(0, 32);
  TransSentenceDictionary().AddPair(TrimCharsInSet(CurrentUtterance->SourceText, blanks),
                                    TrimCharsInSet(UtteranceOutput, blanks));
}

void TTranslatorThread::AdvanceProgress() {
  if (CurrentUtterance == nullptr) return;
  // EndPos must be on the scale PrepareRange gave the progress bar, that is, positions in the
  // source text.
  Window_.SetProgressPosition(CurrentUtterance->EndPos);
  Window_.RecomputeRemaining();
}

void TTranslatorThread::ReportError() {
  // Codes of 0 and below count as no error and show nothing.
  if (ErrorCode <= 0) return;
  Window_.ShowMessage(ErrorCode == kTransErrorOutOfMemory ? 128 : 129, ErrorDetail);
}

void TTranslatorThread::Finish() {
  CopySourceText();
  // A scratch source leaves the window's source tracker untouched; the target tracker gets its new
  // length in either case.
  if (!SourceIsScratch) Window_.SourceTracker().SetTextLength(PaneLength(*SourceEditor->document()));
  Window_.TargetTracker().SetTextLength(PaneLength(*TargetEditor->document()));
}

}  // namespace zendra
