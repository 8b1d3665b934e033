// The workspace file (.ort) of the main window: the texts of the source and
// target panes and the two segment trackers that pair their sentences and
// words, saved together so that a translation can be taken up again with its
// highlighting.
//
// Layout (integers 4 bytes, little-endian, signed):
//   0   product identity (AppId)
//   4   working mode at the time of saving
//   8   major version (AppVersionMajor)
//   12  minor version (AppVersionMinor)
//   16  L1, then L1 bytes: the source tracker (segment_tracker.h stream form)
//       L2, then L2 bytes: the target tracker
//       L3, then L3 bytes: the source pane's content
//       L4, then L4 bytes: the target pane's content
// A length of 0 or less is a block without bytes. Nothing follows block 4;
// there is no signature or checksum. A pane's content is what its lines
// write when saved with a byte-order mark: RTF in rich-text mode, FF FE and
// UTF-16 little-endian text in plain-text mode.
#pragma once

#include <string>
#include <string_view>

#include "foundation/foundation_error.h"
#include "foundation/lang_types.h"
#include "foundation/segment_tracker.h"

namespace zendra {

// A workspace file that cannot be written, opened or read as one, naming the
// file.
class EWorkspaceError : public FoundationError {
 public:
  using FoundationError::FoundationError;
};

// A pane as the workspace reaches it: its lines, saved to and loaded from a
// block of bytes with a byte-order mark, in the pane's current mode (rich
// text or plain text). The window layer implements it over its panes.
class TWorkspacePane {
 public:
  virtual ~TWorkspacePane() = default;
  // RTF in rich-text mode; FF FE and the text in UTF-16 little-endian in
  // plain-text mode.
  virtual std::string SaveLines() const = 0;
  // Replaces the pane's text by the block, read as RTF in rich-text mode and
  // as text by its byte-order mark otherwise (what is not RTF is text too).
  // Reading never fails: damaged data gives what could be read.
  virtual void LoadLines(std::string_view Block) = 0;
};

// The one workspace of the main window. The four references are set by the
// owner before the first save or load; none is owned.
class TObszarRoboczy {
 public:
  TSledzOkno* SourceTracker = nullptr;
  TSledzOkno* TargetTracker = nullptr;
  TWorkspacePane* SourcePane = nullptr;
  TWorkspacePane* TargetPane = nullptr;

  // Writes the workspace with the current product identity, working mode and
  // version, through a temporary file renamed over an existing one, so a
  // failed save leaves the old file as it was. Raises EWorkspaceError.
  void SaveToFile(const std::string& FileName) const;

  // Reads a workspace into the trackers and the panes; the header is not
  // compared. The whole file is checked first: a file shorter than its
  // header, a block that runs past the end of the file or a tracker block
  // that is not a whole tracker raises EWorkspaceError and changes nothing.
  void LoadFromFile(const std::string& FileName);

  // The bytes that SaveToFile writes, and LoadFromFile over bytes read
  // elsewhere; FileName only names the file in errors.
  std::string SaveToData(const std::string& FileName) const;
  void LoadFromData(std::string_view Data, const std::string& FileName);

  // The 16-byte header and nothing else. Raises EWorkspaceError for a file
  // that cannot be opened or is shorter than the header.
  static void ReadHeader(const std::string& FileName, int& ProductId, int& Mode, int& Major,
                         int& Minor);

 private:
  void CheckReferences() const;
};

// What the main window does with a workspace file before loading it.
enum class TWorkspaceOpen {
  Refuse,           // another product's file: interface text 144, nothing loaded
  Load,             // saved in the current working mode
  ChangeModeFirst,  // saved in another mode: change direction to it, then load
};

// The decision for a file by its header (ReadHeader's errors pass through);
// SavedMode is the working mode the file was saved in.
TWorkspaceOpen CheckWorkspaceFile(const std::string& FileName, int& SavedMode);

// True for a file name ending in ".ort" in any letter case.
bool IsWorkspaceFileName(std::string_view FileName);

// The file-type filter of the open and save dialogs: interface text 266
// ("description|mask") with its mask made to match ".ort" in any letter case,
// as the mask matched on the file system it was written for.
std::string WorkspaceFileFilter(TLangIndex Lang);

}  // namespace zendra
