#include "main_dictionaries.h"

#include "dictionaries/dictionary_set.h"
#include "test_dictionary.h"

namespace zendra::maintest {

// The direction's sets come from the loader's own table.
std::unique_ptr<TTransSlownikGlowny> EnglishPolishMain(std::uint8_t kind) {
  auto d = std::make_unique<TTransSlownikGlowny>(kind, kind == DictKindMain ? 1 : 4, kLangEnglish,
                                                 kLangPolish, '_', '#', ';', '\xD7', '$', "",
                                                 TCharSet(), TCharSet(), TCharSet(),
                                                 TCharSet("([{"), TCharSet("["));
  ApplyDirectionCharSets(*d, 15, EngPol);
  return d;
}

std::unique_ptr<TTransSlownikGlowny> PolishEnglishMain() {
  auto d = std::make_unique<TTransSlownikGlowny>(DictKindMain, 1, kLangPolish, kLangEnglish, '_',
                                                 '#', ';', '\xD7', '$', "", TCharSet(),
                                                 TCharSet(), TCharSet(), TCharSet("([{"),
                                                 TCharSet("["));
  ApplyDirectionCharSets(*d, 15, PolEng);
  return d;
}

std::unique_ptr<TTransSlownikGlowny> EnglishPolishUser() {
  return std::make_unique<TTransSlownikGlowny>(DictKindUser, 3, kLangEnglish, kLangPolish, '_',
                                               '#', ';', '\xD7', '$', "", TCharSet(), TCharSet(),
                                               TCharSet(), TCharSet("("), TCharSet());
}

std::unique_ptr<TLineList> ListOf(const std::vector<std::string>& decoded, int keyVariant) {
  return std::make_unique<TLineList>(dicttest::EncodeLines(decoded, keyVariant));
}

std::string Squeezed(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

}  // namespace zendra::maintest
