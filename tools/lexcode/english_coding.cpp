/*
 * Chooses a code for each English word and tests noun and verb codes by generating forms from them
 * and comparing these with the listed irregular forms. CodeEnglishFile drives the work: it reads
 * tab-separated records, converts lemma and forms to engine text, has each word coded and writes
 * one result line per usable record.
 */
#include "english_coding.h"

#include <cstdio>

#include "foundation/utf8.h"
#include "generation/english_conjugation.h"
#include "generation/english_plural.h"
#include "tsv.h"

namespace zendra {

std::set<std::string> GeneratedEnglishForms(const TEnglishWord& word, std::string_view code) {
  std::set<std::string> out;
  if (word.PartOfSpeech == "noun") {
    TEnglishNounForms forms;
    EnglishPlural(word.Lemma, forms, code);
    // The loop relies on the enumerators from first to last plural being consecutive; slots left
    // empty by the generator are skipped.
    for (int i = kNounPlural; i <= kNounPlural2; ++i) {
      if (!forms[i].empty()) out.insert(forms[i]);
    }
  } else if (word.PartOfSpeech == "verb") {
    TEnglishVerbForms forms;
    ConjugateEnglishVerb(word.Lemma, forms, code);
    for (int i = kVerbPast13; i <= kVerbPerfectf3; ++i) {
      if (!forms[i].empty()) out.insert(forms[i]);
    }
  }
  return out;
}

TEnglishCoding CodeEnglishWord(const TEnglishWord& word) {
  TEnglishCoding result;
  const std::string& pos = word.PartOfSpeech;
  if (pos == "noun") {
    // Code 10 needs exactly one listed form equal to the lemma, as with "sheep" and "sheep"; a
    // noun without listed forms gets 1.
    result.Code = word.Forms.size() == 1 && *word.Forms.begin() == word.Lemma ? "10" : "1";
  } else if (pos == "verb") {
    result.Code = word.Transitivity == "t" ? "6" : word.Transitivity == "i" ? "7" : "8";
  } else if (pos == "adj") {
    result.Code = "4";
    return result;
  } else {
    result.Code = "5";
    return result;
  }
  const std::set<std::string> generated = GeneratedEnglishForms(word, result.Code);
  for (const std::string& f : word.Forms) {
    // The comparison runs one way: a listed form that was not generated is a difference, but a
    // generated form missing from the list is not.
    if (f != word.Lemma && !generated.count(f)) result.Differences.push_back(f);
  }
  result.Exact = result.Differences.empty();
  return result;
}

int CodeEnglishFile(const std::string& words, const std::string& out) {
  std::vector<std::string> lines;
  int exact = 0, checked = 0;
  for (const TTsvRecord& r : ReadTsvFile(words)) {
    if (r.Fields.size() < 3) {
      std::fprintf(stderr, "%s:%d: expected lemma, part of speech and transitivity\n",
                   words.c_str(), r.Line);
      continue;
    }
    TEnglishWord word{Utf8ToEngineText(r.Fields[0], kLangEnglish), r.Fields[1], r.Fields[2], {}};
    std::string formsField;
    if (r.Fields.size() > 3 && r.Fields[3].starts_with("forms=")) {
      formsField = r.Fields[3];
      // Six is the length of "forms=".
      for (const std::string& f : SplitFields(r.Fields[3].substr(6), '|')) {
        if (!f.empty()) word.Forms.insert(Utf8ToEngineText(f, kLangEnglish));
      }
    }
    const TEnglishCoding coding = CodeEnglishWord(word);
    std::string differences;
    for (const std::string& d : coding.Differences) {
      differences += (differences.empty() ? "" : "|") + EngineTextToUtf8(d, kLangEnglish);
    }
    lines.push_back(r.Fields[0] + "\t" + word.PartOfSpeech + "\t" + coding.Code + "\t" +
                    (coding.Exact ? "yes" : "no") + "\t" + differences + "\t" + formsField);
    // A noun or verb without listed forms has nothing to contradict its code and comes out exact,
    // so counting it would inflate the total.
    if (!word.Forms.empty()) {
      ++checked;
      exact += coding.Exact;
    }
  }
  WriteTextFile(out, lines);
  std::fprintf(stderr, "lexcode: %d of %d English words with irregular forms coded exactly\n",
               exact, checked);
  return 0;
}

}  // namespace zendra
