// TTransThreadHTML: translates the text between the tags of an HTML text and
// keeps the markup, comments and the content of SCRIPT and STYLE elements as
// they are (html_runs.h). A run of text is translated with its character
// references read as characters, and written back with "&", "<", ">" as
// references; a blank run is left alone.
//
// InputHTML is taken line by line (lines end at CR, LF or CR LF); OutputHTML
// is the one line when there is exactly one, else every line followed by
// CR LF. Progress runs over the lines. A termination request keeps the rest
// of the line in work as it was (a run being translated included) and stops
// after that line; later lines stay as they were.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "addins/threads/trans_thread_plain.h"

namespace zendra {

class TTransThreadHTML : public TCustomTransThreadPlain {
 public:
  using TCustomTransThreadPlain::TCustomTransThreadPlain;
  ~TTransThreadHTML() override;

  // Set before Resume; read after Done.
  std::u16string InputHTML;
  std::u16string OutputHTML;

 protected:
  void DoRun() override;

 private:
  // Run translated and escaped; false (Out untouched) when termination was
  // requested meanwhile.
  bool TranslateRun(std::u16string_view Run, std::u16string& Out);
};

// Text cut at CR, LF or CR LF; a break at the very end starts no line.
std::vector<std::u16string> SplitHtmlLines(std::u16string_view Text);

}  // namespace zendra
