/*
 * Converts the component layer's values: GUIDs to and from their registry text, variants between
 * types, and UTF-8 to UTF-16. Integer conversions of a variant share one path, NumberOf widening
 * the value to 64 bits and InRange narrowing it to the wanted type. Two pieces of state live here:
 * error information kept per thread, and an object count shared by the whole module.
 */
#include "addins/server/com.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "foundation/utf8.h"

namespace zendra::com {

std::string GUIDToString(const TGUID& Guid) {
  // 38 characters of registry form and the closing zero.
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(Guid.Data1), Guid.Data2, Guid.Data3, Guid.Data4[0],
                Guid.Data4[1], Guid.Data4[2], Guid.Data4[3], Guid.Data4[4], Guid.Data4[5],
                Guid.Data4[6], Guid.Data4[7]);
  return text;
}

std::optional<TGUID> StringToGUID(std::string_view Text) {
  if (Text.size() != 38 || Text.front() != '{' || Text.back() != '}') return std::nullopt;
  for (std::size_t i = 1; i < 37; ++i) {
    const char c = Text[i];
    // With the opening brace at 0, the dashes fall after 8, 4, 4 and 4 digits. This loop has
    // checked every character, so field below can ignore the result of from_chars.
    const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
    const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    if (dash ? c != '-' : !hex) return std::nullopt;
  }
  auto field = [&](std::size_t from, std::size_t digits) {
    std::uint32_t value = 0;
    std::from_chars(Text.data() + from, Text.data() + from + digits, value, 16);
    return value;
  };
  TGUID guid;
  guid.Data1 = field(1, 8);
  guid.Data2 = static_cast<std::uint16_t>(field(10, 4));
  guid.Data3 = static_cast<std::uint16_t>(field(15, 4));
  guid.Data4[0] = static_cast<std::uint8_t>(field(20, 2));
  guid.Data4[1] = static_cast<std::uint8_t>(field(22, 2));
  // The last twelve digits start just past the dash at 24: byte 2 is read at 25, byte 7 at 35.
  for (std::size_t i = 0; i < 6; ++i)
    guid.Data4[2 + i] = static_cast<std::uint8_t>(field(25 + 2 * i, 2));
  return guid;
}

TVarType TVariant::Type() const {
  // The cases are positions in TValue, not TVarType numbers: bool is alternative 5 but type 11.
  // Reordering TValue means changing them too.
  switch (value_.index()) {
    case 1: return TVarType::I2;
    case 2: return TVarType::I4;
    case 3: return TVarType::Bstr;
    case 4: return TVarType::Dispatch;
    case 5: return TVarType::Bool;
    default: return TVarType::Empty;
  }
}

namespace {

// The value as a 64-bit integer; none for an object or for text that isn't a whole decimal number.
// The text " +12 " gives 12, while "1.5" stops at the point and gives none.
std::optional<std::int64_t> NumberOf(const TVariant::TValue& Value) {
  if (std::holds_alternative<std::monostate>(Value)) return 0;
  if (auto* v = std::get_if<std::int16_t>(&Value)) return *v;
  if (auto* v = std::get_if<std::int32_t>(&Value)) return *v;
  if (auto* v = std::get_if<bool>(&Value)) return *v ? -1 : 0;  // VARIANT_TRUE
  if (auto* v = std::get_if<std::u16string>(&Value)) {
    std::string narrow;
    for (char16_t c : *v) {
      // Past this check each character is ASCII, so the cast to char loses nothing.
      if (c > 0x7F) return std::nullopt;
      narrow.push_back(static_cast<char>(c));
    }
    const std::size_t first = narrow.find_first_not_of(' ');
    const std::size_t last = narrow.find_last_not_of(' ');
    // Empty or blank text has no number, unlike an empty variant, which counts as 0.
    if (first == std::string::npos) return std::nullopt;
    std::int64_t number = 0;
    const char* begin = narrow.data() + first;
    const char* end = narrow.data() + last + 1;
    // from_chars accepts a minus sign but no plus, so the plus is skipped here.
    if (*begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, number);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return number;
  }
  return std::nullopt;
}

// Compares before narrowing, so a value that doesn't fit gives none and isn't cut: 40000 passes
// for AsI4 but not for AsI2.
template <typename T>
std::optional<T> InRange(std::optional<std::int64_t> Number) {
  if (!Number || *Number < std::numeric_limits<T>::min() || *Number > std::numeric_limits<T>::max())
    return std::nullopt;
  return static_cast<T>(*Number);
}

}  // namespace

std::optional<std::int32_t> TVariant::AsI4() const { return InRange<std::int32_t>(NumberOf(value_)); }
std::optional<std::int16_t> TVariant::AsI2() const { return InRange<std::int16_t>(NumberOf(value_)); }

std::optional<std::u16string> TVariant::AsBstr() const {
  if (std::holds_alternative<std::monostate>(value_)) return std::u16string();
  if (auto* v = std::get_if<std::u16string>(&value_)) return *v;
  if (std::holds_alternative<TComPtr<IDispatch>>(value_)) return std::nullopt;
  // Only the integers and bool get this far, and NumberOf has a number for each of them, so the
  // dereference holds. True becomes "-1".
  const std::string digits = std::to_string(*NumberOf(value_));
  return std::u16string(digits.begin(), digits.end());
}

std::optional<TComPtr<IDispatch>> TVariant::AsDispatch() const {
  if (std::holds_alternative<std::monostate>(value_)) return TComPtr<IDispatch>();
  if (auto* v = std::get_if<TComPtr<IDispatch>>(&value_)) return *v;
  return std::nullopt;
}

namespace {
thread_local std::optional<TErrorInfo> threadErrorInfo;
}  // namespace

void SetErrorInfo(std::optional<TErrorInfo> Info) { threadErrorInfo = std::move(Info); }

// The exchange empties the slot as it reads, so an old error isn't taken for that of a later call.
std::optional<TErrorInfo> GetErrorInfo() { return std::exchange(threadErrorInfo, std::nullopt); }

std::u16string Utf8ToBstr(std::string_view Text) {
  std::u16string wide;
  std::size_t i = 0;
  while (i < Text.size()) {
    const std::optional<char32_t> next = NextUtf8CodePoint(Text, i);
    if (!next) ++i;  // the bad byte alone
    const char32_t c = next.value_or(U'\uFFFD');
    // Above U+FFFF a surrogate pair is needed. U+1F600 less 0x10000 is 0xF600: the upper bits,
    // 0x3D, give 0xD83D and the lower ten, 0x200, give 0xDE00.
    if (c >= 0x10000) {
      wide.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      wide.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      wide.push_back(static_cast<char16_t>(c));
    }
  }
  return wide;
}

// A function-local static is initialised at first use, so objects built during static
// initialisation can count themselves too.
std::atomic<int>& ModuleObjectCount() {
  static std::atomic<int> count{0};
  return count;
}

}  // namespace zendra::com
