// The stem alternation of every ordinary noun paradigm, and the masculine
// paradigm (classes 0 personal, 1 inanimate, 2 animate).
//
// Notation of the steps below: "X by rules" is ReplaceSuffixByRules ignoring
// case (first matching rule in written order; an empty left side always
// matches); a pair list is an exact whole-word look-up of L; a tag list is
// membership ignoring case unless said otherwise.
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "generation/polish_adjective_rules.h"
#include "generation/polish_noun.h"
#include "generation/polish_noun_masculine_rules.h"

namespace zendra {
namespace {

using namespace noun_masculine_rules;

constexpr std::string_view kVowels = "AEIOUYaeiouyĄąĘÓęó"_cp1250;
bool IsVowel(char c) { return kVowels.find(c) != std::string_view::npos; }

bool InList(std::string_view word, std::string_view tags) { return IsInTagList(word, tags, true); }

std::string WithoutLast(const std::string& s) { return s.empty() ? s : s.substr(0, s.size() - 1); }

}  // namespace

void TOdmianaPolskiRzeczownik::StemAlternation() {
  if (M == 7) {
    const std::size_t e = S.rfind('e');
    if (e == std::string::npos) return;
    if (e >= 2 && InList(S.substr(e - 2, 3), "<sie><nie><cie><zie>")) {
      static constexpr std::string_view kPlain = "snczSNCZ";
      static constexpr std::string_view kSoft = "śńćźŚŃĆŹ"_cp1250;
      const std::size_t k = kPlain.find(S[e - 2]);
      if (k != std::string_view::npos) S[e - 2] = kSoft[k];
      S.erase(e - 1, 2);
    } else if (e >= 1 && S[e - 1] == 'i') {
      S.erase(e - 1, 2);
    } else {
      S.erase(e, 1);
    }
  } else if (M == 8) {
    for (std::size_t i = S.size(); i-- > 0;) {
      if (!IsVowel(S[i])) continue;
      static constexpr std::string_view kFrom = "ĄąÓó"_cp1250;
      static constexpr std::string_view kTo = "ĘęOo"_cp1250;
      const std::size_t k = kFrom.find(S[i]);
      if (k != std::string_view::npos) S[i] = kTo[k];
      break;
    }
  }
}

void TOdmianaPolskiRzeczownik::DeclineMasculine() {
  A = false;
  F(nom) = L;
  if (V == 9 || EndsWithAny(L, "ą,u"_cp1250, true) || (EndsWith(L, "e", false) && V != 5)) {
    FillIndeclinable();
    return;
  }
  MasculineGenitive();
  P = EndsWithAny(F(gen), "a,u", true) ? WithoutLast(F(gen)) : std::string();
  MasculineDative();

  if (InList(L, kHrabiaWords)) {
    By(acc, 1, L, "ia=iego");
    By(acc, 2, L, "ia=ię"_cp1250);
  } else if (By(acc, 1, L, "a=ę"_cp1250)) {
  } else if (A && By(acc, 1, L, "o=ę"_cp1250)) {
  } else if (G == 1) {
    F(acc) = F(nom);
  } else {
    F(acc) = F(gen);
    F(acc, 2) = F(gen, 2);
  }

  MasculineInstrumentalAndLocative();
  MasculineVocative();
  if (IsInTagList(L, "<Noe><Jozue>")) {
    SingularOnly = true;
    return;
  }
  if (!MasculineNominativePlural()) return;
  MasculineObliquePlural();
}

void TOdmianaPolskiRzeczownik::MasculineGenitive() {
  if (Pair(gen, 1, kGenitivePairs)) {
    Pair(gen, 2, "deszcz=dżdżu"_cp1250);
    return;
  }
  if (InList(L, kRzecWords)) {
    By(gen, 1, L, "rzec=rca");
    return;
  }
  if (InList(L, "<karzeł><orzeł><Orzeł>"_cp1250)) {
    By(gen, 1, L, "rzeł=rła"_cp1250);
    return;
  }
  if (InList(L, kZienWords)) {
    By(gen, 1, L, "zień=nia"_cp1250);
    return;
  }
  if (!S.empty() && IsVowel(S.back())) {
    if (EndsWithAny(S, "ą,ó,u"_cp1250, true)) {
      F(gen) = S;
    } else if (EndsWith(S, "e", false)) {
      F(gen) = S + "go";
    } else if (EndsWith(S, "ę"_cp1250, false)) {
      Pair(gen, 1, "książę=księcia,arcyksiążę=arcyksięcia"_cp1250);
    } else if (EndsWith(S, "i", false)) {
      By(gen, 1, S, "li=lego,i=iego");
    } else if (By(gen, 1, S, "ay=aya,ey=eya,oy=oya")) {
    } else if (EndsWith(S, "y", false)) {
      if (DigitIn(6)) F(gen) = S + "'ego";
      else By(gen, 1, S, "y=ego");
    } else if (EndsWith(S, "o", false)) {
      if (L == "Fredro" || InList(L, kAWordsInO)) {
        By(gen, 1, L, "o=y");
        A = true;
      } else {
        By(gen, 1, S, "o=a");
      }
    } else if (EndsWith(S, "a", false)) {
      if (InList(L, kHrabiaWords)) {
        By(gen, 1, L, "ia=iego");
        By(gen, 2, L, "ia=i");
      } else {
        By(gen, 1, S, kGenitiveOfA);
        A = true;
      }
    }
    return;
  }
  if (!ReplaceSuffixByRules(S, "ń=ni,ś=si,ź=zi,ć=ci"_cp1250, S, false) && DigitIn(6) &&
      EndsWithAny(S, "b,f,m,p,w", true)) {
    S += "i";
  }
  if (G != 0 && InList(L, kGenitiveAThenU)) {
    F(gen) = S + "a";
    F(gen, 2) = S + "u";
  } else if (G != 0 && InList(L, kGenitiveUThenA)) {
    F(gen) = S + "u";
    F(gen, 2) = S + "a";
  } else if (G == 1) {
    F(gen) = S + (V == 1 ? "u" : "a");
  } else if (Pair(gen, 1, "wół=wołu,bawół=bawoła"_cp1250)) {
    if (L == "bawół"_cp1250) F(gen, 2) = "bawołu"_cp1250;
  } else {
    F(gen) = S + "a";
  }
}

void TOdmianaPolskiRzeczownik::MasculineDative() {
  const std::string gen1 = F(gen);
  if (InList(L, kHrabiaWords)) {
    By(dat, 1, L, "ia=iemu");
    By(dat, 2, L, "ia=i");
  } else if (By(dat, 1, gen1, "ego=emu")) {
  } else if (InList(L, kDativeUWords)) {
    By(dat, 1, gen1, "a=u");
  } else if (InList(L, "<człek><kiep><dziad><chłop>"_cp1250)) {
    By(dat, 1, gen1, "a=u");
    By(dat, 2, gen1, "a=owi");
  } else if (InList(L, "<sen><bez>")) {
    By(dat, 1, gen1, "u=u");
    By(dat, 2, gen1, "u=owi");
  } else if (By(dat, 1, gen1, "a=owi,u=owi")) {
  } else if (A && By(dat, 1, gen1, "ki=ce,gi=dze,i=i")) {
  } else if (EndsWith(gen1, "y", false)) {
    const std::string stem = WithoutLast(gen1);
    if (!By(dat, 1, stem, kDativeOfY)) F(dat) = stem + "ie";
  }
}

void TOdmianaPolskiRzeczownik::MasculineInstrumentalAndLocative() {
  const std::string gen1 = F(gen);
  const bool hrabia = InList(L, kHrabiaWords);
  if (hrabia) {
    By(ins, 1, L, "ia=ią"_cp1250);
    By(ins, 2, L, "ia=im");
  } else if (A) {
    By(ins, 1, L, "a=ą,o=ą"_cp1250);
  } else if (By(ins, 1, gen1, "iego=im,lego=lim,y'ego=ym")) {
  } else if (EndsWith(gen1, "ego", false)) {
    By(ins, 1, gen1, EndsWith(L, "e", false) ? "ego=em" : "ego=ym");
  } else if (!P.empty()) {
    By(ins, 1, P, "k=kiem,g=giem,=em");
  }

  if (hrabia) {
    By(loc, 1, L, "ia=i");
    By(loc, 2, L, "ia=im");
  } else if (EndsWith(gen1, "ego", false)) {
    CopySlot(loc, ins);
  } else if (A) {
    F(loc) = F(dat);
  } else if (Pair(loc, 1, "powiat=powiecie,oddział=oddziale"_cp1250)) {
    Pair(loc, 2, "powiat=powiacie,oddział=oddziele"_cp1250);
  } else if (InList(L, "<pan><Pan><waćpan><syn><dom><sukinsyn><skurwysyn>"_cp1250)) {
    F(loc) = L + "u";
  } else {
    std::string t = P;
    if (InList(L, kLocativeEWords)) {
      const std::size_t at = t.find_last_of("ao");
      if (at != std::string::npos) t[at] = 'e';
    }
    if (By(loc, 1, t, kLocativeRules)) {
    } else if (EndsWithAny(t, "i,l,j,y,cz,rz,sz,ż,k,g,h,c,dz"_cp1250, true)) {
      F(loc) = t + "u";
    } else if (EndsWithAny(t, "b,f,m,n,p,s,v,w,x,z", true)) {
      F(loc) = t + "ie";
    } else if (!t.empty()) {
      F(loc) = t + "u";
    }
  }
}

void TOdmianaPolskiRzeczownik::MasculineVocative() {
  if (InList(L, "<książę><arcyksiążę>"_cp1250)) {
    F(voc) = L;
  } else if (Pair(voc, 1, kVocativePairs)) {
    Pair(voc, 2, kVocativePairs2);
  } else if (InList(L, kVocativeCzeWords)) {
    By(voc, 1, P, "c=cze,k=cze");
  } else if (A && By(voc, 1, L, "o=o")) {
  } else if (By(voc, 1, L, "i=i,y=y,a=o,o=u")) {
  } else if (DigitIn(5)) {
    F(voc) = L;
  } else {
    F(voc) = F(loc);
    if (EndsWithAny(L, "iec,lec", true) && By(voc, 2, P, "c=cze")) Weight(voc, 0, 2) = 20;
  }
}

bool TOdmianaPolskiRzeczownik::MasculineNominativePlural() {
  const std::string gen1 = F(gen);
  if (Pair(pnom, 1, kPluralPairs)) {
    Pair(pnom, 2, kPluralPairs2);
  } else if (InList(L, "<cygan><Cygan><krajan><Hiszpan>")) {
    F(pnom) = L + "ie";
  } else if (InList(L, kHrabiaWords)) {
    By(pnom, 1, L, "a=owie");
  } else if (!P.empty() && NormalizedCode.find("33") != std::string::npos) {
    F(pnom) = P + "owie";
    F(pnom, 2) = P + (EndsWith(P, "usz", false) ? "e" : "y");
    Weight(pnom, 0, 2) = 20;
  } else if (!P.empty() && DigitIn(2) && DigitIn(3)) {
    By(pnom, 1, P, kPluralPersonalRules);
    F(pnom, 2) = P + "owie";
  } else if (!P.empty()) {
    if (DigitIn(3)) {
      F(pnom) = P + "owie";
    } else if (DigitIn(2)) {
      By(pnom, 1, P, kPluralPersonalRules2);
    } else if (G == 1 && EndsWithAny(L, "ans,ons", true) && !InList(L, kAnsException)) {
      F(pnom) = P + "e";
      F(pnom, 2) = P + "y";
    } else if (G == 0 && EndsWith(L, "anin", false)) {
      By(pnom, 1, L, "anin=anie");
    } else if (EndsWithAny(P, "j,i,y,l,cz,rz,sz,ż,c,dz"_cp1250, true)) {
      F(pnom) = P + "e";
    } else if (EndsWithAny(P, "k,g", true)) {
      F(pnom) = P + "i";
    } else {
      F(pnom) = P + "y";
    }
  } else if (EndsWith(gen1, "go", false)) {
    if (EndsWith(gen1, "'ego", false)) {
      SingularOnly = true;
      return false;
    }
    if (L == "narzeczony") {
      F(pnom) = "narzeczeni";
    } else if (DigitIn(3)) {
      By(pnom, 1, L, "y=owie");
    } else if (G == 0) {
      // An adjective used as a noun has the adjective's masculine-personal
      // plural: a digraph before -ny stays hard (fizyczni, not fizycźni) and a
      // participle in -ony gives -eni (uczeni, oskarżeni). zielony keeps zieloni.
      if (!By(pnom, 1, L, "zielony=zieloni")) By(pnom, 1, L, adjective_rules::kVirileRules);
    } else {
      By(pnom, 1, L, "y=e,li=le,i=ie");
    }
  } else if (A) {
    if (EndsWith(L, "o", false) && StartsWithUpperLetter(L)) {
      SingularOnly = true;
      return false;
    }
    if (InList(L, "<antypoda><kauzyperda><dławiduda>"_cp1250)) {
      By(pnom, 1, L, "da=dy");
      By(pnom, 2, L, "da=dzi");
    } else if (InList(L, "<woźnica><Woźnica><pijanica>"_cp1250)) {
      By(pnom, 1, L, "a=e");
    } else if (InList(L, "<mężczyzna>"_cp1250)) {
      By(pnom, 1, L, "zna=źni"_cp1250);
    } else if (InList(L, "<dziadyga><kamedula><satrapa>")) {
      By(pnom, 1, L, "a=i");
    } else if (InList(L, "<dziadzia>")) {
      By(pnom, 1, L, "a=owie");
    } else if (InList(L, kPluralAYWords)) {
      By(pnom, 1, L, "a=y,o=y");
    } else if (DigitIn(3)) {
      By(pnom, 1, L, "a=owie");
    } else if (DigitIn(2)) {
      By(pnom, 1, L, kPluralAPersonal);
    } else {
      By(pnom, 1, L, kPluralARules);
    }
  }
  return true;
}

void TOdmianaPolskiRzeczownik::MasculineObliquePlural() {
  const std::string gen1 = F(gen);
  // Genitive plural.
  if (Pair(pgen, 1, kGenitivePluralPairs)) {
    Pair(pgen, 2, "król=króli"_cp1250);
  } else if (InList(L, kHrabiaWords)) {
    By(pgen, 1, L, "a=ów"_cp1250);
  } else if (EndsWith(L, "anin", false) && G == 0) {
    if (!Pair(pgen, 1, kGenitivePluralAnin)) {
      By(pgen, 1, L, "nin=nów"_cp1250);
      By(pgen, 2, L, "in=");
    }
  } else if (!P.empty()) {
    if (DigitIn(4) || DigitIn(3)) {
      F(pgen) = P + std::string("ów"_cp1250);
    } else if (EndsWith(P, "c", false) && EndsWith(F(pnom), "cy", false)) {
      By(pgen, 1, P, "c=ców"_cp1250);
    } else if (By(pgen, 1, P, kGenitivePluralRules)) {
      // After a soft consonant the genitive is -i alone: koni, gości, liści,
      // never koniów.
      if (!EndsWith(P, "i", false)) By(pgen, 2, P, kGenitivePluralRules2);
    } else if (InList(L, kCzWords)) {
      By(pgen, 1, P, "cz=czy");
      By(pgen, 2, P, "cz=czów"_cp1250);
    } else if (DigitIn(1)) {
      By(pgen, 1, P, "rz=rzów,ż=żów,sz=szów,cz=czów,=ów"_cp1250);
      By(pgen, 2, P, "rz=rzy,ż=ży,sz=szy,cz=czy"_cp1250);
    } else {
      By(pgen, 1, P, "rz=rzy,ż=ży,sz=szy,acz=aczy,cz=czów,=ów"_cp1250);
      By(pgen, 2, P, "rz=rzów,ż=żów,sz=szów,acz=aczów,cz=czy"_cp1250);
    }
  } else if (EndsWith(gen1, "go", false)) {
    F(pgen) = L + "ch";
  } else if (A) {
    if (Pair(pgen, 1, kGenitivePluralAPairs)) {
      Pair(pgen, 2, kGenitivePluralAPairs2);
    } else if (DigitIn(3)) {
      By(pgen, 1, L, "a=ów,o=ów"_cp1250);
    } else if (InList(L, "<magnificencja><koala>")) {
      By(pgen, 1, L, "a=i");
    } else if (InList(L, kGenitivePluralAWords)) {
      By(pgen, 1, L, "a=ów"_cp1250);
      By(pgen, 2, L, "a=");
    } else {
      By(pgen, 1, L, "a=ów,o=ów"_cp1250);
    }
  }

  // Dative plural.
  if (Pair(pdat, 1, kDativePluralPairs)) {
  } else if (EndsWith(L, "anin", false) && G == 0) {
    By(pdat, 1, L, "anin=anom");
  } else if (By(pdat, 1, L, "a=om,o=om")) {
  } else if (EndsWith(gen1, "go", false)) {
    By(pdat, 1, L, "y=ym,i=im");
  } else if (!P.empty()) {
    F(pdat) = P + "om";
  }

  // Accusative plural.
  const int source = G == 0 ? pgen : pnom;
  F(pacc) = F(source);
  F(pacc, 2) = F(source, 2);

  // Instrumental and locative plural.
  if (Pair(pins, 1, kInstrumentalPluralPairs)) {
    Pair(pins, 2, "rok=laty,gwóźdź=gwoźdźmi"_cp1250);
  } else {
    By(pins, 1, F(pdat), "ym=ymi,im=imi,om=ami");
  }
  if (!Pair(ploc, 1, kLocativePluralPairs)) By(ploc, 1, F(pdat), "ym=ych,im=ich,om=ach");
}

}  // namespace zendra
