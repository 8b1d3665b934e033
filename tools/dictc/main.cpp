// dictc: compiles plain dictionary sources into one dictionary file.
//
//   dictc --output FILE --key-variant N --head-lang L --tail-lang L
//         [--separator=C | --separator-code N] [--head-stop=CHARS]
//         [--first-source-wins] [--join-same-heads] [--readable-references]
//         SOURCE...
//
// With --first-source-wins a headword of the first source hides the lines of
// that headword in the later sources (hand-written lines first); with
// --join-same-heads the records of one headword in several sources become
// one line, in the order of the sources. With --readable-references each
// source line is a word-form reference "form type base [weight]" with the
// type in decimal and '_' for a blank inside a phrase form or base.
//
// L is a language index (0..7) or its letters: pl en fr de it es ru hu. The
// sources are read in order and sorted together. Exit code 0 on success, 1
// when a source cannot be compiled or the file cannot be written, 2 for a bad
// command line. The output is replaced only when everything succeeded.
#include <array>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary_compiler.h"
#include "foundation/dictionary_file.h"

namespace {

using zendra::DictionarySourceOptions;

std::optional<int> ParseNumber(std::string_view s) {
  if (s.empty() || s.size() > 4) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::optional<zendra::TLangIndex> ParseLanguage(std::string_view s) {
  static constexpr std::array<std::string_view, 8> kNames = {"pl", "en", "fr", "de",
                                                             "it", "es", "ru", "hu"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (s == kNames[i]) return static_cast<zendra::TLangIndex>(i);
  }
  const auto n = ParseNumber(s);
  if (n && *n < 8) return static_cast<zendra::TLangIndex>(*n);
  return std::nullopt;
}

int Usage(const std::string& problem) {
  std::cerr << "dictc: " << problem << "\n"
            << "usage: dictc --output FILE --key-variant N --head-lang L --tail-lang L"
               " [--separator=C | --separator-code N] [--head-stop=CHARS] [--first-source-wins]"
               " [--join-same-heads] [--readable-references] SOURCE...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  DictionarySourceOptions options;
  std::string output;
  std::vector<std::string> sources;
  bool haveVariant = false, haveHead = false, haveTail = false, firstWins = false, join = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string_view name) -> std::optional<std::string_view> {
      if (arg.starts_with(std::string(name) + "=")) return arg.substr(name.size() + 1);
      if (arg == name && i + 1 < argc) return std::string_view(argv[++i]);
      return std::nullopt;
    };
    if (auto v = value("--output")) {
      output = *v;
    } else if (auto v = value("--key-variant")) {
      const auto n = ParseNumber(*v);
      if (!n || *n < 1 || *n > 6) return Usage("the key variant must be 1 to 6");
      options.keyVariant = *n;
      haveVariant = true;
    } else if (auto v = value("--head-lang")) {
      const auto lang = ParseLanguage(*v);
      if (!lang) return Usage("unknown head language " + std::string(*v));
      options.headLang = *lang;
      haveHead = true;
    } else if (auto v = value("--tail-lang")) {
      const auto lang = ParseLanguage(*v);
      if (!lang) return Usage("unknown tail language " + std::string(*v));
      options.tailLang = *lang;
      haveTail = true;
    } else if (auto v = value("--separator")) {
      if (v->size() != 1 || static_cast<unsigned char>((*v)[0]) >= 0x80) {
        return Usage("the separator must be one character below 128");
      }
      options.separator = (*v)[0];
    } else if (auto v = value("--separator-code")) {
      const auto n = ParseNumber(*v);
      if (!n || *n < 1 || *n > 127) return Usage("the separator code must be 1 to 127");
      options.separator = static_cast<char>(*n);
    } else if (auto v = value("--head-stop")) {
      for (char c : *v) {
        if (static_cast<unsigned char>(c) >= 0x80) {
          return Usage("head-stop characters must be below 128");
        }
      }
      options.headStopChars = zendra::TCharSet(*v);
    } else if (arg == "--first-source-wins") {
      firstWins = true;
    } else if (arg == "--join-same-heads") {
      join = true;
    } else if (arg == "--readable-references") {
      options.readableReferences = true;
    } else if (arg.starts_with("--")) {
      return Usage("unknown option " + std::string(arg));
    } else {
      sources.emplace_back(arg);
    }
  }
  if (output.empty() || sources.empty() || !haveVariant || !haveHead || !haveTail) {
    return Usage("an output, a key variant, both languages and a source are required");
  }

  try {
    std::vector<std::vector<std::string>> perSource;
    for (const std::string& source : sources) {
      std::ifstream in(source, std::ios::binary);
      if (!in) throw zendra::DictionaryCompileError(source + ": cannot open the source");
      const std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
      if (in.bad()) throw zendra::DictionaryCompileError(source + ": cannot read the source");
      perSource.push_back(zendra::ReadDictionarySource(text, source, options));
    }
    std::vector<std::string> lines;
    if (firstWins || join) {
      lines = zendra::MergeSources(std::move(perSource), firstWins, join, options);
    } else {
      for (auto& source : perSource) {
        for (std::string& line : source) lines.push_back(std::move(line));
      }
    }
    std::vector<std::string> warnings;
    lines = zendra::BoundMeanings(std::move(lines), options, warnings);
    for (const std::string& warning : warnings) std::cerr << "dictc: warning: " << warning << "\n";
    lines = zendra::SortDictionaryLines(std::move(lines), options);
    // A build output: no lock file beside it.
    zendra::WriteDictionaryFile(output, zendra::ScrambleDictionaryLines(lines, options),
                                zendra::TFileSharing::Private);
  } catch (const std::exception& e) {
    std::cerr << "dictc: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
