// Subjects of the clauses and the persons of pronouns. Polish verbs agree
// with their subject in person, number and (in the past) gender, and the
// form of address the user chose decides how "you" is said, so every
// subject group gets its person-number (Subjectum), number and gender here.
#include <string>
#include <string_view>

#include "analysis_en/translation_tables_en.h"
#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr int kKindSubject = 6;
constexpr int kKindObject = 11;
constexpr int kKindPostposed = 27;
constexpr int kKindAfterThe = 28;
constexpr int kKindVocative = 45;
constexpr TGroupKindSet kNoSubjectKinds = {27, 41, 46};

// First words of groups that cannot be a subject.
constexpr std::string_view kObjectLeads =
    "<me><him><her2><us><them><whom><RELAT1><RELAT1co><RELAT1kto><RELAT2>";
constexpr std::string_view kSubjectLeads = "<I><you1><thou><he><she><we><they>";
// Operators before their subject in a question or an inversion.
constexpr std::string_view kInvertingOperators =
    "<am><is><are><was><were><has><had><have><does><did><may><might><must><can><cannot><could>"
    "<will><would><shall><should><ought><dare><need><used>";
constexpr std::string_view kHaveLemmas = "<have><have1><have2><have3><have4><have5>";
constexpr std::string_view kAndOr = "<and><or><&>";
constexpr std::string_view kAllBoth2 = "<all2><both2>";
constexpr std::string_view kAllBoth = "<all><both>";
constexpr std::string_view kAllBothEither = "<all><all2><both><both2>";
constexpr std::string_view kYouWords = "<you><thou><you1><you2><thee>";
// Pronouns an "all" or "both" after them belongs to (*they all*).
constexpr std::string_view kPronounsBeforeAll =
    "<I><me><you><you1><you2><thou><thee><it><it1><it2><we><they><her><her2><him><them>";
constexpr std::string_view kReportingVerbs = "<say><tell><suggest><answer><reply>";

constexpr TWordClassSet kSubjectVerbClasses = {32, 51, 52};
constexpr TWordClassSet kFiniteVerbClasses = {31, 32, 52};
constexpr TWordClassSet kBaseOrPastClasses = {35, 51};
// The translations of a head that make a neuter subject (*something*).
constexpr std::string_view kNeuterTranslations =
    "<coś><nic><co><cokolwiek><dużo><wiele><mało><niewiele>"_cp1250;

// A group of a name and its titles only ("Mr Nowak", "Dr Anna White",
// "John"), with at least one name in it; a capitalised word after a title
// is a name before the names are joined to their titles.
bool NameGroup(TWypowiedzenieEn& U, int A, int L) {
  bool name = false;
  for (int k = A; k <= L; ++k) {
    if (U.HasFeature(k, kFeatGivenName) || U.HasFeature(k, kFeatSurname) ||
        (k > A && U.HasFeature(A, kFeatTitle) && StartsWithUpperLetter(U.WordAt(k).Form)))
      name = true;
    else if (!U.HasFeature(k, kFeatTitle))
      return false;
  }
  return name;
}

bool NameStartsAt(TWypowiedzenieEn& U, int I) {
  return U.HasFeature(I, kFeatGivenName) || U.HasFeature(I, kFeatSurname) ||
         U.HasFeature(I, kFeatTitle);
}

// The person spoken to: a name group set off by a comma at the start of the
// utterance ("Mr Nowak, your taxi is here.") or at its end ("Thank you, Mr
// Brown."), not one of a list of names nor a name with an apposition.
bool AddressedName(TWypowiedzenieEn& U, int A, int L) {
  if (!NameGroup(U, A, L)) return false;
  const bool last = !U.IsWordIndex(L + 1);
  if (A == 0 && U.FormIs(L + 1, ",")) {
    const int next = L + 2;
    if (!U.IsWordIndex(next) || NameStartsAt(U, next)) return false;
    return !(U.InNounGroup(next) && U.GroupStartOf(next) == next &&
             U.FormIs(U.GroupEndOf(next) + 1, ","));
  }
  return A > 0 && last && U.FormIs(A - 1, ",") && !NameStartsAt(U, A - 2);
}

// A lone "mine", "ours" ... after "be" and its subject is the predicative,
// never a subject of its own: "Książka, która leży na stole, jest moja",
// "Czy ta torba jest moja?"; "Is mine red?" keeps it the subject.
bool PredicativePossessive(TWypowiedzenieEn& U, int A, int L) {
  if (A != L || !U.FormInList(A, kInflectedPossessivePronouns)) return false;
  const int c = U.SkipNotAndAdverbs(A - 1, true);
  if (U.FormInList(c, kBeForms))
    return c > 0 && !U.FormInList(c - 1, "<where><what><which><who><how>");
  if (!U.InNounGroup(c)) return false;
  const int be = U.GroupStartOf(c) - 1;
  return U.FormInList(be, kBeForms) && U.WordAt(be).OperatorMark;
}

int MasculineOrFeminineI(TWypowiedzenieEn& U) {
  return U.Words().Context.Settings().PodmiotMeski ? 0 : 3;
}

}  // namespace

void TWypowiedzenieEn::MarkSubjectGroups() {
  TWypSlowaEn& list = Words();
  for (int g = 0; g < list.GroupCount(); ++g) {
    TWypGrupaEn& group = list.GetGroup(g);
    if (group.GroupType != kGroupTypeNominal || group.IsPrepositional()) continue;
    const int a = group.FirstWord, l = group.LastWord;
    bool candidate = !FormInList(a, kObjectLeads) && !(FormInList(a, kAllBoth2) && a == l) &&
                     !group.HasFlag(1) && !group.HasFlag(2) && !IsAdjectivalGroup(a) &&
                     !kNoSubjectKinds.Contains(group.Kind) && !PredicativePossessive(*this, a, l);
    if (((group.Kind == 0 || group.Kind == kKindVocative) && FormIs(a - 1, "o")) ||
        AddressedName(*this, a, l)) {
      group.SetKind(kKindVocative);
      candidate = false;
    }
    if (candidate) {
      const int c = FormIs(a - 1, "not") ? a - 2 : a - 1;
      TWypSlowoEn& before = WordAt(c);
      if (FormInList(a, kSubjectLeads) || !HasVerbBackToClauseStart(a)) {
        group.SetKind(kKindSubject);
      } else if (before.OperatorMark && FormInList(c, kInvertingOperators) &&
                 (!HasSubjectBackToClauseStart(c) || before.InvertedMark)) {
        group.SetKind(kKindSubject);
      } else if (before.OperatorMark && FormIs(c, "do") && ClassIs(c, 0)) {
        group.SetKind(kKindSubject);
      } else if (HasSubjectBackToClauseStart(c) || !LemmaInList(c, kHaveLemmas)) {
        if (!PlainNounGroupAtOrBefore(c) && ClassIn(c, kSubjectVerbClasses)) {
          group.SetKind(kKindSubject);
        } else {
          const TPartOfSpeechSet adverb = PartOfSpeechBit(kPosAdverb);
          int d = SkipPartsOfSpeech(l + 1, adverb);
          if (GroupKindIs(d, kKindPostposed)) d = SkipPartsOfSpeech(GroupEndOf(d) + 1, adverb);
          TWypSlowoEn& verb = WordAt(d);
          const bool finite = (ClassIn(d, kFiniteVerbClasses) ||
                               (ClassIn(d, kBaseOrPastClasses) && verb.EdMark == 2)) &&
                              verb.Infinitive < 1 && !verb.HasFeature(kFeatPerfectVerb) &&
                              !verb.HasFeature(kFeatContinuousVerb);
          if (finite || FormInList(d, kAuxiliaryAndModalForms) ||
              (FormInList(a, kSubjectPronounForms) && ClassIn(d, kBaseOrPastClasses))) {
            group.SetKind(kKindSubject);
            int reference = a;
            if (FormInList(a - 1, kAndOr) && InPlainNounGroup(a - 2) &&
                !PartOfSpeechIs(GroupStartOf(a - 2) - 1, kPosVerb)) {
              reference = GroupStartOf(a - 2);
              WordAt(reference).GetGroup().SetKind(kKindSubject);
            }
            MarkClauseStartOfGroup(reference);
          }
        }
      } else if (ClassIs(c, 0)) {
        group.SetKind(kKindSubject);
      } else {
        group.SetKind(InNounGroup(l + 1) ? kKindSubject : kKindObject);
      }
    }
  }
  // Whatever rule made a group a subject, its pronoun takes the subject
  // form and the group its person.
  for (int g = 0; g < list.GroupCount(); ++g) {
    TWypGrupaEn& group = list.GetGroup(g);
    if (group.GroupType != kGroupTypeNominal || group.IsPrepositional() || !group.IsSubject())
      continue;
    const int a = group.FirstWord;
    if (FormIs(a, "you2"))
      WordAt(a).SetForm("you1");
    else if (FormIs(a, "it2"))
      WordAt(a).SetForm("it1");
    SetSubjectPersonAndGender(g);
  }
}

void TWypowiedzenieEn::SetSubjectPersonAndGender(int G) {
  TWypGrupaEn& group = Words().GetGroup(G);
  if (group.GroupType == kGroupTypeNone || !group.IsSubject()) return;
  const int h = GroupHeadOf(group.FirstWord);
  if (FormInList(h, "<I><me>"))
    group.Subjectum = 1;
  else if (FormInList(h, "<you1><thou>"))
    group.Subjectum = 2;
  else if (FormInList(h, "<who><who1>") && FormInList(h - 1, "<you1><thou>"))
    group.Subjectum = WordAt(h - 1).GetGroupEn().Subjectum;
  else if (FormInList(h, "<he><she><him><her><her1><her2><it><it1><it2>"))
    group.Subjectum = 3;
  else if (FormInList(h, "<we><us>"))
    group.Subjectum = 4;
  else if (FormInList(h, "<they><these><those><them>"))
    group.Subjectum = 6;
  else
    group.Subjectum = group.Number == 2 ? 6 : 3;

  if (FormInList(h, "<we><us><they><them><these><those><others>") || ClassIs(h, 125))
    group.Number = 2;

  if (FormInList(h, "<I><me>"))
    group.Gender = MasculineOrFeminineI(*this);
  else if (FormInList(h, "<he><him><they><them>"))
    group.Gender = 0;
  else if (FormInList(h, "<we><us>"))
    // As the verb has it, the mixed group of persons (*We were tired*:
    // "Byliśmy zmęczeni", not "zmęczone").
    group.Gender = 0;
  else if (FormInList(h, "<she><her><her1><her2>"))
    group.Gender = 3;
  else if (FormInList(h, "<it><it1><it2>"))
    group.Gender = 4;
  else if (group.Gender < 0) {
    std::string first;
    WordAt(h).GetFirstTranslation(false, first);
    if (FormInList(h, "<that3><that5><what><which>") || IsInTagList(first, kNeuterTranslations) ||
        IngMarkIs(h, 2))
      group.Gender = 4;
  }
}

void TWypowiedzenieEn::SetYouPersonAndGender() {
  const TAddressForm& address = AddressOfYou(Words().Context.Settings().ZaimekYou);
  int i = 0;
  while (IsWordIndex(i)) {
    if (!InNounGroup(i) || !FormInList(i, kYouWords)) {
      ++i;
      continue;
    }
    TCustomWypGrupa& group = WordAt(i).GetGroup();
    const bool plural =
        (FormInList(i - 2, kAllBothEither) && FormIs(i - 1, "of")) ||
        (FormInList(i + 1, kAllBothEither) && InNounGroup(i + 1) && GroupEndOf(i + 1) == i + 1);
    if (plural) {
      WordAt(i).AddFeature(kFeatPluralYou);
      group.Person = address.PluralPerson;
      group.Gender = address.PluralGender;
      group.Number = 2;
    } else {
      group.Person = address.Person;
      group.Gender = address.Gender;
      group.Number = address.Number;
    }
    WordAt(i).TargetPerson = group.Person;
    i = GroupEndOf(i) + 1;
  }
}

void TWypowiedzenieEn::SetLetObjectPerson(int G) {
  TWypGrupaEn& group = Words().GetGroup(G);
  if (group.GroupType == kGroupTypeNone || !group.IsSubject() ||
      !FormInList(group.FirstWord - 1, "<let><let1>"))
    return;
  const int h = GroupHeadOf(group.FirstWord);
  if (FormIs(h, "me"))
    group.Subjectum = 1;
  else if (FormInList(h, "<him><her><her1><her2><it><it1><it2>"))
    group.Subjectum = 3;
  else if (FormIs(h, "us"))
    group.Subjectum = 4;
  else if (FormIs(h, "them"))
    group.Subjectum = 6;
  else
    group.Subjectum = group.Number == 2 ? 6 : 3;

  if (FormIs(h, "me"))
    group.Gender = MasculineOrFeminineI(*this);
  else if (FormInList(h, "<him><them>"))
    group.Gender = 0;
  else if (FormInList(h, "<her><her1><her2>"))
    group.Gender = 3;
  else if (FormInList(h, "<it><it1><it2>"))
    group.Gender = 4;

  if (FormInList(h, "<us><them>")) group.Number = 2;
  group.Person = group.Subjectum;
  group.Case = 1;
}

void TWypowiedzenieEn::MarkPostposedGroups() {
  for (int i = 0; i < Words().WordCount(); ++i) ClassifyPostposedGroup(i);
}

void TWypowiedzenieEn::ClassifyPostposedGroup(int I) {
  if (!IsWordIndex(I)) return;
  const auto setKind = [&](int Kind) {
    if (InNounGroup(I)) WordAt(I).GetGroup().SetKind(Kind);
  };
  if (IsAdjectivalGroup(I)) {
    if (PartOfSpeechIs(SkipFormsInList(I - 1, "<,>", true), kPosNoun) ||
        PartOfSpeechIs(SkipAdverbs(I - 1, true), kPosNoun))
      setKind(kKindPostposed);
    else if (FormIs(I - 1, "the"))
      setKind(kKindAfterThe);
  } else if (FormInList(I, kAllBoth) && FormInList(I - 1, kPronounsBeforeAll)) {
    WordAt(I).SetForm(WordAt(I).Form + "2");
  }
  if (FormInList(I, kAllBoth2) && InNounGroup(I) && GroupEndOf(I) == I) {
    setKind(kKindPostposed);
  } else if (FormInList(I, kAllBoth) &&
             (FormInList(I - 1, "<us><you><thou><them>") ||
              (IsOneWordNounGroup(I) && GroupHeadIsNominal(I - 1) && IsPredicateWord(I + 1)))) {
    setKind(kKindPostposed);
  }
}

void TWypowiedzenieEn::MarkSecondSubjects() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!IsConjugatedVerb(i)) continue;
    const int c = i - 1, a = i + 1;
    int j = c;
    while (j >= 0 && !IsConjugatedVerb(j) && !IsInSubjectGroup(j)) --j;
    const bool afterPrepositional = InPrepositionalGroup(SkipAdverbs(c, true));
    if (IsConjugatedVerb(j) && afterPrepositional) {
      int n = SkipAdverbials(c, true);
      if (!InPlainNounGroup(n)) continue;
      while (InPlainNounGroup(GroupStartOf(n) - 1)) n = GroupStartOf(n) - 1;
      while (InPlainNounGroup(n) && (FormInList(n, kObjectPronounForms) || IsAdjectivalGroup(n) ||
                                     (FormInList(n, kAllBoth2) && GroupEndOf(n) == n)))
        n = GroupEndOf(n) + 1;
      if (InPlainNounGroup(n) && n > j) {
        WordAt(n).AddRuleTag("[2.PODMIOT]");
        TCustomWypGrupa& group = WordAt(n).GetGroup();
        group.SetKind(kKindSubject);
        SetSubjectPersonAndGender(group.GetIndex());
        MarkClauseStartOfGroup(n);
      }
    } else if (LemmaInList(i, kReportingVerbs) && FormIs(c, ",") && InPlainNounGroup(a) &&
               HasFeature(GroupHeadOf(a), kFeatPerson) &&
               // "When you come, tell him": an order, or an object pronoun,
               // names the one told, not the teller.
               WordAt(i).Tense != kTenseImperative && !FormInList(a, kObjectPronounForms) &&
               !IsWordIndex(ScanToPredicateWord(a + 1))) {
      WordAt(c).AddFeature(kFeatClauseStart);
      WordAt(a).GetGroup().SetKind(kKindSubject);
    }
  }
}

}  // namespace zendra
