// The class code of an English word from its part of speech, its verb frames
// and its irregular forms, checked against the English generators.
//
// Codes: a noun "1", or "10" when its only plural is the singular; a verb "6"
// (transitive only), "7" (intransitive only) or "8" (both, or not known); an
// adjective "4"; an adverb "5". A noun or verb is exact when every listed
// irregular form is among the generated ones. Text here is engine text
// (Windows-1252).
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zendra {

struct TEnglishWord {
  std::string Lemma;
  std::string PartOfSpeech;     // noun, verb, adj, adv
  std::string Transitivity;     // verbs: "t", "i", "ti" or empty
  std::set<std::string> Forms;  // irregular forms listed by the source
};

struct TEnglishCoding {
  std::string Code;
  bool Exact = true;
  std::vector<std::string> Differences;  // listed forms the generator does not give
};

TEnglishCoding CodeEnglishWord(const TEnglishWord& word);

// The generated forms of a coded noun or verb (plurals; past forms and
// participles), without the lemma itself.
std::set<std::string> GeneratedEnglishForms(const TEnglishWord& word, std::string_view code);

// lexcode code-en: records "lemma, part of speech, transitivity,
// forms=a|b" into "lemma, part of speech, code, exact, differences, forms".
int CodeEnglishFile(const std::string& words, const std::string& out);

}  // namespace zendra
