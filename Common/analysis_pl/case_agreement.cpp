// Case agreement of Polish modifiers: in which cases a determiner, numeral,
// adjective or participle stands beside a noun of a gender, and in which
// cases it agrees with a given noun.
#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

// Gives the cases in which a Polish modifier can stand, as a string of codes with digits for the
// singular and letters from A for the plural. ModifierCases answers for one gender code passed in,
// while AgreeingCases tests the noun's whole gender set and then keeps just the codes the noun has
// too. Both run through a chain of tests, from numerals through listed word forms to class codes,
// and the first hit decides. An empty string means no agreement. AgreeingCases can also change the
// noun's cases and gender, when a capitalised "Państwo" does not agree.
constexpr int kAnyGender = 255;

constexpr std::string_view kToForms = "<to><tamto><jedno><wszystko><owo><samo>";
constexpr std::string_view kTeForms = "<te><tamte><jedne><wszystkie><owe><same>";
constexpr std::string_view kDwaForms = "<dwa><oba><obydwa>";
constexpr std::string_view kDwajForms = "<dwaj><trzej><czterej><obaj><obydwaj>";
constexpr std::string_view kDwieForms = "<dwie><obie><obiedwie><obydwie>";
constexpr std::string_view kDwochForms = "<dwóch><trzech><czterech>"_cp1250;
constexpr std::string_view kDwuForms = "<dwu><obu><obydwu>";
constexpr std::string_view kDwomForms = "<dwom><dwóm><trzem><czterem>"_cp1250;
constexpr std::string_view kDwomaForms = "<dwoma><trzema><czterema><oboma><obydwoma>";
constexpr std::string_view kDwiemaForms = "<dwiema><obiema>";
constexpr std::string_view kTrzyForms = "<trzy><cztery>";
constexpr std::string_view kPiecForms = "<pięć><sto>"_cp1250;
constexpr std::string_view kPieciuForms = "<pięciu><stu>"_cp1250;
constexpr std::string_view kLargeNumberLemmas =
    "<tysiąc><milion><bilion><miliard><trylion><kwadrylion>"_cp1250;
constexpr std::string_view kRokForms = "<rok><roku><rokiem>";

bool In(std::string_view Form, std::string_view List) { return IsInTagList(Form, List); }

bool OneOf(int Value, std::initializer_list<int> Values) {
  for (int v : Values)
    if (v == Value) return true;
  return false;
}

// X when the condition holds, else nothing.
std::string_view When(bool Condition, std::string_view X) { return Condition ? X : ""; }

}  // namespace

std::string TWypowiedzeniePl::ModifierCases(int W, std::string_view S, int G, int C) {
  const bool any = G == kAnyGender;
  // The wildcard 255 passes each test made through this lambda, but a plain OneOf on G refuses it
  // unless 255 is listed. The rows with several branches use this to send the wildcard to the
  // widest answer, so keep the mix when editing them.
  const auto gender = [&](std::initializer_list<int> Genders) { return any || OneOf(G, Genders); };
  const auto cls = [&](std::initializer_list<int> Codes) { return OneOf(C, Codes); };
  // Gender plays no part for a numeral marked as a number: "1" and ordinals get the singular
  // cases, while "5" gets "ABCDEF".
  if (ClassIn(W, kPlNumeralClasses) && HasFeature(W, kFeatNumber))
    return S == "1" || HasFeature(W, kFeatOrdinal) ? "1234567" : "ABCDEF";
  // The listed forms are all settled before the class groups from 81 on are looked at, so a form
  // with its own row does not fall through to the wider answer of a class.
  if (S == "tę"_cp1250 || C == 93) return std::string(When(gender({3}), "4"));
  if (In(S, kToForms) || C == 94) return std::string(When(gender({4}), "147"));
  if (In(S, kTeForms) || C == 95) return std::string(When(gender({1, 2, 3, 4}), "AD"));
  if (In(S, kDwaForms)) return std::string(When(gender({1, 2, 4}), "AD"));
  if (In(S, kDwajForms)) return std::string(When(gender({0}), "A"));
  if (In(S, kDwieForms)) return std::string(When(gender({3}), "AD"));
  if (In(S, kDwochForms)) return gender({0}) ? "ABDF" : "BF";
  if (In(S, kDwuForms)) return gender({0}) ? "ABCDF" : "BCF";
  if (In(S, kDwomForms)) return "C";
  if (In(S, kDwomaForms)) return "E";
  if (In(S, kDwiemaForms)) return std::string(When(gender({3}), "E"));
  if (In(S, kTrzyForms)) return std::string(When(gender({1, 2, 3, 4}), "AD"));
  if (In(S, kPiecForms) || C == 65) return std::string(When(gender({1, 2, 3, 4}), "AD"));
  if (S == "sta") return std::string(When(gender({0, 1, 2, 3, 4}), "B"));
  if (In(S, kPieciuForms) || C == 66) return gender({0}) ? "ABCDF" : "BCF";
  if (S == "pięcioma"_cp1250 || C == 67) return "E";
  if (cls({81, 150, 171})) {
    if (OneOf(G, {0, 2})) return "17";
    return std::string(When(OneOf(G, {1, kAnyGender}), "147"));
  }
  if (cls({82, 152, 162, 172})) return std::string(When(gender({3}), "17"));
  // OneOf keeps the wildcard out of the first branch. It reaches the second and gets "147AD",
  // which covers the "AD" of genders 1 to 3 as well.
  if (cls({83, 153, 163, 173})) {
    if (OneOf(G, {1, 2, 3})) return "AD";
    return std::string(When(gender({4}), "147AD"));
  }
  // Here the wildcard may enter the first branch, since "24" already contains the "2" of the other
  // one.
  if (cls({84, 154, 164, 174})) {
    if (gender({0, 2})) return "24";
    return std::string(When(OneOf(G, {1, 4}), "2"));
  }
  if (cls({85, 155, 165, 175})) return std::string(When(gender({3}), "236"));
  if (cls({86, 156, 166, 176})) return std::string(When(gender({0, 1, 2, 4}), "3"));
  if (cls({87, 157, 167, 177})) return std::string(When(gender({3}), "45"));
  if (cls({88, 158, 168, 178})) {
    if (gender({0, 1, 2, 4})) return "56C";
    return std::string(When(G == 3, "C"));
  }
  if (cls({89, 159, 169, 179})) {
    if (gender({0})) return "BDF";
    return std::string(When(OneOf(G, {1, 2, 3, 4}), "BF"));
  }
  if (cls({90, 160, 170, 180})) return "E";
  if (cls({91, 151, 181})) return std::string(When(gender({0}), "A"));
  // Genders 0 and 2 give "17A" and gender 1 gives "147"; the wildcard gets "147A", the two taken
  // together.
  if (cls({92, 161})) {
    if (OneOf(G, {0, 2})) return "17A";
    if (G == 1) return "147";
    return std::string(When(any, "147A"));
  }
  return "";
}

// Finds the modifier's cases X for the noun's genders, then intersects them with the noun's own.
// It is not a pure query: on failure with a capitalised "Państwo" it rewrites CaseCodes and Gender
// of the noun. Mode 1 allows the neuter attempt first; with another value that step is skipped.
std::string TWypowiedzeniePl::AgreeingCases(int N, int M, int Mode) {
  TWypSlowoPl& noun = WordAt(N);
  TWypSlowoPl& modifier = WordAt(M);
  const std::string_view S = modifier.Form;
  const int C = modifier.ClassCode;
  // One gender in common is enough. A noun with several genders takes the first branch that fits,
  // so the order of the branches matters. Codes 5 and 6 are tested here but not in ModifierCases,
  // so the two tables cannot be copied over each other.
  const auto meets = [&](std::initializer_list<int> Genders) {
    for (int g : Genders)
      if (noun.GenderSet.Contains(static_cast<unsigned char>(g))) return true;
    return false;
  };
  const auto cls = [&](std::initializer_list<int> Codes) { return OneOf(C, Codes); };
  // For the form "panie" the rows of classes 81 and 92 still give "7" when none of their gender
  // tests passes.
  const bool nounIsPanie = noun.FormEquals("panie", true);
  std::string_view X;
  if (ClassIn(M, kPlNumeralClasses) && HasFeature(M, kFeatNumber))
    X = S == "1" || HasFeature(M, kFeatOrdinal) || In(noun.Form, kRokForms) ? "1234567" : "ABCDEF";
  else if (S == "tę"_cp1250 || C == 93) X = When(meets({3}), "4");
  else if (In(S, kToForms) || C == 94) X = When(meets({4}), "147");
  else if (In(S, kTeForms) || C == 95) X = When(meets({1, 2, 3, 4, 5}), "AD");
  else if (In(S, kDwaForms)) X = When(meets({1, 2, 4, 5}), "AD");
  else if (In(S, kDwajForms)) X = When(meets({0, 6}), "A");
  else if (In(S, kDwieForms)) X = When(meets({3, 5}), "AD");
  else if (In(S, kDwochForms)) X = meets({0, 6}) ? "ABDF" : "BF";
  else if (In(S, kDwuForms)) X = meets({0, 6}) ? "ABCDF" : "BCF";
  else if (In(S, kDwomForms)) X = "C";
  else if (In(S, kDwomaForms)) X = "E";
  else if (In(S, kDwiemaForms)) X = When(meets({3, 5}), "E");
  else if (In(S, kTrzyForms)) X = When(meets({1, 2, 3, 4, 5}), "AD");
  else if (In(S, kPiecForms) || C == 65) X = When(meets({1, 2, 3, 4, 5}), "AD");
  else if (In(S, kPieciuForms) || C == 66) X = meets({0, 6}) ? "ABCDF" : "BCF";
  else if (S == "pięcioma"_cp1250 || C == 67) X = "E";
  else if (cls({81, 150, 171}))
    X = meets({0, 2}) ? "17" : meets({1}) ? "147" : When(nounIsPanie, "7");
  else if (cls({91, 151, 181})) X = When(meets({0, 6}), "A");
  else if (cls({92, 161}))
    X = meets({0, 2, 6}) ? "17A" : meets({1}) ? "147" : When(nounIsPanie, "7");
  else if (cls({82, 152, 162, 172})) X = When(meets({3}), "17");
  else if (cls({83, 153, 163, 173})) X = meets({4}) ? "147AD" : When(meets({1, 2, 3, 5}), "AD");
  else if (cls({84, 154, 164, 174})) X = meets({0, 2}) ? "24" : When(meets({1, 4}), "2");
  else if (cls({85, 155, 165, 175})) X = When(meets({3}), "236");
  else if (cls({86, 156, 166, 176})) X = When(meets({0, 1, 2, 4}), "3");
  else if (cls({87, 157, 167, 177})) X = When(meets({3}), "45");
  else if (cls({88, 158, 168, 178})) X = meets({0, 1, 2, 4}) ? "56C" : When(meets({3, 5, 6}), "C");
  else if (cls({89, 159, 169, 179})) X = meets({0, 6}) ? "BDF" : When(meets({1, 2, 3, 4, 5}), "BF");
  else if (cls({90, 160, 170, 180})) X = When(meets({0, 1, 2, 3, 4, 5, 6}), "E");

  // "procent" after a numeral or a large number word is matched against all of "ABCDEF" instead of
  // its own codes. With X as "AD" the result is "AD", whatever CaseCodes holds.
  const bool countsPercent =
      (PartOfSpeechIs(M, kPosNumeral) || LemmaInList(M, kLargeNumberLemmas)) &&
      LemmaIs(N, "procent");
  std::string result = IntersectChars(X, countsPercent ? std::string_view("ABCDEF")
                                                       : std::string_view(noun.CaseCodes));
  if (!result.empty() || !LemmaIs(N, "państwo"_cp1250) || noun.CapitalFlag == 0) return result;
  // A capitalised "Państwo" is tried as the neuter noun, then as the plural
  // form of address.
  const auto byForm = [&](std::string_view Gen, std::string_view Dat, std::string_view Ins,
                          std::string_view Other) {
    // The choice rests on the word's form and not on its present codes, so the second attempt is
    // not disturbed by what the first one wrote.
    if (noun.FormEquals("państwa"_cp1250)) return Gen;
    if (noun.FormEquals("państwu"_cp1250)) return Dat;
    if (noun.FormEquals("państwem"_cp1250)) return Ins;
    return Other;
  };
  // "Państwu" gets "3" here and is tried once more. Passing 2 ends the recursion after that one
  // retry; if it fails too, the inner call goes on to the plural codes, here "CF".
  if (Mode == 1) {
    noun.CaseCodes = byForm("2", "3", "5", "147");
    noun.Gender = 4;
    return AgreeingCases(N, M, 2);
  }
  // The plural codes are stored for later use, but this call still returns the empty result worked
  // out before the change.
  noun.CaseCodes = byForm("BD", "CF", "E", "A");
  noun.Gender = 0;
  return result;
}

}  // namespace zendra
