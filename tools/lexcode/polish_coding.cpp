/*
 * Searches for the class code under which the Polish generator gives a word's listed forms.
 * CodePolishWord runs through the candidate codes of each base, and ComparePolishParadigm scores
 * each one by generating the paradigm and counting the slots that agree. Generation goes through a
 * shared inflection object, so it is done under that object's lock and the results are copied out.
 * The file commands at the end convert between UTF-8 and engine text at their edges, so forms are
 * compared as engine text only.
 */
#include "polish_coding.h"

#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "generation/polish_inflection.h"

namespace zendra {
namespace {

TBaseModulOdmiany& ModuleOf(TPolishModule module) {
  switch (module) {
    case TPolishModule::Verb:
      return PolishInflection().Verb();
    case TPolishModule::Adjective:
      return PolishInflection().Adjective();
    case TPolishModule::Noun:
      break;
  }
  return PolishInflection().Noun();
}

// The declension sub-class comes first; the alternation marks 7 and 8 act
// only at the end of the code.
constexpr std::string_view kNounFirst = "1234569078";
constexpr std::string_view kDigits = "0123456789";

}  // namespace

// The order matters, because CodePolishWord takes the first code that matches. One base yields 1
// code for an adjective, 56 for a verb (1 + 10 + 45) and 181 for a noun (1 + 10 + 72 + 98).
std::vector<std::string> CandidateCodes(TPolishModule module, std::string_view base) {
  const std::string b(base);
  std::vector<std::string> codes{b};
  if (module == TPolishModule::Adjective) return codes;
  if (module == TPolishModule::Verb) {
    for (char c : kDigits) codes.push_back(b + c);
    for (std::size_t i = 0; i < kDigits.size(); ++i) {
      // Starting j after i takes each pair of digits once, in ascending order: base "5" gives
      // "501" but never "510".
      for (std::size_t j = i + 1; j < kDigits.size(); ++j) {
        codes.push_back(b + kDigits[i] + kDigits[j]);
      }
    }
    return codes;
  }
  for (char c : kNounFirst) codes.push_back(b + c);
  // The first eight characters leave out 7 and 8, which may stand alone after the base or come
  // last, but not before another digit.
  for (char c : kNounFirst.substr(0, 8)) {
    for (char d : kDigits) {
      if (d != c) codes.push_back(b + c + d);
    }
  }
  for (char c : kNounFirst.substr(0, 8)) {
    // The middle digit runs from 0 to 6, so 9 can only come first here: base "1" gives "1127" and
    // "1917" but not "1197".
    for (char d : kDigits.substr(0, 7)) {
      if (d == c) continue;
      for (char mark : std::string_view("78")) codes.push_back(b + c + d + mark);
    }
  }
  return codes;
}

std::vector<std::pair<std::string, std::vector<std::string>>> GeneratePolishParadigm(
    TPolishModule module, std::string_view lemma, std::string_view code) {
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  // PrepareForms leaves its result in the shared module and Form reads it from there, so the lock
  // must be held until the last variant is copied.
  auto lock = PolishInflection().Serialize();
  TBaseModulOdmiany& m = ModuleOf(module);
  if (!m.PrepareForms(lemma, code, lemma)) return out;
  // Slots and variants both count from 1. SlotIds and SlotNames are indexed by position, while
  // Form wants the id found there.
  for (int pos = 1; pos <= m.SlotCount; ++pos) {
    const int id = m.SlotIds[pos];
    std::vector<std::string> variants;
    for (int v = 1; v <= kFormVariants; ++v) {
      const std::string& f = m.Form(id, 0, v);
      if (!f.empty()) variants.push_back(f);
    }
    // A slot without any form is still added, with an empty list; callers must expect that.
    out.emplace_back(m.SlotNames[pos], std::move(variants));
  }
  return out;
}

namespace {

// The impersonal with "się" (bielało się) stands beside the -no/-to form
// (bielano); a dictionary of single words cannot list it.
bool ListableForm(std::string_view slot, std::string_view form) {
  return !(slot == "noto" && EndsWith(form, " się"_cp1250, true));
}

// Doublets that Polish allows freely in a masculine non-personal noun (a code
// of class 1), of which the morphological dictionary often lists one: the
// genitive in -a or -u (bilarda, bilardu) and the genitive plural in -ów beside
// -i after a soft l (aerozoli, aerozolów) or -y after cz, sz, ż, rz (arkuszy,
// arkuszów).
bool FreeDoublet(TPolishModule module, std::string_view code, std::string_view slot,
                 std::string_view a, std::string_view b) {
  // Only the first character is tested, so codes built on base "10" pass as well as those on "1".
  if (module != TPolishModule::Noun || code.empty() || code[0] != '1') return false;
  // Puts the longer form in b, so the caller may pass the two in either order. The genitive plural
  // test below relies on it, as the -ów form is one byte longer than its partner.
  if (a.size() > b.size()) std::swap(a, b);
  if (slot == "gen") {
    return a.size() == b.size() && !a.empty() &&
           a.substr(0, a.size() - 1) == b.substr(0, b.size() - 1) &&
           ((a.back() == 'a' && b.back() == 'u') || (a.back() == 'u' && b.back() == 'a'));
  }
  if (slot != "pgen") return false;
  const std::string_view ow = "ów"_cp1250;
  if (!EndsWith(b, ow, true) || a.empty()) return false;
  // For arkuszy and arkuszów the stem is "arkusz": the shorter form without its last letter equals
  // it, and the stem ends in sz, so -y is accepted.
  const std::string_view stem = b.substr(0, b.size() - ow.size());
  if (a.substr(0, a.size() - 1) != stem) return false;
  if (a.back() == 'i') return EndsWith(stem, "l", true);
  return a.back() == 'y' && EndsWithAny(stem, "cz,sz,ż,rz"_cp1250, true);
}

}  // namespace

int ComparePolishParadigm(const TPolishWord& word, std::string_view code,
                          std::vector<std::string>* differences, bool freeDoublets) {
  const auto table = GeneratePolishParadigm(word.Module, word.Lemma, code);
  int matched = 0;
  // Only slots with an entry in word.Forms are scored, so the result is at most word.Forms.size().
  // If the generator fails, the table is empty and no slot matches.
  for (const auto& [slot, expected] : word.Forms) {
    std::set<std::string> generated;
    bool unlistable = false;
    for (const auto& [name, variants] : table) {
      if (name != slot) continue;
      for (const std::string& f : variants) {
        if (ListableForm(slot, f))
          generated.insert(f);
        else
          unlistable = true;
      }
    }
    // A slot with nothing generated fails, but one whose only form is the impersonal with "się"
    // counts as matched, as there is nothing left to compare.
    bool listed = !generated.empty() || unlistable;
    for (const std::string& f : generated) {
      if (expected.count(f)) continue;
      bool doublet = false;
      // An unlisted form is excused only by a partner that is both generated and listed. If
      // arkuszy and arkuszów are generated and only arkuszy is listed, arkuszów passes with
      // freeDoublets and fails the slot without.
      for (const std::string& g : generated) {
        doublet = doublet ||
                  (freeDoublets && expected.count(g) && FreeDoublet(word.Module, code, slot, f, g));
      }
      listed = listed && doublet;
    }
    if (listed) {
      ++matched;
      continue;
    }
    if (!differences) continue;
    auto join = [](const std::set<std::string>& forms) {
      std::string s;
      for (const std::string& f : forms) s += (s.empty() ? "" : "|") + f;
      return s;
    };
    // Collected again from the table because the set compared above lacks the forms with "się";
    // the report shows them too. A generated doma against a listed domu reads "gen:doma/domu".
    std::set<std::string> shown;
    for (const auto& [name, variants] : table) {
      if (name == slot) shown.insert(variants.begin(), variants.end());
    }
    differences->push_back(slot + ":" + join(shown) + "/" + join(expected));
  }
  return matched;
}

TPolishCoding CodePolishWord(const TPolishWord& word) {
  TPolishCoding result;
  // Starting below zero lets the first candidate be stored even when it matches no slot, so a word
  // with a base still gets a code to report differences for.
  int best = -1;
  const int all = static_cast<int>(word.Forms.size());
  // A code that gives exactly the listed forms wins over one that needs a
  // free doublet, so that a word whose dictionary lists one form of a doublet
  // keeps a code giving that form alone where one exists.
  for (bool freeDoublets : {false, true}) {
    for (const std::string& base : word.Bases) {
      for (const std::string& code : CandidateCodes(word.Module, base)) {
        const int matched = ComparePolishParadigm(word, code, nullptr, freeDoublets);
        // A word without expected forms matches at once, 0 of 0, and gets its first base as an
        // exact code.
        if (matched == all) {
          result.Code = code;
          result.Exact = true;
          return result;
        }
        // The strict comparison keeps the earliest of equal codes. The second pass leaves the
        // fallback alone, since its counts include doublets and would not compare with those of
        // the first.
        if (!freeDoublets && matched > best) {
          best = matched;
          result.Code = code;
        }
      }
    }
  }
  // Doublets are allowed here, so a slot that deviates only by a free doublet is not listed as a
  // difference.
  if (!result.Code.empty()) ComparePolishParadigm(word, result.Code, &result.Differences, true);
  return result;
}

// On failure module is left untouched, so a caller must not read it unless it was set before.
bool ParsePolishModule(std::string_view name, TPolishModule& module) {
  if (name == "noun")
    module = TPolishModule::Noun;
  else if (name == "verb")
    module = TPolishModule::Verb;
  else if (name == "adj")
    module = TPolishModule::Adjective;
  else
    return false;
  return true;
}

std::string_view PolishModuleName(TPolishModule module) {
  switch (module) {
    case TPolishModule::Verb:
      return "verb";
    case TPolishModule::Adjective:
      return "adj";
    case TPolishModule::Noun:
      break;
  }
  return "noun";
}

}  // namespace zendra

#include <cstdio>

#include "foundation/utf8.h"
#include "tsv.h"

namespace zendra {
namespace {

std::string Pl(std::string_view utf8) { return Utf8ToEngineText(utf8, kLangPolish); }
std::string Utf8(std::string_view text) { return EngineTextToUtf8(text, kLangPolish); }

// "slot=a|b" -> slot and forms; false without '='.
bool ParseSlotField(std::string_view field, std::string& slot, std::set<std::string>& forms) {
  const std::size_t eq = field.find('=');
  // An empty slot name is refused, but "gen=" succeeds with an empty set, and code-pl then still
  // counts that slot among those to match.
  if (eq == std::string_view::npos || eq == 0) return false;
  slot = std::string(field.substr(0, eq));
  forms.clear();
  for (const std::string& f : SplitFields(field.substr(eq + 1), '|')) {
    if (!f.empty()) forms.insert(Pl(f));
  }
  return true;
}

void Complain(const std::string& file, int line, const std::string& problem) {
  std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, problem.c_str());
}

}  // namespace

int CodePolishFile(const std::string& words, const std::string& out) {
  std::vector<std::string> lines;
  int exact = 0, total = 0;
  for (const TTsvRecord& r : ReadTsvFile(words)) {
    TPolishWord word;
    if (r.Fields.size() < 4 || !ParsePolishModule(r.Fields[1], word.Module)) {
      Complain(words, r.Line, "expected key, module, bases and forms");
      continue;
    }
    const std::string& key = r.Fields[0];
    // The lemma is the key up to the first colon, or the whole key without one: "zamek:2" is coded
    // as "zamek". The output repeats the full key, so such entries stay apart.
    word.Lemma = Pl(key.substr(0, key.find(':')));
    word.Bases = SplitFields(r.Fields[2], ',');
    bool ok = true;
    for (std::size_t i = 3; i < r.Fields.size() && ok; ++i) {
      std::string slot;
      std::set<std::string> forms;
      ok = ParseSlotField(r.Fields[i], slot, forms);
      // This also stores the field that failed to parse, but the loop then ends and the record is
      // rejected below before it is coded.
      word.Forms[slot] = std::move(forms);
    }
    if (!ok || word.Lemma.empty()) {
      Complain(words, r.Line, "a form field is not slot=forms");
      continue;
    }
    const TPolishCoding coding = CodePolishWord(word);
    std::string differences;
    for (const std::string& d : coding.Differences) {
      differences += (differences.empty() ? "" : " ") + Utf8(d);
    }
    lines.push_back(key + "\t" + r.Fields[1] + "\t" + coding.Code + "\t" +
                    (coding.Exact ? "yes" : "no") + "\t" + differences);
    ++total;
    exact += coding.Exact;
  }
  WriteTextFile(out, lines);
  std::fprintf(stderr, "lexcode: %d of %d Polish words coded exactly\n", exact, total);
  return 0;
}

int CheckPolishSample(const std::string& sample, bool write) {
  std::vector<std::string> lines;
  int differing = 0;
  for (const TTsvRecord& r : ReadTsvFile(sample)) {
    TPolishModule module;
    if (r.Fields.size() < 3 || !ParsePolishModule(r.Fields[1], module)) {
      Complain(sample, r.Line, "expected lemma, module, code and forms");
      ++differing;
      continue;
    }
    const std::string lemma = Pl(r.Fields[0]);
    const std::string& code = r.Fields[2];
    std::map<std::string, std::set<std::string>> expected;
    for (std::size_t i = 3; i < r.Fields.size(); ++i) {
      std::string slot;
      std::set<std::string> forms;
      if (ParseSlotField(r.Fields[i], slot, forms)) expected[slot] = std::move(forms);
    }
    std::string line = r.Fields[0] + "\t" + r.Fields[1] + "\t" + code;
    // Sets make the comparison blind to the order of variants, while the line built for writing
    // keeps the generator's order.
    std::map<std::string, std::set<std::string>> now;
    for (auto& [slot, variants] : GeneratePolishParadigm(module, lemma, code)) {
      // Slots without forms are left out of both the line and the comparison, so an expected slot
      // that now generates nothing is reported as lost.
      if (variants.empty()) continue;
      std::string joined;
      for (const std::string& v : variants) joined += (joined.empty() ? "" : "|") + Utf8(v);
      line += "\t" + slot + "=" + joined;
      now[slot].insert(variants.begin(), variants.end());
    }
    lines.push_back(line);
    if (!write && now != expected) {
      // Counts records, not slots: a word with three changed slots prints three messages but adds
      // one.
      ++differing;
      for (const auto& [slot, forms] : now) {
        auto e = expected.find(slot);
        if (e == expected.end() || e->second != forms) {
          Complain(sample, r.Line, r.Fields[0] + " *" + code + " " + slot + " changed");
        }
      }
      for (const auto& [slot, forms] : expected) {
        if (!now.count(slot))
          Complain(sample, r.Line, r.Fields[0] + " *" + code + " " + slot + " lost");
      }
    }
  }
  // The sample is rewritten in place, so this waits until the loop over its records has ended.
  if (write) {
    WriteTextFile(sample, lines);
    return 0;
  }
  if (differing) {
    std::fprintf(stderr, "lexcode: %d sample words generate other forms than expected\n",
                 differing);
  }
  return differing == 0 ? 0 : 1;
}

}  // namespace zendra
