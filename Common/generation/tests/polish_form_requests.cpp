/*
 * Reduces the answers InflectPolish gives for an entry to one short digest, so a change in a
 * single form shows up as a different string. The entry's class code picks a table of requests,
 * which are run in turn and hashed together. The order of the rows counts, so editing a table or
 * using another rotation changes the digest.
 */
#include "polish_form_requests.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "foundation/word_classes.h"
#include "generation/polish_inflection.h"

namespace zendra {
namespace {

// The fields sg and sn are the subject's gender and number, apart from the g and n of the word
// itself.
struct Request {
  int c = 1, n = 1, g = 1, sg = 1, sn = 1, verbForm = 0, person = 3, degree = 0;
  bool afterPreposition = false, adverb = false, mapOblique = false, combining = false;
};

// A request with every value out of range, which falls back to the defaults.
constexpr Request kOutOfRange{.c = 9, .n = 0, .g = 7, .sg = -1, .sn = 5, .verbForm = 99,
                              .person = 0, .degree = 4};

// Appends 14 rows for each gender to what the table already holds. The subject follows the word's
// number and gender, and the other fields come from base.
void CasesNumbersGenders(std::vector<Request>& t, Request base, std::initializer_list<int> genders) {
  for (int c = 1; c <= 7; ++c) {
    for (int n = 1; n <= 2; ++n) {
      for (int g : genders) {
        Request r = base;
        r.c = c;
        r.n = r.sn = n;
        r.g = r.sg = g;
        t.push_back(r);
      }
    }
  }
}

std::vector<Request> NounTable() {
  std::vector<Request> t;
  CasesNumbersGenders(t, {}, {1});
  t.push_back(kOutOfRange);
  return t;
}

// 70 rows for the positive, 84 for the two higher degrees, three adverbs and the fallback row make
// 158.
std::vector<Request> AdjectiveTable() {
  std::vector<Request> t;
  CasesNumbersGenders(t, {}, {0, 1, 2, 3, 4});
  for (int degree = 1; degree <= 2; ++degree) {
    CasesNumbersGenders(t, {.degree = degree}, {0, 3, 4});
  }
  for (int degree = 0; degree <= 2; ++degree) t.push_back({.degree = degree, .adverb = true});
  t.push_back(kOutOfRange);
  return t;
}

std::vector<Request> VerbTable() {
  std::vector<Request> t;
  // Every gender and person column: the subject's gender matters as
  // masculine, feminine or neuter in the singular, virile or not in the plural.
  struct PersonGender {
    int person, subjectGender;
  };
  // Nine singular and six plural columns and the two extra persons make 17, each run with 14 verb
  // forms. Number stays at 1 in these rows; the person alone tells the plural.
  std::vector<PersonGender> columns;
  for (int person = 1; person <= 3; ++person) {
    for (int sg : {0, 3, 4}) columns.push_back({person, sg});
  }
  for (int person = 4; person <= 6; ++person) {
    for (int sg : {0, 3}) columns.push_back({person, sg});
  }
  columns.push_back({9, 4});
  columns.push_back({10, 0});
  for (int verbForm : {1, 2, 3, 4, 5, 6, 8, 10, 11, 52, 54, 55, 70, 71}) {
    for (const PersonGender& pg : columns) {
      t.push_back({.sg = pg.subjectGender, .verbForm = verbForm, .person = pg.person});
    }
  }
  for (int verbForm : {21, 22, 23, 24, 27, 72}) t.push_back({.verbForm = verbForm});
  // Form 69 is varied by number and gender but not by case, unlike the three forms below.
  for (int n = 1; n <= 2; ++n) {
    for (int g = 0; g <= 4; ++g) t.push_back({.n = n, .g = g, .verbForm = 69});
  }
  for (int verbForm : {7, 9, 61}) CasesNumbersGenders(t, {.verbForm = verbForm}, {0, 3, 4});
  t.push_back(kOutOfRange);
  return t;
}

// Pronouns, numerals and the words of no declension.
std::vector<Request> OtherTable() {
  std::vector<Request> t;
  CasesNumbersGenders(t, {}, {0, 1, 2, 3, 4});
  for (int c = 1; c <= 7; ++c) {
    t.push_back({.c = c, .afterPreposition = true});
    t.push_back({.c = c, .mapOblique = true});
    t.push_back({.c = c, .afterPreposition = true, .mapOblique = true});
  }
  for (int g = 0; g <= 4; ++g) t.push_back({.g = g, .combining = true});
  t.push_back(kOutOfRange);
  return t;
}

const std::vector<Request>& TableOf(std::string_view entry) {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Request> noun = NounTable(), adjective = AdjectiveTable(),
                                    verb = VerbTable(), other = OtherTable();
  const std::size_t star = entry.find(" *");
  if (star == std::string_view::npos) return noun;
  std::string_view code = entry.substr(star + 2);
  // Drops the word markers, so "%2" picks the same table as "2".
  while (!code.empty() && (code.front() == '%' || code.front() == '<' || code.front() == '>')) {
    code.remove_prefix(1);
  }
  if (code == "9" || code == "96") return adjective;
  if (code == "90" || code == "95") return other;
  switch (PartOfSpeechOfCode(code, kLangPolish, true, false)) {
    case kPosNoun: return noun;
    case kPosVerb: return verb;
    case kPosAdjective:
    case 8: return adjective;
    default: return other;
  }
}

}  // namespace

std::string FormRequestDigest(std::string_view entry, std::size_t rotation) {
  const std::vector<Request>& table = TableOf(entry);
  std::uint64_t h = 1469598103934665603ULL;
  auto add = [&h](unsigned char byte) {
    h ^= byte;
    h *= 1099511628211ULL;
  };
  std::string res;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Wraps around, so any rotation visits the whole table once. The modulus is never zero because
    // every table holds at least the fallback row.
    const Request& r = table[(rotation + i) % table.size()];
    InflectPolish(entry, r.c, r.n, r.g, r.sg, r.sn, r.verbForm, r.person, r.degree,
                  r.afterPreposition, r.adverb, r.mapOblique, r.combining, res);
    for (char ch : res) add(static_cast<unsigned char>(ch));
    // Closes each answer, so "ab", "c" and "a", "bc" do not feed the same bytes.
    add(0);
  }
  // Sixteen digits, padded with zeros, and the terminating null.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

}  // namespace zendra
