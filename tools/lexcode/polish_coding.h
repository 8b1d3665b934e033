// The class code of a Polish word: the shortest code whose generated
// paradigm gives exactly the forms a morphological dictionary lists.
//
// A word to code names its module (noun, verb or adjective), the code bases
// to try in order of preference (the declension class "0", "10", "1", "2",
// "3", "47", "48", "49", "488" of a noun, "5" or "6" of a verb for its
// aspect, "8" of an adjective) and its expected forms by slot name of that
// module. Codes are tried base by base, shortest first: the base alone, then
// with one and two further digits, each also with the alternation marks 7
// and 8 at the end. A slot matches when it has a form and every generated
// variant is one of its expected forms, so that a matching paradigm holds no
// form the morphological dictionary does not list (it may leave out a rarer
// variant); slots without expected forms are not compared, nor the impersonal
// with "się", which a dictionary of single words cannot list. Only when no code
// matches so, a generated form the dictionary does not list is accepted beside
// a listed one where the two make a doublet Polish allows freely (the genitive
// in -a or -u and the genitive plural in -ów beside -i or -y of a masculine
// non-personal noun: bilarda/bilardu, aerozoli/aerozolów, arkuszy/arkuszów).
// Text here is engine text (Windows-1250).
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zendra {

enum class TPolishModule { Noun, Verb, Adjective };

struct TPolishWord {
  std::string Lemma;
  TPolishModule Module = TPolishModule::Noun;
  std::vector<std::string> Bases;
  std::map<std::string, std::set<std::string>> Forms;  // slot name -> forms
};

struct TPolishCoding {
  std::string Code;  // the exact code, or the best one found
  bool Exact = false;
  // For a code that is not exact: "slot:generated/expected", one per
  // differing slot, forms separated by '|'.
  std::vector<std::string> Differences;
};

// The codes tried for one base, in order.
std::vector<std::string> CandidateCodes(TPolishModule module, std::string_view base);

// Generates the word with Code and compares it with the expected forms, with
// or without the free doublets. Returns how many compared slots match;
// differences are appended.
int ComparePolishParadigm(const TPolishWord& word, std::string_view code,
                          std::vector<std::string>* differences, bool freeDoublets);

// The first exact code (the first matching without free doublets, else the
// first matching with them), else the code that matched most slots without
// them (the earliest of equal ones). An empty code when the word has no base.
TPolishCoding CodePolishWord(const TPolishWord& word);

// The forms of every slot of the module's table for the word and code, as
// "slot" -> variants in order; empty when the generator fails.
std::vector<std::pair<std::string, std::vector<std::string>>> GeneratePolishParadigm(
    TPolishModule module, std::string_view lemma, std::string_view code);

// "noun", "verb", "adj"; false for anything else.
bool ParsePolishModule(std::string_view name, TPolishModule& module);
std::string_view PolishModuleName(TPolishModule module);

}  // namespace zendra

namespace zendra {

// lexcode code-pl: each record "key, module, bases, slot=form|form ..." of
// Words coded into "key, module, code, exact (yes/no), differences" in Out.
// A bad record is reported with its file and line and left out. 0 on success.
int CodePolishFile(const std::string& words, const std::string& out);

// lexcode sample: each record "lemma, module, code, slot=form|form ..." is
// generated again and compared slot by slot; the differences are printed.
// With write the file is rewritten with the forms generated now. 0 when
// nothing differed (or the file was written).
int CheckPolishSample(const std::string& sample, bool write);

}  // namespace zendra
