/*
 * Checks the spelling of an editor's text on a worker thread, starting from the selection or the
 * caret. Execute alternates between NextParagraph, which fetches text in a synchronous call, and
 * CheckWord, which tests each word on the worker and, for an unknown one, blocks in AskUser until
 * an answer or a stop. Positions are offsets into the pane, and ReplaceWord shifts them as the
 * text changes length. Answers, suggestions and the settings snapshot cross between the threads
 * under Lock_.
 */
#include "translator/spelling_thread.h"

#include <QMetaObject>
#include <QObject>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "configuration/settings.h"
#include "configuration/ui/language_text.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/letter_case.h"
#include "foundation/rich/rich_edit.h"
#include "translator/main_form.h"
#include "translator/spelling/spelling_functions.h"

namespace zendra {

namespace {

constexpr int kContinueQuestion = 1018;

// Typographic quotes and the grave accent read as the apostrophe (145,
// 146, '`'), one byte for one, so positions stay valid.
void NormaliseApostrophes(std::string& Text) {
  for (char& c : Text)
    if (c == '\x91' || c == '\x92' || c == '`') c = '\'';
}

bool HasDigit(std::string_view Word) {
  for (char c : Word)
    if (IsDigit(c)) return true;
  return false;
}

// The settings' answer for a word that is never asked about.
bool IgnoredBySettings(const TSettingValues& Values, const std::string& Word,
                       const std::string& Previous) {
  // A word equal to its own upper-case form passes: "NATO" does, "Nato" does not.
  if (Values.IgnorujWielkimi && UpperCase1250(Word) == Word) return true;
  if (Values.IgnorujZCyframi && HasDigit(Word)) return true;
  // The comparison is exact, so "The the" is not a repetition.
  return Values.IgnorujPowtorzone && Word == Previous;
}

}  // namespace

// Copies the settings, so the worker doesn't read values the interface may be changing. The asker
// is held by reference and must outlive the thread.
TSprawdzPisownieThread::TSprawdzPisownieThread(TSpellingAsker& Asker, QTextEdit* Editor)
    : Editor(Editor),
      Asker_(Asker),
      Values_(std::make_shared<const TSettingValues>(static_cast<const TSettingValues&>(Settings()))) {}

// The wait belongs here and not in a base destructor, which would run after the lists and the lock
// the worker uses are gone.
TSprawdzPisownieThread::~TSprawdzPisownieThread() {
  Stop();
  WaitForEnd();
  WaitFor();
}

// Raising StopSuggestions first makes a look-up still going on leave at its next candidate. kClose
// stores no answer: the stop itself ends the worker's wait.
void TSprawdzPisownieThread::UserAction(int Kind, const std::string& Text) {
  StopSuggestions = true;
  if (Kind == kClose) {
    Stop();
    return;
  }
  {
    std::lock_guard lock(Lock_);
    AnswerKind_ = Kind;
    AnswerText_ = Text;
  }
  // Set only after the kind and text are stored, so the woken worker reads a complete answer.
  SetAndWake(Answered, true);
}

void TSprawdzPisownieThread::UserActionW(int Kind, const std::u16string& Text) {
  UserAction(Kind, WideToInternal(Text, Context.SourceLang));
}

void TSprawdzPisownieThread::RenewSettings() {
  // The copy is made before the lock is taken, which then covers only the change of pointer.
  auto values = std::make_shared<const TSettingValues>(static_cast<const TSettingValues&>(Settings()));
  std::lock_guard lock(Lock_);
  Values_ = std::move(values);
}

std::shared_ptr<const TSettingValues> TSprawdzPisownieThread::Values() const {
  // The caller gets a share of the snapshot, so a word being checked keeps its values even if
  // RenewSettings replaces them meanwhile.
  std::lock_guard lock(Lock_);
  return Values_;
}

std::vector<std::pair<int, std::string>> TSprawdzPisownieThread::TakeSuggestions() {
  std::lock_guard lock(Lock_);
  return std::exchange(Suggestions_, {});
}

void TSprawdzPisownieThread::Sync(const std::function<void()>& Step) { Synchronize(Step); }

void TSprawdzPisownieThread::Execute() {
  const auto scope = UseOwnDictionaries();
  Sync([this] { Prepare(); });
  // ContinueOrStop may set a new range with ParagraphEnd below RangeEnd, and the loop goes on;
  // otherwise the condition fails and the run ends.
  while (ParagraphEnd < RangeEnd && !IsTerminated()) {
    Sync([this] { NextParagraph(); });
    zendra::CheckParagraph(
        Paragraph, Context.SourceLang, [this](const TParagraphWord& w) { return CheckWord(w); },
        [this] { return IsTerminated(); });
    // A stopped run must not go on to ask whether to continue.
    if (IsTerminated()) break;
    if (ParagraphEnd >= RangeEnd) Sync([this] { ContinueOrStop(); });
  }
  Candidates.clear();
  IgnoreAllList.clear();
  ChangeAllList.clear();
}

// --- Synchronous steps ---

void TSprawdzPisownieThread::Prepare() {
  Editor->setFocus();
  ContinueAccepted = false;
  const QTextCursor cursor = Editor->textCursor();
  const int start = cursor.selectionStart();
  const int length = cursor.selectionEnd() - start;
  RangeStart = CaretStart = ParagraphStart = ParagraphEnd = start;
  // A selection from 10 to 25 gives the range 10 to 25; a bare caret at 10 gives 10 to the pane's
  // end.
  RangeEnd = length > 0 ? start + length : PaneLength(*Editor->document());
  SetEditSelStart(Editor, start);
  Answered = true;
  StopSuggestions = false;
  Candidates.clear();
  IgnoreAllList.clear();
  ChangeAllList.clear();
}

// Starts at the last paragraph's end, which is normally a mark. For "ab", an empty line and "cd",
// the marks are at 2 and 3. The first call gives 0 to 2; the second steps over both marks and
// gives 4 to 6.
void TSprawdzPisownieThread::NextParagraph() {
  Paragraph.clear();
  ParagraphStart = ParagraphEnd;
  const QTextDocument& doc = *Editor->document();
  // Paragraph marks are the ends of the document's blocks; marks right at
  // the start are skipped.
  int mark = -1;
  while (ParagraphStart < RangeEnd) {
    const QTextBlock block = doc.findBlock(ParagraphStart);
    const int end = block.position() + block.length() - 1;
    const bool hasMark = block.next().isValid();
    if (!hasMark || end >= RangeEnd) break;
    if (end > ParagraphStart) {
      mark = end;
      break;
    }
    ++ParagraphStart;
  }
  ParagraphEnd = mark >= 0 ? mark : RangeEnd;
  if (ParagraphStart > ParagraphEnd) ParagraphStart = ParagraphEnd;
  // Only marks were left: the text stays empty, and ParagraphEnd has reached RangeEnd.
  if (ParagraphEnd == ParagraphStart) return;
  Paragraph = WideToInternal(PaneRange(doc, ParagraphStart, ParagraphEnd - ParagraphStart).toStdU16String(),
                             Context.SourceLang);
  NormaliseApostrophes(Paragraph);
}

// Extends the check beyond its first range, asking once per run. With 10 to 25 selected of 100
// characters and nothing replaced, it goes on with 25 to 100, then 0 to 10, then stops. A run that
// covered the whole pane from 0 asks nothing.
void TSprawdzPisownieThread::ContinueOrStop() {
  const int length = PaneLength(*Editor->document());
  const bool restAfter = CaretStart < RangeEnd && RangeEnd < length;
  if (!ContinueAccepted && (RangeStart > 0 || restAfter))
    ContinueAccepted = AskUiText(kContinueQuestion, kAskYesNo) == kYes;
  if (!ContinueAccepted) return;
  if (restAfter) {
    RangeStart = RangeEnd;
    RangeEnd = length;
    ParagraphStart = ParagraphEnd = RangeStart;
  } else if (RangeStart > 0) {
    RangeEnd = CaretStart;
    RangeStart = ParagraphStart = ParagraphEnd = 0;
  }
}

void TSprawdzPisownieThread::SelectWord() {
  SetEditSelStart(Editor, WordPos);
  SetEditSelLength(Editor, WordLen);
}

void TSprawdzPisownieThread::ReplaceWord() {
  SelectWord();
  // Word offsets refer to the paragraph as it was fetched, so its start moves with the change. If
  // a word of 3 at 0 becomes 5 long, ParagraphStart turns 2, and the next word, at offset 4, is
  // found at 6.
  const int d = static_cast<int>(Replacement.size()) - WordLen;
  ParagraphStart += d;
  ParagraphEnd += d;
  RangeEnd += d;
  if (Replacement.empty()) {
    Editor->textCursor().removeSelectedText();
    return;
  }
  InsertLanguageText(Editor, Replacement, Context.SourceLang, 0, 0);
}

// --- Worker steps ---

bool TSprawdzPisownieThread::CheckWord(const TParagraphWord& Word) {
  CurrentWord = Word.Word;
  WordPos = ParagraphStart + Word.Offset;
  WordLen = Word.Length;
  SentenceStart = Word.SentenceStart;
  PreviousWord = Word.PreviousWord;
  const std::shared_ptr<const TSettingValues> values = Values();
  // The lists and settings come before the dictionaries, so a word already decided costs no
  // look-up.
  WordAccepted = IgnoredBySettings(*values, CurrentWord, PreviousWord) ||
                 IgnoreAllList.contains(CurrentWord);
  if (!WordAccepted) {
    const auto change = ChangeAllList.find(CurrentWord);
    if (change != ChangeAllList.end() && !change->second.empty()) {
      Replacement = change->second;
      Sync([this] { ReplaceWord(); });
      WordAccepted = true;
    }
  }
  if (!WordAccepted) {
    TSpellingDictionaries set{UserDictionary(), ReferenceDictionary(), MainDictionary(), *values};
    WordAccepted = IsWordKnown(set, CurrentWord, Context.SourceLang, SentenceStart);
  }
  if (!WordAccepted && !IsTerminated()) {
    Sync([this] { SelectWord(); });
    AskUser(*values);
  }
  return WordAccepted;
}

void TSprawdzPisownieThread::AskUser(const TSettingValues& Values) {
  // A single character is not asked about and stays unaccepted.
  if (CurrentWord.size() < 2) return;
  const int number = ++WordNumber_;
  // Both flags are reset before the word is shown: an answer may come at once, and a later reset
  // would wipe it out.
  StopSuggestions = false;
  Answered = false;
  Sync([this, number] { Asker_.ShowWord(CurrentWord, number); });
  if (Values.ProponujZSG || Values.ProponujZSO || Values.ProponujZSU) {
    Candidates.clear();
    BuildSpellingCandidates(CurrentWord, Context.SourceLang, Candidates);
    TSpellingDictionaries set{UserDictionary(), ReferenceDictionary(), MainDictionary(), Values};
    const TSuggestionSources sources{Values.ProponujZSU, Values.ProponujZSG, Values.ProponujZSO};
    bool any = false;
    // Tells a search cut short from one that found nothing; only the second reports "none found",
    // as an empty suggestion.
    bool stopped = false;
    for (const std::string& candidate : Candidates) {
      if (StopSuggestions || IsTerminated()) {
        stopped = true;
        break;
      }
      if (IsSuggestionFound(set, sources, candidate, SentenceStart)) {
        PostSuggestion(number, candidate);
        any = true;
      }
    }
    if (!any && !stopped) PostSuggestion(number, {});
  }
  // A stop also ends the wait, and then neither the pane nor the lists are touched.
  if (!WaitUntil([this] { return Answered.load(); })) return;
  int kind;
  {
    std::lock_guard lock(Lock_);
    kind = AnswerKind_;
    Replacement = AnswerText_;
  }
  // Both lists hold the exact spelling and act on words met later in this run, so "Teh" and "teh"
  // are separate entries.
  if (kind == kIgnoreAll) IgnoreAllList.insert(CurrentWord);
  if (kind == kChange || kind == kChangeAll) Sync([this] { ReplaceWord(); });
  if (kind == kChangeAll) ChangeAllList[CurrentWord] = Replacement;
  WordAccepted = true;
}

void TSprawdzPisownieThread::PostSuggestion(int Number, std::string Text) {
  {
    std::lock_guard lock(Lock_);
    Suggestions_.emplace_back(Number, std::move(Text));
  }
  // The call captures the asker and not the thread, which may be freed before the call is
  // delivered.
  TSpellingAsker* asker = &Asker_;
  QMetaObject::invokeMethod(asker->Receiver(), [asker] { asker->SuggestionsWaiting(); },
                            Qt::QueuedConnection);
}

}  // namespace zendra
