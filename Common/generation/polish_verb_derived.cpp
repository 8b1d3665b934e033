// The verb forms built from the principal parts (imperative, "aby" forms,
// future, conditional, participles, verbal noun, impersonal form), the
// declension of participles and verbal noun, and the single-form request.
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "generation/polish_verb.h"
#include "generation/polish_verb_derived_rules.h"

namespace zendra {
namespace {

using namespace verb_derived_rules;
using V = TOdmianaPolskiCzasownik;

constexpr std::string_view kVowels = "AEIOUYaeiouyĄąĘÓęó"_cp1250;

std::string S(std::string_view v) { return std::string(v); }

// Slots of the single-form table by gender column (1..3) and person column (1..6).
struct FormRow {
  int slots[3][6];
};
constexpr FormRow kSame(int a, int b, int c, int d, int e, int f) {
  return {{{a, b, c, d, e, f}, {a, b, c, d, e, f}, {a, b, c, d, e, f}}};
}
constexpr FormRow kAll(int s) { return kSame(s, s, s, s, s, s); }

constexpr FormRow kRows[12] = {
    {},  // row 0 unused
    kSame(V::p1, V::p2, V::p3, V::p4, V::p5, V::p6),
    {{{V::i1m, V::i2m, V::i3m, V::i4m, V::i5m, V::i6m},
      {V::i1f, V::i2f, V::i3f, V::i4f, V::i5f, V::i6f},
      {V::i1m, V::i2m, V::i3n, V::i4m, V::i5m, V::i6m}}},
    kSame(V::f1, V::f2, V::f3, V::f4, V::f5, V::f6),
    {{{V::cn1m, V::cn2m, V::cn3m, V::cn4m, V::cn5m, V::cn6m},
      {V::cn1f, V::cn2f, V::cn3f, V::cn4f, V::cn5f, V::cn6f},
      {V::cn1m, V::cn2m, V::cn3n, V::cn4m, V::cn5m, V::cn6m}}},
    kSame(V::iv1, V::iv2, V::iv3, V::iv4, V::iv5, V::iv6),
    kAll(V::ppd),
    kAll(V::pp),
    kAll(V::ppds),
    kAll(V::rzeczodsl),
    {{{V::pt1m, V::pt2m, V::pt3m, V::pt4m, V::pt5m, V::pt6m},
      {V::pt1f, V::pt2f, V::pt3f, V::pt4f, V::pt5f, V::pt6f},
      {V::pt1m, V::pt2m, V::pt3n, V::pt4m, V::pt5m, V::pt6m}}},
    {{{V::i3m, V::i3m, V::i3m, V::i6m, V::i6m, V::i6m},
      {V::i3f, V::i3f, V::i3f, V::i6f, V::i6f, V::i6f},
      {V::i3m, V::i3m, V::i3n, V::i6m, V::i6m, V::i6f}}},
};
constexpr FormRow kPowinienRow = {{{V::p1, V::p2, V::p3, V::p4, V::p5, V::p6},
                                    {V::p1f, V::p2f, V::p3f, V::p4f, V::p5f, V::p6f},
                                    {V::p1, V::p2, V::p3n, V::p4f, V::p5f, V::p6f}}};
constexpr FormRow kCompoundFutureRow = {{{V::f1m, V::f2m, V::f3m, V::f4m, V::f5m, V::f6m},
                                         {V::f1f, V::f2f, V::f3f, V::f4f, V::f5f, V::f6f},
                                         {V::f1m, V::f2m, V::f3n, V::f4m, V::f5m, V::f6m}}};

}  // namespace

void TOdmianaPolskiCzasownik::Imperative() {
  if (BaseWord == "mieć"_cp1250) {
    F(iv2) = "miej";
  } else if (BaseWord == "być"_cp1250) {
    F(iv2) = S("bądź"_cp1250);
  } else if (By(iv2, 1, BaseWord, "rozumieć=rozumiej"_cp1250)) {
    By(iv2, 2, BaseWord, "rozumieć=rozum"_cp1250);
  } else {
    for (int k = 1; k <= kFormVariants; ++k) {
      const std::string p3form = F(p3, k);
      if (p3form.empty()) continue;
      const char last = p3form.back();
      auto intoNext = [&](std::string_view x, std::string_view rules) {
        const int next = FirstEmptyAfter(iv2, k);
        if (next) By(iv2, next, x, rules);
      };
      if (last == 'i') {
        if (Key(iv2, k, BaseWord, "tlić=tlij,widzieć=zobacz,bać=bój"_cp1250)) {
        } else if (By(iv2, k, BaseWord, "stać=stój,spać=śpij,mleć=miel,mielić=miel,pielić=piel"_cp1250)) {
        } else if (EndsWithAny(BaseWord, "czernić,drażnić,pełnić,waśnić,przyjaźnić"_cp1250, true)) {
          By(iv2, k, BaseWord, "nić=nij"_cp1250);
          intoNext(BaseWord, "nić=ń"_cp1250);
        } else if (EndsWithAny(BaseWord, "anić,enić,onić,unić,inić,ynić"_cp1250, true)) {
          By(iv2, k, BaseWord, "nić=ń"_cp1250);
        } else if (By(iv2, k, BaseWord, kImperativeIRules)) {
          intoNext(BaseWord, kImperativeIRules2);
        }
      } else if (last == 'y') {
        if (By(iv2, k, BaseWord, "spojrzeć=spójrz,drożyć=dróż,wilżyć=wilż"_cp1250)) {
          intoNext(BaseWord, "spojrzeć=spojrzyj,drożyć=droż"_cp1250);
        } else if (EndsWithAny(BaseWord, "przysporzyć,korzyć"_cp1250, true)) {
          By(iv2, k, BaseWord, "orzyć=órz"_cp1250);
          intoNext(BaseWord, "orzyć=orz"_cp1250);
        } else if (EndsWithAny(BaseWord, "morzyć,tworzyć,sporzyć,upokorzyć"_cp1250, true)) {
          By(iv2, k, BaseWord, "orzyć=órz"_cp1250);
        } else if (EndsWithAny(BaseWord, "łożyć,mnożyć,trwożyć"_cp1250, true)) {
          By(iv2, k, BaseWord, "ożyć=óż"_cp1250);
        } else if (EndsWithAny(BaseWord, "lżyć,mżyć,skrzyć,pstrzyć"_cp1250, true)) {
          By(iv2, k, BaseWord, "yć=yj"_cp1250);
        } else if (EndsWithAny(BaseWord, "jrzeć,drżeć,rżeć"_cp1250, true)) {
          By(iv2, k, BaseWord, "eć=yj"_cp1250);
        } else {
          By(iv2, k, BaseWord, "eć=,yć="_cp1250);
        }
      } else if (last == 'e') {
        if (By(iv2, k, p3form, "ściele=ściel,śle=ślij,stanie=stań"_cp1250)) {
        } else if (EndsWith(p3form, "aje", false)) {
          if (EndsWith(BaseWord, "jeść"_cp1250, false)) By(iv2, k, BaseWord, "jeść=jedz"_cp1250);
          else if (EndsWith(BaseWord, "awać"_cp1250, false)) By(iv2, k, p3form, "aje=awaj");
          else By(iv2, k, p3form, "aje=aj");
        } else if (IsInTagList(BaseWord,
                               "<rozumieć><wyrozumieć><zrozumieć><porozumieć><umieć><śmieć>"_cp1250)) {
          By(iv2, k, BaseWord, "eć=ej"_cp1250);
        } else if (By(iv2, k, BaseWord, kImperativeERules)) {
          intoNext(BaseWord, kImperativeERules2);
        } else if (EndsWith(BaseWord, "eć"_cp1250, false) && By(iv2, k, p3form, "rze=rzyj")) {
        } else if (By(iv2, k, p3form, "wre=wrzyj,będzie=bądź,chce=chciej"_cp1250)) {
        } else if (EndsWithAny(p3form, "mie,nie", true) && p3form.size() > 3 &&
                   kVowels.find(p3form[p3form.size() - 4]) != std::string_view::npos) {
          By(iv2, k, p3form, "mie=m,nie=ń"_cp1250);
        } else if (!By(iv2, k, p3form, "mie=mij,nie=nij")) {
          By(iv2, k, p3form, "zie=ź,sie=ś,cie=ć,nie=ń,ie=,je=j,e="_cp1250);
        }
      } else if (last == 'a') {
        By(iv2, k, p3form, "a=aj");
      }
    }
  }
  for (int k = 1; k <= kFormVariants; ++k) {
    if (!F(iv2, k).empty()) {
      F(iv4, k) = F(iv2, k) + "my";
      F(iv5, k) = F(iv2, k) + "cie";
    }
    if (!F(p1, k).empty()) F(iv1, k) = "niech " + F(p1, k);
    if (!F(p3, k).empty()) F(iv3, k) = "niech " + F(p3, k);
    if (!F(p6, k).empty()) F(iv6, k) = "niech " + F(p6, k);
  }
  if (BaseWord == "być"_cp1250) {
    F(iv1) = S("niech będę"_cp1250);
    F(iv3) = S("niech będzie"_cp1250);
    F(iv6) = S("niech będą"_cp1250);
  }
}

void TOdmianaPolskiCzasownik::AbyForms() {
  struct AbyForm {
    int slot, source;
    std::string_view word;
  };
  static constexpr AbyForm kForms[] = {
      {pt1m, i3m, "abym "},   {pt2m, i3m, "abyś "_cp1250},  {pt3m, i3m, "aby "},
      {pt1f, i3f, "abym "},   {pt2f, i3f, "abyś "_cp1250},  {pt3f, i3f, "aby "},
      {pt3n, i3n, "aby "},    {pt4m, i6m, "abyśmy "_cp1250}, {pt5m, i6m, "abyście "_cp1250},
      {pt6m, i6m, "aby "},    {pt4f, i6f, "abyśmy "_cp1250}, {pt5f, i6f, "abyście "_cp1250},
      {pt6f, i6f, "aby "},
  };
  for (int k = 1; k <= kFormVariants; ++k) {
    for (const AbyForm& f : kForms) {
      if (!F(f.source, k).empty()) F(f.slot, k) = S(f.word) + F(f.source, k);
    }
  }
}

void TOdmianaPolskiCzasownik::Future() {
  static constexpr std::string_view kAux[6] = {"będę"_cp1250,     "będziesz"_cp1250,
                                               "będzie"_cp1250,   "będziemy"_cp1250,
                                               "będziecie"_cp1250, "będą"_cp1250};
  static constexpr int kPlain[6] = {f1, f2, f3, f4, f5, f6};
  static constexpr int kPresent[6] = {p1, p2, p3, p4, p5, p6};
  static constexpr int kMasculine[6] = {f1m, f2m, f3m, f4m, f5m, f6m};
  static constexpr int kFeminine[6] = {f1f, f2f, f3f, f4f, f5f, f6f};
  if (BaseWord == "być"_cp1250) {
    for (int i = 0; i < 6; ++i) F(kPlain[i]) = S(kAux[i]);
    return;
  }
  if (Perfective()) {
    for (int i = 0; i < 6; ++i) {
      for (int k = 1; k <= kFormVariants; ++k) F(kPlain[i], k) = F(kPresent[i], k);
    }
    return;
  }
  for (int i = 0; i < 6; ++i) {
    const std::string aux = S(kAux[i]) + " ";
    F(kPlain[i]) = aux + BaseWord;
    // A compound future needs its past form; a bare auxiliary is no form.
    const std::string& masculine = F(i < 3 ? i3m : i6m);
    const std::string& feminine = F(i < 3 ? i3f : i6f);
    if (!masculine.empty()) F(kMasculine[i]) = aux + masculine;
    if (!feminine.empty()) F(kFeminine[i]) = aux + feminine;
  }
  if (!F(i3n).empty()) F(f3n) = S("będzie "_cp1250) + F(i3n);
}

void TOdmianaPolskiCzasownik::Conditional() {
  struct Cond {
    int slot, source;
    std::string_view ending;
  };
  static constexpr Cond kForms[] = {
      {cn1m, i3m, "bym"},    {cn2m, i3m, "byś"_cp1250},    {cn3m, i3m, "by"},
      {cn1f, i3f, "bym"},    {cn2f, i3f, "byś"_cp1250},    {cn3f, i3f, "by"},
      {cn3n, i3n, "by"},     {cn4m, i6m, "byśmy"_cp1250},  {cn5m, i6m, "byście"_cp1250},
      {cn6m, i6m, "by"},     {cn4f, i6f, "byśmy"_cp1250},  {cn5f, i6f, "byście"_cp1250},
      {cn6f, i6f, "by"},
  };
  for (int k = 1; k <= kFormVariants; ++k) {
    for (const Cond& c : kForms) {
      if (!F(c.source, k).empty()) F(c.slot, k) = F(c.source, k) + S(c.ending);
    }
  }
}

void TOdmianaPolskiCzasownik::Participles() {
  // Adverbial present participle and the active participle.
  if (IsInTagList(BaseWord, "<wrzeć><zawrzeć>"_cp1250)) {
    By(ppd, 1, BaseWord, "wrzeć=wrząc"_cp1250);
    By(ppd, 2, BaseWord, "wrzeć=wrąc"_cp1250);
  } else if (!By(ppd, 1, BaseWord, "być=będąc"_cp1250)) {
    for (int k = 1; k <= kFormVariants; ++k) {
      if (!F(p6, k).empty()) F(ppd, k) = F(p6, k) + "c";
    }
  }
  for (int k = 1; k <= kFormVariants; ++k) {
    if (!F(ppd, k).empty()) F(ppa, k) = F(ppd, k) + "y";
  }

  // Passive participle.
  const std::string p3first = F(p3);
  auto perVariant = [&](int source, std::string_view rules) {
    for (int k = 1; k <= kFormVariants; ++k) By(pp, k, F(source, k), rules);
  };
  if (BaseWord == "lubić"_cp1250) {
    F(pp) = "lubiany";
    F(pp, 2) = "lubiony";
  } else if (BaseWord == "otworzyć"_cp1250) {
    F(pp) = "otworzony";
    F(pp, 2) = "otwarty";
  } else if (By(pp, 1, BaseWord, "słonić=słonięty"_cp1250)) {
    By(pp, 2, BaseWord, "słonić=słoniony"_cp1250);
  } else if (EndsWithAny(BaseWord, "więzić,gałęziać,gałęzić"_cp1250, true)) {
    By(pp, 1, BaseWord, "ziać=ziany,zić=ziony"_cp1250);
  } else if (By(pp, 1, BaseWord, "ać=any"_cp1250)) {
  } else if (EndsWith(BaseWord, "ąć"_cp1250, false)) {
    By(pp, 1, BaseWord, kPassiveNacRules);
    By(pp, 2, BaseWord, kPassiveNacRules2);
  } else if (EndsWith(BaseWord, "eć"_cp1250, false)) {
    if (EndsWith(p3first, "eje", false)) {
      By(pp, 1, BaseWord, "eć=ały"_cp1250);
    } else if (!By(pp, 1, BaseWord, "pachnieć=pachniały"_cp1250)) {
      for (int k = 1; k <= kFormVariants; ++k) {
        if (!EndsWith(F(i3m, k), "ał"_cp1250, false)) By(pp, k, F(i3m, k), kPassiveFromPast);
      }
      if (F(pp).empty()) By(pp, 1, BaseWord, "eć=any"_cp1250);
    }
  } else if (EndsWith(BaseWord, "ić"_cp1250, false)) {
    if (EndsWith(p3first, "ije", false)) By(pp, 1, BaseWord, "ić=ity"_cp1250);
    else perVariant(p6, "ą=ony"_cp1250);
  } else if (EndsWith(BaseWord, "yć"_cp1250, false)) {
    if (IsInTagList(BaseWord,
                    "<dobyć><nabyć><obyć><odbyć><przebyć><wydobyć><wyzbyć><zbyć><zdobyć>"_cp1250)) {
      By(pp, 1, BaseWord, "być=byty"_cp1250);
    } else if (BaseWord == "być"_cp1250) {
      F(pp) = S("były"_cp1250);
    } else if (EndsWith(p3first, "będzie"_cp1250, false)) {
      By(pp, 1, BaseWord, "być=były"_cp1250);
    } else if (EndsWith(p3first, "yje", false)) {
      By(pp, 1, BaseWord, "yć=yty"_cp1250);
    } else {
      perVariant(p6, "ą=ony"_cp1250);
    }
  } else if (EndsWith(BaseWord, "uć"_cp1250, false)) {
    By(pp, 1, BaseWord, "uć=uty"_cp1250);
  } else if (EndsWith(BaseWord, "ść"_cp1250, false)) {
    if (By(pp, 1, BaseWord, kPassiveScRules)) {
      By(pp, 2, BaseWord, "róść=rośnięty"_cp1250);
    } else if (BaseWord == "iść"_cp1250) {
      F(pp) = "chodzony";
    } else if (EndsWith(BaseWord, "paść"_cp1250, false)) {
      for (int k = 1; k <= kFormVariants; ++k) {
        if (EndsWith(F(p3, k), "padnie", false)) {
          By(pp, k, BaseWord, "paść=padły"_cp1250);
          for (int later = k + 1; later <= kFormVariants; ++later) {
            if (F(p3, later).empty() && F(pp, later).empty()) {
              By(pp, later, BaseWord, "paść=padnięty"_cp1250);
              break;
            }
          }
        } else if (EndsWith(F(p3, k), "pasie", false)) {
          By(pp, k, BaseWord, "paść=pasiony"_cp1250);
        }
      }
    } else {
      perVariant(p3, "e=ony");
    }
  } else if (EndsWith(BaseWord, "źć"_cp1250, false)) {
    By(pp, 1, BaseWord, "grząźć=grzęźnięty,źć=ziony"_cp1250);
  } else if (EndsWith(BaseWord, "c", false)) {
    if (By(pp, 1, BaseWord, "strzec=strzeżony"_cp1250)) {
    } else if (By(pp, 1, BaseWord, kPassiveCRules)) {
      By(pp, 2, BaseWord, kPassiveCRules2);
    } else if (BaseWord == "oblec") {
      F(pp) = S("oblężony"_cp1250);
      F(pp, 2) = "obleczony";
    } else if (IsInTagList(BaseWord, "<przeoblec><przyoblec>")) {
      By(pp, 1, BaseWord, "oblec=obleczony");
    } else {
      for (int k = 1; k <= kFormVariants; ++k) {
        if (EndsWith(F(p3, k), "nie", false)) By(pp, k, F(i6f, k), "ły=nięty"_cp1250);
        else By(pp, k, F(p3, k), "e=ony");
      }
    }
  } else {
    perVariant(p3, "e=ony");
  }

  // Adverbial past participle.
  for (int k = 1; k <= kFormVariants; ++k) By(ppds, k, F(i3m, k), kPastAdverbialRules);
}

void TOdmianaPolskiCzasownik::VerbalNounAndImpersonal() {
  if (BaseWord == "mieć"_cp1250) {
    F(rzeczodsl) = "mienie";
  } else if (BaseWord == "lubić"_cp1250) {
    F(rzeczodsl) = "lubienie";
  } else if (By(rzeczodsl, 1, BaseWord, kVerbalNounRules)) {
  } else if (EndsWith(BaseWord, "wrzeć"_cp1250, false)) {
    for (int k = 1; k <= kFormVariants; ++k) By(rzeczodsl, k, F(i3m, k), "ał=enie,rł=rcie"_cp1250);
  } else if (EndsWithAny(F(p3), "eje,i,y", true) && By(rzeczodsl, 1, BaseWord, "eć=enie"_cp1250)) {
  } else {
    for (int k = 1; k <= kFormVariants; ++k) By(rzeczodsl, k, F(pp, k), kVerbalNounFromPassive);
  }

  for (int k = 1; k <= kFormVariants; ++k) {
    if (By(noto, k, F(pp, k), "ny=no,ty=to")) {
      if (k == 1) ExportSlots[0].Add(static_cast<unsigned char>(noto));
    } else if (By(noto, k, F(pp, k), "ły=ło"_cp1250)) {
      F(noto, k) += S(" się"_cp1250);
    }
  }
}

void TOdmianaPolskiCzasownik::AttachFixedWords() {
  if (!HasFixedWords()) return;
  if (!(Owner && Owner->ExportMultiWord)) ExportSlots[0] = TSlotSet::Of(inf);
  for (int s = 1; s <= SlotCount; ++s) {
    for (int k = 1; k <= kFormVariants; ++k) {
      std::string& form = F(s, k);
      if (!form.empty()) form = OuterPrefix + Prefix + form + Suffix + OuterSuffix;
    }
  }
}

bool TOdmianaPolskiCzasownik::AfterGenerate() {
  struct Expansion {
    int slot;
    TBaseModulOdmiany* module;
    std::string_view code;
  };
  const Expansion expansions[] = {{ppa, ActiveParticipleModule.get(), "7"},
                                  {pp, PassiveParticipleModule.get(), "7"},
                                  {rzeczodsl, VerbalNounModule.get(), "4"}};
  for (int k = 1; k <= kFormVariants; ++k) {
    for (const Expansion& e : expansions) {
      if (ExpandSlots.Contains(static_cast<unsigned char>(e.slot)) && !F(e.slot, k).empty()) {
        e.module->Run(F(e.slot, k), Markers + std::string(e.code), EntryName, "", "", 0);
      }
    }
  }
  return true;
}

unsigned TOdmianaPolskiCzasownik::GroupsRead(int verbForm, bool perfective) {
  switch (verbForm) {
    case 3:
    case 70:
      // A perfective verb's future is its present.
      return perfective ? 0 : kFutureGroup;
    case 4:
    case 24:
      return kConditionalGroup;
    case 5:
    case 52:
    case 54:
    case 55:
    case 71:
      return kImperativeGroup;
    case 6:
    case 7:
    case 8:
    case 61:
      return kParticipleGroup;
    case 9:
    case 22:
      return kVerbalNounGroup;
    case 10:
      return kAbyGroup;
    default:
      return 0;
  }
}

void TOdmianaPolskiCzasownik::GetForm(std::string_view lemma, std::string_view code, int gender,
                                      int subjectGender, int number, int /*subjectNumber*/,
                                      int verbForm, int person, int grammaticalCase,
                                      std::string& res) {
  res.clear();
  const int numberColumn = number == 2 ? 2 : 1;
  const int genderCode = gender >= 0 && gender <= 4 ? gender : 1;
  int genderColumn;
  if (person >= 4 && person <= 6) genderColumn = subjectGender == 0 ? 1 : 2;
  else if (person == 9) genderColumn = 3;
  else if (person == 10) genderColumn = 1;
  else genderColumn = subjectGender == 3 ? 2 : subjectGender >= 4 ? 3 : 1;
  int personColumn = person == 9 ? 3 : person == 10 ? 6 : (person >= 1 && person <= 6) ? person : 3;
  GenderColumn = genderColumn;

  // Repeated requests for one verb read the table of the last one.
  const bool ready = PrepareFormsCached(lemma, code);
  if (ready) BuildGroups(GroupsRead(verbForm, Perfective()));

  auto cell = [&](const FormRow& row, int gCol, int pCol) {
    return F(row.slots[gCol - 1][pCol - 1]);
  };
  if (ready) {
    if (verbForm == 27) {
      res = std::string(lemma);
    } else if (verbForm == 72 && lemma == "być"_cp1250) {
      res = "to";
    } else if (verbForm == 9) {
      VerbalNounModule->GetForm(F(rzeczodsl), "4", grammaticalCase, number, res);
    } else if (verbForm == 61) {
      ActiveParticipleModule->GetForm(F(ppa), "7", grammaticalCase, number, gender, 0, 0, res);
    } else if (verbForm == 7) {
      PassiveParticipleModule->GetForm(F(pp), "7", grammaticalCase, number, gender, 0, 0, res);
    } else if (verbForm == 69) {
      // A relative clause: "który robił", "które robiły". The plural past
      // agrees as virile only with a masculine personal antecedent.
      static constexpr std::string_view kSingular[5] = {
          "który"_cp1250, "który"_cp1250, "który"_cp1250, "która"_cp1250, "które"_cp1250};
      const int pCol = numberColumn == 2 ? 6 : 3;
      int gCol;
      std::string relative;
      if (numberColumn == 2) {
        gCol = genderCode == 0 ? 1 : 2;
        relative = genderCode == 0 ? S("którzy"_cp1250) : S("które"_cp1250);
      } else {
        gCol = genderCode == 3 ? 2 : genderCode == 4 ? 3 : 1;
        relative = S(kSingular[genderCode]);
      }
      const std::string past = cell(kRows[2], gCol, pCol);
      if (!past.empty()) res = relative + " " + past;
    } else if (verbForm == 1 && BaseWord == "powinien") {
      res = cell(kPowinienRow, genderColumn, personColumn);
    } else if ((verbForm == 3 || verbForm == 70) && Perfective()) {
      res = cell(kRows[1], genderColumn, personColumn);
    } else if (verbForm == 3 && IsInTagList(BaseWord, "<móc><musieć><chcieć>"_cp1250)) {
      res = cell(kCompoundFutureRow, genderColumn, personColumn);
    } else if (verbForm == 70) {
      res = BaseWord == "być"_cp1250 ? cell(kRows[3], genderColumn, personColumn)
                                     : cell(kCompoundFutureRow, genderColumn, personColumn);
    } else if (verbForm >= 1 && verbForm <= 11) {
      res = cell(kRows[verbForm], genderColumn, personColumn);
    } else if (verbForm == 52 || verbForm == 54 || verbForm == 55) {
      res = cell(kRows[5], genderColumn, verbForm == 52 ? 2 : verbForm == 54 ? 4 : 5);
    } else if (verbForm == 71) {
      res = cell(kRows[5], genderColumn, personColumn);
      if (LowerCase1250(res.substr(0, 6)) == "niech ") {
        std::string title;
        if (personColumn == 3) {
          title = genderColumn == 2 ? " Pani" : " Pan";
        } else if (personColumn == 6) {
          title = person == 10 ? S(" Państwo"_cp1250) : genderColumn == 2 ? " Panie" : " Panowie";
        }
        res.insert(5, title);
      }
    } else if (verbForm >= 21 && verbForm <= 24) {
      const int i = verbForm - 21;
      static constexpr std::string_view kPowinien[4] = {
          "powinno się"_cp1250, "powinno było się"_cp1250, "powinno się"_cp1250,
          "powinno byłoby się"_cp1250};
      static constexpr std::string_view kMoc[4] = {
          "można"_cp1250, "można było"_cp1250, "można będzie"_cp1250, "można byłoby"_cp1250};
      static constexpr std::string_view kMusiec[4] = {
          "trzeba", "trzeba było"_cp1250, "trzeba będzie"_cp1250, "trzeba byłoby"_cp1250};
      const std::string sie = S(" się"_cp1250);
      if (BaseWord == "powinien") {
        res = S(kPowinien[i]);
      } else if (BaseWord == "móc"_cp1250) {
        res = S(kMoc[i]);
      } else if (BaseWord == "musieć"_cp1250) {
        res = S(kMusiec[i]);
      } else if (verbForm == 21) {
        if (!F(p3).empty()) res = F(p3) + sie;
      } else if (verbForm == 22) {
        res = F(noto);
      } else if (verbForm == 23) {
        if (Perfective()) {
          if (!F(p3).empty()) res = F(p3) + sie;
        } else if (!F(inf).empty()) {
          res = S("będzie się "_cp1250) + F(inf);
        }
      } else if (!F(cn3n).empty()) {
        res = F(cn3n) + sie;
      }
    }
  }
  if (res.empty()) res = std::string(lemma);
}

}  // namespace zendra
