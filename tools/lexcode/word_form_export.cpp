#include "word_form_export.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "dictionary_compiler.h"
#include "foundation/dictionary_file.h"
#include "foundation/line_notation.h"
#include "foundation/utf8.h"
#include "generation/english_conjugation.h"
#include "generation/english_plural.h"
#include "generation/polish_inflection.h"
#include "tsv.h"

namespace zendra {
namespace {

constexpr char kSeparator = '\\';
// The auxiliary constructions the verb groups read themselves ("have to
// wait", "will have bought"): a phrase that is or begins with one of them
// gets no form lines, or it would be joined as one verb of its own.
constexpr std::string_view kAuxiliaryPhrases[] = {"have to", "need to", "ought to", "used to",
                                                  "will have"};

bool BeginsWithAuxiliary(std::string_view lemma) {
  for (std::string_view a : kAuxiliaryPhrases) {
    if (lemma == a || (lemma.starts_with(a) && lemma[a.size()] == ' ')) return true;
  }
  return false;
}

int WriteReferences(std::vector<std::string> lines, TLangIndex lang, const std::string& out) {
  DictionarySourceOptions options;
  options.headLang = options.tailLang = lang;
  options.keyVariant = 2;
  options.separator = kSeparator;
  lines = SortDictionaryLines(std::move(lines), options);
  WriteDictionaryFile(out, ScrambleDictionaryLines(lines, options), TFileSharing::Private);
  return 0;
}

}  // namespace

std::vector<std::string> PolishReferenceLines(std::string_view lemma, std::string_view code) {
  std::vector<std::string> lines;
  TOdmianaPolski& facade = PolishInflection();
  facade.ExportList = &lines;
  facade.InflectEntry(lemma, code, lemma, 0);
  facade.ExportList = nullptr;
  return lines;
}

std::vector<std::string> EnglishReferenceLines(const std::vector<TEnglishCodedWord>& readings) {
  // form -> types in the order of the word's classes in the dictionary (its
  // rows), as the first reading of a form decides its class ("The street was
  // dark" reads the adjective, "please" the adverb, "Say hello" the verb);
  // an adjective's before a verb's, since a verb is found where it stands
  // and an adjective after "was" is not ("Neither of the shops was open").
  std::vector<std::pair<std::string, std::vector<int>>> forms;
  std::vector<std::string> classOrder;
  for (const TEnglishCodedWord& w : readings) {
    if (std::find(classOrder.begin(), classOrder.end(), w.PartOfSpeech) == classOrder.end()) {
      classOrder.push_back(w.PartOfSpeech);
    }
  }
  auto position = [&classOrder](const std::string& partOfSpeech) {
    const auto at = std::find(classOrder.begin(), classOrder.end(), partOfSpeech);
    return static_cast<int>(at - classOrder.begin()) * 2 + 1;
  };
  auto rank = [&position](const std::string& partOfSpeech, int type) {
    int p = position(partOfSpeech);
    if (partOfSpeech == "adj") p = std::min(p, position("verb") - 1);
    return p * 1000 + type;
  };
  // form -> (rank, type) pairs, kept sorted by rank
  std::vector<std::pair<std::string, std::vector<std::pair<int, int>>>> ranked;
  std::string partOfSpeech;
  auto add = [&ranked, &rank, &partOfSpeech](const std::string& form, int type) {
    if (form.empty()) return;
    const std::pair<int, int> item{rank(partOfSpeech, type), type};
    for (auto& [f, types] : ranked) {
      if (f == form) {
        for (const auto& t : types) {
          if (t.second == type) return;
        }
        types.insert(std::upper_bound(types.begin(), types.end(), item), item);
        return;
      }
    }
    ranked.push_back({form, {item}});
  };
  std::string lemma;
  for (const TEnglishCodedWord& w : readings) {
    lemma = w.Lemma;
    partOfSpeech = w.PartOfSpeech;
    if (w.PartOfSpeech == "noun") {
      add(w.Lemma, 1);
      TEnglishNounForms plural;
      EnglishPlural(w.Lemma, plural, w.Code);
      add(plural[kNounPlural], 15);
      add(plural[kNounPlural2], 15);
    } else if (w.PartOfSpeech == "verb") {
      add(w.Lemma, 31);
      TEnglishVerbForms v;
      ConjugateEnglishVerb(w.Lemma, v, w.Code);
      add(v[kVerbPres1], 31);  // "am", "are" of "be"; the lemma elsewhere
      add(v[kVerbPres2456], 31);
      add(v[kVerbPres3], 32);
      add(v[kVerbCont], 41);
      add(v[kVerbContf2], 41);
      for (int slot : {kVerbPast13, kVerbPast2456, kVerbPastf2}) add(v[slot], 52);
      for (int slot : {kVerbPerfect, kVerbPerfectf2, kVerbPerfectf3}) add(v[slot], 53);
    } else if (w.PartOfSpeech == "adj") {
      add(w.Lemma, 21);
      for (const std::string& f : w.Forms) add(f, f.ends_with("st") ? 29 : 28);
    } else if (w.PartOfSpeech == "art") {
      add(w.Lemma, std::stoi(w.Code));  // the article class (116, 117)
    } else {
      add(w.Lemma, 99);
    }
  }
  for (const auto& [form, types] : ranked) {
    std::vector<int> plain;
    for (const auto& t : types) plain.push_back(t.second);
    forms.push_back({form, plain});
  }
  std::vector<std::string> lines;
  // Two types of one form that have a joint type become it, where the first
  // of them stood.
  auto join = [](std::vector<int>& types, int a, int b, int joint) {
    const auto ia = std::find(types.begin(), types.end(), a);
    const auto ib = std::find(types.begin(), types.end(), b);
    if (ia == types.end() || ib == types.end()) return;
    *std::min(ia, ib) = joint;
    types.erase(std::max(ia, ib));
  };
  for (auto [form, types] : forms) {
    join(types, 15, 32, 17);
    join(types, 52, 53, 51);
    // A base form that is also the past and the participle ("put", "read")
    // is one line of the joint class; a separate base line would be read
    // first and the past never seen.
    join(types, 31, 51, 56);
    for (int t : types) {
      lines.push_back(ComposeLine(form, StoredLineType(t, kLangEnglish), 0, lemma, false, 50, kSeparator));
    }
  }
  return lines;
}

namespace {

// The forms a code gives that the word never has: the generated sides of
// "slot:generated/listed" differences (alternatives split by "|") that no
// slot lists.
std::set<std::string> UnlistedGeneratedForms(const std::string& differences) {
  std::set<std::string> generated, listed;
  for (const std::string& item : SplitFields(differences, ' ')) {
    const std::size_t colon = item.find(':');
    const std::size_t slash = item.find('/', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || slash == std::string::npos) continue;
    for (const std::string& f : SplitFields(item.substr(colon + 1, slash - colon - 1), '|'))
      if (!f.empty()) generated.insert(Utf8ToEngineText(f, kLangPolish));
    for (const std::string& f : SplitFields(item.substr(slash + 1), '|'))
      if (!f.empty()) listed.insert(Utf8ToEngineText(f, kLangPolish));
  }
  for (const std::string& f : listed) generated.erase(f);
  return generated;
}

}  // namespace

std::set<std::string> PolishFunctionWords(const std::string& core) {
  std::set<std::string> out;
  std::ifstream in(core);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t sep = line.find('_');
    const std::size_t hash = line.find('#', sep == std::string::npos ? 0 : sep);
    if (sep == std::string::npos || sep == 0 || hash != sep + 1) continue;
    const std::string head = line.substr(0, sep);
    if (std::isdigit(static_cast<unsigned char>(head.back()))) continue;
    std::size_t end = hash + 1;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
    const std::string code = line.substr(hash + 1, end - hash - 1);
    // Not the numerals and determiners: their forms agree with the noun
    // ("ta rzeka"), which the rules read from the word-form lines.
    if (code == "9" || (code.size() == 2 && code[0] == '9' && code[1] <= '4')) {
      out.insert(Utf8ToEngineText(head, kLangPolish));
    }
  }
  return out;
}

std::vector<std::string> PolishCodedLines(const std::string& codes,
                                          const std::set<std::string>& functionWords) {
  std::vector<std::string> lines;
  for (const TTsvRecord& r : ReadTsvFile(codes)) {
    // lemma, module, code, exact, differences: a word whose code is not
    // exact gives the forms its code shares with the listed ones.
    if (r.Fields.size() < 4) continue;
    const bool exact = r.Fields[3] == "yes";
    if (!exact && r.Fields.size() < 5) continue;
    const std::set<std::string> wrong =
        exact ? std::set<std::string>{} : UnlistedGeneratedForms(r.Fields[4]);
    for (std::string& line :
         PolishReferenceLines(Utf8ToEngineText(r.Fields[0], kLangPolish), r.Fields[2])) {
      const std::string form = line.substr(0, line.find(kSeparator));
      if (!wrong.empty() && wrong.contains(form)) continue;
      if (functionWords.contains(form)) continue;
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

std::vector<std::string> EnglishCodedLines(const std::string& codes) {
  std::map<std::string, std::vector<TEnglishCodedWord>> words;
  for (const TTsvRecord& r : ReadTsvFile(codes)) {
    // lemma, part of speech, code, exact, differences, forms=...
    if (r.Fields.size() < 3) continue;
    // Of a phrase only a verb's forms are looked up: the analysis joins
    // "looked after" to "look after" by its form line.
    if (r.Fields[0].find(' ') != std::string::npos &&
        (r.Fields[1] != "verb" || BeginsWithAuxiliary(r.Fields[0])))
      continue;
    TEnglishCodedWord w{Utf8ToEngineText(r.Fields[0], kLangEnglish), r.Fields[1], r.Fields[2], {}};
    if (r.Fields.size() > 5 && r.Fields[5].starts_with("forms=")) {
      for (const std::string& f : SplitFields(r.Fields[5].substr(6), '|')) {
        if (!f.empty()) w.Forms.push_back(Utf8ToEngineText(f, kLangEnglish));
      }
    }
    words[w.Lemma].push_back(std::move(w));
  }
  std::vector<std::string> lines;
  for (const auto& [lemma, readings] : words) {
    for (std::string& line : EnglishReferenceLines(readings)) lines.push_back(std::move(line));
  }
  return lines;
}

int WritePolishReferences(const std::string& codes, const std::string& out,
                          const std::string& core) {
  return WriteReferences(
      PolishCodedLines(codes, core.empty() ? std::set<std::string>{} : PolishFunctionWords(core)),
      kLangPolish, out);
}

int WriteEnglishReferences(const std::string& codes, const std::string& out) {
  return WriteReferences(EnglishCodedLines(codes), kLangEnglish, out);
}

int PrintForms(TLangIndex lang, const std::string& codes) {
  std::set<std::string> forms;
  for (const std::string& line :
       lang == kLangPolish ? PolishCodedLines(codes) : EnglishCodedLines(codes)) {
    // Single words only: the phrases' forms are for the phrase look-up.
    std::string form = line.substr(0, line.find(kSeparator));
    if (form.find(' ') == std::string::npos) forms.insert(std::move(form));
  }
  for (const std::string& form : forms) std::printf("%s\n", EngineTextToUtf8(form, lang).c_str());
  return 0;
}

}  // namespace zendra
