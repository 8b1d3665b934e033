// The word-form reference files of the bundled dictionaries ("pol3.so",
// "eng3.so"), made from the coded words by the project's own generators.
//
// Polish: every exactly coded word is run through its module with the
// facade's export list set, which writes one reference line per distinct
// form with the type of its slots. English: every word refers to itself with
// its class (noun 1, verb 31, adjective 21, adverb 99, an article the
// class in its code column, 116 or 117), and so do the other
// present forms of a verb ("am", "are"); a noun's plurals get
// type 15, a verb's third person 32, its -ing form 41, its past 52 and its
// past participle 53 (51 for a form that is both); a form that is a plural
// and a third person at once gets 17; the irregular comparison of an
// adjective 28 and 29. Lines are sorted and scrambled like every
// dictionary file.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/lang_types.h"

namespace zendra {

// The decoded reference lines of one Polish word.
std::vector<std::string> PolishReferenceLines(std::string_view lemma, std::string_view code);
// The reference lines of every word of a Polish code file (data/codes/pl.tsv).
// A form that is one of FunctionWords (engine text) gets no line: the
// dictionary's function word is its reading, not the rare word that shares
// it ("od" from, not a plural of "oda"; "mnie" me, not "miąć").
std::vector<std::string> PolishCodedLines(const std::string& codes,
                                          const std::set<std::string>& functionWords = {});
// The headwords of a hand-written Polish-English source (poleng/core.txt)
// whose first reading is a function word or an adverb (class 9, 90 to 94;
// not a numeral or determiner, whose forms agree),
// in engine text; numbered pseudo-headwords ("ja0") are left out.
std::set<std::string> PolishFunctionWords(const std::string& core);

struct TEnglishCodedWord {
  std::string Lemma, PartOfSpeech, Code;
  std::vector<std::string> Forms;  // irregular forms given with the word
};
// The decoded reference lines of one English lemma with all its parts of speech.
std::vector<std::string> EnglishReferenceLines(const std::vector<TEnglishCodedWord>& readings);
// The reference lines of every word of an English code file (data/codes/en.tsv).
// A verb of several words inflects its first and keeps the rest ("looked
// after" of "look after"); other lemmas of several words give no line.
std::vector<std::string> EnglishCodedLines(const std::string& codes);

// lexcode references: Codes is data/codes/pl.tsv or en.tsv; Out the file.
// Core, when not empty, is the hand-written source of the function words.
int WritePolishReferences(const std::string& codes, const std::string& out,
                          const std::string& core = {});
int WriteEnglishReferences(const std::string& codes, const std::string& out);
// lexcode forms: every single-word form of the coded words once, in UTF-8,
// one a line.
int PrintForms(TLangIndex lang, const std::string& codes);

}  // namespace zendra
