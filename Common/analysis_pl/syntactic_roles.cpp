// Syntactic roles of the nominal groups of a Polish clause: the subject by
// the person, number and gender of the finite verb, objects by case, the
// subject complement, "należy" + infinitive, and the cases of groups
// without a noun.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/polish_word_lists.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

// A group with this flag can be the subject of a singular verb although its case code is the
// plural "A", as Polish says "pięć osób przyszło".
constexpr int kFlagQuantity = 9;

// Case codes form a set of characters: digits for singular cases, capital letters for the same
// cases in the plural. One shared character is enough, so Has(cases, "4D") asks for an accusative
// of either number.
bool Has(std::string_view Cases, std::string_view Any) { return HaveCommonChar(Cases, Any); }

// The third-person finite classes: every fitting group becomes a subject.
constexpr TWordClassSet kThirdPersonClasses{103, 106, 114, 115, 116, 121, 122, 127,
                                            128, 129, 134, 135, 138, 141};

// The first word of each nominal group of I's clause, in order.
std::vector<int> NominalGroupsOfClause(TWypowiedzeniePl& U, int I) {
  std::vector<int> starts;
  int first, last;
  U.GetClauseBounds(I, first, last);
  // A negative first bound ends the loop at once and leaves the list empty.
  for (int j = first; j >= 0 && j <= last; ++j)
    if (U.IsNounGroupStart(j)) starts.push_back(j);
  return starts;
}

}  // namespace

// ---- The subject by the verb's person ----

void TWypowiedzeniePl::AgreeSubjectPerson(int V) { AgreeSubjectPersonPl(V); }

// Marks subjects in passes, each looser than the last and run only if the earlier ones found
// nothing: full agreement with the verb's class, then case with gender unset, then a singular
// nominative under a plural verb. AssignClauseRoles calls it again once the headless groups have
// their cases.
void TWypowiedzeniePl::AgreeSubjectPersonPl(int V) {
  if (!IsWordIndex(V)) return;
  const int c = WordAt(V).ClassCode;
  std::vector<int> candidates;
  // The reflexive pronoun is never the subject.
  for (int g : NominalGroupsOfClause(*this, V))
    if (!GroupKindIn(g, TGroupKindSet{kKindP, kKind19, kKindWeekday}) &&
        !(IsOneWordGroup(g) && FormInList(g, "<się>"_cp1250)))
      candidates.push_back(g);
  const auto group = [this](int G) -> TCustomWypGrupa& { return Words().GetWord(G).GetGroup(); };
  // Gender codes as the tests below use them: 0, 1 and 2 go with "on", 3 with "ona", 4 with "ono".
  // In the plural 0 alone goes with "oni" and 1 to 4 with "one".
  const auto genders = [](std::initializer_list<int> Codes) {
    TCharSet set;
    for (int g : Codes) set.Add(static_cast<unsigned char>(g));
    return set;
  };
  const auto fits = [&](int G) {
    const std::string& cases = group(G).CaseCodes;
    const bool quantity = group(G).HasFlag(kFlagQuantity);
    if (IsOneOf(c, {102, 112, 113, 125, 126, 137})) return FormInList(G, "<ty><Ty>");
    if (IsOneOf(c, {103, 138}))
      return FormInList(G, "<on><ona><ono><kto><nikt><ktoś><ktokolwiek><któż>"_cp1250) ||
             Has(cases, "1") || (Has(cases, "A") && quantity);
    if (IsOneOf(c, {104, 117, 118, 130, 131, 139})) return FormIs(G, "my");
    if (IsOneOf(c, {105, 119, 120, 132, 133, 140})) return FormInList(G, "<wy><Wy>");
    // These plural classes show no gender, so any nominative plural fits, whereas 121, 122, 134
    // and 135 below test gender too.
    if (IsOneOf(c, {106, 141})) return FormInList(G, "<oni><one>") || Has(cases, "A");
    if (IsOneOf(c, {107, 108, 109})) return false;
    if (IsOneOf(c, {114, 127}))
      return FormInList(G, "<on><kto><nikt><ktoś><ktokolwiek><któż>"_cp1250) ||
             GroupCaseAndGenderIn(G, "1", genders({0, 1, 2}));
    if (IsOneOf(c, {115, 128})) return FormIs(G, "ona") || GroupCaseAndGenderIn(G, "1", genders({3}));
    if (IsOneOf(c, {116, 129}))
      return FormIs(G, "ono") || GroupCaseAndGenderIn(G, "1", genders({4})) ||
             (Has(cases, "A") && quantity);
    if (IsOneOf(c, {121, 134})) return FormIs(G, "oni") || GroupCaseAndGenderIn(G, "A", genders({0}));
    if (IsOneOf(c, {122, 135}))
      return FormIs(G, "one") || GroupCaseAndGenderIn(G, "A", genders({1, 2, 3, 4}));
    // Must stay after all the tests above: it gives "ja" to whatever is left of the range, namely
    // 101, 110, 111, 123, 124 and 136. A class in the range that is dropped from its own test
    // would silently turn into first person singular.
    if (c >= 101 && c <= 141) return FormIs(G, "ja");
    return false;
  };
  const bool third = kThirdPersonClasses.Contains(c);
  bool found = false;
  for (int g : candidates) {
    if (!fits(g)) continue;
    group(g).SetKind(kKindS);
    found = true;
    // Outside the third person the first match ends the search. Third-person verbs may leave
    // several groups marked, and AssignClauseRoles then moves those that can also be accusative to
    // kKindSD.
    if (!third) break;
  }
  if (!found && IsOneOf(c, {114, 115, 116, 121, 122, 127, 128, 129, 134, 135})) {
    const bool plural = IsOneOf(c, {121, 122, 134, 135});
    for (int g : candidates)
      if (GroupCaseInGenderUnset(g, plural ? "A" : "1")) {
        group(g).SetKind(kKindS);
        found = true;
        break;
      }
  }
  // A plural verb can have singular nouns as its subject, as in "brat i siostra przyszli". The
  // first group with case "1" gets kKindSH; for class 121 it must have gender 0, for 122 one of 1
  // to 4.
  if (!found && IsOneOf(c, {106, 121, 122, 134, 135, 141})) {
    for (int g : candidates) {
      const bool takes = IsOneOf(c, {106, 141})   ? GroupCaseIn(g, "1")
                         : IsOneOf(c, {121, 134}) ? GroupCaseAndGenderIn(g, "1", genders({0}))
                                                : GroupCaseAndGenderIn(g, "1", genders({1, 2, 3, 4}));
      if (takes) {
        group(g).SetKind(kKindSH);
        found = true;
        break;
      }
    }
  }
  // Groups of kKind19 were kept out of the candidates, so this is their one chance: the clause has
  // no subject, the verb is third person, and the group ends right before the verb's group in the
  // same clause.
  const int before = GroupStartOf(V) - 1;
  if (!HasSubjectInClause(V, true, true, true, true, true) && third &&
      before >= ClauseStartOf(V) && InNounGroup(before) && GroupKindIs(before, kKind19))
    group(before).SetKind(kKindSDU);
}

// ---- Roles by case ----

void TWypowiedzeniePl::AssignClauseRoles() {
  const int count = Words().WordCount();
  for (int start = 0; start < count; start = ClauseEndOf(start) + 1) {
    const int v = FindFiniteVerbInClause(start);
    // Class 146 is what ResolveNalezy gives to "należy", so such a clause gets no subject here.
    if (v >= 0 && !IsOneOf(WordAt(v).ClassCode, {100, 107, 108, 109, 144, 146})) {
      AgreeSubjectPerson(v);
      if (!HasSubjectInClause(v, true, true, true, true, true)) {
        // Table cases overwrite the group's own, so they are tried only after agreement has
        // failed, and agreement must then be run again to use them.
        SetHeadlessGroupCases(start);
        AgreeSubjectPerson(v);
      }
    }
    for (int g : NominalGroupsOfClause(*this, start)) {
      TCustomWypGrupa& group = Words().GetWord(g).GetGroup();
      std::string& cases = group.CaseCodes;
      const bool noOutputClass = ClassIs(g, 0);
      if (group.Kind == kKindS) {
        // Both cases must be of one number: "14" or "AD" leaves subject and object open, while "1"
        // or "1D" keeps the group a plain subject.
        const bool either = (Has(cases, "1") && Has(cases, "4")) || (Has(cases, "A") && Has(cases, "D"));
        if (!either) {
          if (noOutputClass) group.SetKind(kKindSU);
          continue;
        }
        // "swój" points back to the subject, so its group is never the subject itself.
        bool reflexivePossessive = false;
        // The whole group is searched, since "swój" need not be its first word.
        for (int j = GroupStartOf(g); j <= GroupEndOf(g); ++j)
          reflexivePossessive = reflexivePossessive || LemmaIs(j, "swój"_cp1250);
        if (reflexivePossessive && !noOutputClass) {
          group.SetKind(kKindD);
          continue;
        }
        group.SetKind(noOutputClass ? kKindSDU : kKindSD);
        if (cases == "ADX") cases = "A";
      } else if (group.IsPrepositional()) {
        group.SetKind(kKindP);
      } else if (group.Kind == kKindBRAK) {
        // Without a finite verb the order of the codes counts: "14" gives kKindX, but "41" goes on
        // to the tests below.
        if (v < 0 && (cases.starts_with("1") || cases.starts_with("A"))) {
          group.SetKind(kKindX);
        } else if (!Has(cases, "4D")) {
          // The accusative has been ruled out, and the genitive goes before the dative: "236"
          // gives kKindG, "36" gives kKindC, and "5" leaves the kind unset.
          if (Has(cases, "2B"))
            group.SetKind(kKindG);
          else if (Has(cases, "3C"))
            group.SetKind(kKindC);
        } else if (!(FormIs(g, "się"_cp1250) && WordAt(g).Output == 0)) {
          if (cases == "ADX") {
            // A negated verb takes its object in the genitive, so next to a negation "ADX" becomes
            // "2" with kKindG; otherwise it becomes "D" with kKindD.
            const bool negated = v >= 0 && (FormInList(v - 1, kPlNegations) || FormInList(v + 1, kPlNegations));
            group.SetKind(negated ? kKindG : kKindD);
            cases = negated ? "2" : "D";
          } else {
            group.SetKind(kKindD);
          }
        }
      }
    }
  }
}

void TWypowiedzeniePl::ResolveNalezy() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!FormInList(i, "<należy><należało>"_cp1250) || HasFeature(i, kFeatReflexive)) continue;
    if (HasSubjectInClause(i, true, false, false, false, false)) continue;
    int first, last;
    GetClauseBounds(i, first, last);
    const int infinitive = ScanToClass(first, TWordClassSet{100});
    // An infinitive of a later clause does not count. The scan starts at the clause's first word,
    // so one standing before "należy" does.
    if (infinitive > last) continue;
    // The construction is impersonal. A group left as kKindSD could still be made the subject by
    // AdjustSubjectComplementKinds.
    for (int g : NominalGroupsOfClause(*this, i))
      if (GroupKindIs(g, kKindSD)) Words().GetWord(g).GetGroup().SetKind(kKindD);
    // "należy" becomes "należy1", which the list above does not hold, so a second run passes over
    // it.
    SetWordForm(i, WordAt(i).Form + "1");
    WordAt(i).SetClass(146);
  }
}

// ---- Subject complements ----

void TWypowiedzeniePl::AdjustSubjectComplementKinds() {
  // Settles the kKindSD groups left open by AssignClauseRoles: first those next to a sure subject,
  // then the rest by their place around the verb.
  const int count = Words().WordCount();
  const auto group = [this](int G) -> TCustomWypGrupa& { return Words().GetWord(G).GetGroup(); };
  for (int start = 0; start < count; start = ClauseEndOf(start) + 1) {
    int first, last;
    GetClauseBounds(start, first, last);
    const std::vector<int> groups = NominalGroupsOfClause(*this, start);
    for (int s : groups) {
      if (!GroupKindIs(s, kKindS)) continue;
      // Prepositional groups after the subject are stepped over; an open group that follows with
      // no other word between becomes the object. The same is then done leftwards.
      int j = GroupEndOf(s) + 1;
      while (j <= last && IsGroupPreposition(j)) j = GroupEndOf(j + 1) + 1;
      if (j <= last && InNounGroup(j) && GroupKindIs(j, kKindSD)) group(j).SetKind(kKindD);
      j = GroupStartOf(s) - 1;
      while (j >= first && InPrepositionalGroup(j) && IsGroupPreposition(GroupStartOf(j) - 1))
        j = GroupStartOf(j) - 2;
      if (j >= first && InNounGroup(j) && GroupKindIs(j, kKindSD)) group(j).SetKind(kKindD);
    }
    // Filled after the loop above, so its changes count. A third kKindSD group gets no slot and
    // keeps its kind.
    int S = -1, D = -1, U = -1, Q1 = -1, Q2 = -1;
    for (int g : groups) {
      if (GroupKindIs(g, kKindS) && S < 0) S = g;
      else if (GroupKindIs(g, kKindD) && D < 0) D = g;
      else if (GroupKindIs(g, kKindSDU) && U < 0) U = g;
      else if (GroupKindIs(g, kKindSD) && Q1 < 0) Q1 = g;
      else if (GroupKindIs(g, kKindSD) && Q2 < 0) Q2 = g;
    }
    const int v = FindFiniteVerbInClause(start);
    const auto between = [v](int A, int B) { return v >= 0 && ((A < v && v < B) || (B < v && v < A)); };
    if (S >= 0 && Q1 >= 0) {
      if (between(S, Q1)) group(Q1).SetKind(kKindD);
    } else if (S >= 0 && U >= 0 && U < v && v < S) {
      group(U).SetKind(kKindDU);
    } else if (S < 0 && Q1 >= 0 && Q2 >= 0) {
      // With two open groups the first is the subject, unless it alone is predicative: then the
      // second is.
      const bool swap = IsPredicativeWord(GroupHeadOf(Q1)) && !IsPredicativeWord(GroupHeadOf(Q2));
      group(swap ? Q2 : Q1).SetKind(kKindS);
      group(swap ? Q1 : Q2).SetKind(kKindD);
    } else if (S < 0 && Q1 >= 0) {
      const int pn = v >= 0 ? group(v).PersonNumber : 0;
      // A lone open group becomes the subject, except after a transitive verb whose person is
      // third or unset: in "kupił dom" the noun may well be the object, so it stays kKindSD.
      if (!(v >= 0 && v < Q1 && IsTransitiveUse(v) && IsOneOf(pn, {0, 3, 6}))) group(Q1).SetKind(kKindS);
    } else if (S < 0 && Q1 < 0 && U >= 0 && D >= 0 && U < v && v < D) {
      group(U).SetKind(kKindSU);
    }
  }
}

// ---- Groups without a noun ----

namespace {

// The cases and gender of a headless group by the class of its last word.
struct THeadlessCases {
  int ClassCode;
  // The order matters: ChooseCasePrepositions takes the first code when the group's kind prefers
  // none.
  std::string_view Cases;
  int Gender;
};

// Each row lists all the cases one ending can stand for. Class 85, the class of "której", gives
// "236" with gender 3: feminine genitive, dative or locative.
constexpr std::array<THeadlessCases, 36> HeadlessModifierCases = {{
    {81, "14", 1},    {82, "1", 3},     {83, "14AD", 4},  {84, "24", 1},   {85, "236", 3},
    {86, "3", 1},     {87, "45", 3},    {88, "56C", 1},   {89, "BDF", 1},  {90, "E", 1},
    {91, "A", 1},     {92, "14A", 1},   {93, "4", 3},     {94, "14", 4},   {95, "AD", 1},
    {150, "14", 1},   {151, "A", 1},    {152, "1", 3},    {153, "14AD", 4}, {154, "24", 1},
    {155, "236", 3},  {156, "3", 1},    {157, "45", 3},   {158, "56C", 1}, {159, "BDF", 1},
    {160, "E", 1},    {161, "14", 1},   {162, "1", 3},    {163, "14AD", 4}, {164, "24", 1},
    {165, "236", 3},  {166, "3", 1},    {167, "45", 3},   {168, "56C", 1}, {169, "BDF", 1},
    {170, "E", 1},
}};

// Adjective, passive and active participle rows.
static_assert(HeadlessModifierCases.size() == 15 + 11 + 10);

const THeadlessCases* FindHeadlessCases(int ClassCode) {
  for (const THeadlessCases& row : HeadlessModifierCases)
    if (row.ClassCode == ClassCode) return &row;
  return nullptr;
}

constexpr std::string_view kHeadlessForms =
    "<tę><to><to1><to2><tamto><jedno><wszystko><owo><samo><te><tamte><jedne><wszystkie><owe>"
    "<same>"_cp1250;
// Each form here must also be in kHeadlessForms. A form added there alone is read as plural, class
// 95.
constexpr std::string_view kHeadlessNeuterForms =
    "<to><to1><to2><tamto><jedno><wszystko><owo><samo>";

}  // namespace

void TWypowiedzeniePl::SetHeadlessGroupCases(int I) {
  const TWordClassSet adjectiveLike = kPlAdjectiveClasses | ParticipleClasses;
  for (int g : NominalGroupsOfClause(*this, I)) {
    const int w = GroupEndOf(g);
    if ((ClassIn(w, adjectiveLike) || FormInList(w, kHeadlessForms)) && IsAdjectivalGroup(w)) {
      int c = WordAt(w).ClassCode;
      const bool byClass = (c >= 81 && c <= 95) || ClassIn(w, ParticipleClasses);
      // "tę" takes row 93, cases "4" and gender 3; "to" takes row 94, cases "14" and gender 4;
      // "te" takes row 95, cases "AD".
      if (!byClass) c = FormIs(w, "tę"_cp1250) ? 93 : FormInList(w, kHeadlessNeuterForms) ? 94 : 95;
      if (const THeadlessCases* row = FindHeadlessCases(c)) {
        TCustomWypGrupa& group = Words().GetWord(w).GetGroup();
        group.CaseCodes = std::string(row->Cases);
        group.Gender = row->Gender;
        // The number changes only when no singular case is possible: "AD" sets plural, while
        // "14AD" keeps the number the group had.
        if (!Has(group.CaseCodes, "1234567")) group.Number = 2;
      }
    }
    // Runs for every nominal group of the clause, including those the table did not touch.
    NarrowUngovernedGroupCases(g);
  }
}

}  // namespace zendra
