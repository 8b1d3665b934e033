// The English verb phrase: tense, aspect, voice, negation and modal
// substitutes over the forms of the conjugation.
#include <array>

#include "foundation/string_toolkit.h"
#include "generation/english_conjugation.h"
#include "generation/english_word_form.h"

namespace zendra {
namespace {

constexpr int kFeaturePerfect = 27;
constexpr int kFeatureContinuous = 28;
constexpr int kFeatureNegation = 61;
constexpr int kFeatureOnePrefix = 68;
constexpr int kFeatureBaseFormPresent = 69;
constexpr int kFeatureEmphaticDo = 71;
constexpr int kFeatureInfinitive = 72;
constexpr int kFeatureNoTo = 78;
constexpr int kFeatureAdverbLy = 79;
constexpr int kFeatureAdverbOrIng = 80;
constexpr int kFeatureGerund = 147;
constexpr int kFeatureImperative = 206;
constexpr int kFeaturePassive1 = 208;
constexpr int kFeaturePassive2 = 209;
constexpr int kGroupFlagBareInfinitive = 7;

constexpr int kTensePresent = 1;
constexpr int kTensePast = 2;
constexpr int kTenseFuture = 3;
constexpr int kTenseConditional = 4;
constexpr int kTenseImperative = 30;
constexpr int kTenseIng = 90;
constexpr int kTenseParticiple = 91;
constexpr int kTenseGerund = 92;
constexpr int kTensePerfectParticiple = 93;
constexpr int kTenseInfinitive = 99;

// Verbs that take a bare infinitive and no do-support.
constexpr std::string_view kModalHeads = "<can><may><must><could><might><should><will><would><let><shall>";
constexpr std::string_view kPresentNotAfter = "<am><is><are><have><has><may><should>";
constexpr std::string_view kPresentNoDo = "<am><is><are><have><has><may><should><can><must>";
constexpr std::string_view kPastNotAfter = "<was><were><had><could><might><should><ought>";

// Outside the present the first member becomes the second, in the present
// the second the first.
struct TModalSubstitute {
  std::string_view modal, substitute;
};
constexpr std::array<TModalSubstitute, 3> kModalSubstitutes = {{
    {"can", "be able to"},
    {"can", "be able"},
    {"must", "have to"},
}};

// Slots of the present and the past by person 1..6 (index 0 unused).
constexpr std::array<TEnglishVerbSlot, 7> kPresentSlotOfPerson = {
    kVerbPres3, kVerbPres1, kVerbPres2456, kVerbPres3, kVerbPres2456, kVerbPres2456, kVerbPres2456};
constexpr std::array<TEnglishVerbSlot, 7> kPastSlotOfPerson = {
    kVerbPast13, kVerbPast13, kVerbPast2456, kVerbPast13, kVerbPast2456, kVerbPast2456, kVerbPast2456};

// Persons 1..6; person 3 by gender 0 masculine, 3 feminine, other neuter.
std::string_view Reflexive(int person, int gender) {
  switch (person) {
    case 1: return "myself";
    case 2: return "yourself";
    case 4: return "ourselves";
    case 5: return "yourselves";
    case 6: return "themselves";
    default: return gender == 0 ? "himself" : gender == 3 ? "herself" : "itself";
  }
}
std::string_view Possessive(int person, int gender) {
  switch (person) {
    case 1: return "my";
    case 2: case 5: return "your";
    case 4: return "our";
    case 6: return "their";
    default: return gender == 0 ? "his" : gender == 3 ? "her" : "its";
  }
}

int TenseOfSourceVerbForm(int form) {
  switch (form) {
    case 1: case 21: return kTensePresent;
    case 2: case 22: return kTensePast;
    case 3: case 23: return kTenseFuture;
    case 4: case 24: return kTenseConditional;
    case 5: case 52: case 54: case 55: return kTenseImperative;
    case 6: case 9: return kTenseGerund;
    case 7: return kTenseParticiple;
    case 8: return kTensePerfectParticiple;
    case 61: return kTenseIng;
    default: return kTenseInfinitive;
  }
}

bool IsPlainImperativeForm(int form) { return form == 5 || form == 52 || form == 55; }

std::string Cat(std::string_view a, std::string_view b) {
  std::string s;
  s.reserve(a.size() + b.size());
  s.append(a).append(b);
  return s;
}
std::string Cat(std::string_view a, std::string_view b, std::string_view c) {
  std::string s;
  s.reserve(a.size() + b.size() + c.size());
  s.append(a).append(b).append(c);
  return s;
}

// The first occurrence of " " + word that a blank follows or that ends s gets
// its word replaced.
void ReplaceWordAfterBlank(std::string& s, std::string_view word, std::string_view by) {
  for (std::size_t at = s.find(' '); at != std::string::npos; at = s.find(' ', at + 1)) {
    const std::size_t end = at + 1 + word.size();
    if (s.compare(at + 1, word.size(), word) == 0 && (end == s.size() || s[end] == ' ')) {
      s.replace(at + 1, word.size(), by);
      return;
    }
  }
}

struct TTenseAux {
  std::string_view positive, negative;
};

// Auxiliaries of the continuous (5-8), perfect (9-12) and perfect continuous
// (13-16) tenses; person 3 and, for 5 and 6, person 1 have their own.
TTenseAux CompoundAux(int tense, int person) {
  const bool third = person == 3;
  switch (tense) {
    case 5:
      if (person == 1) return {"am ", "am not "};
      return third ? TTenseAux{"is ", "is not "} : TTenseAux{"are ", "are not "};
    case 6: return person == 1 || third ? TTenseAux{"was ", "was not "} : TTenseAux{"were ", "were not "};
    case 7: return {"will be ", "will not be "};
    case 8: return {"would be ", "would not be "};
    case 9: return third ? TTenseAux{"has ", "has not "} : TTenseAux{"have ", "have not "};
    case 10: return {"had ", "had not "};
    case 11: return {"will have ", "will not have "};
    case 12: return {"would have ", "would not have "};
    case 13: return third ? TTenseAux{"has been ", "has not been "} : TTenseAux{"have been ", "have not been "};
    case 14: return {"had been ", "had not been "};
    case 15: return {"will have been ", "will not have been "};
    default: return {"would have been ", "would not have been "};
  }
}

// The full verb "have" (possession, "have to") takes "do" as any other verb:
// "I do not have time", "does he have a brother?"; the perfect's auxiliary
// never comes this way.
bool IsMainHave(const TEnglishVerbForms& f) {
  const std::string& inf = f[kVerbInf];
  return inf == "have" || inf.starts_with("have ");
}

std::string ActivePresent(const TEnglishVerbForms& f, int person, bool negated, bool emphatic,
                          bool baseForm) {
  std::string res = baseForm ? f[kVerbInf] : f[kPresentSlotOfPerson[person]];
  const std::string_view doAux = person == 3 ? "does " : "do ";
  std::string_view w, r;
  SplitFirstWord(res, w, r);
  if (IsMainHave(f)) w = {};
  if (negated) {
    if (IsInTagList(w, kPresentNotAfter)) return Cat(w, " not", r);
    if (w == "can") return Cat("cannot", r);
    if (w == "must") return Cat("need not", r);
    return Cat(person == 3 ? "does not " : "do not ", f[kVerbInf]);
  }
  if (emphatic && !IsInTagList(w, kPresentNoDo)) return Cat(doAux, f[kVerbInf]);
  return res;
}

std::string ActivePast(const TEnglishVerbForms& f, std::string_view t, int person, bool negated,
                       bool emphatic) {
  std::string res;
  if (t == "be able to" || t == "be able") {
    res = "could";
  } else {
    std::string_view w, r;
    SplitFirstWord(t, w, r);
    if (w == "can") res = Cat("could", r);
    else if (w == "may") res = Cat("might", r);
    else if (w == "must") res = Cat("had to", r);
    else if (w == "should" || w == "ought") res = Cat(w, r);
    else res = f[kPastSlotOfPerson[person]];
  }
  if (negated || emphatic) {
    std::string_view w, r;
    SplitFirstWord(res, w, r);
    if (IsInTagList(w, kPastNotAfter) && !(w == "had" && IsMainHave(f))) {
      if (negated) res = Cat(w, " not", r);
    } else {
      res = Cat(negated ? "did not " : "did ", f[kVerbInf]);
    }
  }
  return res;
}

std::string ActiveVoice(const TEnglishVerbForms& f, std::string_view t, int tense, int number,
                        int person, int sourceVerbForm, const TWordFeatureSet& features,
                        const TGroupFlagSet& groupFlags) {
  const bool negated = features.Contains(kFeatureNegation);
  const bool emphatic = features.Contains(kFeatureEmphaticDo);
  const std::string& inf = f[kVerbInf];

  if (groupFlags.Contains(kGroupFlagBareInfinitive)) {
    if (!negated && !emphatic) return inf;
    std::string_view w, r;
    SplitFirstWord(inf, w, r);
    if (IsInTagList(w, kModalHeads)) return negated ? Cat(w, " not", r) : inf;
    return Cat(negated ? "do not " : "do ", w, r);
  }
  switch (tense) {
    case kTensePresent:
      return ActivePresent(f, person, negated, emphatic, features.Contains(kFeatureBaseFormPresent));
    case kTensePast:
      return ActivePast(f, t, person, negated, emphatic);
    case kTenseFuture:
      return Cat(negated ? "will not " : "will ", inf);
    case kTenseConditional: {
      // The conditional of "can" is "could" ("could you help me"), of
      // "may" "might".
      std::string_view w, r;
      SplitFirstWord(t, w, r);
      constexpr std::string_view kAble = "be able to";
      if (t == kAble || t == "be able") return negated ? "could not" : "could";
      if (t.starts_with(kAble) && t.size() > kAble.size() && t[kAble.size()] == ' ')
        return Cat(negated ? "could not" : "could", t.substr(kAble.size()));
      if (w == "can") return Cat(negated ? "could not" : "could", r);
      if (w == "may") return Cat(negated ? "might not" : "might", r);
      return Cat(negated ? "would not " : "would ", inf);
    }
    case kTenseImperative:
      if (IsPlainImperativeForm(sourceVerbForm)) return negated ? Cat("do not ", inf) : inf;
      if (sourceVerbForm == 54) return Cat(negated ? "let us not " : "let us ", inf);
      return negated ? Cat("not ", inf) : inf;
    case kTenseIng:
    case kTenseGerund: {
      std::string res = negated ? Cat("not ", f[kVerbCont]) : f[kVerbCont];
      if (tense == kTenseGerund && number == 2) {
        const std::size_t from = negated || emphatic ? 4 : 0;  // past "not "
        const std::size_t blank = from < res.size() ? res.find(' ', from) : std::string::npos;
        if (blank == std::string::npos) res += 's';
        else res.insert(blank, 1, 's');
      }
      return res;
    }
    case kTenseParticiple:
      return negated ? Cat("not ", f[kVerbPerfect]) : f[kVerbPerfect];
    case kTensePerfectParticiple:
      return Cat(negated ? "having not " : "having ", f[kVerbPerfect]);
    case kTenseInfinitive: {
      std::string_view w, r;
      SplitFirstWord(t, w, r);
      std::string res = IsInTagList(w, kModalHeads) ? inf : Cat("to ", inf);
      return negated ? Cat("not ", res) : res;
    }
    default:
      break;
  }
  if (tense >= 5 && tense <= 16) {
    const TTenseAux aux = CompoundAux(tense, person);
    const TEnglishVerbSlot slot = tense >= 9 && tense <= 12 ? kVerbPerfect : kVerbCont;
    return Cat(negated ? aux.negative : aux.positive, f[slot]);
  }
  return inf;
}

// Empty for a tense that has no passive.
std::string PassiveVoice(const TEnglishVerbForms& f, std::string_view t, int tense, int person,
                         int sourceVerbForm, bool negated) {
  const bool third = person == 3;
  TTenseAux aux;
  switch (tense) {
    case 1:
      aux = person == 1 ? TTenseAux{"am ", "am not "}
                        : third ? TTenseAux{"is ", "is not "} : TTenseAux{"are ", "are not "};
      break;
    case 2: case 9: case 10: case 13: case 14:
      aux = person == 1 || third ? TTenseAux{"was ", "was not "} : TTenseAux{"were ", "were not "};
      break;
    case 3: case 11: case 12: case 15: case 16:
      aux = {"will be ", "will not be "};
      break;
    case 4:
      aux = {"would be ", "would not be "};
      break;
    case 5: case 6: case 7: case 8: {  // is being written, will be being written
      const TTenseAux continuous = CompoundAux(tense, person);
      return Cat(negated ? continuous.negative : continuous.positive, "being ", f[kVerbPerfect]);
    }
    case kTenseImperative:
      if (IsPlainImperativeForm(sourceVerbForm)) aux = {"be ", "do not be "};
      else if (sourceVerbForm == 54) aux = {"let us be ", "let us not be "};
      else aux = {"be ", "not be "};
      break;
    case kTenseIng: case kTenseGerund:
      aux = {"being ", "not being "};
      break;
    case kTenseParticiple:
      aux = {"", "not "};
      break;
    case kTensePerfectParticiple:
      aux = {"having been ", "not having been "};
      break;
    case kTenseInfinitive: {
      std::string_view w, r;
      SplitFirstWord(t, w, r);
      std::string res = Cat(IsInTagList(w, kModalHeads) ? "be " : "to be ", f[kVerbPerfect]);
      return negated ? Cat("not ", res) : res;
    }
    default:
      return {};
  }
  return Cat(negated ? aux.negative : aux.positive, f[kVerbPerfect]);
}

}  // namespace

void EnglishVerbPhrase(std::string_view phrase, std::string_view code, int number, int gender,
                       int person, int sourceVerbForm, int tense, char voiceMark,
                       const TWordFeatureSet& givenFeatures, const TGroupFlagSet& groupFlags,
                       std::string& res) {
  TWordFeatureSet features = givenFeatures;
  if (person < 1 || person > 6) person = 3;
  std::string_view t = phrase;
  std::string_view o;
  if (t.starts_with("to ")) t.remove_prefix(3);
  if (t.starts_with("one ")) {
    t.remove_prefix(4);
    o = "one";
  } else if (t.starts_with("it be ")) {
    // An entry with its dummy subject ("it be necessary to"): "it is ...".
    t.remove_prefix(3);
    o = "it";
    person = 3;
    number = 1;
    features.Remove(kFeatureBaseFormPresent);
  }

  const bool continuous = features.Contains(kFeatureContinuous);
  const bool perfect = features.Contains(kFeaturePerfect);
  if (continuous && features.Contains(kFeatureAdverbLy)) tense = kTensePresent;
  else if (features.Contains(kFeatureInfinitive)) tense = kTenseInfinitive;
  else if (features.Contains(kFeatureImperative)) tense = kTenseImperative;
  else if (features.Contains(kFeatureGerund)) tense = kTenseGerund;
  else if (tense < 1) tense = TenseOfSourceVerbForm(sourceVerbForm);

  const bool passive =
      voiceMark == '%' || features.Contains(kFeaturePassive1) || features.Contains(kFeaturePassive2);
  if (tense >= 1 && tense <= 4 && (perfect || continuous) && !passive &&
      !features.Contains(kFeatureImperative)) {
    tense += perfect && continuous ? 12 : continuous ? 4 : 8;
  }

  std::string verb(t);
  for (const TModalSubstitute& pair : kModalSubstitutes) {
    const std::string_view from = tense == kTensePresent ? pair.substitute : pair.modal;
    const std::string_view to = tense == kTensePresent ? pair.modal : pair.substitute;
    if (verb.starts_with(from) && (verb.size() == from.size() || verb[from.size()] == ' ')) {
      verb.replace(0, from.size(), to);
    }
  }

  TEnglishVerbForms f;
  ConjugateEnglishVerb(verb, f, code);

  std::string result;
  if (features.Contains(kFeatureAdverbOrIng)) {
    result = f[kVerbCont];
  } else if (!passive) {
    result = ActiveVoice(f, verb, tense, number, person, sourceVerbForm, features, groupFlags);
  } else {
    result = PassiveVoice(f, verb, tense, person, sourceVerbForm, features.Contains(kFeatureNegation));
  }

  if (features.Contains(kFeatureOnePrefix) && o != "one") result.insert(0, "one ");
  if (features.Contains(kFeatureNoTo)) {
    if (result.starts_with("to ")) result.erase(0, 3);
    else if (result.starts_with("not to ")) result.erase(4, 3);
  }
  ReplaceWordAfterBlank(result, "oneself", Reflexive(person, gender));
  ReplaceWordAfterBlank(result, "one's", Possessive(person, gender));
  res = o.empty() ? std::move(result) : Cat(o, " ", result);
}

}  // namespace zendra
