// The job's steps that fill the manual-choice and sentence-choice dialogs,
// and the calls the dialogs make while the worker sleeps in their wait.
// The interface thread touches the utterance only in that state.
#include <QListWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "configuration/settings.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/ui_text.h"
#include "dictionaries/inflected_entry_text.h"
#include "foundation/code_pages.h"
#include "foundation/rich/rich_edit.h"
#include "translator/main_form.h"
#include "translator/manual_choice_dialog.h"
#include "translator/sentence_choice_dialog.h"
#include "translator/translation_thread.h"

namespace zendra {

namespace {

constexpr int kManyVariantsQuestion = 120;
constexpr int kChoiceFontSize = 12;

// The writing ends of the two texts of the manual-choice dialog.
struct TChoiceWriter {
  QTextCursor Source;
  QTextCursor Target;
  QTextCharFormat Plain;
  TLangIndex SourceLang;
  TLangIndex TargetLang;

  static void Write(QTextCursor& At, const std::string& Text, TLangIndex Lang,
                    const QTextCharFormat& Format) {
    if (Text.empty()) return;
    // The format is set for each piece, so the bold of the current word does not run on into the
    // text after it.
    At.setCharFormat(Format);
    InsertPaneText(At, QString::fromStdU16String(AnsiToWideLang(Text, Lang)));
  }
  void ToSource(const std::string& Text, const QTextCharFormat& Format) {
    Write(Source, Text, SourceLang, Format);
  }
  void ToTarget(const std::string& Text, const QTextCharFormat& Format) {
    Write(Target, Text, TargetLang, Format);
  }
};

// "#,###": groups of three digits.
std::string GroupThousands(std::uint64_t Value) {
  std::string digits = std::to_string(Value);
  // Commas go in from the right, so an insertion never shifts the places still to come. For
  // 1234567 they go in at 4 and then at 1, giving 1,234,567; for 123 the loop starts at 0 and adds
  // none.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), 1, ',');
  return digits;
}

}  // namespace

bool TTranslatorThread::IsWaitingIn(std::initializer_list<TWaitStep> Steps) const {
  const TWaitStep now = WaitingIn();
  for (TWaitStep step : Steps) {
    if (step == now) return true;
  }
#ifndef NDEBUG
  std::fputs("a dialog touched the utterance while the translation thread was not waiting\n",
             stderr);
  std::abort();
#endif
  return false;
}

void TTranslatorThread::ReleaseDialogWord() {
  // Only the pointer is cleared and no word is read, which is why this needs no check of the wait
  // state.
  if (ManualChoiceDialog != nullptr) ManualChoiceDialog->CurrentWord = nullptr;
}

void TTranslatorThread::ShowManualChoice() {
  if (ManualChoiceDialog == nullptr ||
      !IsWaitingIn({TWaitStep::ManualChoice, TWaitStep::SentenceCorrection}))
    return;
  TfrmTlumaczReczne& dialog = *ManualChoiceDialog;
  dialog.Thread = this;
  // 1.
  for (QTextEdit* edit : {dialog.redZrodlo, dialog.redTlumaczenie}) {
    edit->clear();
    QTextCharFormat plain;
    plain.setFontFamilies({FaceName(Settings().CzcionkaInterfejsu.Name)});
    plain.setFontPointSize(kChoiceFontSize);
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    // FillChoiceText reads this format back from the source edit and uses it as the plain format
    // of both texts, so it must be set before the fill.
    edit->setCurrentCharFormat(plain);
  }
  dialog.SourceTracker.Clear();
  dialog.TargetTracker.Clear();
  dialog.CurrentSourceLink = TSledzSlowo();
  dialog.CurrentTargetLink = TSledzSlowo();
  dialog.WordStart = 0;
  dialog.WordLength = 0;
  // 2, 3.
  SourceLinks = TSledzSlowa();
  TargetLinks = TSledzSlowa();
  if (CurrentUtterance != nullptr) FillChoiceText(*CurrentUtterance);
  // The finished text becomes one segment from 0 to its full length, and the collected links move
  // into the tracker with it.
  dialog.SourceTracker.AddSegment(0, PaneLength(*dialog.redZrodlo->document()),
                                  std::move(SourceLinks));
  dialog.TargetTracker.AddSegment(0, PaneLength(*dialog.redTlumaczenie->document()),
                                  std::move(TargetLinks));
  // The lists were moved from, so they are assigned anew to leave them in a known empty state.
  SourceLinks = TSledzSlowa();
  TargetLinks = TSledzSlowa();
  if (dialog.CurrentWordNumber >= 0) {
    // The links can be looked up only now: the fill sets CurrentWordNumber when it meets
    // CurrentWord, and the trackers received their links just above.
    dialog.CurrentSourceLink = dialog.SourceTracker.GetWordByNumber(dialog.CurrentWordNumber);
    dialog.CurrentTargetLink = dialog.TargetTracker.GetWordByNumber(dialog.CurrentWordNumber);
  }
  // 4.
  if (CurrentWord != nullptr) {
    dialog.SetWordLabel(QString::fromStdU16String(AnsiToWideLang(
        FormatHeadwordForDisplay(CurrentWord->Form, Context.SourceLang), Context.SourceLang)));
  }
  dialog.ShowWord(CurrentWord);
  if (dialog.isHidden()) dialog.show();
  dialog.raise();
}

void TTranslatorThread::FillChoiceText(TCustomWypowiedzenie& Utterance) {
  if (ManualChoiceDialog == nullptr ||
      !IsWaitingIn({TWaitStep::ManualChoice, TWaitStep::SentenceCorrection}))
    return;
  TfrmTlumaczReczne& dialog = *ManualChoiceDialog;
  // Each level of the recursion makes its own cursors and puts them at the end of the documents,
  // so nested text is appended after what the outer level has written so far.
  TChoiceWriter out{QTextCursor(dialog.redZrodlo->document()),
                    QTextCursor(dialog.redTlumaczenie->document()),
                    dialog.redZrodlo->currentCharFormat(), Context.SourceLang, Context.TargetLang};
  out.Source.movePosition(QTextCursor::End);
  out.Target.movePosition(QTextCursor::End);
  QTextCharFormat bold = out.Plain;
  bold.setFontWeight(QFont::Bold);

  TCustomWypSlowa& words = Utterance.Words();
  out.ToSource(words.LeadingText, out.Plain);
  out.ToTarget(words.LeadingText, out.Plain);
  for (int i = 0; i < words.WordCount(); ++i) {
    TCustomWypSlowo& word = words.GetWord(i);
    const TPrzedPo& around = words.GetSurroundings(i);
    // Words are compared by address, so a second word with the same spelling is not marked.
    const bool current = &word == CurrentWord;
    const QTextCharFormat& format = current ? bold : out.Plain;
    TSledzSlowo source;
    // Both lists grow by one link per word, so a word has the same number in the source and the
    // target text.
    source.Number = SourceLinks.Count();
    TSledzSlowo target;
    target.Number = TargetLinks.Count();
    out.ToSource(around.Before, out.Plain);
    // The link covers the displayed word alone, without the text around it. If Before is one space
    // written at position 10 and the form has five letters, the link runs from 11 to 16.
    source.Start = out.Source.position();
    out.ToSource(FormatHeadwordForDisplay(word.Form, Context.SourceLang), format);
    source.End = out.Source.position();
    // AddedBefore is written ahead of the start mark and AddedAfter behind the end mark, so
    // neither counts as part of the translation's range.
    out.ToTarget(around.Before + word.AddedBefore, out.Plain);
    target.Start = out.Target.position();
    std::string translation;
    word.GetChosenTranslationText(translation);
    out.ToTarget(translation, format);
    target.End = out.Target.position();
    // The start and length refer to the target text, where the chosen translation of the current
    // word stands.
    if (current) {
      dialog.WordStart = target.Start;
      dialog.WordLength = target.End - target.Start;
      dialog.CurrentWordNumber = source.Number;
    }
    // The links are added before the nested utterances are written. This gives the depth-first
    // numbering of FindWordByNumber, on which SelectWord relies.
    SourceLinks.Add(std::move(source));
    TargetLinks.Add(std::move(target));
    out.ToSource(around.After, out.Plain);
    out.ToTarget(word.AddedAfter + around.After, out.Plain);
    if (word.NestedUtterances != nullptr) {
      for (int n = 0; n < word.NestedUtterances->Count(); ++n)
        FillChoiceText(*word.NestedUtterances->GetItem(n));
      // The nested calls wrote through cursors of their own, so these two are put back at the end
      // before the next word.
      out.Source.movePosition(QTextCursor::End);
      out.Target.movePosition(QTextCursor::End);
    }
  }
  out.ToSource(words.TrailingText, out.Plain);
  out.ToTarget(words.TrailingText, out.Plain);
}

void TTranslatorThread::SelectWord(int Number) {
  // The texts are not rewritten here; that happens in ChooseCurrentTranslation once a candidate is
  // taken.
  if (ManualChoiceDialog == nullptr || !IsWaitingIn({TWaitStep::SentenceCorrection})) return;
  TCustomWypSlowo* word = FindWordByNumber(Number);
  if (word == nullptr) return;
  CurrentWord = word;
  ManualChoiceDialog->SetWordLabel(QString::fromStdU16String(AnsiToWideLang(
      FormatHeadwordForDisplay(word->Form, Context.SourceLang), Context.SourceLang)));
  ManualChoiceDialog->ShowWord(word);
}

void TTranslatorThread::ChooseCurrentTranslation(int Index) {
  if (!IsWaitingIn({TWaitStep::SentenceCorrection}) || CurrentWord == nullptr) return;
  // A word without candidates rejects every index here.
  if (Index < 0 || Index >= CurrentWord->TranslationCount()) return;
  CurrentWord->SelectTranslation(Index);
  // Everything is filled again because a translation of another length shifts the positions of all
  // links after it.
  ShowManualChoice();
}

void TTranslatorThread::ShowSentenceChoice() {
  if (SentenceChoiceDialog == nullptr || !IsWaitingIn({TWaitStep::SentenceChoice})) return;
  TfrmTlumaczZdanie& dialog = *SentenceChoiceDialog;
  constexpr int kShown = TCustomWypSlowa::kMaxVariants;
  // 1.
  if (VariantCount > static_cast<std::uint64_t>(kShown)) {
    QString question = UiText(kManyVariantsQuestion);
    // Each call replaces the first mark still present, so the variant count takes the first one
    // and the limit the second. The question text must therefore hold two marks, in that order.
    question.replace(question.indexOf(QStringLiteral("%s")), 2,
                     QString::fromStdString(GroupThousands(VariantCount)));
    question.replace(question.indexOf(QStringLiteral("%s")), 2,
                     QString::fromStdString(GroupThousands(kShown)));
    if (Settings().Ask(question.toStdU16String(), kAskYesNo, 2) != kYes) {
      // A refusal counts as choosing variant 0, not as declining: the worker wakes and the job
      // goes on without the dialog being shown.
      ChooseVariant(0);
      return;
    }
  }
  // 2.
  dialog.Thread = this;
  // Painting is off while the list is filled, so it is not redrawn for each variant; it must be
  // switched on again after the loop.
  dialog.lsbZdania->setUpdatesEnabled(false);
  dialog.lsbZdania->clear();
  if (CurrentUtterance != nullptr) {
    TCustomWypSlowa& words = CurrentUtterance->Words();
    // The minimum is taken in 64 bits and only then narrowed, so a count too large for an int
    // still ends up as kShown.
    const int count = std::min<std::uint64_t>(VariantCount, kShown);
    for (int n = 0; n < count; ++n) {
      std::string text;
      // Variants are added in index order with none left out, so their order in the list follows
      // the numbers that ApplySentenceVariant takes.
      words.SentenceVariantText(n, text);
      dialog.AddVariant(text, Context.TargetLang);
    }
  }
  dialog.lsbZdania->setUpdatesEnabled(true);
  // Calling show on a visible window raises no new show event, so FormShow is called directly for
  // a dialog that is already open.
  if (dialog.isHidden()) dialog.show();
  else dialog.FormShow();
  dialog.raise();
}

}  // namespace zendra
