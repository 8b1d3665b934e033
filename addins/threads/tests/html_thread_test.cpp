// The HTML worker and the scanner under it: runs translated, markup, comments
// and scripts kept, lines and line breaks, character references both ways,
// and a termination in the middle of a line.
#include "addins/threads/trans_thread_html.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "addins/threads/html_runs.h"
#include "host_calls.h"
#include "stub_engine.h"
#include "test_analyser.h"
#include "utterance/word_list.h"

namespace zendra {
namespace {

// Makes text printable in messages. Different characters outside ASCII all become "?", so a test
// that depends on them has to compare the wide strings.
std::string Narrow(std::u16string_view Text) {
  std::string out;
  for (char16_t c : Text) out += c < 128 ? static_cast<char>(c) : '?';
  return out;
}

class HtmlThreadTest : public ::testing::Test {
 protected:
  void SetUp() override { utttest::UseWorkingMode(EngPolInternet); }

  // Both handlers write to the same list, so a test sees the start and the progress events in one
  // order. They run on the test's thread while host serves the worker, so Events needs no lock.
  std::unique_ptr<TTransThreadHTML> Worker(std::u16string Input) {
    auto worker = std::make_unique<TTransThreadHTML>(kLangEnglish, kLangPolish, nullptr);
    worker->InputHTML = std::move(Input);
    worker->OnProgressStart = [this](TCustomTransThread2&, int Min, int Max, int Position) {
      Events.emplace_back(Min, Max, Position);
    };
    worker->OnProgress = [this](TCustomTransThread2&, int Min, int Max, int Position) {
      Events.emplace_back(Min, Max, Position);
    };
    return worker;
  }

  enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD"}, {"ef", "EF"}}};
  hosttest::THostCalls host;
  std::vector<std::tuple<int, int, int>> Events;
};

TEST_F(HtmlThreadTest, TextRunsAreTranslatedAndMarkupKept) {
  struct Case {
    std::u16string Input;
    std::u16string Expected;
    int Runs;  // utterances the engine analysed
  };
  // The count of runs shows what is kept from the engine: scripts, styles, comments, attribute
  // values and blank runs add nothing to it. A reference does not split a run, so "ab &amp; cd"
  // counts once.
  const Case cases[] = {
      {u"ab <b>cd</b>", u"AB <b>CD</b>", 2},
      {u"<script>if (a<b) ab();</script>ab", u"<script>if (a<b) ab();</script>AB", 1},
      {u"< SCRIPT type=x>ab</script >cd", u"< SCRIPT type=x>ab</script >CD", 1},
      {u"<style>p > b { ab }</style>ef", u"<style>p > b { ab }</style>EF", 1},
      {u"<b> \t </b>", u"<b> \t </b>", 0},
      {u"<a title=\"x>y\">ab</a>", u"<a title=\"x>y\">AB</a>", 1},
      {u"<a title='ab>' alt=\"cd\">ef</a>", u"<a title='ab>' alt=\"cd\">EF</a>", 1},
      {u"<!-- ab > cd -->ef", u"<!-- ab > cd -->EF", 1},
      {u"ab &amp; cd", u"AB &amp; CD", 1},
      {u"&lt;ab&gt;", u"&lt;AB&gt;", 1},
      // Lines: one comes back bare, more each with CR LF.
      {u"ab\r\n", u"AB", 1},
      {u"ab\r\ncd", u"AB\r\nCD\r\n", 2},
      {u"ab\ncd\ref", u"AB\r\nCD\r\nEF\r\n", 3},
      {u"", u"", 0},
      // What is open at the end of a line goes on in the next.
      {u"<script>\r\nx > y ab\r\n</script>cd", u"<script>\r\nx > y ab\r\n</script>CD\r\n", 1},
      {u"<a title=\"ab\ncd>\">ef</a>", u"<a title=\"ab\r\ncd>\">EF</a>\r\n", 1},
      {u"<!-- ab\n-> cd -->ef", u"<!-- ab\r\n-> cd -->EF\r\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.Input));
    // The engine belongs to the fixture and would carry its count over from the case before.
    engine.Analysed = 0;
    auto worker = Worker(c.Input);
    host.Run(*worker);
    EXPECT_EQ(worker->ErrorCode, 0);
    EXPECT_EQ(Narrow(worker->OutputHTML), Narrow(c.Expected));
    EXPECT_EQ(engine.Analysed, c.Runs);
  }
}

TEST_F(HtmlThreadTest, TheEngineReadsCharacterReferencesAsCharacters) {
  std::vector<std::u16string> seen;
  TTransThreadHTML* running = nullptr;
  // The handler reads running only when it is called, so it is enough that the pointer is set
  // before Run.
  engine.OnAnalyse = [&](TCustomWypowiedzenie&) { seen.push_back(running->ParagraphTextW); };
  auto worker = Worker(u"ab &amp; cd<br>&eacute;&#233;&#xE9;");
  running = worker.get();
  host.Run(*worker);
  // The engine outlives this test's body, while the handler refers to its local variables.
  engine.OnAnalyse = nullptr;
  EXPECT_EQ(seen, (std::vector<std::u16string>{u"ab & cd", u"\u00E9\u00E9\u00E9"}));
  // Only "&", "<" and ">" go back as references; the three spellings of the same letter all return
  // as the plain character.
  EXPECT_EQ(worker->OutputHTML, u"AB &amp; CD<br>\u00E9\u00E9\u00E9");
}

TEST_F(HtmlThreadTest, ProgressRunsOverTheLines) {
  auto worker = Worker(u"ab\r\n<b>\r\ncd");
  host.Run(*worker);
  // The maximum is the number of lines, 3. The middle line holds only markup and still counts as a
  // step, and the last position is reported twice.
  EXPECT_EQ(Events, (std::vector<std::tuple<int, int, int>>{
                        {0, 3, 0}, {0, 3, 1}, {0, 3, 2}, {0, 3, 3}, {0, 3, 3}}));
}

TEST_F(HtmlThreadTest, ATerminationKeepsTheRestOfTheLineAndStopsAfterIt) {
  struct Case {
    const char* Name;
    std::u16string Input;
    std::u16string Expected;
  };
  // In the first case the run being analysed when the stop comes, "cd", stays untranslated along
  // with the rest of its line, while "AB" before it is kept. In the second the stop comes in the
  // second sentence of a run, so the finished "ab." is given up too. In both, the next line is
  // passed through unchanged.
  const Case cases[] = {
      {"between runs", u"ab <b>cd</b> ef\r\ncd", u"AB <b>cd</b> ef\r\ncd\r\n"},
      // The run cut short is kept whole, not its translation so far.
      {"inside a run", u"ab. Cd.<br>ef\r\nab", u"ab. Cd.<br>ef\r\nab\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Events.clear();
    auto worker = Worker(c.Input);
    // Before the analysis, which takes the full stop off.
    engine.OnAnalyse = [&](TCustomWypowiedzenie& u) {
      // Both spellings are needed, one for each case. Matching the beginning of the word allows
      // for the full stop still attached to "Cd.".
      if (u.Words().GetWord(0).Form.starts_with("cd") ||
          u.Words().GetWord(0).Form.starts_with("Cd"))
        worker->Terminate();
    };
    host.Run(*worker);
    // The handler refers to this round's worker, which is gone before the next case begins.
    engine.OnAnalyse = nullptr;
    EXPECT_EQ(Narrow(worker->OutputHTML), Narrow(c.Expected));
    // The position still reaches the maximum of 2 after a termination.
    EXPECT_EQ(Events, (std::vector<std::tuple<int, int, int>>{{0, 2, 0}, {0, 2, 1}, {0, 2, 2}}));
    EXPECT_EQ(worker->ErrorCode, 0);
  }
}

TEST(HtmlRunsTest, ScannerPiecesCoverTheLine) {
  // T: text, M: markup.
  struct Case {
    std::vector<std::u16string> Lines;
    std::string Pieces;
  };
  // A "|" in the expected text marks the change of line. A tag cut by it gives one markup piece on
  // each line, while a script with its content and end tag on one line is a single piece.
  const Case cases[] = {
      {{u"ab <i>cd</i>"}, "T[ab ]M[<i>]T[cd]M[</i>]"},
      {{u"<p><!--x-->y"}, "M[<p>]M[<!--x-->]T[y]"},
      {{u"<p", u"class=a>b"}, "M[<p]|M[class=a>]T[b]"},
      {{u"<script>a</scripts>b</script>c"}, "M[<script>a</scripts>b</script>]T[c]"},
      {{u"<scripts>a"}, "M[<scripts>]T[a]"},
      {{u"<p a=\"1\" b='2>'>x"}, "M[<p a=\"1\" b='2>'>]T[x]"},
      // A quote that opens no value does not hide the ">".
      {{u"<p don't>x"}, "M[<p don't>]T[x]"},
  };
  for (const Case& c : cases) {
    // Each case needs a scanner of its own, as an open tag or script would carry over; the lines
    // within a case share one for that very reason.
    THtmlLineScanner scanner;
    std::string pieces;
    for (const std::u16string& line : c.Lines) {
      if (!pieces.empty()) pieces += "|";
      for (const THtmlPiece& p : scanner.Split(line)) {
        EXPECT_FALSE(p.Chars.empty());
        pieces += (p.IsText ? "T[" : "M[") + Narrow(p.Chars) + "]";
      }
    }
    EXPECT_EQ(pieces, c.Pieces);
  }
}

TEST(HtmlRunsTest, CharacterReferences) {
  struct Case {
    std::u16string Run;
    std::u16string Decoded;
  };
  // Leading zeros do not matter, so "&#0000068;" is "D". Names are matched with their case, which
  // leaves "&AMP;" alone and tells "&Eacute;" from "&eacute;". A reference without its semicolon
  // is not decoded.
  const Case cases[] = {
      {u"a &amp; b &lt;&gt;&quot;&apos;", u"a & b <>\"'"},
      {u"&nbsp;&yuml;&iexcl;&Omega;&euro;&hellip;", u"\u00A0\u00FF\u00A1\u03A9\u20AC\u2026"},
      {u"&#65;&#x42;&#X43;&#0000068;", u"ABCD"},
      {u"&#x1F600;", u"\U0001F600"},
      {u"&#xD800;&#0;&#99999999;", u"\uFFFD\uFFFD\uFFFD"},
      // Not references: left as they are.
      {u"&bogus; & &; &#; &#x; &#12a; AT&T &amp", u"&bogus; & &; &#; &#x; &#12a; AT&T &amp"},
      {u"&AMP; &Eacute;&eacute;", u"&AMP; \u00C9\u00E9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.Run));
    EXPECT_EQ(DecodeCharacterReferences(c.Run), c.Decoded);
  }
  EXPECT_EQ(EscapeHtmlText(u"a<b>&c \u00E9\""), u"a&lt;b&gt;&amp;c \u00E9\"");
  // Control characters count as blank, the no-break space does not.
  EXPECT_TRUE(IsBlankRun(u" \t\u0001"));
  EXPECT_FALSE(IsBlankRun(u" \u00A0"));
  // CR LF is one line break, but LF CR is two and leaves an empty line between "b" and "c". The
  // break at the end adds no empty line.
  EXPECT_EQ(SplitHtmlLines(u"a\r\n\r\nb\n\rc\r"),
            (std::vector<std::u16string>{u"a", u"", u"b", u"", u"c"}));
}

}  // namespace
}  // namespace zendra
