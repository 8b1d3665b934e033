#include "foundation/workspace_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "foundation/letter_case.h"
#include "foundation/product_identity.h"
#include "foundation/replace_file.h"
#include "foundation/stream_records.h"
#include "foundation/ui_texts.h"

namespace zendra {

namespace {

constexpr std::size_t kHeaderSize = 16;
constexpr int kBlockCount = 4;
constexpr int kFilterText = 266;

[[noreturn]] void Fail(const std::string& fileName, const std::string& what) {
  throw EWorkspaceError("workspace file " + fileName + ": " + what);
}

std::string BlockName(int block) { return "block " + std::to_string(block + 1); }

void AppendBlock(std::ostream& out, const std::string& block, const std::string& fileName,
                 int index) {
  if (block.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    Fail(fileName, BlockName(index) + " is too large");
  }
  WriteStreamInt(out, static_cast<std::int32_t>(block.size()));
  out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

std::string TrackerBytes(const TSledzOkno& tracker) {
  std::ostringstream out;
  tracker.SaveToStream(out);
  return out.str();
}

std::string ReadWholeFile(const std::string& fileName) {
  std::ifstream in(std::filesystem::path(fileName), std::ios::binary);
  if (!in) Fail(fileName, "cannot be opened");
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) Fail(fileName, "cannot be read");
  return data;
}

std::int32_t IntAt(std::string_view data, std::size_t pos) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) {
    v = v << 8 | static_cast<unsigned char>(data[pos + static_cast<std::size_t>(i)]);
  }
  return static_cast<std::int32_t>(v);
}

// The four blocks of a whole file; raises when a length is cut off or a block
// runs past the end of the file.
std::array<std::string_view, kBlockCount> SplitBlocks(std::string_view data,
                                                      const std::string& fileName) {
  if (data.size() < kHeaderSize) Fail(fileName, "is shorter than its header");
  std::array<std::string_view, kBlockCount> blocks;
  std::size_t pos = kHeaderSize;
  for (int i = 0; i < kBlockCount; ++i) {
    if (data.size() - pos < 4) Fail(fileName, "ends inside the length of " + BlockName(i));
    const std::int32_t length = IntAt(data, pos);
    pos += 4;
    if (length <= 0) continue;
    const auto size = static_cast<std::size_t>(length);
    if (size > data.size() - pos) Fail(fileName, BlockName(i) + " runs past the end of the file");
    blocks[static_cast<std::size_t>(i)] = data.substr(pos, size);
    pos += size;
  }
  return blocks;
}

TSledzOkno ReadTracker(std::string_view block, const std::string& fileName, int index) {
  std::istringstream in{std::string(block)};
  TSledzOkno tracker;
  try {
    tracker.LoadFromStream(in);
  } catch (const EStreamError& e) {
    Fail(fileName, BlockName(index) + " is no whole segment tracker (" + e.what() + ")");
  }
  return tracker;
}

// "*.ORT" -> "*.[oO][rR][tT]": a glob that matches the letters in any case.
std::string AnyCaseMask(std::string_view mask) {
  std::string out;
  for (const char c : mask) {
    const char lower = LowCase1250(c);
    const char upper = UpCase1250(c);
    if (lower == upper) {
      out += c;
    } else {
      out += '[';
      out += lower;
      out += upper;
      out += ']';
    }
  }
  return out;
}

}  // namespace

void TObszarRoboczy::CheckReferences() const {
  if (SourceTracker == nullptr || TargetTracker == nullptr || SourcePane == nullptr ||
      TargetPane == nullptr) {
    throw EWorkspaceError("workspace used before its panes and trackers were set");
  }
}

std::string TObszarRoboczy::SaveToData(const std::string& FileName) const {
  CheckReferences();
  std::ostringstream out;
  WriteStreamInt(out, AppId);
  WriteStreamInt(out, WorkingMode.load());
  WriteStreamInt(out, AppVersionMajor);
  WriteStreamInt(out, AppVersionMinor);
  AppendBlock(out, TrackerBytes(*SourceTracker), FileName, 0);
  AppendBlock(out, TrackerBytes(*TargetTracker), FileName, 1);
  AppendBlock(out, SourcePane->SaveLines(), FileName, 2);
  AppendBlock(out, TargetPane->SaveLines(), FileName, 3);
  return out.str();
}

void TObszarRoboczy::SaveToFile(const std::string& FileName) const {
  const std::string bytes = SaveToData(FileName);

  std::error_code ec;
  const TReplaceFileResult result = ReplaceFile(
      FileName,
      [&bytes](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      },
      ec, TFileSharing::Shared);
  if (result == TReplaceFileResult::NotWritten) Fail(FileName, "cannot be written");
  if (result == TReplaceFileResult::NotRenamed) {
    Fail(FileName, "cannot be replaced: " + ec.message());
  }
}

void TObszarRoboczy::LoadFromFile(const std::string& FileName) {
  CheckReferences();
  RemoveStaleReplacements(FileName);
  LoadFromData(ReadWholeFile(FileName), FileName);
}

void TObszarRoboczy::LoadFromData(std::string_view Data, const std::string& FileName) {
  CheckReferences();
  const auto blocks = SplitBlocks(Data, FileName);
  TSledzOkno source = ReadTracker(blocks[0], FileName, 0);
  TSledzOkno target = ReadTracker(blocks[1], FileName, 1);
  // Everything is checked; from here nothing can fail. The panes go first:
  // their change handlers move the old trackers' positions, which are
  // replaced right after.
  SourcePane->LoadLines(blocks[2]);
  TargetPane->LoadLines(blocks[3]);
  *SourceTracker = std::move(source);
  *TargetTracker = std::move(target);
}

void TObszarRoboczy::ReadHeader(const std::string& FileName, int& ProductId, int& Mode, int& Major,
                                int& Minor) {
  std::ifstream in(std::filesystem::path(FileName), std::ios::binary);
  if (!in) Fail(FileName, "cannot be opened");
  try {
    const int appId = ReadStreamInt(in);
    const int mode = ReadStreamInt(in);
    const int major = ReadStreamInt(in);
    const int minor = ReadStreamInt(in);
    ProductId = appId;
    Mode = mode;
    Major = major;
    Minor = minor;
  } catch (const EStreamError&) {
    Fail(FileName, "is shorter than its header");
  }
}

TWorkspaceOpen CheckWorkspaceFile(const std::string& FileName, int& SavedMode) {
  int appId = 0;
  int mode = 0;
  int major = 0;
  int minor = 0;
  TObszarRoboczy::ReadHeader(FileName, appId, mode, major, minor);
  SavedMode = mode;
  if (appId != AppId) return TWorkspaceOpen::Refuse;
  return mode == WorkingMode.load() ? TWorkspaceOpen::Load : TWorkspaceOpen::ChangeModeFirst;
}

bool IsWorkspaceFileName(std::string_view FileName) {
  return FileName.size() >= 4 && LowerCase1250(FileName.substr(FileName.size() - 4)) == ".ort";
}

std::string WorkspaceFileFilter(TLangIndex Lang) {
  // "description|mask|description|mask...": every second part is a mask.
  const std::string text = GetUiText(Lang, kFilterText);
  std::string out;
  std::size_t start = 0;
  for (int part = 0;; ++part) {
    const std::size_t bar = text.find('|', start);
    const std::string_view piece =
        std::string_view(text).substr(start, bar == std::string::npos ? bar : bar - start);
    out += part % 2 == 1 ? AnyCaseMask(piece) : std::string(piece);
    if (bar == std::string::npos) break;
    out += '|';
    start = bar + 1;
  }
  return out;
}

}  // namespace zendra
