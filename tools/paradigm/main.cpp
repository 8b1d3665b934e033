// paradigm: prints the forms of a word, one per line as "slot<TAB>form", so that
// generated paradigms can be checked by eye and against other data.
//
//   paradigm en verb give up
//   paradigm en noun "water *2"
//   paradigm pl noun "dom *11"          (also: verb, adj, other, pronoun, numeral)
//   paradigm pl form "dom *11" CASE NUMBER [GENDER PERSON VERBFORM DEGREE] [OPTION...]
//
// The word carries its class code after " *"; a Polish word without a code,
// or one that no generator takes, is an error (exit code 1). Arguments and
// output are UTF-8; the generators see the language's own code page. Polish
// slots print every variant, separated by tabs. A verb's declined participles
// and verbal noun follow its own slots ("ppa.mgen"), an adjective's
// comparison follows its own slots.
//
// Options of the form request: --after-preposition, --adverb, --map-oblique,
// --combining, --subject-gender=N and --subject-number=N (by default the
// gender and the number).
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/tokens.h"
#include "foundation/utf8.h"
#include "foundation/word_classes.h"
#include "generation/english_conjugation.h"
#include "generation/english_plural.h"
#include "generation/polish_inflection.h"
#include "generation/polish_pronouns_numerals.h"

namespace zendra {
namespace {

using TSlotForms = std::vector<std::pair<std::string, std::string>>;

constexpr std::string_view kCaseNames[7] = {"nom", "gen", "dat", "acc", "ins", "loc", "voc"};
constexpr std::string_view kGenderNames[5] = {"mp", "mi", "ma", "f", "n"};

// Only the filled slots.
template <std::size_t N>
TSlotForms Filled(const std::array<std::string_view, N>& names, std::array<std::string, N>& forms) {
  TSlotForms out;
  for (std::size_t i = 0; i < N; ++i) {
    if (!forms[i].empty()) out.emplace_back(names[i], std::move(forms[i]));
  }
  return out;
}

std::optional<TSlotForms> EnglishVerbForms(std::string_view word, std::string_view code) {
  TEnglishVerbForms forms;
  ConjugateEnglishVerb(word, forms, code);
  return Filled(kEnglishVerbSlotNames, forms);
}

std::optional<TSlotForms> EnglishNounForms(std::string_view word, std::string_view code) {
  TEnglishNounForms forms;
  EnglishPlural(word, forms, code);
  return Filled(kEnglishNounSlotNames, forms);
}

// The whole table of a Polish module, every slot with its variants, each slot
// name after the prefix; nothing when the module takes no such entry.
std::optional<TSlotForms> ModuleForms(TBaseModulOdmiany& module, std::string_view word,
                                      std::string_view code, std::string_view prefix = {}) {
  if (!module.PrepareForms(word, code, word)) return std::nullopt;
  TSlotForms out;
  for (int pos = 1; pos <= module.SlotCount; ++pos) {
    const int id = module.SlotIds[pos];
    std::string forms;
    for (int v = 1; v <= kFormVariants; ++v) {
      const std::string& f = module.Form(id, 0, v);
      if (f.empty()) continue;
      if (!forms.empty()) forms += '\t';
      forms += f;
    }
    if (!forms.empty()) out.emplace_back(std::string(prefix) + module.SlotNames[pos], forms);
  }
  return out;
}

void Append(TSlotForms& to, TSlotForms&& from) {
  for (auto& slot : from) to.push_back(std::move(slot));
}

std::optional<TSlotForms> PolishNounForms(std::string_view word, std::string_view code) {
  return ModuleForms(PolishInflection().Noun(), word, code);
}

std::optional<TSlotForms> PolishOtherForms(std::string_view word, std::string_view code) {
  return ModuleForms(PolishInflection().Other(), word, code);
}

// The verb's own slots, then the tables of its participles and verbal noun,
// one per variant ("ppa.mgen", "ppa2.mgen").
std::optional<TSlotForms> PolishVerbForms(std::string_view word, std::string_view code) {
  TOdmianaPolskiCzasownik& verb = PolishInflection().Verb();
  auto out = ModuleForms(verb, word, code);
  if (!out) return out;
  const struct {
    int slot;
    TBaseModulOdmiany& module;
    std::string_view code;
  } derived[] = {{TOdmianaPolskiCzasownik::ppa, verb.ActiveParticiple(), "7"},
                 {TOdmianaPolskiCzasownik::pp, verb.PassiveParticiple(), "7"},
                 {TOdmianaPolskiCzasownik::rzeczodsl, verb.VerbalNoun(), "4"}};
  const std::string markers = verb.Markers;
  for (const auto& d : derived) {
    const std::string name = verb.SlotNames[d.slot];
    for (int v = 1; v <= kFormVariants; ++v) {
      const std::string form = verb.Form(d.slot, 0, v);
      if (form.empty()) continue;
      const std::string prefix = name + (v > 1 ? std::to_string(v) : "") + ".";
      if (auto forms = ModuleForms(d.module, form, markers + std::string(d.code), prefix)) {
        Append(*out, std::move(*forms));
      }
    }
  }
  return out;
}

// The adjective's slots, then its comparative and superlative and those of
// its adverb.
std::optional<TSlotForms> PolishAdjectiveForms(std::string_view word, std::string_view code) {
  TOdmianaPolskiPrzymiotnik& adjective = PolishInflection().Adjective();
  auto out = ModuleForms(adjective, word, code);
  if (!out) return out;
  const std::string adverb = adjective.FormByName("adv");
  std::string form;
  for (int degree = 1; degree <= 2; ++degree) {
    TOdmianaPolskiPrzymiotnik::Compare(word, code, degree, form);
    if (!form.empty()) out->emplace_back(degree == 1 ? "comp" : "sup", form);
  }
  for (int degree = 1; degree <= 2; ++degree) {
    TOdmianaPolskiPrzymiotnik::CompareAdverb(word, code, adverb, degree, form);
    if (!form.empty()) out->emplace_back(degree == 1 ? "advcomp" : "advsup", form);
  }
  return out;
}

// The seven cases, then those used after a preposition ("prep.gen").
std::optional<TSlotForms> PolishPronounForms(std::string_view word, std::string_view code) {
  TSlotForms out;
  for (bool afterPreposition : {false, true}) {
    for (int c = 1; c <= 7; ++c) {
      std::string form;
      PronounForm(word, code, c, afterPreposition, form);
      if (form.empty()) continue;
      const std::string name =
          std::string(afterPreposition ? "prep." : "") + std::string(kCaseNames[c - 1]);
      out.emplace_back(name, form);
    }
  }
  if (out.empty()) return std::nullopt;
  return out;
}

// The cases by gender ("gen.f"), the plural where it differs ("pgen.f"), and
// the combining form.
std::optional<TSlotForms> PolishNumeralForms(std::string_view word, std::string_view code) {
  TSlotForms out;
  for (int g = 0; g <= 4; ++g) {
    for (int c = 1; c <= 7; ++c) {
      std::string singular, plural;
      NumeralForm(word, code, c, 1, g, false, singular);
      NumeralForm(word, code, c, 2, g, false, plural);
      const std::string name = std::string(kCaseNames[c - 1]) + "." + std::string(kGenderNames[g]);
      if (!singular.empty()) out.emplace_back(name, singular);
      if (!plural.empty() && plural != singular) out.emplace_back("p" + name, plural);
    }
  }
  std::string combining;
  NumeralForm(word, code, 1, 1, 1, true, combining);
  if (!combining.empty()) out.emplace_back("combining", combining);
  if (out.empty()) return std::nullopt;
  return out;
}

struct TParadigm {
  std::string_view lang, kind;
  TLangIndex langIndex;
  std::optional<TSlotForms> (*forms)(std::string_view word, std::string_view code);
};

const TParadigm kParadigms[] = {
    {"en", "verb", kLangEnglish, EnglishVerbForms},
    {"en", "noun", kLangEnglish, EnglishNounForms},
    {"pl", "noun", kLangPolish, PolishNounForms},
    {"pl", "verb", kLangPolish, PolishVerbForms},
    {"pl", "adj", kLangPolish, PolishAdjectiveForms},
    {"pl", "other", kLangPolish, PolishOtherForms},
    {"pl", "pronoun", kLangPolish, PolishPronounForms},
    {"pl", "numeral", kLangPolish, PolishNumeralForms},
};

int Usage() {
  std::fputs("usage: paradigm LANG KIND WORD...\n", stderr);
  for (const TParadigm& p : kParadigms) {
    std::fprintf(stderr, "  paradigm %.*s %.*s WORD [*CODE]\n", static_cast<int>(p.lang.size()),
                 p.lang.data(), static_cast<int>(p.kind.size()), p.kind.data());
  }
  std::fputs(
      "  paradigm pl form \"WORD *CODE\" CASE NUMBER [GENDER PERSON VERBFORM DEGREE]\n"
      "      [--after-preposition] [--adverb] [--map-oblique] [--combining]\n"
      "      [--subject-gender=N] [--subject-number=N]\n",
      stderr);
  return 2;
}

int NoForms(std::string_view utf8Entry) {
  std::fprintf(stderr,
               "paradigm: no forms for \"%.*s\": it needs a valid class code (WORD *CODE)\n",
               static_cast<int>(utf8Entry.size()), utf8Entry.data());
  return 1;
}

std::optional<int> Number(std::string_view text) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(std::string(text), &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// One Polish form through the form request.
int PolishForm(std::span<char*> args) {
  if (args.empty()) return Usage();
  int values[6] = {1, 1, 1, 3, 1, 0};  // case, number, gender, person, verb form, degree
  std::optional<int> subjectGender, subjectNumber;
  bool afterPreposition = false, adverb = false, mapOblique = false, combining = false;
  std::size_t positional = 0;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (a == "--after-preposition") {
      afterPreposition = true;
    } else if (a == "--adverb") {
      adverb = true;
    } else if (a == "--map-oblique") {
      mapOblique = true;
    } else if (a == "--combining") {
      combining = true;
    } else if (a.starts_with("--subject-gender=")) {
      if (!(subjectGender = Number(a.substr(17)))) return Usage();
    } else if (a.starts_with("--subject-number=")) {
      if (!(subjectNumber = Number(a.substr(17)))) return Usage();
    } else if (positional < 6) {
      const std::optional<int> value = Number(a);
      if (!value) return Usage();
      values[positional++] = *value;
    } else {
      return Usage();
    }
  }
  if (positional < 2) return Usage();

  const std::string entry = Utf8ToEngineText(args[0], kLangPolish);
  std::string word, code;
  SplitStarCode(entry, word, code, true);
  if (code.empty() || PartOfSpeechOfCode(code, kLangPolish, true, false) == 13)
    return NoForms(args[0]);
  std::string res;
  InflectPolish(entry, values[0], values[1], values[2], subjectGender.value_or(values[2]),
                subjectNumber.value_or(values[1]), values[4], values[3], values[5],
                afterPreposition, adverb, mapOblique, combining, res);
  std::printf("%s\n", EngineTextToUtf8(res, kLangPolish).c_str());
  return 0;
}

int Run(std::span<char*> args) {
  if (args.size() < 3) return Usage();
  const std::string_view lang = args[0], kind = args[1];
  if (lang == "pl" && kind == "form") return PolishForm(args.subspan(2));
  for (const TParadigm& p : kParadigms) {
    if (p.lang != lang || p.kind != kind) continue;
    std::string utf8 = args[2];
    for (std::size_t i = 3; i < args.size(); ++i) utf8.append(" ").append(args[i]);
    std::string word, code;
    SplitStarCode(Utf8ToEngineText(utf8, p.langIndex), word, code, true);
    std::optional<TSlotForms> forms;
    if (p.langIndex == kLangEnglish) {
      forms = p.forms(word, code);
    } else if (!code.empty()) {
      auto lock = PolishInflection().Serialize();
      forms = p.forms(word, code);
    }
    if (!forms) return NoForms(utf8);
    for (const auto& [slot, form] : *forms) {
      std::printf("%s\t%s\n", slot.c_str(), EngineTextToUtf8(form, p.langIndex).c_str());
    }
    return 0;
  }
  return Usage();
}

}  // namespace
}  // namespace zendra

int main(int argc, char** argv) {
  return zendra::Run(std::span<char*>(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)));
}
