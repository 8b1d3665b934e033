/*
 * Plays a browser for page files on disk: a page and the frames below its folder are read into one
 * shared list, shown to a caller through HTML document interfaces, and written out again. The host
 * objects hold the shared state and a page index, so what a caller sets through them lands
 * directly in the layouts that the save methods put back together. A successful Load has to come
 * first, as Host and the saves work on its list. Save writes temporary files and then swaps them
 * in, with TSaveUndo taking back a save that stops halfway.
 */
#include "addins/comm/filter/page_file_host.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "addins/comm/filter/page_file.h"
#include "addins/hosts/com_object.h"
#include "addins/hosts/html_host.h"
#include "addins/threads/html_runs.h"
#include "foundation/utf8.h"

namespace zendra::filter {

namespace fs = std::filesystem;
using com::TComPtr;
namespace html = hosts::html;

struct TPageFiles::TState {
  struct TPage {
    // Relative places the page below Root and later below the output folder; Canonical has its
    // links resolved and identifies the file in comparisons.
    fs::path Relative;
    fs::path Canonical;
    TPageLayout Layout;
    // Per frame source: the page it shows, or -1 when it is no browser.
    std::vector<int> Frames;
  };
  fs::path Root;  // the top page's folder, canonical
  std::vector<TPage> Pages;
};

namespace {

using TState = TPageFiles::TState;

bool ReadUtf8File(const fs::path& Path, std::u16string& Text) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  std::size_t i = 0;
  Text.clear();
  while (i < bytes.size()) {
    const auto code = NextUtf8CodePoint(bytes, i);
    if (!code) return false;
    if (*code >= 0x10000) {
      // Splits a code point above 0xFFFF into a surrogate pair: U+1F600 less 0x10000 is 0xF600,
      // which gives 0xD83D and 0xDE00.
      Text += static_cast<char16_t>(0xD800 + ((*code - 0x10000) >> 10));
      Text += static_cast<char16_t>(0xDC00 + ((*code - 0x10000) & 0x3FF));
    } else {
      Text += static_cast<char16_t>(*code);
    }
  }
  return true;
}

bool IsBelow(const fs::path& Path, const fs::path& Folder) {
  // Compares whole path steps, so "/a/bc" is not below "/a/b", and neither is a folder below
  // itself.
  const auto [f, p] = std::mismatch(Folder.begin(), Folder.end(), Path.begin(), Path.end());
  return f == Folder.end() && p != Path.end();
}

// Reads the page at Relative (below State.Root) and, depth first, its frames.
int ReadPage(TState& State, const fs::path& Relative, const fs::path& Canonical) {
  std::u16string text;
  if (!ReadUtf8File(Canonical, text)) return -1;
  const int index = static_cast<int>(State.Pages.size());
  // The page is listed before its frames are read: the top page gets index 0, and a page that
  // frames itself is found as already known.
  State.Pages.push_back({Relative, Canonical, ParsePage(text), {}});
  // A copy, since the recursion grows Pages and may move its elements; for the same reason the
  // page is reached by index below.
  const std::vector<std::u16string> sources = State.Pages[index].Layout.FrameSources;
  for (const std::u16string& source : sources) {
    int frame = -1;
    const std::u16string local = LocalFrameSource(source);
    if (!local.empty()) {
      const fs::path relative =
          (Relative.parent_path() / fs::path(WideToUtf8(local))).lexically_normal();
      std::error_code error;
      const fs::path canonical = fs::canonical(State.Root / relative, error);
      // Each file is loaded once; a further frame showing it gets -1, which also ends cycles of
      // frames.
      const bool known = std::any_of(State.Pages.begin(), State.Pages.end(),
                                     [&](const auto& p) { return p.Canonical == canonical; });
      if (!error && !known && IsBelow(canonical, State.Root) && fs::is_regular_file(canonical))
        frame = ReadPage(State, relative, canonical);
    }
    // One entry per source, -1 included, keeps Frames in step with FrameSources. An unreadable
    // frame does not fail its page.
    State.Pages[index].Frames.push_back(frame);
  }
  return index;
}

class TFileBody final : public hosts::TComImpl<html::IHTMLElement> {
 public:
  TFileBody(std::shared_ptr<TState> State, int Page) : State_(std::move(State)), Page_(Page) {}
  std::u16string Get_outerHTML() override {
    const TPageLayout& page = Layout();
    // BodyTag is a copy for this reading; the tag itself sits in BeforeBody, so setting Body
    // leaves it in place.
    return page.BodyTag + page.Body;
  }
  std::u16string Get_innerHTML() override { return Layout().Body; }
  void Set_innerHTML(const std::u16string& Value) override { Layout().Body = Value; }

 private:
  TPageLayout& Layout() { return State_->Pages[static_cast<std::size_t>(Page_)].Layout; }
  std::shared_ptr<TState> State_;
  int Page_;
};

class TFileFrames final : public hosts::TComImpl<html::IHTMLFramesCollection2> {
 public:
  explicit TFileFrames(std::int32_t Length) : Length_(Length) {}
  std::int32_t Get_length() override { return Length_; }

 private:
  std::int32_t Length_;
};

// Stands for a frame whose page was not loaded, so that the embeddings still count one object per
// frame.
class TFileOther final : public hosts::TComImpl<com::IUnknown> {};

TComPtr<com::IDispatch> PageDocument(const std::shared_ptr<TState>& State, int Page);

class TFileBrowser final : public hosts::TComImpl<html::IWebBrowser2> {
 public:
  TFileBrowser(std::shared_ptr<TState> State, int Page) : State_(std::move(State)), Page_(Page) {}
  TComPtr<com::IDispatch> Get_Document() override { return PageDocument(State_, Page_); }

 protected:
  void* FindInterface(const com::TIID& Iid) override {
    return Iid == html::IID_IWebBrowser2 ? static_cast<html::IWebBrowser2*>(this) : nullptr;
  }

 private:
  std::shared_ptr<TState> State_;
  int Page_;
};

class TFileDocument final : public hosts::TDispatchImpl<html::IHTMLDocument2, html::IOleContainer> {
 public:
  TFileDocument(std::shared_ptr<TState> State, int Page) : State_(std::move(State)), Page_(Page) {}
  // The title's text, its references read; written back escaped.
  std::u16string Get_title() override { return DecodeCharacterReferences(Page().Layout.Title); }
  void Set_title(const std::u16string& Value) override {
    // Without a title element there is no place to put the text, so it is dropped.
    if (Page().Layout.HasTitle) Page().Layout.Title = EscapeHtmlText(Value);
  }
  TComPtr<html::IHTMLElement> Get_body() override {
    return hosts::MakeObject<html::IHTMLElement, TFileBody>(State_, Page_);
  }
  TComPtr<html::IHTMLFramesCollection2> Get_frames() override {
    return hosts::MakeObject<html::IHTMLFramesCollection2, TFileFrames>(
        static_cast<std::int32_t>(Page().Frames.size()));
  }
  std::vector<TComPtr<com::IUnknown>> EnumEmbeddings() override {
    std::vector<TComPtr<com::IUnknown>> objects;
    for (const int frame : Page().Frames) {
      if (frame >= 0) {
        objects.push_back(hosts::MakeObject<com::IUnknown, TFileBrowser>(State_, frame));
      } else {
        objects.push_back(hosts::MakeObject<com::IUnknown, TFileOther>());
      }
    }
    return objects;
  }

 protected:
  void* FindInterface(const com::TIID& Iid) override {
    if (Iid == html::IID_IHTMLDocument2) return static_cast<html::IHTMLDocument2*>(this);
    if (Iid == html::IID_IOleContainer) return static_cast<html::IOleContainer*>(this);
    return nullptr;
  }

 private:
  TState::TPage& Page() { return State_->Pages[static_cast<std::size_t>(Page_)]; }
  std::shared_ptr<TState> State_;
  int Page_;
};

TComPtr<com::IDispatch> PageDocument(const std::shared_ptr<TState>& State, int Page) {
  return hosts::MakeObject<com::IDispatch, TFileDocument>(State, Page);
}

}  // namespace

namespace {

// Data in a new file beside Path; the file's path, empty when it could not
// be written whole (nothing is left then).
fs::path WriteBeside(const fs::path& Path, std::string_view Data) {
  fs::path temporary = Path;
  // In the same folder, so that the later rename stays within one file system. With process id 42,
  // "a.htm" becomes "a.htm.tmp-42".
  temporary += ".tmp-" + std::to_string(::getpid());
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out) return {};
  out.write(Data.data(), static_cast<std::streamsize>(Data.size()));
  out.close();
  // Checked after closing, because buffered data may fail to reach the disk only then.
  if (!out) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return {};
  }
  return temporary;
}

// The files a save wrote and replaced so far, undone unless Keep was called:
// new files and folders go, replaced outputs come back.
class TSaveUndo {
 public:
  ~TSaveUndo() {
    if (kept_) return;
    std::error_code ignored;
    // Newest first; the new output is removed before its backup takes the name back.
    for (auto step = renamed_.rbegin(); step != renamed_.rend(); ++step) {
      fs::remove(step->Output, ignored);
      if (!step->Backup.empty()) fs::rename(step->Backup, step->Output, ignored);
    }
    for (const fs::path& file : temporaries_) fs::remove(file, ignored);
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder)
      fs::remove(*folder, ignored);  // only when empty
  }
  // Called once all outputs are in place; only now are the backups deleted, as until then they are
  // the way back.
  void Keep() {
    kept_ = true;
    std::error_code ignored;
    for (const auto& step : renamed_) {
      if (!step.Backup.empty()) fs::remove(step.Backup, ignored);
    }
  }
  // Makes Folder and the folders above it that are missing.
  bool MakeFolders(const fs::path& Folder) {
    std::vector<fs::path> missing;
    std::error_code error;
    // Noted before the folders are made, since afterwards new and old ones look alike. The root is
    // its own parent, hence the break.
    for (fs::path at = Folder; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
      missing.push_back(at);
      if (at == at.parent_path()) break;
    }
    fs::create_directories(Folder, error);
    // Stored outermost first, so the undo, going backwards, removes a folder after those inside
    // it. Recorded even on an error, as some may have been made.
    folders_.insert(folders_.end(), missing.rbegin(), missing.rend());
    return !error && fs::is_directory(Folder, error);
  }
  void Wrote(const fs::path& Temporary) { temporaries_.push_back(Temporary); }
  // Renames Temporary over Output, keeping a replaced Output aside.
  bool Replace(const fs::path& Temporary, const fs::path& Output) {
    std::error_code error;
    TRenamed step{Output, {}};
    if (fs::exists(Output, error)) {
      step.Backup = Output;
      step.Backup += ".old-" + std::to_string(::getpid());
      fs::rename(Output, step.Backup, error);
      if (error) return false;
    }
    fs::rename(Temporary, Output, error);
    if (error) {
      // This step is not recorded yet, so the undo knows nothing of its backup and it has to be
      // put back here.
      if (!step.Backup.empty()) fs::rename(step.Backup, Output, error);
      return false;
    }
    renamed_.push_back(step);
    std::erase(temporaries_, Temporary);
    return true;
  }

 private:
  struct TRenamed {
    fs::path Output;
    fs::path Backup;  // empty when Output was new
  };
  std::vector<fs::path> temporaries_;
  std::vector<fs::path> folders_;
  std::vector<TRenamed> renamed_;
  bool kept_ = false;
};

}  // namespace

// Path keeps its old content until the rename swaps in the complete new file.
bool WriteFileWhole(const fs::path& Path, std::string_view Data) {
  const fs::path temporary = WriteBeside(Path, Data);
  if (temporary.empty()) return false;
  std::error_code error;
  fs::rename(temporary, Path, error);
  if (error) fs::remove(temporary, error);
  return !error;
}

TPageFiles::TPageFiles() : State_(std::make_shared<TState>()) {}
TPageFiles::~TPageFiles() = default;

bool TPageFiles::Load(const fs::path& Page, std::string& Error) {
  std::error_code error;
  const fs::path canonical = fs::canonical(Page, error);
  if (error || !fs::is_regular_file(canonical)) {
    Error = "cannot read " + Page.string();
    return false;
  }
  // The list is shared with host objects made earlier, which reach pages by index, so load again
  // only when none is in use. A failed read leaves it empty, and Host then returns null.
  State_->Root = canonical.parent_path();
  State_->Pages.clear();
  if (ReadPage(*State_, canonical.filename(), canonical) < 0) {
    Error = Page.string() + ": cannot be read as UTF-8 text";
    return false;
  }
  return true;
}

TComPtr<com::IDispatch> TPageFiles::Host() const {
  return State_->Pages.empty() ? nullptr : PageDocument(State_, 0);
}

std::vector<fs::path> TPageFiles::Pages() const {
  std::vector<fs::path> pages;
  for (const auto& page : State_->Pages) pages.push_back(page.Relative);
  return pages;
}

bool TPageFiles::Save(const fs::path& OutDir, std::string& Error) const {
  std::error_code error;
  std::vector<fs::path> outputs;
  for (const auto& page : State_->Pages) {
    const fs::path out = fs::weakly_canonical(OutDir / page.Relative, error);
    if (error) {
      Error = "cannot write below " + OutDir.string();
      return false;
    }
    // Compared with every input, not just the page's own, since OutDir may put one page where
    // another was read. This is done for all pages before anything is written.
    for (const auto& input : State_->Pages) {
      if (out == input.Canonical) {
        Error = out.string() + " is an input: nothing written";
        return false;
      }
    }
    outputs.push_back(out);
  }
  // All pages or none: each one is written beside its output first, and the
  // outputs are replaced only once every page was written.
  TSaveUndo undo;
  std::vector<fs::path> temporaries;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const fs::path& out = outputs[i];
    fs::path temporary;
    // An existing output that is no regular file, such as a folder, is refused here, before any
    // output is replaced.
    if (undo.MakeFolders(out.parent_path()) &&
        (!fs::exists(out, error) || fs::is_regular_file(out, error)))
      temporary = WriteBeside(out, WideToUtf8(State_->Pages[i].Layout.Text()));
    if (temporary.empty()) {
      Error = "cannot write " + out.string() + ": nothing written";
      return false;
    }
    undo.Wrote(temporary);
    temporaries.push_back(temporary);
  }
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (!undo.Replace(temporaries[i], outputs[i])) {
      Error = "cannot write " + outputs[i].string() + ": nothing written";
      return false;
    }
  }
  undo.Keep();
  return true;
}

// Leaves the pages of the frames out and, unlike Save, does not make the folder of Out.
bool TPageFiles::SaveTopPage(const fs::path& Out, std::string& Error) const {
  std::error_code error;
  const fs::path out = fs::weakly_canonical(Out, error);
  if (error || State_->Pages.empty()) {
    Error = "cannot write " + Out.string();
    return false;
  }
  // Out may also be the file of a frame, so all loaded pages are compared, not only the top one.
  for (const auto& input : State_->Pages) {
    if (out == input.Canonical) {
      Error = out.string() + " is an input: nothing written";
      return false;
    }
  }
  if (!WriteFileWhole(out, WideToUtf8(State_->Pages.front().Layout.Text()))) {
    Error = "cannot write " + out.string();
    return false;
  }
  return true;
}

}  // namespace zendra::filter
