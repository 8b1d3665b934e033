// The main window's event hook and what hangs on it: the hot key over the
// program's own hot-key wiring, the double-click tracking of a pair across
// the panes, the paste that drops the paste marker, the clipboard
// translation, the broadcast of a user-dictionary change through the
// start-up's subscriber, and the hints over the source pane.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "configuration/ui/hot_key_text.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/line_codec.h"
#include "foundation/base_thread.h"
#include "foundation/dictionary_file.h"
#include "foundation/hot_keys.h"
#include "foundation/keyboard_modifiers.h"
#include "foundation/product_identity.h"
#include "foundation/window_broadcast.h"
#include "main_window_fixture.h"
#include "stub_engine.h"
#include "translator/dictionary_form.h"
#include "translator/options/options_dialog.h"
#include "translator/startup.h"
#include "translator/synchronize_qt.h"
#include "translator/translation_panes.h"
#ifdef ZENDRA_HAVE_X11
#include "foundation/x11/x11_key_sink.h"
#endif

namespace zendra {
namespace {

constexpr THotKeyCombination kHotKey{MOD_CONTROL | MOD_ALT, 'K'};
constexpr int kNo = 7;

class MainMessageHookTest : public testing::MainWindowTest {
 protected:
  // Both the dictionaries and the hot-key table have to be in place before the program starts. The
  // table is shared with the fixture, which keeps its own pointer in order to press keys on it.
  void BeforeStart() override {
    for (const char* name : {"engpol3.sg", "poleng3.sg"})
      std::filesystem::copy_file(std::filesystem::path(ZENDRA_WINDOW_FIXTURE) / name,
                                 ProgramFolder / name);
    InstallHotKeys(keys);
  }
  void SetUp() override {
    MainWindowTest::SetUp();
    TTransUstawienia& s = Settings();
    // The old combination is released before its fields change, and the new one is registered
    // afterwards; changing the fields first would leave the release with the wrong key.
    s.EnableHotKey(false);
    s.HotKey = kHotKey.Key;
    s.HotKeyModifier = kHotKey.Modifiers;
    ASSERT_TRUE(s.EnableHotKey(true));
    // Every action of the hot key and every kind of tracking starts switched off, so that each
    // test turns on just what it examines.
    s.HotKeyAktywujOkno = false;
    s.HotKeySlownik = false;
    s.HotKeyTlumacz = false;
    s.HotKeyTlumaczWyczysc = false;
    s.HotKeyTlumaczOdRazu = false;
    s.SledzZdania = false;
    s.SledzSlowa = false;
    s.PokazujBiezaceSlowoWSlowniku = false;
    // Stands in for copying the selection of the program in front. It reads Selected at each call,
    // so a test can change the text between two presses.
    w->Slots.CopyForeignSelection = [this] { return Selected; };
  }
  void TearDown() override {
    // The key is released while the table that holds it is still installed; the table and the
    // broadcast are detached next, and the window goes last.
    Settings().EnableHotKey(false);
    InstallHotKeys(nullptr);
    SetWindowBroadcast(nullptr);
    MainWindowTest::TearDown();
  }

  // The main window shown, active, with the focus in Pane.
  void Focus(QTextEdit* Pane) {
    // A failed ASSERT in a helper leaves only the helper. The test goes on, but it is already
    // marked as failed.
    ASSERT_TRUE(testing::ShowActive(*w));
    Pane->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Pane);
  }
  void Select(QTextEdit* Pane, int From, int To) {
    QTextCursor c(Pane->document());
    // The anchor goes to From and the caret to To; equal positions clear the selection.
    c.setPosition(From);
    c.setPosition(To, QTextCursor::KeepAnchor);
    Pane->setTextCursor(c);
  }
  static std::pair<int, int> Selection(const QTextEdit* Pane) {
    const QTextCursor c = Pane->textCursor();
    // The start is the smaller position whichever end holds the caret, so a selection made
    // backwards compares the same.
    return {c.selectionStart(), c.selectionEnd()};
  }
  // The point of a position in a pane's viewport.
  static QPoint PointOf(const QTextEdit* Pane, int Position) {
    QTextCursor c(Pane->document());
    c.setPosition(Position);
    // The cursor rectangle lies on the border between two characters; one pixel to the right puts
    // the point on the character that follows the position.
    return Pane->cursorRect(c).center() + QPoint(1, 0);
  }
  void WaitForEnd() {
    // The event loop keeps turning during the wait, which ends with a failure after 20 seconds
    // instead of hanging.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->Translating; }, 20000));
    // Handles what was still queued when the flag went down, before the caller reads the panes.
    QApplication::processEvents();
  }
  QString Search() const { return frmSlownikZew->edtSzukajWew->text(); }

  std::shared_ptr<TMemoryHotKeys> keys = std::make_shared<TMemoryHotKeys>();
  // The spaces around the word are deliberate: the tests expect it without them.
  std::u16string Selected = u"  house  ";
};

// --- The hot key ---

TEST_F(MainMessageHookTest, TheHotKeyLooksUpAppendsOrReplacesBySetting) {
  struct Row {
    const char* Name;
    bool Dictionary, Translator, Replace;
    int Answer;  // of the save question
    QString Source, Target, Searched;
  };
  // The dictionary wins if both targets are on. Appending adds the word directly, so "ab." becomes
  // "ab.house" and the target stays. Replacing first puts the save question, then empties both
  // panes and inserts the word; a cancelled question leaves everything as it was.
  const Row rows[] = {
      {"dictionary", true, false, false, kNo, "ab.", "AB.", "house"},
      {"dictionary before translator", true, true, false, kNo, "ab.", "AB.", "house"},
      {"appended", false, true, false, kNo, "ab.house", "AB.", ""},
      {"replaced", false, true, true, kNo, "house", "", ""},
      {"replace cancelled", false, true, true, kCancel, "ab.", "AB.", ""},
      {"neither", false, false, false, kNo, "ab.", "AB.", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TTransUstawienia& s = Settings();
    s.HotKeySlownik = r.Dictionary;
    s.HotKeyTlumacz = r.Translator;
    s.HotKeyTlumaczWyczysc = r.Replace;
    w->redTop->setPlainText(QStringLiteral("ab."));
    w->redBottom->setPlainText(QStringLiteral("AB."));
    // Only the source asks to be saved.
    s.Documents[0].Modified = true;
    s.Documents[1].Modified = false;
    // The dictionary window is emptied and hidden for each row, so its text and visibility can
    // only come from this press.
    frmSlownikZew->edtSzukajWew->clear();
    frmSlownikZew->hide();
    Asked.clear();
    Answers = {r.Answer};
    ASSERT_TRUE(keys->Press(kHotKey));
    EXPECT_EQ(Text(w->redTop), r.Source);
    EXPECT_EQ(Text(w->redBottom), r.Target);
    EXPECT_EQ(Search(), r.Searched);
    EXPECT_EQ(frmSlownikZew->isVisible(), !r.Searched.isEmpty());
    // With one modified side there is exactly one question to put, and only the replacing rows may
    // put it.
    EXPECT_EQ(Asked.size(), r.Replace ? 1u : 0u);
  }
  // Nothing selected in front: nothing happens.
  Selected = u"   ";
  // Appending is switched on again, so the unchanged source is due to the blank selection and not
  // to the settings.
  Settings().HotKeyTlumacz = true;
  Settings().HotKeyTlumaczWyczysc = false;
  ASSERT_TRUE(keys->Press(kHotKey));
  EXPECT_EQ(Text(w->redTop), QStringLiteral("ab."));
}

#ifdef ZENDRA_HAVE_X11
// The program's own wiring on an X display: a combination pressed on the
// display reaches the window.
TEST_F(MainMessageHookTest, OnAnXDisplayThePressedHotKeyReachesTheWindow) {
  TTransUstawienia& s = Settings();
  // Released from the table in memory first, because the display's own wiring takes its place on
  // the next line.
  s.EnableHotKey(false);
  // Both objects have to live until the end of the test, as they carry the connection that the
  // pressed keys travel through.
  const std::unique_ptr<QObject> watch = InstallDisplayHotKeys();
  const std::unique_ptr<TX11KeySink> keyboard = TX11KeySink::Open();
  if (!watch || !keyboard) GTEST_SKIP() << "no X display";
  constexpr std::uint8_t kControl = 0x11, kShift = 0x10, kF9 = 0x78;
  s.HotKey = kF9;
  s.HotKeyModifier = MOD_CONTROL | MOD_SHIFT;
  ASSERT_TRUE(s.EnableHotKey(true));
  s.HotKeyTlumacz = true;
  // The modifiers go down before the key, and the keys come up in the reverse order, as with a
  // real keyboard; the last argument tells a release from a press.
  for (const std::uint8_t vk : {kControl, kShift, kF9}) keyboard->KeyEvent(vk, 0, false);
  for (const std::uint8_t vk : {kF9, kShift, kControl}) keyboard->KeyEvent(vk, 0, true);
  EXPECT_TRUE(
      QTest::qWaitFor([this] { return Text(w->redTop) == QStringLiteral("house"); }, 60000));
}
#endif

TEST_F(MainMessageHookTest, TheHotKeyCanTranslateAtOnce) {
  // The stub knows a single sentence and turns "ab" into "AB", so the result depends on no real
  // dictionary.
  const enginestub::TStubEngine engine{{{"ab", "AB"}}};
  Settings().HotKeyTlumacz = true;
  Settings().HotKeyTlumaczOdRazu = true;
  Selected = u"ab.";
  ASSERT_TRUE(keys->Press(kHotKey));
  // The press only starts the job. The flag is already up when it returns, and the translated text
  // comes later.
  EXPECT_TRUE(w->Translating);
  WaitForEnd();
  EXPECT_EQ(Text(w->redBottom), QStringLiteral("AB."));
}

TEST_F(MainMessageHookTest, DuringAJobOnlyTheLookUpWorks) {
  enginestub::TStubEngine engine{{{"ab", "AB"}}};
  w->redTop->setPlainText(QStringLiteral("ab."));
  Settings().HotKeyTlumacz = true;
  QString sourceDuringJob;
  QString searchedDuringJob;
  // The callback comes for each sentence, but its own flag lets the presses through the first time
  // only. The lambda has to be mutable to keep that flag between calls.
  engine.OnAnalyse = [&, first = true](TCustomWypowiedzenie&) mutable {
    if (!std::exchange(first, false)) return;
    // The presses and the reads work on widgets, so they go through SynchronizeCall instead of
    // running directly in the engine's callback.
    SynchronizeCall([&] {
      keys->Press(kHotKey);
      sourceDuringJob = Text(w->redTop);
      // Switched on only after the first press: the dictionary would have won that one, and
      // nothing would have shown that appending is refused.
      Settings().HotKeySlownik = true;
      keys->Press(kHotKey);
      searchedDuringJob = Search();
    });
  };
  w->actTlumaczExecute();
  // The callback writes to local variables, so the job has to be over before they are read or go
  // out of scope.
  WaitForEnd();
  EXPECT_EQ(sourceDuringJob, QStringLiteral("ab."));
  EXPECT_EQ(searchedDuringJob, QStringLiteral("house"));
}

TEST_F(MainMessageHookTest, WhileTheOptionsHotKeyEditHasTheFocusTheKeyIsOnlyShown) {
  Settings().HotKeyTlumacz = true;
  // Makes the program count as the active one, whatever window the desktop really has in front.
  w->DocumentSlots.ApplicationActive = [] { return true; };
  ASSERT_TRUE(frmOpcjeTrans);
  TfrmOpcjeTrans& options = *frmOpcjeTrans;
  ASSERT_TRUE(testing::ShowActive(options));
  options.edtHotKey->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), options.edtHotKey);
  // A different text is put in first, so the expected one can only come from the press.
  options.edtHotKey->setText(QStringLiteral("x"));
  ASSERT_TRUE(keys->Press(kHotKey));
  EXPECT_EQ(options.edtHotKey->text(),
            GetHotKeyText(kHotKey.Key, ModifiersToShiftState(kHotKey.Modifiers)));
  // Appending is switched on, so an empty source shows that the key stopped at the edit field.
  EXPECT_TRUE(Text(w->redTop).isEmpty());
  options.hide();
}

TEST_F(MainMessageHookTest, TheLookUpTakesTheLongestPhraseElseTheFirstWord) {
  struct Row {
    std::u16string Text;
    int Phrase;
    QString Searched;
  };
  // The phrase is given as a length in characters. Length 0 means none was found, so the first
  // word is taken; 10 covers "tree house" and leaves out "stands"; 99 is longer than the text and
  // is cut to it.
  const Row rows[] = {
      {u"house", 0, "house"},
      {u"tree house stands", 0, "tree"},
      {u"tree house stands", 10, "tree house"},
      {u"tree house", 99, "tree house"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Searched.toStdString());
    // Replaces the phrase search, so each row decides the length itself and no dictionary has to
    // contain the phrase.
    w->Slots.FindLongestPhrase = [&r](const std::string&) { return r.Phrase; };
    w->LookUpInDictionaryWindow(r.Text, 0);
    EXPECT_EQ(Search(), r.Searched);
  }
}

// --- Tracking ---

class MainTrackingTest : public MainMessageHookTest {
 protected:
  // "ab cd. ef." over "CD AB. EF.": two pairs, the words of the first
  // linked across.
  void SetUp() override {
    MainMessageHookTest::SetUp();
    w->redTop->setPlainText(QStringLiteral("ab cd. ef."));
    w->redBottom->setPlainText(QStringLiteral("CD AB. EF."));
    // Builds the word links of one segment. Each link gets its place in the list as its number,
    // and words with the same number on both sides belong together.
    const auto links = [](std::initializer_list<std::pair<int, int>> Ranges) {
      TSledzSlowa list;
      int number = 0;
      for (auto [start, end] : Ranges) {
        TSledzSlowo link;
        link.Start = start;
        link.End = end;
        link.Number = number++;
        list.Add(std::move(link));
      }
      return list;
    };
    // The trackers are emptied after the texts are set, so that only the segments added here
    // count.
    w->SourceTracker.Clear();
    w->TargetTracker.Clear();
    w->SourceTracker.AddSegment(0, 6, links({{0, 2}, {3, 5}}));
    w->SourceTracker.AddSegment(7, 10, {});
    // The ranges are listed in the order of the source words, not by position: "ab" at 0 to 2 is
    // link 0 and belongs to "AB" at 3 to 5, while "cd" belongs to "CD" at 0 to 2. The end position
    // is exclusive.
    w->TargetTracker.AddSegment(0, 6, links({{3, 5}, {0, 2}}));
    w->TargetTracker.AddSegment(7, 10, {});
    for (TSledzOkno* t : {&w->SourceTracker, &w->TargetTracker}) t->SetTextLength(10);
  }
  // The press puts the caret, the double click follows.
  void DoubleClick(QTextEdit* Pane, int Position) {
    Focus(Pane);
    const QPoint point = PointOf(Pane, Position);
    QTest::mouseClick(Pane->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(Pane->viewport(), Qt::LeftButton, {}, point);
  }
};

TEST_F(MainTrackingTest, ADoubleClickSelectsThePairOrTheLinkedWordsOrAWordOfItsPane) {
  using TRange = std::pair<int, int>;
  struct Row {
    const char* Name;
    bool Sentences, Words;
    bool InTarget;
    int Position;
    TRange Source, Target;
    int TrackedPair;
  };
  // Sentence tracking selects both halves of the pair and remembers its index. Word tracking
  // selects the linked words and remembers no pair, hence -1. Where neither applies, the clicked
  // pane selects its own word and the other pane stays untouched.
  const Row rows[] = {
      {"sentence from the source", true, false, false, 8, {7, 10}, {7, 10}, 1},
      {"sentence from the target", true, false, true, 1, {0, 6}, {0, 6}, 0},
      {"word from the source", false, true, false, 4, {3, 5}, {0, 2}, -1},
      {"word from the target", false, true, true, 4, {0, 2}, {3, 5}, -1},
      // The second pair has no links: the pane selects its word.
      {"no link there", false, true, false, 8, {7, 9}, {0, 0}, -1},
      {"both off", false, false, true, 4, {0, 0}, {3, 5}, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    Settings().SledzZdania = r.Sentences;
    Settings().SledzSlowa = r.Words;
    // Selections left over from the previous row would otherwise pass for the result of this one.
    Select(w->redTop, 0, 0);
    Select(w->redBottom, 0, 0);
    QTextEdit* clicked = r.InTarget ? w->redBottom : w->redTop;
    DoubleClick(clicked, r.Position);
    EXPECT_EQ(Selection(w->redTop), r.Source);
    EXPECT_EQ(Selection(w->redBottom), r.Target);
    // The selection in the other pane must not take the focus or the active editor away from the
    // pane that was clicked.
    EXPECT_EQ(QApplication::focusWidget(), clicked);
    EXPECT_EQ(w->ActiveEditor, clicked);
    EXPECT_EQ(w->TrackedSourceSegment, r.TrackedPair);
    EXPECT_EQ(w->TrackedTargetSegment, r.TrackedPair);
    // Translating again needs a tracked pair, so the action is offered only while there is one.
    EXPECT_EQ(w->Component<QAction>("actPonowniePrzetlumacz")->isVisible(), r.TrackedPair >= 0);
  }
}

TEST_F(MainTrackingTest, APairPastTheTextEndIsNoTracking) {
  Settings().SledzZdania = true;
  // The trackers still count the longer text.
  w->SuppressEditorEvents = true;
  w->redBottom->setPlainText(QStringLiteral("CD AB."));
  w->SuppressEditorEvents = false;
  DoubleClick(w->redTop, 8);
  // The pair is dropped as a whole, not just its target half: the source selects the word "ef"
  // without its full stop, 7 to 9 instead of 7 to 10.
  EXPECT_EQ(Selection(w->redTop), (std::pair{7, 9}));
  EXPECT_EQ(w->TrackedSourceSegment, -1);
}

TEST_F(MainTrackingTest, TheDictionaryPaneFollowsTheTrackedSentence) {
  Settings().SledzZdania = true;
  TfrmSlownikZew& dictionary = *frmSlownikZew;
  // A list of a few rows to find the word in.
  dictionary.show();
  dictionary.resize(500, 260);
  QApplication::processEvents();
  dictionary.pnlSlownikMainResize();
  // Without the delay the entry is there as soon as the look-up returns, which the ASSERT below
  // relies on.
  dictionary.SearchDelayEnabled = false;
  dictionary.LookUpWord("house");
  ASSERT_EQ(dictionary.ShownHeadword, "house");
  // The pane follows with the window closed too.
  dictionary.hide();
  Settings().SetDictionaryPane(2);
  w->show();
  ASSERT_FALSE(w->Panes->pnlTransSlownik->isHidden());
  // Both the text and the hidden ranges of the pane are filled with wrong values, so a pane that
  // was not refreshed would be noticed.
  w->Panes->redTransSlownik->setPlainText(QStringLiteral("stale"));
  w->PaneHiddenRanges = {QStringLiteral("0:1")};
  // Position 1 of the target lies in the first pair, so segment 0 has to be tracked on the source
  // side as well.
  DoubleClick(w->redBottom, 1);
  ASSERT_EQ(w->TrackedSourceSegment, 0);
  // The pane takes the window's entry and the hidden ranges that go with it,
  // and the tracked pair is no look-up of its own.
  EXPECT_EQ(w->Panes->redTransSlownik->toPlainText(), dictionary.redSlownik->toPlainText());
  QStringList ranges;
  for (const std::string& range : dictionary.HiddenRanges) ranges << QString::fromStdString(range);
  EXPECT_EQ(w->PaneHiddenRanges, ranges);
  // A pair that is merely followed must not fill the history that the user steps through.
  EXPECT_TRUE(w->LookupHistory.isEmpty());
}

// --- Paste and the clipboard ---

TEST_F(MainMessageHookTest, APasteDropsTheMarkerAndLeavesTheClipboard) {
  struct Row {
    QString Clipboard, Pasted;
  };
  const QString marker = QString::fromStdU16String(std::u16string(PasteMarker));
  // Only a complete marker is dropped. Its first three characters alone are ordinary text and are
  // pasted, and a marker with nothing after it pastes nothing.
  const Row rows[] = {
      {marker + QStringLiteral("house"), QStringLiteral("house")},
      {marker.left(3) + QStringLiteral("house"), marker.left(3) + QStringLiteral("house")},
      {marker, QString()},
      {QStringLiteral("house"), QStringLiteral("house")},
  };
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The key and the command are separate ways into the paste, so every row goes through both.
  for (const bool keyboard : {false, true}) {
    for (const Row& r : rows) {
      SCOPED_TRACE((keyboard ? "Ctrl+V: " : "command: ") + r.Clipboard.toStdString());
      w->redTop->clear();
      clipboard->setText(r.Clipboard);
      Focus(w->redTop);
      if (keyboard) {
        QTest::keyClick(w->redTop, Qt::Key_V, Qt::ControlModifier);
      } else {
        w->actWklej2Execute();
      }
      EXPECT_EQ(Text(w->redTop), r.Pasted);
      // The marker is left out on insertion only; the clipboard keeps it for whoever pastes next.
      EXPECT_EQ(clipboard->text(), r.Clipboard);
    }
  }
}

TEST_F(MainMessageHookTest, ClipboardTranslationAppendsOrAsksAndReplaces) {
  const enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD"}}};
  QClipboard* clipboard = QGuiApplication::clipboard();
  w->redTop->setPlainText(QStringLiteral("kept source"));

  // Kind 1: after the kept target.
  w->redBottom->setPlainText(QStringLiteral("CD."));
  clipboard->setText(QStringLiteral("ab."));
  // The menu item stands for kind 1. The result is added directly to the target, "CD." and "AB."
  // giving "CD.AB.", and the source pane is not involved.
  w->Component<QAction>("mniTlumaczSchowekDolacz")->trigger();
  WaitForEnd();
  EXPECT_EQ(Text(w->redBottom), QStringLiteral("CD.AB."));
  EXPECT_EQ(Text(w->redTop), QStringLiteral("kept source"));
  EXPECT_TRUE(Asked.empty());

  // Kind 2: the target's save question first; cancelled, nothing happens.
  Settings().Documents[1].Modified = true;
  Answers = {kCancel};
  w->TlumaczSchowek(2);
  EXPECT_FALSE(w->Translating);
  EXPECT_EQ(Text(w->redBottom), QStringLiteral("CD.AB."));
  EXPECT_EQ(Asked.size(), 1u);
  // Answering no gives up the old target without saving it, so this time the job runs and only the
  // new text remains.
  Answers = {kNo};
  w->TlumaczSchowek(2);
  WaitForEnd();
  EXPECT_EQ(Text(w->redBottom), QStringLiteral("AB."));

  // An empty clipboard says so and starts nothing.
  Asked.clear();
  clipboard->clear();
  w->TlumaczSchowek(1);
  EXPECT_FALSE(w->Translating);
  // Asked records plain messages as well as questions, so comparing the whole list also rules out
  // a second one.
  EXPECT_EQ(Asked, std::vector<std::u16string>{Ui(136)});
  EXPECT_EQ(Text(w->redBottom), QStringLiteral("AB."));
}

TEST_F(MainMessageHookTest, AnInsertedFileGoesToTheSourceEndAndLeavesTheClipboard) {
  const std::filesystem::path file = Home / "inserted.txt";
  {
    // The inner block closes the stream, so the file is complete before the window reads it.
    std::ofstream out(file);
    out << "cd.";
  }
  QGuiApplication::clipboard()->setText(QStringLiteral("copied"));
  w->redTop->setPlainText(QStringLiteral("ab. "));
  // Supplies the answer of the file dialog. It serves one call, so the second insertion below
  // finds no file chosen and counts as cancelled.
  Chosen = {{QString::fromStdString(file.string()), 1}};
  w->Component<QAction>("actDolaczPlik")->trigger();
  EXPECT_EQ(Text(w->redTop), QStringLiteral("ab. cd."));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("copied"));
  // The hidden editor must not keep the inserted text once the insertion is done.
  EXPECT_TRUE(w->redUkryty->document()->isEmpty());
  // A cancelled dialog inserts nothing.
  w->actDolaczPlikExecute();
  EXPECT_EQ(Text(w->redTop), QStringLiteral("ab. cd."));
}

// --- The broadcast ---

TEST_F(MainMessageHookTest, AUserDictionaryMessageOfThisDirectionReloadsOnce) {
  // The bus keeps posted messages until Deliver is called, so the test decides when the window
  // receives them. The second member plays another running program.
  TMemoryBroadcastBus bus;
  InstallBroadcast(bus.Join());
  const std::shared_ptr<TWindowBroadcast> theirs = bus.Join();
  int reloads = 0;
  TTransUstawienia& s = Settings();
  const TSettingsEvent previous = s.OnUserDictReloaded;
  // The counter is put in front of the handler that was there, which is still called, so the
  // program's own reaction to a reload takes place as usual.
  s.OnUserDictReloaded = [&reloads, previous](TTransUstawienia& Sender) {
    ++reloads;
    if (previous) previous(Sender);
  };
  const auto write = [](std::initializer_list<const char*> Heads) {
    std::vector<std::string> lines;
    for (const char* h : Heads) lines.push_back(EncodeDictLine(std::string(h) + "_#1 x", 3));
    WriteDictionaryFile(Settings().GetUserDictionaryPath(), lines);
  };
  // The folder of the user dictionary may not exist yet, and the file could not be written without
  // it.
  std::filesystem::create_directories(std::filesystem::path(s.GetUserDictionaryPath()).parent_path());
  write({"zebra", "yak"});
  // The other direction, then another product: nothing.
  for (const TBroadcastMessage& m :
       {TBroadcastMessage{MsgTransDodajDoSU, 15, PolEng, 0},
        TBroadcastMessage{MsgTransUsunZSU, 15, SlZewPolEng, 0},
        TBroadcastMessage{MsgTransDodajDoSU, 14, EngPol, 0}}) {
    theirs->Post(m);
    bus.Deliver();
  }
  EXPECT_EQ(reloads, 0);
  // The file already holds two entries, so a count of 0 shows that none of the three messages
  // caused it to be read.
  EXPECT_EQ(UserDictionary().Count(), 0);
  // The direction is given as SlZewEngPol here, which also counts as this window's direction;
  // PolEng and SlZewPolEng above did not.
  theirs->Post({MsgTransDodajDoSU, 15, SlZewEngPol, 0});
  bus.Deliver();
  EXPECT_EQ(reloads, 1);
  // The two entries are zebra and yak, so the file was really read again and not merely announced.
  EXPECT_EQ(UserDictionary().Count(), 2);
  // The counting handler refers to a local variable and must not stay behind after the test.
  s.OnUserDictReloaded = previous;
}

// --- Hints ---

TEST_F(MainMessageHookTest, TheHintShowsTheWordsShortTranslationOnceAPoint) {
  Settings().OdmianaWHincie = true;
  w->show();
  w->redTop->setPlainText(QStringLiteral("the house"));
  // Position 5 lies after the first letter of "house", so the point is well inside the word, which
  // starts at 4 and has 5 letters.
  const QPoint house = PointOf(w->redTop, 5);
  w->ShowHoverHint(house.x(), house.y());
  EXPECT_TRUE(w->redTop->toolTip().contains(QStringLiteral("dom"))) << w->redTop->toolTip().toStdString();
  EXPECT_EQ(w->HoverInfo.Text, u"house");
  EXPECT_EQ(w->HoverInfo.Start, 4);
  EXPECT_EQ(w->HoverInfo.Length, 5);
  // The same point again looks nothing up.
  w->redTop->setToolTip({});
  w->ShowHoverHint(house.x(), house.y());
  EXPECT_TRUE(w->redTop->toolTip().isEmpty());
  // Nothing while a job runs; switched off, the hint is taken away.
  const QPoint the = PointOf(w->redTop, 1);
  w->Translating = true;
  w->ShowHoverHint(the.x(), the.y());
  w->Translating = false;
  EXPECT_TRUE(w->redTop->toolTip().isEmpty());
  // An old hint is planted, so this checks that it is actively removed and not merely left unset.
  w->redTop->setToolTip(QStringLiteral("old"));
  Settings().OdmianaWHincie = false;
  w->ShowHoverHint(the.x(), the.y());
  EXPECT_TRUE(w->redTop->toolTip().isEmpty());
}

}  // namespace
}  // namespace zendra
