// Tests of the settings' loads: this product over an in-memory registry, the
// compiled main dictionaries of both directions as the program folder, a
// data folder for the user dictionaries, and the current folder in the test
// folder (new documents look there).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/line_codec.h"
#include "foundation/dictionary_file.h"
#include "foundation/message_hook.h"
#include "foundation/registry.h"
#include "foundation/window_broadcast.h"
#include "product_start.h"

namespace zendra::testing {

class SettingsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProduct(EngPol, home);
    oldFolder = std::filesystem::current_path();
    std::filesystem::current_path(home.path());
    std::filesystem::copy(ZENDRA_SETTINGS_FIXTURE, home / "program",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(home / "data");
    Dictionaries().ProgramFolder = (home / "program").string() + "/";
    SetLogHook([this](std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override {
    std::filesystem::current_path(oldFolder);
    SetWorkingMode(EngPol);
    SetLogHook({});
    SetWindowBroadcast(nullptr);
  }

  // A fresh settings object after InitDefaults in the mode, with the test's
  // data folder; questions are recorded and answered OK.
  std::unique_ptr<TTransUstawienia> Started(TWorkingMode mode) {
    SetWorkingMode(mode);
    auto s = std::make_unique<TTransUstawienia>();
    s->InitDefaults({});
    s->DataFolder = Data();
    s->WindowHooks.Ask = [this](std::u16string_view text, int, int) {
      asked.emplace_back(text);
      return 6;
    };
    return s;
  }

  std::string Data() const { return (home / "data").string() + "/"; }

  // A user dictionary file with one entry per headword.
  static void WriteUserDictionary(const std::string& file, const std::vector<std::string>& heads) {
    std::vector<std::string> lines;
    for (const std::string& h : heads) lines.push_back(EncodeDictLine(h + "_#1 x", 3));
    WriteDictionaryFile(file, lines);
  }

  static void WriteValue(const std::string& key, const std::string& name, int value) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\" + key, true));
    reg.WriteInteger(name, value);
  }
  static void WriteText(const std::string& key, const std::string& name, const std::string& text) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\" + key, true));
    reg.WriteString(name, text);
  }

  TempFolder home;
  std::filesystem::path oldFolder;
  std::vector<std::string> log;
  std::vector<std::u16string> asked;
};

}  // namespace zendra::testing
