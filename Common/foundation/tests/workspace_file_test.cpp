#include "foundation/workspace_file.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/product_identity.h"
#include "foundation/replace_file.h"
#include "foundation/stream_records.h"
#include "temp_folder.h"

namespace zendra {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// A pane that keeps its lines as the bytes it was given.
class MemoryPane : public TWorkspacePane {
 public:
  explicit MemoryPane(std::string lines = "") : lines(std::move(lines)) {}
  std::string SaveLines() const override { return lines; }
  void LoadLines(std::string_view block) override {
    lines = block;
    ++loads;
  }
  std::string lines;
  int loads = 0;
};

std::string Bytes(std::initializer_list<unsigned char> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

std::string Saved(const TSledzOkno& tracker) {
  std::ostringstream out;
  tracker.SaveToStream(out);
  return out.str();
}

void AddSentence(TSledzOkno& tracker, int start, int end, const std::string& word) {
  TSledzSlowa links;
  TSledzSlowo link;
  link.Start = 0;
  link.End = end - start;
  link.Number = 0;
  link.WordText = word;
  link.Form[3] = 7;
  link.Flag = 1;
  links.Add(link);
  tracker.AddSegment(start, end, std::move(links));
}

// Two trackers, two panes and the workspace over them.
struct Desk {
  TSledzOkno source;
  TSledzOkno target;
  MemoryPane sourcePane;
  MemoryPane targetPane;
  TObszarRoboczy workspace;
  Desk() {
    workspace.SourceTracker = &source;
    workspace.TargetTracker = &target;
    workspace.SourcePane = &sourcePane;
    workspace.TargetPane = &targetPane;
  }
};

class WorkspaceFile : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAppId(15, 3, 0, 6);
    SetWorkingMode(PolEng);
  }
  void TearDown() override { SetWorkingMode(EngPol); }

  // A workspace of two sentences on each side.
  std::string SaveTwoSentences(const std::string& name) {
    Desk desk;
    AddSentence(desk.source, 0, 9, "Dom stoi.");
    AddSentence(desk.source, 10, 20, "Kot \xB9pi.");
    desk.source.SetTextLength(20);
    AddSentence(desk.target, 0, 17, "The house stands.");
    AddSentence(desk.target, 18, 33, "The cat sleeps.");
    desk.target.SetTextLength(33);
    desk.sourcePane.lines = "{\\rtf1\\ansi Dom stoi.\\par Kot \\'b9pi.}";
    desk.targetPane.lines = Bytes({0xFF, 0xFE, 'T', 0, 'h', 0, 'e', 0});
    const std::string file = (folder / name).string();
    desk.workspace.SaveToFile(file);
    return file;
  }

  TempFolder folder;
};

TEST_F(WorkspaceFile, AnEmptyWorkspaceIsTheHeaderTwoEmptyTrackersAndTheEmptyPanes) {
  Desk desk;
  const std::string file = (folder / "empty.ort").string();
  desk.workspace.SaveToFile(file);
  const std::string expected = Bytes({15, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0,  //
                                      5,  0, 0, 0, 0, 0, 0, 0, 0,                       //
                                      5,  0, 0, 0, 0, 0, 0, 0, 0,                       //
                                      0,  0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(ReadFileBytes(file), expected);
  EXPECT_TRUE(ReplacementsOf(file).empty());
}

TEST_F(WorkspaceFile, TwoSentencePairsRoundTripByteForByte) {
  const std::string file = SaveTwoSentences("pairs.ort");
  const std::string bytes = ReadFileBytes(file);

  Desk loaded;
  AddSentence(loaded.source, 3, 4, "old");
  loaded.sourcePane.lines = "old text";
  loaded.workspace.LoadFromFile(file);
  EXPECT_EQ(loaded.sourcePane.lines, "{\\rtf1\\ansi Dom stoi.\\par Kot \\'b9pi.}");
  EXPECT_EQ(loaded.targetPane.lines, Bytes({0xFF, 0xFE, 'T', 0, 'h', 0, 'e', 0}));
  EXPECT_EQ(loaded.source.TextLength(), 20);
  EXPECT_EQ(loaded.source.GetSegment(1).Start, 10);
  EXPECT_EQ(loaded.target.GetSegmentWord(1, 0).WordText, "The cat sleeps.");
  EXPECT_EQ(loaded.target.GetSegment(2).Index, -1);

  const std::string again = (folder / "again.ort").string();
  loaded.workspace.SaveToFile(again);
  EXPECT_EQ(ReadFileBytes(again), bytes);
}

TEST_F(WorkspaceFile, ADamagedFileIsRefusedBeforeAnythingIsReplaced) {
  const std::string good = ReadFileBytes(SaveTwoSentences("good.ort"));
  std::string hugeBlock = good;
  hugeBlock.replace(16, 4, Bytes({0xFF, 0xFF, 0xFF, 0x7F}));
  const std::size_t length1 = static_cast<unsigned char>(good[16]);
  const std::size_t block2 = 20 + length1;
  const std::size_t length2 = static_cast<unsigned char>(good[block2]);
  // Block 2 cut down to the text length of its tracker, blocks 3 and 4 intact.
  const std::string cut = good.substr(0, block2) + Bytes({4, 0, 0, 0}) +
                          good.substr(block2 + 4, 4) + good.substr(block2 + 4 + length2);
  const std::string negativeTracker =
      good.substr(0, 16) + Bytes({0xFF, 0xFF, 0xFF, 0xFF}) + good.substr(block2);

  struct Case {
    std::string what;
    std::string bytes;
  };
  std::vector<Case> cases = {
      {"a block longer than the file", hugeBlock},
      {"a tracker block that is no whole tracker", cut},
      {"a tracker block of negative length", negativeTracker},
  };
  for (std::size_t length = 0; length < good.size(); ++length) {
    cases.push_back({"cut to " + std::to_string(length) + " bytes", good.substr(0, length)});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = folder / "damaged.ort";
    WriteFileBytes(file, c.bytes);
    Desk desk;
    AddSentence(desk.source, 1, 5, "kept");
    desk.source.SetTextLength(6);
    AddSentence(desk.target, 2, 8, "kept too");
    desk.sourcePane.lines = "source";
    desk.targetPane.lines = "target";
    const std::string sourceBefore = Saved(desk.source);
    const std::string targetBefore = Saved(desk.target);
    EXPECT_THROW(desk.workspace.LoadFromFile(file.string()), EWorkspaceError);
    EXPECT_EQ(Saved(desk.source), sourceBefore);
    EXPECT_EQ(Saved(desk.target), targetBefore);
    EXPECT_EQ(desk.sourcePane.loads + desk.targetPane.loads, 0);
    EXPECT_EQ(desk.sourcePane.lines, "source");
    EXPECT_EQ(desk.targetPane.lines, "target");
  }
}

TEST_F(WorkspaceFile, AnEmptyPaneBlockEmptiesThePane) {
  Desk saved;
  const std::string file = (folder / "blank.ort").string();
  saved.workspace.SaveToFile(file);
  Desk desk;
  desk.sourcePane.lines = "old";
  desk.workspace.LoadFromFile(file);
  EXPECT_EQ(desk.sourcePane.loads, 1);
  EXPECT_EQ(desk.sourcePane.lines, "");
}

TEST_F(WorkspaceFile, TheHeaderDecidesWhetherTheWindowLoadsTheFile) {
  const std::string file = SaveTwoSentences("header.ort");
  int appId = 0, mode = 0, major = 0, minor = 0;
  TObszarRoboczy::ReadHeader(file, appId, mode, major, minor);
  EXPECT_EQ(appId, 15);
  EXPECT_EQ(mode, PolEng);
  EXPECT_EQ(major, 3);
  EXPECT_EQ(minor, 0);

  int savedMode = 0;
  EXPECT_EQ(CheckWorkspaceFile(file, savedMode), TWorkspaceOpen::Load);
  SetWorkingMode(EngPol);
  EXPECT_EQ(CheckWorkspaceFile(file, savedMode), TWorkspaceOpen::ChangeModeFirst);
  EXPECT_EQ(savedMode, PolEng);

  std::string other = ReadFileBytes(file);
  other[0] = 14;
  const auto otherFile = folder / "other.ort";
  WriteFileBytes(otherFile, other);
  EXPECT_EQ(CheckWorkspaceFile(otherFile.string(), savedMode), TWorkspaceOpen::Refuse);

  const auto shortFile = folder / "short.ort";
  WriteFileBytes(shortFile, other.substr(0, 15));
  EXPECT_THROW(TObszarRoboczy::ReadHeader(shortFile.string(), appId, mode, major, minor),
               EWorkspaceError);
  EXPECT_THROW(CheckWorkspaceFile((folder / "missing.ort").string(), savedMode), EWorkspaceError);
}

TEST_F(WorkspaceFile, SavingReplacesAnOldFileAndAFailedSaveRaises) {
  const auto file = folder / "replace.ort";
  WriteFileBytes(file, std::string(100, 'x'));
  Desk desk;
  desk.workspace.SaveToFile(file.string());
  EXPECT_EQ(ReadFileBytes(file).size(), 42u);

  EXPECT_THROW(desk.workspace.SaveToFile((folder / "no" / "such.ort").string()), EWorkspaceError);
  EXPECT_THROW(desk.workspace.LoadFromFile((folder / "missing.ort").string()), EWorkspaceError);

  TObszarRoboczy unset;
  EXPECT_THROW(unset.SaveToFile(file.string()), EWorkspaceError);
  EXPECT_THROW(unset.LoadFromFile(file.string()), EWorkspaceError);
}

TEST(WorkspaceFileName, TheFilterAndTheNameTestAcceptOrtInAnyCase) {
  const std::string filter = WorkspaceFileFilter(kLangPolish);
  const std::size_t bar = filter.find('|');
  ASSERT_NE(bar, std::string::npos);
  EXPECT_EQ(filter.substr(0, bar), "Plik obszaru roboczego (*.ort)");
  const std::string mask = filter.substr(bar + 1);

  struct Case {
    const char* name;
    bool workspace;
  };
  const Case cases[] = {
      {"praca.ort", true},  {"PRACA.ORT", true},      {"Praca.Ort", true}, {".ort", true},
      {"praca.rtf", false}, {"praca.ort.txt", false}, {"ort", false},      {"praca_ort", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsWorkspaceFileName(c.name), c.workspace);
    EXPECT_EQ(::fnmatch(mask.c_str(), c.name, 0) == 0, c.workspace);
  }
}

}  // namespace
}  // namespace zendra
