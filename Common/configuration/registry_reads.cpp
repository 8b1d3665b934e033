/*
 * Turns a missing or mistyped registry value into an empty optional; the three public functions
 * differ only in the reader and the type wording they hand to ReadIfPresent, which does the
 * checking.
 */
#include "configuration/registry_reads.h"

#include "foundation/message_hook.h"
#include "foundation/registry.h"

namespace zendra {
namespace {

// Testing for existence first keeps a missing value out of the log. Only ERegistryException is
// turned into none; other exceptions pass through to the caller.
template <typename Read>
auto ReadIfPresent(TRegistry& reg, std::string_view name, std::string_view wanted, Read read)
    -> std::optional<decltype(read(name))> {
  if (!reg.ValueExists(name)) return std::nullopt;
  try {
    return read(name);
  } catch (const ERegistryException& e) {
    LogLine("registry value " + reg.CurrentPath() + "\\" + std::string(name) + " passed over (" +
            std::string(wanted) + " expected): " + e.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<bool> ReadBoolIfPresent(TRegistry& Reg, std::string_view Name) {
  return ReadIfPresent(Reg, Name, "an integer",
                       [&](std::string_view n) { return Reg.ReadBool(n); });
}

std::optional<std::int32_t> ReadIntegerIfPresent(TRegistry& Reg, std::string_view Name) {
  return ReadIfPresent(Reg, Name, "an integer",
                       [&](std::string_view n) { return Reg.ReadInteger(n); });
}

std::optional<std::string> ReadStringIfPresent(TRegistry& Reg, std::string_view Name) {
  return ReadIfPresent(Reg, Name, "a string",
                       [&](std::string_view n) { return Reg.ReadString(n); });
}

}  // namespace zendra
