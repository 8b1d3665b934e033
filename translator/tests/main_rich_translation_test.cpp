// Rich text through the main window: an RTF file opened into the source
// pane and translated in both directions keeps each paragraph's colour,
// bold and italic in the target, and so does the target saved and reopened.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionaries/dictionary_set.h"
#include "dictionaries/sentence_dictionary.h"
#include "foundation/text_literal.h"
#include "main_window_fixture.h"
#include "stub_engine.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

struct TLook {
  bool Bold;
  bool Italic;
  QColor Colour;
  bool operator==(const TLook&) const = default;
};

void PrintTo(const TLook& Look, std::ostream* Out) {
  *Out << (Look.Bold ? "bold " : "") << (Look.Italic ? "italic " : "")
       << Look.Colour.name().toStdString();
}

TLook LookOf(const QTextCharFormat& Format) {
  return {Format.fontWeight() >= QFont::Bold, Format.fontItalic(),
          Format.hasProperty(QTextFormat::ForegroundBrush) ? Format.foreground().color()
                                                           : QColor(Qt::black)};
}

const QColor kRed(255, 0, 0);

// Italic, red (the colour of the unknown-word mark, which a text may have of
// its own), bold; the red paragraph's first sentence is in the sentence
// archive, so it is written whole, the second word by word.
const TLook kLooks[] = {{false, true, Qt::black}, {false, false, kRed}, {true, false, Qt::black}};

std::string ThreeParagraphs(const std::string& Italic, const std::string& Red,
                            const std::string& Bold) {
  return "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
         "{\\colortbl;\\red255\\green0\\blue0;}\n"
         "\\pard\\plain\\f0\\i " +
         Italic +
         "\\par\n"
         "\\pard\\plain\\f0\\cf1 " +
         Red +
         "\\par\n"
         "\\pard\\plain\\f0\\b " +
         Bold + "\\par\n}";
}

class MainRichTranslationTest : public testing::MainWindowTest {
 protected:
  // Both directions' dictionaries, for the switch to Polish.
  void BeforeStart() override {
    for (const char* name : {"engpol3.sg", "poleng3.sg"})
      fs::copy_file(fs::path(ZENDRA_WINDOW_FIXTURE) / name, ProgramFolder / name);
  }
  void Trigger(const char* Action) { w->Component<QAction>(Action)->trigger(); }
  void Translate() {
    Trigger("actTlumacz");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->Translating; }, 20000));
    QApplication::processEvents();
  }

  // Each paragraph's text, and the look of every fragment in it.
  static void ExpectParagraphs(const QTextDocument& Doc, const std::vector<QString>& Texts) {
    ASSERT_EQ(Doc.blockCount(), static_cast<int>(Texts.size()));
    int n = 0;
    for (QTextBlock b = Doc.begin(); b.isValid(); b = b.next(), ++n) {
      SCOPED_TRACE(n);
      EXPECT_EQ(b.text(), Texts[static_cast<std::size_t>(n)]);
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        SCOPED_TRACE(it.fragment().text().toStdString());
        EXPECT_EQ(LookOf(it.fragment().charFormat()), kLooks[n]);
      }
    }
  }

  enginestub::TStubEngine engine{{
      {"the", "ten"},
      {"cat", "kot"},
      {"house", "dom"},
      {"sleeps", std::string("śpi"_cp1250)},
      {"kot", "cat"},
      {"dom", "house"},
      {std::string("śpi"_cp1250), "sleeps"},
  }};
};

TEST_F(MainRichTranslationTest, EachParagraphKeepsItsLookBothWaysAndThroughASave) {
  struct Direction {
    const char* Name;
    std::string Rtf;
    std::string Archived, ArchivedTranslation;
    std::vector<QString> Target;
  };
  const Direction directions[] = {
      {"English to Polish",
       ThreeParagraphs("the cat sleeps.", "the dog sleeps. the house sleeps.", "cat."),
       "the dog sleeps.",
       std::string("pies śpi."_cp1250),
       {QStringLiteral("ten kot \u015bpi."), QStringLiteral("pies \u015bpi. ten dom \u015bpi."),
        QStringLiteral("kot.")}},
      {"Polish to English",
       ThreeParagraphs("kot \\'9cpi.", "pies \\'9cpi. dom \\'9cpi.", "kot."),
       std::string("pies śpi."_cp1250),
       "the dog sleeps.",
       {QStringLiteral("cat sleeps."), QStringLiteral("the dog sleeps. house sleeps."),
        QStringLiteral("cat.")}},
  };
  Answer = 7;  // nothing of one direction is saved at the switch
  for (const Direction& d : directions) {
    SCOPED_TRACE(d.Name);
    if (&d != &directions[0]) Trigger("actZmienKierunek");
    TransSentenceDictionary().AddPair(d.Archived, d.ArchivedTranslation);
    testing::WriteFileBytes(Home / "three.rtf", d.Rtf);
    Chosen.push_back({File("three.rtf"), 1});
    Trigger("actOtworz");
    ASSERT_EQ(w->redTop->document()->blockCount(), 3);
    Translate();
    TransSentenceDictionary().DeleteSentence(d.Archived);
    {
      SCOPED_TRACE("translated");
      ExpectParagraphs(*w->redBottom->document(), d.Target);
    }

    w->ActiveEditor = w->redBottom;
    Chosen.push_back({File("target.rtf"), 1});
    Trigger("actZapiszJako");
    ASSERT_TRUE(testing::ReadFileBytes(Home / "target.rtf").starts_with("{\\rtf"));
    Chosen.push_back({File("target.rtf"), 1});
    Trigger("actOtworz");
    {
      SCOPED_TRACE("saved and reopened");
      ExpectParagraphs(*w->redTop->document(), d.Target);
    }
  }
  EXPECT_TRUE(Asked.empty());
}

}  // namespace
}  // namespace zendra
