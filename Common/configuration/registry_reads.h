// Reading single values of an open registry key where a stored value may be
// missing or of the wrong type: missing gives none, a value of another type
// gives none and one log line naming the key, the value and the type wanted,
// so the caller keeps its default and goes on with the other values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zendra {

class TRegistry;

std::optional<bool> ReadBoolIfPresent(TRegistry& Reg, std::string_view Name);
std::optional<std::int32_t> ReadIntegerIfPresent(TRegistry& Reg, std::string_view Name);
std::optional<std::string> ReadStringIfPresent(TRegistry& Reg, std::string_view Name);

}  // namespace zendra
