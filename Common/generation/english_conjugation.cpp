#include "generation/english_conjugation.h"

#include "foundation/string_toolkit.h"
#include "generation/english_irregular_tables.h"
#include "generation/english_plural.h"

namespace zendra {
namespace {

constexpr std::string_view kModalVerbs = "<will><shall><can><may><might><must><ought><should><would>";

// pres3 of a regular verb.
constexpr std::string_view kThirdPersonRules =
    "s=ses,x=xes,ch=ches,sh=shes,oo=oos,o=oes,ay=ays,ey=eys,oy=oys,uy=uys,y=ies,=s";

// -ing stem doubled, both spellings kept (duelling, dueling).
constexpr std::string_view kDoubledOrSingleL = "<duel><fuel><equal><gossip><focus><combat>";
// Of these the single consonant is the usual form.
constexpr std::string_view kSingleBeforeDoubled = "<focus><gossip><combat>";
// Stress before the last syllable: no doubling (developing, targeting).
constexpr std::string_view kNeverDoubled =
    "<blossom><bottom><orphan><develop><gallop><envelop><scallop><scollop><overdevelop><lollop>"
    "<redevelop><unbishop><underdevelop><wallop><collar><murmur><augur><covet><ticket><interpret>"
    "<rabbet><target><retarget><rocket><rivet><ballot><budget>";
// Stress on the last syllable: always doubled (admitting, preferring).
constexpr std::string_view kAlwaysDoubled =
    "<baby-sit><befit><spit><flit><commit><demit><emit><immit><interknit><intermit><intromit><knit>"
    "<manumit><omit><outsit><outwit><pinch-hit><hit><pretermit><recommit><resit><transmit><twit>"
    "<unknit><sit><admit><bit><grit><hit><kit><mishit><permit><outfit><pit><refit><remit><shit>"
    "<sit><slit><split><submit><tu-whit><wit><acquit><quit><pen><con><don><aver><prefer>"
    "<transfer><deter><disinter><infer><inter><confer><refer><abhor><defer>";
// Endings of a short final syllable whose consonant is doubled (stopping).
constexpr std::string_view kDoublingEndings =
    "ab,eb,ib,ob,ub,ad,ed,id,od,ud,af,ef,if,of,uf,ag,eg,ig,og,ug,aj,ej,ij,oj,uj,ak,ek,ik,ok,uk,"
    "am,em,im,um,in,un,ap,ep,ip,op,up,ir,as,es,is,os,ut,av,ev,iv,ov,uv,az,ez,iz,oz,uz,om,an,ip,"
    "op,ar,ir,ur,as,es,is,os,us,at,et,ot,ut,av,ev,iv,ov,uv,az,ez,iz,oz,uz";
// Unstressed final syllables: not doubled (visiting, opening, offering).
constexpr std::string_view kUndoubledEndings = "it,en,on,er,or";
// Verbs in -e that keep it before -ing (being, dyeing, singeing, eyeing); so
// do all verbs in -oe (toeing, shoeing, canoeing).
constexpr std::string_view kKeepFinalE = "<be><dye><singe><eye>";
constexpr std::string_view kDropFinalE = "ie=y,e=";
constexpr std::string_view kPastOfY = "ay=ayed,ey=eyed,iy=iyed,oy=oyed,uy=uyed,y=ied";

constexpr std::string_view kFinalConsonants = "bdfgjklmnprstvz";
constexpr std::string_view kLowerVowels = "aeiou";

std::string ByRules(std::string_view s, std::string_view rules) {
  std::string res(s);
  ReplaceSuffixByRules(s, rules, res, false);
  return res;
}

bool IsOneOf(char c, std::string_view chars) { return chars.find(c) != std::string_view::npos; }

std::string WithLastDoubled(std::string_view h) {
  std::string b(h);
  b += h.back();
  return b;
}

// The short-vowel rule for the -ing stem. Leaves b and c as they are when the
// rule does not apply (rain, beat: two vowels before the consonant).
bool ShortVowelStem(std::string_view h, std::string& b, std::string& c) {
  const std::size_t n = h.size();
  if (n < 2 || !IsOneOf(h[n - 1], kFinalConsonants) || !IsOneOf(h[n - 2], kLowerVowels)) return false;
  if (n >= 3 && IsOneOf(h[n - 3], kLowerVowels)) {
    const bool qu = n >= 4 && h[n - 4] == 'q' && h[n - 3] == 'u';  // equip
    if (!qu) return false;
  }
  if (EndsWith(h, "l", false)) {
    b = WithLastDoubled(h);
    c = h;
  } else if (EndsWithAny(h, kDoublingEndings, true)) {
    b = WithLastDoubled(h);
  } else if (EndsWithAny(h, kUndoubledEndings, false)) {
    b = h;
  } else {
    b = WithLastDoubled(h);
  }
  return true;
}

// Splits "a, b, c" into at most `count` trimmed variants.
template <std::size_t N>
void Variants(std::string_view s, std::array<std::string_view, N>& out) {
  out = {};
  for (std::size_t i = 0; i < N && !s.empty(); ++i) {
    const std::size_t comma = s.find(',');
    std::string_view item = s.substr(0, comma);
    while (!item.empty() && static_cast<unsigned char>(item.front()) <= ' ') item.remove_prefix(1);
    while (!item.empty() && static_cast<unsigned char>(item.back()) <= ' ') item.remove_suffix(1);
    out[i] = item;
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
}

void SetForm(std::string& slot, std::string_view form, std::string_view tail) {
  slot.assign(form);
  slot.append(tail);
}

}  // namespace

void ConjugateEnglishVerb(std::string_view verb, TEnglishVerbForms& forms, std::string_view /*code*/) {
  for (auto& f : forms) f.clear();

  const std::size_t blank = verb.find(' ');
  const std::string_view tail = blank == std::string_view::npos ? std::string_view{} : verb.substr(blank);
  const std::string_view head = verb.substr(0, blank);
  if (head.empty()) return;
  const bool regularLie = head == "lie2";
  const bool modal = IsInTagList(head, kModalVerbs);
  const std::string h = StripTrailingDigits(head);

  SetForm(forms[kVerbInf], h, tail);
  if (h == "be") {
    SetForm(forms[kVerbPres1], "am", tail);
    SetForm(forms[kVerbPres2456], "are", tail);
  } else {
    SetForm(forms[kVerbPres2456], h, tail);
  }

  if (!modal) {
    if (h == "be") {
      SetForm(forms[kVerbPres3], "is", tail);
    } else if (h == "have") {
      SetForm(forms[kVerbPres3], "has", tail);
    } else {
      std::string third = FormOfFinalZ(h);
      if (third.empty()) third = ByRules(h, kThirdPersonRules);
      SetForm(forms[kVerbPres3], third, tail);
    }

    std::string b = h;  // -ing stem
    std::string c;      // second -ing stem
    if (h == "hie") {
      b = "hy";
      c = "hie";
    } else if (IsInTagList(h, kSingleBeforeDoubled)) {
      b = h;  // focusing before focussing
      c = WithLastDoubled(h);
    } else if (IsInTagList(h, kDoubledOrSingleL)) {
      b = WithLastDoubled(h);
      c = h;
    } else if (IsInTagList(h, kNeverDoubled)) {
      // b stays h
    } else if (IsInTagList(h, kAlwaysDoubled)) {
      b = WithLastDoubled(h);
    } else if (EndsWith(h, "ic", true)) {
      b = h + "k";  // panicking
    } else if (ShortVowelStem(h, b, c)) {
      // done
    } else if (EndsWith(h, "e", false) && !EndsWith(h, "ee", false) && !EndsWith(h, "oe", false) &&
               !IsInTagList(h, kKeepFinalE)) {
      b = ByRules(h, kDropFinalE);  // make -> mak, die -> dy
    }
    SetForm(forms[kVerbCont], b + "ing", tail);
    if (!c.empty()) SetForm(forms[kVerbContf2], c + "ing", tail);

    std::string past, participle;
    if (regularLie) {
      SetForm(forms[kVerbPast13], "lied", tail);
      SetForm(forms[kVerbPast2456], "lied", tail);
      SetForm(forms[kVerbPerfect], "lied", tail);
    } else if (h == "be") {
      SetForm(forms[kVerbPast13], "was", tail);
      SetForm(forms[kVerbPast2456], "were", tail);
      SetForm(forms[kVerbPerfect], "been", tail);
    } else if (h == "used") {
      SetForm(forms[kVerbPast2456], "used", tail);
      SetForm(forms[kVerbPerfect], "used", tail);
    } else if (LookupIrregularVerb(h, past, participle, false)) {
      std::array<std::string_view, 2> pastVariants;
      std::array<std::string_view, 3> participleVariants;
      Variants(past, pastVariants);
      Variants(participle, participleVariants);
      SetForm(forms[kVerbPast2456], pastVariants[0], tail);
      if (!pastVariants[1].empty()) SetForm(forms[kVerbPastf2], pastVariants[1], tail);
      SetForm(forms[kVerbPerfect], participleVariants[0], tail);
      if (!participleVariants[1].empty()) SetForm(forms[kVerbPerfectf2], participleVariants[1], tail);
      if (!participleVariants[2].empty()) SetForm(forms[kVerbPerfectf3], participleVariants[2], tail);
    } else if (EndsWith(h, "y", false)) {
      const std::string s = ByRules(h, kPastOfY);
      SetForm(forms[kVerbPast2456], s, tail);
      SetForm(forms[kVerbPerfect], s, tail);
    } else {
      std::string s;
      if (IsInTagList(b, kKeepFinalE)) {
        s = DropLast(b, 1);
      } else if (EndsWith(h, "e", false)) {
        s = DropLast(h, 1);
      } else {
        s = b;
      }
      SetForm(forms[kVerbPast2456], s + "ed", tail);
      SetForm(forms[kVerbPerfect], s + "ed", tail);
      if (!c.empty()) {
        std::string s2 = EndsWith(c, "e", false) ? DropLast(c, 1) : c;
        SetForm(forms[kVerbPastf2], s2 + "ed", tail);
        SetForm(forms[kVerbPerfectf2], s2 + "ed", tail);
      }
    }
  }

  if (forms[kVerbPres1].empty()) forms[kVerbPres1] = forms[kVerbPres2456];
  if (forms[kVerbPres3].empty()) forms[kVerbPres3] = forms[kVerbPres2456];
  if (forms[kVerbPast13].empty()) forms[kVerbPast13] = forms[kVerbPast2456];
}

}  // namespace zendra
