#include "foundation/install_dir.h"

#include <array>
#include <exception>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "foundation/registry_values.h"
#include "foundation/scrambler.h"

namespace zendra {

namespace {

constexpr int kInstallDirKeyVariant = 5;
constexpr std::string_view kInstallDirValue = "Katalog";

// Per product 1..15; only this system's row is filled.
constexpr std::array<std::string_view, 15> kInstallRegistryKeys = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "SOFTWARE\\Velmor\\Dravolt3"};
static_assert(kInstallRegistryKeys.size() == 15);

// The main program's executable of each product.
constexpr std::array<std::string_view, 15> kProgramFiles = {"", "", "", "", "", "", "",      "",
                                                            "", "", "", "", "", "", "Zendra"};
static_assert(kProgramFiles.size() == 15);

bool IsProductId(int id) { return id >= 1 && id <= 15; }

std::string Scrambled(std::string_view text, int productId) {
  return productId == 1 ? std::string(text)
                        : Kod.Encode(text, productId, kInstallDirKeyVariant, false);
}

// The decoded folder stored under one root, or empty.
std::string ReadInstallDirUnder(HKEY root, int productId) {
  const std::string_view key = kInstallRegistryKeys[productId - 1];
  const bool plain = productId == 1;
  const std::string name = Scrambled(kInstallDirValue, productId);
  try {
    std::unique_ptr<TRegistry> reg;
    if (!OpenRegistryKey(reg, root, key, true) || !reg->ValueExists(name)) return {};
    const std::string data = reg->ReadString(name);
    return plain ? data : Kod.Decode(data, productId, kInstallDirKeyVariant, false);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

std::optional<TInstallDirValue> ProductInstallDirValue(int ProductId, std::string_view Dir) {
  if (!IsProductId(ProductId) || kInstallRegistryKeys[ProductId - 1].empty()) return std::nullopt;
  return TInstallDirValue{std::string(kInstallRegistryKeys[ProductId - 1]),
                          Scrambled(kInstallDirValue, ProductId), Scrambled(Dir, ProductId)};
}

void ReadProductInstallDir(int ProductId, std::string& Dir) {
  Dir.clear();
  if (!IsProductId(ProductId) || kInstallRegistryKeys[ProductId - 1].empty()) return;
  Dir = ReadInstallDirUnder(HKEY_CURRENT_USER, ProductId);
  if (Dir.empty()) Dir = ReadInstallDirUnder(HKEY_LOCAL_MACHINE, ProductId);
}

void GetProductInstallDir(int ProductId, std::string& Dir) {
  ReadProductInstallDir(ProductId, Dir);
  if (!Dir.empty() && Dir.back() != '/') Dir += '/';
}

bool IsProductInstalled(int ProductId) {
  std::string dir;
  GetProductInstallDir(ProductId, dir);
  if (dir.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(dir + std::string(kProgramFiles[ProductId - 1]), ec);
}

}  // namespace zendra
