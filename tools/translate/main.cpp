// translate: English paragraphs into Polish, or Polish into English, as a
// translation thread does.
//
//   translate [--mode 1|2] [--dictionaries DIR] [--trace] [--set Name=Value]...
//             [--last-pass K] [INPUT]
//   translate [--mode 1|2] [--dictionaries DIR] [--set Name=Value]... --check|--update CORPUS
//
// INPUT (a file, or standard input when absent or "-") holds UTF-8
// paragraphs, one a line; each translation is printed as one UTF-8 line.
// --mode picks the translator mode: 1 English to Polish (the default), 2
// Polish to English. DIR holds the dictionary files of that mode; by default
// the bundled dictionaries beside the program. --trace adds, after each
// paragraph, every utterance's analysis line and the rule tags of its words.
// --set gives an option of the settings table a value for the run; with
// --last-pass only the first K rule passes run (0..87 in mode 1, 0..77 in
// mode 2). --check translates the sentences of a regression corpus (see
// sentence_corpus.h), each as a paragraph of its own, and prints what broke,
// what passes now and a table per category; --update also rewrites the
// corpus's statuses and outputs from what it gave, for a person to review.
//
// Exit code 0 on success; 1 when the folder or the input cannot be read, or
// a line is not UTF-8 (it is named and left out, the next line is still
// translated), or a corpus line marked ok no longer gives a translation
// (--check); 2 for a bad command line.
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/product_identity.h"
#include "foundation/system_info.h"
#include "sentence_corpus.h"
#include "translation_run.h"

namespace {

constexpr std::string_view kUsage =
    "usage: translate [--mode 1|2] [--dictionaries DIR] [--trace] [--set Name=Value]... "
    "[--last-pass K] [INPUT]\n"
    "       translate [--mode 1|2] [--dictionaries DIR] [--set Name=Value]... "
    "--check|--update CORPUS\n";

int BadCommandLine(std::string_view Why) {
  std::cerr << "translate: " << Why << "\n" << kUsage;
  return 2;
}

// Every sentence in a run of its own, so that nothing one remembers reaches
// the next.
int CheckCorpusFile(const std::string& Path, const zendra::TTranslationSnapshot& Options,
                    int PassLimit, bool Update) {
  using namespace zendra;
  std::vector<TCorpusLine> lines;
  try {
    lines = ReadCorpus(Path);
  } catch (const std::runtime_error& e) {
    std::cerr << "translate: " << e.what() << "\n";
    return 1;
  }
  auto translate = [&](const std::string& Source) {
    TTranslationRun run(Options, PassLimit);
    try {
      return run.TranslateParagraph(Source);
    } catch (const std::invalid_argument&) {
      return std::string();
    }
  };
  std::cout << Path << "\n";
  const int broken = CheckCorpus(lines, translate, Update, std::cout);
  if (Update && !WriteCorpus(Path, lines)) {
    std::cerr << "translate: cannot write " << Path << "\n";
    return 1;
  }
  if (broken > 0)
    std::cout << broken << " line" << (broken == 1 ? "" : "s") << " marked ok no longer pass\n";
  return broken > 0 && !Update ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zendra;
  std::string folder;
  std::optional<std::string> input;
  bool trace = false;
  TWorkingMode mode = EngPol;
  std::optional<int> lastPass;
  std::optional<std::string> corpus;
  bool update = false;
  TTranslationSnapshot options;
  options.ActiveDomains = TDomainSet::Of(0);
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (arg == "--trace") {
      trace = true;
    } else if (arg == "--mode") {
      const auto v = value();
      if (!v || (*v != "1" && *v != "2")) return BadCommandLine("--mode needs 1 or 2");
      mode = *v == "1" ? EngPol : PolEng;
    } else if (arg == "--dictionaries") {
      const auto v = value();
      if (!v) return BadCommandLine("--dictionaries needs a folder");
      folder = *v;
    } else if (arg == "--set") {
      const auto v = value();
      const std::size_t eq = v ? v->find('=') : std::string_view::npos;
      if (!v || eq == std::string_view::npos || eq == 0)
        return BadCommandLine("--set needs Name=Value");
      std::string problem;
      if (!ApplySetting(options, v->substr(0, eq), v->substr(eq + 1), problem))
        return BadCommandLine(problem);
    } else if (arg == "--last-pass") {
      const auto v = value();
      int k = -1;
      if (!v || std::from_chars(v->data(), v->data() + v->size(), k).ptr != v->data() + v->size() ||
          k < 0)
        return BadCommandLine("--last-pass needs a number");
      lastPass = k;
    } else if (arg == "--check" || arg == "--update") {
      const auto v = value();
      if (!v || corpus) return BadCommandLine("--check or --update needs one corpus file");
      corpus = std::string(*v);
      update = arg == "--update";
    } else if (arg.starts_with("--") || input) {
      return BadCommandLine("unexpected argument " + std::string(arg));
    } else {
      input = std::string(arg);
    }
  }
  if (lastPass && *lastPass > PassCountOfMode(mode))
    return BadCommandLine("--last-pass needs a number from 0 to " +
                          std::to_string(PassCountOfMode(mode)));
  UseTranslatorMode(mode);
  if (folder.empty()) folder = ProgramDirectory();
  std::string problem;
  if (!LoadDictionaryFolder(folder, problem)) {
    std::cerr << "translate: " << problem << "\n";
    return 1;
  }
  if (corpus) {
    if (input || trace) return BadCommandLine("--check and --update take no input or --trace");
    return CheckCorpusFile(*corpus, options, lastPass.value_or(-1), update);
  }
  std::ifstream file;
  std::istream* in = &std::cin;
  if (input && *input != "-") {
    file.open(*input, std::ios::binary);
    if (!file) {
      std::cerr << "translate: cannot read " << *input << "\n";
      return 1;
    }
    in = &file;
  }
  TTranslationRun run(options, lastPass.value_or(-1));
  int result = 0;
  std::string line;
  for (int number = 1; std::getline(*in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string traceText;
    try {
      std::cout << run.TranslateParagraph(line, trace ? &traceText : nullptr) << "\n"
                << traceText;
    } catch (const std::invalid_argument&) {
      std::cerr << "translate: line " << number << " is not UTF-8\n";
      std::cout << "\n";
      result = 1;
    }
  }
  if (in->bad()) {
    std::cerr << "translate: cannot read the input\n";
    return 1;
  }
  return result;
}
