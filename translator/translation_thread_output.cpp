// The worker's paragraph translation and the writing of the target text.
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <vector>

#include "configuration/translation_modes.h"
#include "configuration/ui/editor_fonts.h"
#include "foundation/code_pages.h"
#include "foundation/rich/rich_char_format.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/string_toolkit.h"
#include "translator/translation_thread.h"
#include "translator/translation_window.h"
#include "utterance/feature_catalogue.h"
#include "utterance/output_state.h"

namespace zendra {
namespace {

// Signs that are never unknown or untranslated words.
constexpr std::string_view kSignForms = "<,><-><..>";

// A match here keeps a word out of the unknown-word marks in the source and out of the
// untranslated marks in the target.
bool IsSign(const TCustomWypSlowo& Word) { return Word.FormInList(kSignForms); }

// The translation came from somewhere: candidates or a fixed text.
bool HasTranslation(const TCustomWypSlowo& Word) {
  return Word.Translations.Count() > 0 || !Word.FixedText.empty();
}

// The attributes a mark may change. Only style and colour are in the mask.
constexpr int kStyleAndColour = kFontStyle | kFontColour;

// Style bits and colour of a format, as the settings keep a font's.
std::pair<std::uint8_t, int> StyleAndColour(const QTextCharFormat& Format) {
  std::uint8_t style = 0;
  // Heavier weights than bold count as bold too, since the result has a single bit for them.
  if (Format.fontWeight() >= QFont::Bold) style |= fsBold;
  if (Format.fontItalic()) style |= fsItalic;
  if (Format.fontUnderline()) style |= fsUnderline;
  if (Format.fontStrikeOut()) style |= fsStrikeOut;
  // A run without a foreground of its own counts as black, so it compares equal to one set to
  // black explicitly.
  const int colour = Format.hasProperty(QTextFormat::ForegroundBrush)
                         ? WindowsFromColor(Format.foreground().color())
                         : clBlack;
  return {style, colour};
}

void GiveStyleAndColour(QTextCharFormat& Format, const TFont& Font, TLangIndex Lang) {
  CopyFontToAttributes(Format, Font, Lang, kStyleAndColour);
}

}  // namespace

// Takes the paragraph one utterance at a time until NextUtterance returns null or the thread is
// told to stop. The order within a round matters: the user's choices come between analysis and
// generation, and the text is written only after generation.
void TTranslatorThread::TranslateParagraph() {
  BeginParagraph(Position);
  // Read once, so that the whole paragraph runs in one mode.
  const int mode = Context.Settings().TrybPracy;
  const bool choiceDialog = mode == 2 || ManualTranslationModes.Contains(mode);
  for (;;) {
    TCustomWypowiedzenie* next = NextUtterance();
    if (next == nullptr || IsTerminated()) return;
    TCustomWypowiedzenie& u = *next;
    CurrentUtterance = OutputUtterance = &u;
    // Scratch text has no place in the source pane. The -1 keeps BeginTargetOutput from looking up
    // a source run for it.
    UtteranceSourceStart = SourceIsScratch ? -1 : u.StartPos;
    UtteranceSourceEnd = SourceIsScratch ? -1 : u.EndPos;
    u.Analyse(0);
    // InsertTargetText appends to this string, so without the clearing it would still hold the
    // utterance before.
    UtteranceOutput.clear();
    // A stop during the analysis ends here, before anything of this utterance reaches the target
    // pane.
    if (IsTerminated()) return;
    Sync([this] { ShowMeaningsPanel(); });
    // Mode 2 is tested first, so it gets the sentence correction even if ManualTranslationModes
    // contains it too. A mode that matches no branch goes straight on to generation.
    if (mode == 2) {
      CorrectSentence();
    } else if (ManualTranslationModes.Contains(mode)) {
      ChooseWordsManually(u);
    } else if (mode == 1) {
      WaitForMeaningsGrid(u);
    } else if (InterpretationModes.Contains(mode)) {
      ChooseSentenceVariant(u);
    }
    if (IsTerminated()) return;
    u.Generate();
    MarkUnknownWords(u);
    WriteOutputUtterance(u);
    u.RecordAnalysis();
    Sync([this] { StoreInArchive(); });
    Sync([this] { AdvanceProgress(); });
    // The next split frees this utterance; the choice dialog still points
    // at its last word.
    if (choiceDialog) Sync([this] { ReleaseDialogWord(); });
    if (IsTerminated()) return;
  }
}

namespace {

// Edits of a pane as one edit block: the pane lays its paragraph out once at
// the end, not after each edit (once per word made a long paragraph
// quadratic). Opened and closed within one interface-thread step, so that no
// event is handled while it is open.
class TEditBlock {
 public:
  // Qt keeps the edit block for the whole document, so edits made through other cursors, such as
  // TargetCaret_, fall into it as well.
  explicit TEditBlock(QTextEdit* Pane) : Cursor_(Pane->document()) { Cursor_.beginEditBlock(); }
  ~TEditBlock() { Cursor_.endEditBlock(); }
  // A copy would end the same block a second time.
  TEditBlock(const TEditBlock&) = delete;
  TEditBlock& operator=(const TEditBlock&) = delete;

 private:
  QTextCursor Cursor_;
};

}  // namespace

// Collects the words on the calling thread and colours them in a single interface-thread step. The
// collected pointers refer to words of the utterance, which must stay alive until that step is
// done.
void TTranslatorThread::MarkUnknownWords(TCustomWypowiedzenie& Utterance) {
  std::vector<const TCustomWypSlowo*> unknown;
  // The setting is tested here, so that an utterance without unknown words
  // costs no step on the interface thread.
  const bool mark = Context.Settings().ZaznaczNieznane;
  // The lambda gets itself as an argument because it cannot name itself. The recursion reaches the
  // words of nested utterances at every depth.
  const auto collect = [&](auto& Self, TCustomWypowiedzenie& U) -> void {
    TCustomWypSlowa& words = U.Words();
    for (int i = 0; i < words.WordCount(); ++i) {
      TCustomWypSlowo& word = words.GetWord(i);
      if (mark && word.Unknown != 0 && !word.IsAddress() && !IsSign(word)) unknown.push_back(&word);
      if (word.NestedUtterances != nullptr) {
        for (int n = 0; n < word.NestedUtterances->Count(); ++n)
          Self(Self, *word.NestedUtterances->GetItem(n));
      }
    }
  };
  collect(collect, Utterance);
  // Also the way out when the setting is off, since nothing is collected then.
  if (unknown.empty()) return;
  Sync([&] {
    const TEditBlock block(SourceEditor);
    for (const TCustomWypSlowo* word : unknown) MarkUnknownWord(*word);
  });
}

void TTranslatorThread::MarkUnknownWord(const TCustomWypSlowo& Word) {
  if (!Context.Settings().ZaznaczNieznane) return;
  // A word with a negative start or an empty range has no text in the source pane to mark.
  if (Word.SourceStart < 0 || Word.SourceStart >= Word.SourceEnd) return;
  QTextCursor range(SourceEditor->document());
  const int length = PaneLength(*SourceEditor->document());
  // Qt refuses a position beyond the end and leaves the cursor where it was, hence the limits. A
  // word at 10 to 20 in a pane of length 15 is marked from 10 to 15.
  range.setPosition(std::min(Word.SourceStart, length));
  range.setPosition(std::min(Word.SourceEnd, length), QTextCursor::KeepAnchor);
  QTextCharFormat mark;
  GiveStyleAndColour(mark, Context.Settings().NieznaneCzcionka, Context.SourceLang);
  // Lets UseSourceRunAt tell this mark from text that merely has the same colour.
  mark.setProperty(kUnknownWordMarkProperty, true);
  // Merging changes only the properties set in the mark; the rest of the text's format stays.
  range.mergeCharFormat(mark);
}

// One interface-thread step for the whole utterance. BeginTargetOutput must come first, as it
// places the caret and empties the link lists, and EndTargetOutput last, as it hands the filled
// lists to the trackers.
void TTranslatorThread::WriteOutputUtterance(TCustomWypowiedzenie& Utterance) {
  Sync([&] {
    const TEditBlock block(TargetEditor);
    BeginTargetOutput();
    WriteUtteranceText(Utterance);
    EndTargetOutput();
  });
}

// Writes the leading text, then the words, each followed directly by its nested utterances through
// recursion, then the trailing text. An archived utterance is written as one text and its words
// are skipped, so it gets no word links.
void TTranslatorThread::WriteUtteranceText(TCustomWypowiedzenie& Utterance) {
  OutputUtterance = &Utterance;
  TCustomWypSlowa& words = Utterance.Words();
  WriteLeadingText(words.LeadingText);
  if (Utterance.Archived) {
    WriteWholeUtterance(Utterance.ArchivedTranslation);
  } else {
    for (int i = 0; i < words.WordCount(); ++i) {
      TCustomWypSlowo& word = words.GetWord(i);
      CurrentWord = &word;
      CurrentWordIndex = i;
      // WriteWord takes the texts around the word from here, so this must be set before the call.
      CurrentSurroundings = words.GetSurroundings(i);
      WriteWord(word);
      if (word.NestedUtterances != nullptr) {
        for (int n = 0; n < word.NestedUtterances->Count(); ++n)
          WriteUtteranceText(*word.NestedUtterances->GetItem(n));
        // The nested calls left this pointing at the last nested utterance.
        OutputUtterance = &Utterance;
      }
    }
  }
  WriteTrailingText(words.TrailingText);
}

// The one place where converted text enters the pane. UtteranceOutput collects the unconverted
// bytes, while OutputLength is measured from the caret, because pane positions need not match byte
// counts. With the segment starting at 120 and the caret at 127 it is 7.
void TTranslatorThread::InsertTargetText(const std::string& Text, TLangIndex Language) {
  if (Text.empty()) return;
  InsertPaneText(TargetCaret_, QString::fromStdU16String(AnsiToWideLang(Text, Language)));
  UtteranceOutput += Text;
  OutputLength = TargetCaret_.position() - SegmentTargetStart;
}

void TTranslatorThread::BeginTargetOutput() {
  TargetEditor->document()->setModified(true);
  Window_.RefreshPaneHeaders();
  TargetCaret_ = QTextCursor(TargetEditor->document());
  // A retranslation selects the old translation, limited to the present length of the pane;
  // otherwise writing starts at the end of the document.
  if (Retranslate) {
    const int length = PaneLength(*TargetEditor->document());
    TargetCaret_.setPosition(std::clamp(ReplaceStart, 0, length));
    TargetCaret_.setPosition(std::clamp(ReplaceEnd, 0, length), QTextCursor::KeepAnchor);
  } else {
    TargetCaret_.movePosition(QTextCursor::End);
  }
  // Without a selection this is the caret position, so it is the start of the segment in both
  // cases.
  SegmentTargetStart = TargetCaret_.selectionStart();
  BaseFormat_ = TargetCaret_.charFormat();
  // The leading text and a whole (archived) translation have no word of
  // their own: they take the run where the utterance starts, not the format
  // the target caret was left with by the paragraph before.
  if (!Context.Settings().OdrebnyFormat && UtteranceSourceStart >= 0 && SourceFormat.Count() > 0)
    UseSourceRunAt(UtteranceSourceStart);
  else if (CurrentRun < 0 || SourceFormat.GetFont(CurrentRun) == nullptr)
    RunFormat_ = BaseFormat_;
  // A link is numbered by the count of its list, so both lists must start empty for each
  // utterance.
  SourceLinks = TSledzSlowa();
  TargetLinks = TSledzSlowa();
  OutputLength = 0;
}

// Makes RunFormat_ the format of the source run at the position. SourceFormat must hold at least
// one run; both callers test that first.
void TTranslatorThread::UseSourceRunAt(int SourcePosition) {
  const int run = SourceFormat.RunIndexAt(SourcePosition);
  // RunFormat_ was already prepared for this run, so consecutive words in one run cost only the
  // lookup.
  if (run == CurrentRun) return;
  CurrentRun = run;
  RunFormat_ = *SourceFormat.GetFont(run);
  // The unknown-word mark an earlier translation gave the source is no format
  // of the text; a text of its own in the mark's colour keeps it.
  const TFont& unknown = Context.Settings().NieznaneCzcionka;
  // The property alone does not decide: marked text that was restyled later no longer looks like
  // the mark and keeps its new style.
  if (RunFormat_.boolProperty(kUnknownWordMarkProperty) &&
      StyleAndColour(RunFormat_) == std::pair{unknown.Style, unknown.Color}) {
    // The marked run takes style and colour from the run before it, so run 3 takes those of run 2.
    // Run 0 has none before it and gets the defaults of TFont.
    TFont plain;
    if (run > 0) {
      const auto [style, colour] = StyleAndColour(*SourceFormat.GetFont(run - 1));
      plain.Style = style;
      plain.Color = colour;
    }
    GiveStyleAndColour(RunFormat_, plain, Context.TargetLang);
  }
  // Dropped in every case, so that the mark is not carried into the target pane with the format.
  RunFormat_.clearProperty(kUnknownWordMarkProperty);
}

void TTranslatorThread::WriteLeadingText(const std::string& Text) { WriteWithSourceFont(Text); }

void TTranslatorThread::WriteWholeUtterance(const std::string& Text) {
  // With OdrebnyFormat the text keeps the format found at the target caret when the output began;
  // without it, that of the source run.
  TargetCaret_.setCharFormat(Context.Settings().OdrebnyFormat ? BaseFormat_ : RunFormat_);
  InsertTargetText(Text, Context.TargetLang);
}

void TTranslatorThread::WriteWithSourceFont(const std::string& Text) {
  // Leaves the caret's format alone when there is nothing to write.
  if (Text.empty()) return;
  TargetCaret_.setCharFormat(Context.Settings().OdrebnyFormat ? BaseFormat_ : RunFormat_);
  InsertTargetText(Text, Context.TargetLang);
}

// Writes one word with the texts around it. RunFormat_, OutputLength and the link lists carry over
// from word to word, so the words must come in output order.
void TTranslatorThread::WriteWord(TCustomWypSlowo& Word) {
  const TTranslationSnapshot& options = Context.Settings();
  // 1. The font of the source run that holds the word.
  if (!options.OdrebnyFormat && Word.SourceStart >= 0 &&
      (Word.SourceStart == 0 || Word.SourceStart < Word.SourceEnd) && SourceFormat.Count() > 0) {
    // An empty source range gets here only at position 0. Elsewhere such a word goes on in the run
    // used last.
    UseSourceRunAt(Word.SourceStart);
  }
  // 2. The texts before the translation.
  WriteWithSourceFont(CurrentSurroundings.Before + Word.TextBefore + Word.AddedBefore);
  // 3. The word links.
  TSledzSlowo* targetLink = nullptr;
  if (options.UzywajAutokorekty && !options.SzybkieTlumaczenie) {
    // When the source is in its pane, both lists grow by one link per word, so a word has the same
    // number in both.
    if (!SourceIsScratch) {
      TSledzSlowo link;
      link.Number = SourceLinks.Count();
      // Relative to the utterance: in one that starts at 100, a word at 104 to 109 gets 4 to 9.
      link.Start = Word.SourceStart - UtteranceSourceStart;
      link.End = Word.SourceEnd - UtteranceSourceStart;
      SourceLinks.Add(std::move(link));
    }
    TSledzSlowo link;
    link.Number = TargetLinks.Count();
    // The texts before the translation are already written and so stay outside the link. The end
    // is provisional until the translation is in.
    link.Start = OutputLength;
    link.End = OutputLength;
    link.BaseText = Word.Lemma;
    link.WordText = Word.Form;
    link.Form = EncodeOutputState(Word);
    // No other link is added before the end is set through this pointer, so the list cannot move
    // the link meanwhile.
    targetLink = &TargetLinks.Add(std::move(link));
  }
  // 4. The translation, marked as the options ask.
  const std::string& text = Word.OutputText;
  QTextCharFormat format = options.OdrebnyFormat ? BaseFormat_ : RunFormat_;
  // A word counts as untranslated only if Output is not 0 and it has neither candidates nor a
  // fixed text, and is neither an address nor a sign. Any other word can get only the mark for a
  // text with a brace.
  if (Word.Output == 0 || HasTranslation(Word) || Word.IsAddress() || IsSign(Word)) {
    if (text.find('{') != std::string::npos && options.ZaznaczWieloznaczne)
      GiveStyleAndColour(format, options.WieloznaczneCzcionka, Word.OutputLanguage);
  } else if (options.ZaznaczNieprzetlumaczone) {
    GiveStyleAndColour(format, options.NieprzetlumaczoneCzcionka, Word.OutputLanguage);
  }
  TargetCaret_.setCharFormat(format);
  // The pane gets the wide source text without a code-page conversion, while UtteranceOutput gets
  // the engine text. As InsertTargetText is passed over, its bookkeeping is repeated here.
  if (Word.HasFeature(kFeatNotAnalysed)) {
    InsertPaneText(TargetCaret_, QString::fromStdU16String(Word.SourceTextW));
    UtteranceOutput += text;
    OutputLength = TargetCaret_.position() - SegmentTargetStart;
  } else {
    InsertTargetText(text, Word.OutputLanguage);
  }
  // Set before the following texts are written, so they stay outside the link. A translation of 5
  // characters begun at 12 ends at 17.
  if (targetLink != nullptr) targetLink->End = OutputLength;
  // 5. The texts after it.
  WriteWithSourceFont(Word.AddedAfter + Word.TextAfter + CurrentSurroundings.After);
}

void TTranslatorThread::WriteTrailingText(const std::string& Text) {
  // A retranslation leaves the caret where it is, since other text may follow the replaced
  // passage.
  if (!Retranslate) TargetCaret_.movePosition(QTextCursor::End);
  WriteWithSourceFont(Text);
}

void TTranslatorThread::EndTargetOutput() {
  SegmentTargetEnd = TargetEnd = TargetCaret_.position();
  // A retranslation keeps its segment and replaces only the word links in it. A new translation
  // adds one segment to each tracker.
  if (Retranslate) {
    Window_.TargetTracker().ReplaceSegmentWords(
        TrackedTargetSegment, PaneLength(*TargetEditor->document()), std::move(TargetLinks));
  } else {
    Window_.SourceTracker().AddSegment(UtteranceSourceStart, UtteranceSourceEnd,
                                       std::move(SourceLinks));
    Window_.TargetTracker().AddSegment(SegmentTargetStart, SegmentTargetEnd,
                                       std::move(TargetLinks));
  }
  // The lists may have been moved from, so they are set back to a known empty state.
  SourceLinks = TSledzSlowa();
  TargetLinks = TSledzSlowa();
}

// --- Copies of the source text (a document fragment: the clipboard stays
// the user's) ---

namespace {

// Both ends are limited to the pane: 900 to 1000 in a pane of length 950 gives the text from 900
// to 950, and a range wholly beyond the end gives an empty fragment.
QTextDocumentFragment SourceFragment(QTextEdit* Source, int From, int To) {
  QTextCursor range(Source->document());
  const int length = PaneLength(*Source->document());
  range.setPosition(std::clamp(From, 0, length));
  range.setPosition(std::clamp(To, 0, length), QTextCursor::KeepAnchor);
  return range.selection();
}

}  // namespace

void TTranslatorThread::CopySourceParagraph() {
  // Value 3 copies paragraph by paragraph; 1 and 2 are handled by CopySourceText.
  if (Retranslate || Context.Settings().KopiujTekstZrodlowy != 3) return;
  if (ParagraphStart >= ParagraphStop) return;
  QTextCursor end(TargetEditor->document());
  end.movePosition(QTextCursor::End);
  end.insertFragment(SourceFragment(SourceEditor, ParagraphStart, ParagraphStop));
  // Starts a new paragraph, so that what follows does not run on from the copy.
  end.insertBlock();
}

void TTranslatorThread::CopySourceText() {
  const int copy = Context.Settings().KopiujTekstZrodlowy;
  if (Retranslate || (copy != 1 && copy != 2) || CopyStart >= CopyEnd) return;
  const QTextDocumentFragment fragment = SourceFragment(SourceEditor, CopyStart, CopyEnd);
  QTextCursor at(TargetEditor->document());
  const int length = PaneLength(*TargetEditor->document());
  // 1 puts the copy before the translation, 2 after it.
  if (copy == 1) {
    at.setPosition(std::clamp(TargetStart, 0, length));
    at.insertFragment(fragment);
    at.insertBlock();
    TSledzOkno& tracker = Window_.TargetTracker();
    tracker.SetTextLength(length);
    // The cursor now stands behind the copy and its paragraph break, so the difference is the
    // length inserted. From 200 to 260, the segments move by 60.
    tracker.ShiftSegmentsFrom(TargetStart, at.position() - TargetStart);
  } else {
    // An insertion here moves no segment that ends at or before TargetEnd, so the tracker needs no
    // shift.
    at.setPosition(std::clamp(TargetEnd, 0, length));
    at.insertBlock();
    at.insertFragment(fragment);
  }
}

}  // namespace zendra
