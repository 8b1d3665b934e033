// lexcode: codes the words of the bundled dictionaries and makes the
// word-form reference files from the coded words. Files are UTF-8.
//
//   lexcode code-pl WORDS OUT     Polish words with their expected forms
//                                 (key, module, bases, slot=form|form ...) ->
//                                 key, module, code, exact, differences
//   lexcode code-en WORDS OUT     English words (lemma, part of speech,
//                                 transitivity, slot=form|form ...) ->
//                                 lemma, part of speech, code, exact, differences
//   lexcode references pl|en CODES OUT [CORE]
//                                 the word-form reference file of the coded
//                                 words, sorted and scrambled; for Polish,
//                                 no line for a form that is a function word
//                                 or adverb of the hand-written source CORE
//   lexcode forms pl|en CODES     every form of the coded words, one a line
//   lexcode check engpol|poleng SOURCE...
//                                 parses every line of dictionary sources as
//                                 the main dictionary of that direction does;
//                                 prints "file:line: problem" for each bad one
//   lexcode sample SAMPLE [--write]
//                                 regenerates the sample of coded Polish
//                                 words and compares it with its expected
//                                 forms; --write stores the forms generated now
// Exit code 0 on success, 1 on failure or differences, 2 for a bad command line.
#include <cstdio>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "english_coding.h"
#include "entry_check.h"
#include "polish_coding.h"
#include "word_form_export.h"

namespace zendra {
namespace {

int Usage() {
  std::fputs(
      "usage: lexcode code-pl WORDS OUT | code-en WORDS OUT | references pl|en CODES OUT [CORE] |\n"
      "       forms pl|en CODES | check engpol|poleng SOURCE... | sample SAMPLE [--write]\n",
      stderr);
  return 2;
}

int Run(std::span<char*> args) {
  if (args.empty()) return Usage();
  const std::string_view command = args[0];
  if (command == "code-pl" && args.size() == 3) return CodePolishFile(args[1], args[2]);
  if (command == "code-en" && args.size() == 3) return CodeEnglishFile(args[1], args[2]);
  if (command == "references" && (args.size() == 4 || args.size() == 5)) {
    const std::string_view lang = args[1];
    if (lang == "pl") return WritePolishReferences(args[2], args[3], args.size() == 5 ? args[4] : "");
    if (lang == "en") return WriteEnglishReferences(args[2], args[3]);
    return Usage();
  }
  if (command == "forms" && args.size() == 3) {
    const std::string_view lang = args[1];
    if (lang != "pl" && lang != "en") return Usage();
    return PrintForms(lang == "pl" ? kLangPolish : kLangEnglish, args[2]);
  }
  if (command == "check" && args.size() >= 3) {
    const std::string_view direction = args[1];
    if (direction != "engpol" && direction != "poleng") return Usage();
    int bad = 0;
    for (std::size_t i = 2; i < args.size(); ++i) {
      for (const std::string& problem : CheckDictionarySource(args[i], direction == "engpol")) {
        std::printf("%s\n", problem.c_str());
        ++bad;
      }
    }
    return bad == 0 ? 0 : 1;
  }
  if (command == "sample" && (args.size() == 2 || args.size() == 3)) {
    const bool write = args.size() == 3;
    if (write && std::string_view(args[2]) != "--write") return Usage();
    return CheckPolishSample(args[1], write);
  }
  return Usage();
}

}  // namespace
}  // namespace zendra

int main(int argc, char** argv) {
  try {
    return zendra::Run(
        std::span<char*>(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lexcode: %s\n", e.what());
    return 1;
  }
}
