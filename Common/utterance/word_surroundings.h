// TPrzedPo: the text around one word of a word list.
#pragma once

#include <string>

namespace zendra {

class TPrzedPo {
 public:
  // Spaces, opening quotes and brackets, leading punctuation.
  std::string Before;
  // Closing punctuation, spaces.
  std::string After;

  void Reset() { *this = TPrzedPo(); }
};

}  // namespace zendra
