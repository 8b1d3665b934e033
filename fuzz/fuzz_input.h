// Shared by the fuzz targets: the fuzzer's bytes read as the arguments of a
// call (leading bytes as small numbers and choices, the rest as text), and
// the check that stops a run with a readable finding.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zendra::fuzz {

class TFuzzInput {
 public:
  TFuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  // The next byte; 0 when none is left.
  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return b;
  }
  // The next byte as a number in lo..hi.
  int IntIn(int lo, int hi) { return lo + Byte() % (hi - lo + 1); }
  // The next byte as a signed number, so that out-of-range values come too.
  int SignedByte() { return static_cast<std::int8_t>(Byte()); }
  bool Bool() { return (Byte() & 1) != 0; }
  // Up to n bytes.
  std::string_view Take(std::size_t n) {
    const std::string_view part = rest_.substr(0, n);
    rest_.remove_prefix(part.size());
    return part;
  }
  // The bytes up to the next NUL (which is consumed), or all that is left.
  std::string_view TakeUntilNul() {
    const std::size_t nul = rest_.find('\0');
    const std::string_view part = rest_.substr(0, nul);
    rest_.remove_prefix(nul == std::string_view::npos ? rest_.size() : nul + 1);
    return part;
  }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// Shows what differs and aborts, so the fuzzer records the input.
inline void Check(bool ok, std::string_view what, std::string_view detail = {}) {
  if (ok) return;
  // Written as bytes: the texts may hold NUL.
  std::fputs("FINDING: ", stderr);
  std::fwrite(what.data(), 1, what.size(), stderr);
  std::fputc('\n', stderr);
  std::fwrite(detail.data(), 1, detail.size(), stderr);
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace zendra::fuzz
