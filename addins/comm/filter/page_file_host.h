// The page files of a page and of its frames, as the browser documents the
// page translator works on (hosts/html_host.h).
//
// A frame is a browser when its source names a file below the top page's
// folder (LocalFrameSource; after symbolic links too) that was not read
// already; any other frame (another site, "../x.html", a missing file, a page
// met a second time) is an embedded object that is no browser. Pages are
// read and written as UTF-8.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "addins/server/com.h"

namespace zendra::filter {

class TPageFiles {
 public:
  TPageFiles();
  ~TPageFiles();

  // Reads the page and its frames; false, with Error, when the page cannot
  // be read or is not UTF-8 (frames that cannot be read are no browsers).
  bool Load(const std::filesystem::path& Page, std::string& Error);
  // The top page's document.
  com::TComPtr<com::IDispatch> Host() const;
  // Writes every page read to its place below OutDir relative to the top
  // page's folder, all of them or none: when one cannot be written, the
  // outputs stay as they were and the folders made for them go again.
  // Nothing is written when an output would replace one of the pages read.
  bool Save(const std::filesystem::path& OutDir, std::string& Error) const;
  // Writes the top page alone to the file Out, whole or not at all; nothing
  // when Out is one of the pages read.
  bool SaveTopPage(const std::filesystem::path& Out, std::string& Error) const;
  // The pages read, relative to the top page's folder, the top page first.
  std::vector<std::filesystem::path> Pages() const;

  struct TState;

 private:
  std::shared_ptr<TState> State_;
};

// Data written whole through a temporary file renamed over Path; false when
// anything failed (Path is then as it was).
bool WriteFileWhole(const std::filesystem::path& Path, std::string_view Data);

}  // namespace zendra::filter
