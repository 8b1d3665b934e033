// printf-style appending for the readable analysis traces of the analysers.
#pragma once

#include <cstdio>
#include <string>

namespace zendra {

// Format filled with Values appended to Out; a result longer than 255
// characters is cut there.
template <typename... Args>
void AppendFormat(std::string& Out, const char* Format, Args... Values) {
  char buffer[256];
  const int n = std::snprintf(buffer, sizeof buffer, Format, Values...);
  if (n > 0)
    Out.append(buffer, static_cast<std::size_t>(n) < sizeof buffer ? n : sizeof buffer - 1);
}

}  // namespace zendra
