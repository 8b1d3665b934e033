// The page-file reader of the filter, over any page read as UTF-8: its parts
// make up the page again, and the frame sources it finds are local only when
// they stay below the page's folder.
#include <string>

#include "addins/comm/filter/page_file.h"
#include "addins/server/com.h"
#include "fuzz_input.h"

using namespace zendra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string page =
      com::Utf8ToBstr(std::string_view(reinterpret_cast<const char*>(data), size));
  const filter::TPageLayout layout = filter::ParsePage(page);
  fuzz::Check(layout.Text() == page, "the parts are not the page");
  fuzz::Check(layout.BodyTag.empty() || layout.BodyTag.front() == u'<',
              "a body tag that is no tag");
  for (const std::u16string& source : layout.FrameSources) {
    const std::u16string local = filter::LocalFrameSource(source);
    if (local.empty()) continue;
    fuzz::Check(local == source, "a local source changed");
    fuzz::Check(local.front() != u'/', "an absolute source is local");
    const std::u16string padded = u"/" + local + u"/";
    fuzz::Check(padded.find(u"/../") == std::u16string::npos, "a source with .. is local");
  }
  return 0;
}
