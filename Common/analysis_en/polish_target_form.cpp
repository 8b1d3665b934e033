// The Polish text of a translation candidate of an English word: the
// agreement values the passes left on the word and its groups are gathered,
// the Polish verb form chosen, the fixed words of the derivation
// constructions added, and every target word inflected by InflectPolish.
#include <algorithm>
#include <iterator>

#include "analysis_en/translation_tables_en.h"
#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/grammar_helpers.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/tokens.h"
#include "foundation/word_classes.h"
#include "generation/polish_inflection.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

// The subject words that stand for a singular body of people.
constexpr std::string_view kCollectiveSubjects = "<police><crew>";

// Verb forms after which a negated verb puts its object in the genitive.
constexpr int kGenitiveAfterNegation[] = {1,  2,  3,  4,  5,  6,  7,  8,  10, 11,
                                          27, 52, 54, 55, 61, 69, 70, 71};

// The forms of address from ZaimekYou 3 on are polite: their word goes after
// "niech".
constexpr int kFirstPoliteAddress = 3;

// Builds the text of one candidate for one word. The one-letter fields are the working state, and
// the steps of Build depend on their order: the subject and the group fill them, values on the
// word override them, ChooseVerbForm turns tense and person into a verb form, AddDerivation may
// change case, number and form again, and only then are the target words inflected. The list, the
// word and the candidate are held by reference, so the builder must not outlive them.
class TTargetFormBuilder {
 public:
  TTargetFormBuilder(TWypSlowaEn& List, int A, TTlumaczenie& K)
      : List_(List), A_(A), W_(List.GetWord(A)), K_(K) {}

  std::string Build();
  // A fixed text is not inflected; it gets the finishing steps only.
  void FinishFixed(std::string& Text) { Finish(Text); }
  bool UnstressedYou() const;
  // Decides where Finish puts "się" in a negated verb: before "nie" if this holds, otherwise "nie"
  // simply goes in front of the text.
  bool WordBeforeInClause() const;

 private:
  bool InSubjectGroup(int I) {
    TCustomWypGrupa& g = List_.GetWord(I).GetGroup();
    return g.GroupType != kGroupTypeNone && g.IsSubject();
  }
  // A word with feature 40 counts as the first of its clause. If none is found going back, or X is
  // negative, the answer is word 0.
  int ClauseStartOf(int X) {
    for (int i = X; i >= 0; --i)
      if (List_.GetWord(i).HasFeature(40)) return i;
    return 0;
  }
  // Returns WordCount() when only adverbs and "not" follow, so the result is not always the index
  // of a word.
  int NextNotAdverbOrNot(int From) {
    int i = From;
    while (i < List_.WordCount() &&
           (List_.GetWord(i).PartOfSpeech == kPosAdverb || List_.GetWord(i).Form == "not"))
      ++i;
    return i;
  }
  void FindSubject();
  void TakeGroupAgreement();
  void ChooseVerbForm();
  void AddDerivation(std::string& Text);
  std::string InflectTargetWords();
  void Finish(std::string& Text);

  TWypSlowaEn& List_;
  int A_;
  TCustomWypSlowo& W_;
  TTlumaczenie& K_;
  // Subject word, subject gender and number; own case, gender, number;
  // person, verb form, degree.
  int h_ = -1, g_ = 0, l_ = 1;
  int o_ = 1, r_ = 1, m_ = 1;
  int u_ = 0, V_ = 27, D_ = 0;
  // The last inflected entry, still with its star code. Finish reads it to avoid a second
  // "bardziej"; for a fixed text it stays empty.
  std::string LastTargetWord_;
};

void TTargetFormBuilder::FindSubject() {
  // The gender comes from the English side of the group, the number from TargetNumber, because the
  // Polish noun may differ in number from the English one.
  auto takeGroup = [this](int I) {
    h_ = I;
    TCustomWypGrupa& g = List_.GetWord(I).GetGroup();
    g_ = g.Gender;
    l_ = g.TargetNumber;
  };
  // With "there was" the search back is skipped: gender 4 and singular are the fallback, and a
  // subject group right after the verb replaces both.
  if (W_.Form == "was" && List_.GetWord(A_ - 1).Form == "there") {
    h_ = A_ - 1;
    g_ = 4;
    l_ = 1;
    if (InSubjectGroup(A_ + 1)) takeGroup(A_ + 1);
    return;
  }
  // Starts at the word itself and stops at the clause start, so that the subject of an earlier
  // clause is not picked up by accident; only the marks tested below allow that.
  int p = A_;
  while (p >= 0 && !InSubjectGroup(p) && !List_.GetWord(p).HasFeature(40)) --p;
  TCustomWypSlowo& wp = List_.GetWord(p);
  if (wp.HasFeature(121) || wp.HasFeature(122)) {
    int n = ClauseStartOf(p);
    // A clause sharing its subject: back one clause, or two past an embedded
    // one; word 0 may carry the mark itself, so the walk ends where n stays.
    while (List_.GetWord(n).HasFeature(121) || List_.GetWord(n).HasFeature(122)) {
      int r = 0;
      for (int i = n - 1; i >= 0; --i)
        if (List_.GetWord(i).HasFeature(40)) {
          r = i;
          break;
        }
      // Example with clause starts at 0, 4 and 8 and n = 8: r is 4. With feature 121 the walk goes
      // on from 4; with 122 it goes to ClauseStartOf(3), which is 0, past the clause in between.
      const int next = (r > 0 && List_.GetWord(n).HasFeature(122)) ? ClauseStartOf(r - 1) : r;
      if (next == n) break;
      n = next;
    }
    // Looks forward inside the clause just reached and halts before the next clause start. If that
    // clause has no subject group, p stays where it was.
    while (!InSubjectGroup(n) && n + 1 < List_.WordCount() && !List_.GetWord(n + 1).HasFeature(40))
      ++n;
    if (InSubjectGroup(n)) p = n;
  }
  if (p >= 0 && InSubjectGroup(p)) {
    takeGroup(p);
    return;
  }
  // No subject before the verb, so an inverted one is tried after it. A second-person word of
  // tense 7, the imperative, is excepted, since the group after it is not its subject.
  const int next = NextNotAdverbOrNot(A_ + 1);
  if (InSubjectGroup(next) && !(W_.PersonNumber == 2 && W_.Tense == 7)) {
    takeGroup(next);
  } else {
    h_ = -1;
    g_ = 0;
    l_ = 1;
  }
}

void TTargetFormBuilder::TakeGroupAgreement() {
  TCustomWypGrupa& G = W_.GetGroup();
  if (G.GroupType == kGroupTypeNone) return;
  // The case chosen for the Polish side wins over the English analysis. A word without a group has
  // already returned and keeps the defaults 1, 1, 1.
  o_ = G.TargetCase >= 1 ? G.TargetCase : G.Case;
  r_ = G.Gender;
  m_ = G.TargetNumber;

  const int t = G.GetIndex();
  const int count = List_.GroupCount();
  if (t < 0) return;
  // Nearest earlier group with none of the flags F, that is, one that does not itself borrow the
  // value. With t = 3 and groups 2 and 1 flagged the result is 0; group 0 ends the walk even when
  // it is flagged. The first group has no lender and gets -1.
  auto earlier = [&](const TGroupFlagSet& F) {
    if (t == 0) return -1;
    int s = t - 1;
    while (s > 0 && List_.GetGroup(s).HasAnyFlag(F)) --s;
    return s;
  };
  auto later = [&](const TGroupFlagSet& F) {
    if (t >= count - 1) return -1;
    int s = t + 1;
    while (s < count - 1 && List_.GetGroup(s).HasAnyFlag(F)) ++s;
    return s;
  };
  // 0 stands for "no case known", also for an index outside the list, and the callers then leave
  // o_ alone. The range check is needed because the walk below can begin at t - 2 = -1.
  auto caseOf = [&](int s) {
    if (s < 0 || s >= count) return 0;
    TCustomWypGrupa& g = List_.GetGroup(s);
    return g.TargetCase > 0 ? g.TargetCase : (g.Case > 0 ? g.Case : 0);
  };

  // Groups can borrow agreement from a neighbour. Flag 20 borrows gender, case and number from the
  // left and 21 from the right; 22 and 23 borrow just the gender, 24 and 25 the case, 26 and 27
  // the number. Left is tested first and wins if both are set. A gender of 0 is accepted, a number
  // of 0 is not.
  if (G.HasAnyFlag({20, 22})) {
    const int s = earlier({20, 22});
    if (s >= 0 && List_.GetGroup(s).Gender >= 0) r_ = List_.GetGroup(s).Gender;
  } else if (G.HasAnyFlag({21, 23})) {
    const int s = later({21, 23});
    if (s >= 0 && List_.GetGroup(s).Gender >= 0) r_ = List_.GetGroup(s).Gender;
  }

  // Flags 28 and 29 take the case from two groups back and outrank the other case flags. With t =
  // 5 and group 3 flagged 28 as well, the walk steps by two to group 1 and uses its case.
  if (G.HasAnyFlag({28, 29})) {
    int w = t - 2;
    while (w > 0 && List_.GetGroup(w).HasAnyFlag({20, 24, 28, 29}))
      w -= List_.GetGroup(w).HasAnyFlag({28, 29}) ? 2 : 1;
    if (caseOf(w) > 0) o_ = caseOf(w);
  } else if (G.HasAnyFlag({20, 24})) {
    if (const int c = caseOf(earlier({20, 24})); c > 0) o_ = c;
  } else if (G.HasAnyFlag({21, 25})) {
    if (const int c = caseOf(later({21, 25})); c > 0) o_ = c;
  }

  if (G.HasAnyFlag({20, 26})) {
    const int s = earlier({20, 26});
    if (s >= 0 && List_.GetGroup(s).TargetNumber > 0) m_ = List_.GetGroup(s).TargetNumber;
  } else if (G.HasAnyFlag({21, 27})) {
    const int s = later({21, 27});
    if (s >= 0 && List_.GetGroup(s).TargetNumber > 0) m_ = List_.GetGroup(s).TargetNumber;
  }
}

// The first source that applies wins: a form set on the word, then its features, then the -ed or
// -ing variant of the candidate, and the tense last. tenseRows remembers that the tense decided,
// because the conjunction rules further down depend on it.
void TTargetFormBuilder::ChooseVerbForm() {
  const int tense = W_.Tense;
  bool tenseRows = false;
  if (W_.TargetVerbForm >= 1) V_ = W_.TargetVerbForm;
  else if (W_.HasFeature(136)) V_ = 6;
  else if (W_.HasFeature(126)) V_ = 9;
  else if (W_.HasFeature(134)) V_ = 61;
  else if (W_.HasFeature(135)) V_ = 7;
  else if (K_.EdVariant == 1 && !W_.HasFeature(68) && !W_.HasFeature(70)) {
    // The form agrees with the word's own group and not with the subject of the clause, so the
    // subject number is overwritten.
    V_ = 7;
    l_ = m_;
  } else if (K_.EdVariant == 2) V_ = 2;
  else if (K_.IngVariant == 2) V_ = 9;
  else if (W_.HasFeature(26) && (K_.IngVariant == 1 || K_.IngVariant == 3)) V_ = 8;
  else if (K_.IngVariant == 1) {
    V_ = 61;
    l_ = m_;
  } else if (K_.IngVariant == 3) V_ = 6;
  else {
    tenseRows = true;
    switch (tense) {
      // Case 2 goes with the preposition "z " that Build puts before the text for this tense.
      case 99: V_ = 9; l_ = 1; o_ = 2; break;
      case 98: V_ = 9; break;
      case 1: V_ = W_.Aspect < 3 ? 1 : 2; break;
      case 8: V_ = 2; break;
      case 2: case 3: case 4: V_ = tense; break;
      case 6: V_ = 4; break;
      case 7: V_ = 5; break;
      case 13: V_ = 10; break;
      default: V_ = 27; break;
    }
  }
  // The conjunction carries the person (*gdybym miał*), also for a past
  // form the -ed reading chose.
  if ((tenseRows || V_ == 2) && tense == 2 && W_.HasFeature(56)) u_ = u_ < 4 ? 3 : 6;
  // After "gdyby" or "aby" the conditional of "could" or "would" is already
  // said by the conjunction: "Gdybym mógł", "abyśmy się nie spóźnili", not
  // "Gdybym mógłbym", "abyśmy się nie spóźnilibyśmy".
  if (tenseRows && (tense == 4 || tense == 6) && W_.HasFeature(56)) {
    V_ = 2;
    // Persons 1 to 3 are singular and 4 to 6 plural, so "gdybym" with person 1 takes the verb in
    // person 3 and "abyśmy" with person 4 takes it in person 6. The number is kept and the
    // personal ending is not said twice.
    u_ = u_ < 4 ? 3 : 6;
  }
  // Stands last so that it also shifts a form set by the conjunction rules: 2 becomes 22.
  if (W_.HasFeature(68) && V_ >= 1 && V_ <= 4) V_ += 20;
}

void TTargetFormBuilder::AddDerivation(std::string& Text) {
  // Uses the word's own case, number and gender, so it has to be called before the branches below
  // overwrite them for the word that follows.
  auto inflect = [this](std::string_view entry) {
    std::string res;
    InflectPolish(entry, o_, m_, r_, g_, l_, 0, u_, 0, false, false, false, false, res);
    return res;
  };
  // "możliwy" takes over the agreement of the word, and the verb behind "do" goes into the
  // singular genitive: case 2 with form 9.
  if (W_.HasFeature(124)) {
    Text += inflect(std::string("możliwy *8"_cp1250)) + " do ";
    V_ = 9, m_ = 1, o_ = 2;
  } else if (W_.HasFeature(127)) {
    Text += inflect("bycie *3") + " ";
    V_ = 7, m_ = 1, o_ = 5;
  } else if (W_.HasFeature(139)) {
    Text += inflect(std::string("mający *8"_cp1250)) + std::string(" cechę "_cp1250);
    V_ = 9, m_ = 1, o_ = 2;
  } else if (W_.HasFeature(129) || W_.HasFeature(130)) {
    // "w sposób" does not change, and the following word agrees with "sposób" instead of its own
    // group, hence number, case and gender 1.
    Text += "w sposób "_cp1250;
    V_ = W_.HasFeature(129) ? 61 : 7;
    m_ = 1, o_ = 1, r_ = 1;
  } else if (W_.HasFeature(141)) {
    K_.TargetWords.insert(K_.TargetWords.begin(), "osoba *28");
  } else if (W_.HasFeature(142)) {
    K_.TargetWords.push_back("charakter");
    V_ = 61;
  }
}

// "you" as the object right after its verb: no stress on it, so the short
// form (not at the start, not beside "and"/"or", not after "only"/"even").
bool TTargetFormBuilder::WordBeforeInClause() const {
  // Words with Output 0 yield no text and are passed over. A word with output is judged before its
  // clause mark is looked at, so the first word of the clause still counts, as "Nic" does in "Nic
  // się nie stało".
  for (int j = A_ - 1; j >= 0; --j) {
    const TCustomWypSlowo& before = List_.GetWord(j);
    if (before.Output != 0) return before.Form != ",";
    if (before.HasFeature(40)) return false;
  }
  return false;
}

bool TTargetFormBuilder::UnstressedYou() const {
  if (!IsInTagList(W_.Form, "<you><you2><thee>") || A_ < 1) return false;
  int j = A_ - 1;
  while (j >= 0 && List_.GetWord(j).Output == 0) --j;
  if (j < 0) return false;
  const TCustomWypSlowo& before = List_.GetWord(j);
  if (before.PartOfSpeech != kPosVerb) return false;
  // After the preposition a verb governs the full form: "oddzwonię do ciebie".
  const TCustomWypGrupa& group = List_.GetWord(A_).GetGroup();
  if (group.GroupType != kGroupTypeNone && group.HasFlag(kFlagLeadingWords)) return false;
  const auto isCoordinator = [](const TCustomWypSlowo& Word) {
    return IsInTagList(Word.Form, "<and><or><,>");
  };
  // Only the word after needs this test, since the one before has already been found to be a verb.
  return A_ + 1 >= List_.WordCount() || !isCoordinator(List_.GetWord(A_ + 1));
}

std::string TTargetFormBuilder::InflectTargetWords() {
  std::string text;
  // B and C are copies that the loop may change, and a change lasts for the following target
  // words; o_ and r_ keep the values that Build records.
  int B = o_, C = r_;
  bool M = false;
  TCustomWypSlowo& before = List_.GetWord(A_ - 1);
  const bool P = ((before.PartOfSpeech == kPosPreposition && before.Output != 0) ||
                  (before.PartOfSpeech == kPosVerb && (before.ChosenTranslationFlags & 1) != 0) ||
                  (W_.GetGroup().GroupType != kGroupTypeNone && W_.GetGroup().HasFlag(39))) &&
                 W_.Form != "hers";
  for (std::size_t k = 0; k < K_.TargetWords.size(); ++k) {
    std::string T = K_.TargetWords[k];
    std::string X, Q;
    SplitStarCode(T, X, Q, false);
    if (W_.HasFeature(52)) {
      const std::string ordinal = OrdinalOfCardinal(X);
      // An unchanged result means there is no ordinal to use, and the entry stays as it is.
      // Otherwise the code must change too, so that the ordinal is declined as an adjective.
      if (ordinal != X) {
        X = ordinal;
        Q = "*8";
        T = ordinal + " *8";
      }
    }
    bool plain = false;
    if (T == "się *90"_cp1250 && k > 0) {
      T = "się"_cp1250;
      plain = true;
    } else if (T == "wszystko *90" && m_ == 2) {
      T = "wszystek *96";
    } else if (T == "jedne *95") {
      // The plural set here also holds for later target words and ends up in the inflection
      // record.
      T = "jeden *95";
      m_ = 2;
      C = 1;
    }
    if (X == "być"_cp1250 && W_.HasFeature(229) && V_ == 1) V_ = 72;
    const TPartOfSpeech qPos = PartOfSpeechOfCode(Q, kLangPolish, true, true);
    // The first target word settles the case of the rest. A negated verb in form 1 sets M, and a
    // noun after it then gets case 2, the genitive; words that are neither noun nor adjective get
    // case 1.
    if (k == 0) {
      if (qPos == kPosVerb) {
        M = V_ == 9 || (W_.Negation > 0 && std::find(std::begin(kGenitiveAfterNegation),
                                                      std::end(kGenitiveAfterNegation),
                                                      V_) != std::end(kGenitiveAfterNegation));
      }
    } else if (M) {
      B = (qPos == kPosNoun || qPos == kPosAdjective) ? 2 : 1;
    }
    // Agrees with the subject in gender and comes after the genitive rule so as to override it.
    if (Q == "*85") {
      B = (V_ == 1 || V_ == 2) ? 1 : 5;
      C = g_;
    }
    std::string R;
    // A Polish surname in -ski, -cki, -dzki or -ska, -cka, -dzka that no
    // dictionary codes is declined as the adjective it is ("do profesora
    // Wrzeszczyńskiego", "panią Wrzeszczyńską").
    std::string adjectiveSurname;
    if (Q.empty() && W_.HasFeature(182) && IsAdjectiveSurname(T, W_.TargetGender == 3)) {
      adjectiveSurname = T;
      // "Wrzeszczyńska" is turned into the base form "Wrzeszczyński"; gender 3 passed below brings
      // the feminine ending back in the right case.
      adjectiveSurname.back() = 'i';
    }
    if (plain) {
      R = T;
    } else if (!adjectiveSurname.empty()) {
      const int gender = W_.TargetGender == 3 ? 3 : 0;
      InflectPolish(adjectiveSurname + " *8", B, m_, gender, g_, l_, V_, u_, D_, P, false, false,
                    false, R);
    } else if (Q.empty() && (((W_.HasFeature(179) || W_.HasFeature(182)) && W_.TargetGender == 0) ||
                             (W_.HasFeature(179) && W_.TargetGender == 3))) {
      // Takes gender before case, the reverse of InflectPolish.
      DeclineForeignNoun(T, C, B, R);
    } else {
      const bool numeral = W_.HasFeature(145);
      InflectPolish(T, B, m_, C, g_, l_, V_, u_, D_, P, W_.HasFeature(79), false, numeral, R);
      // A numeral that comes out in "-owy" is itself the base form of an adjective, so it goes
      // through the inflection a second time with code *8.
      if (numeral && EndsWith(R, "owy", false)) {
        const std::string entry = R + " *8";
        InflectPolish(entry, B, m_, C, g_, l_, V_, u_, D_, P, W_.HasFeature(79), false, false, R);
      }
    }
    if (W_.HasFeature(136)) ReplaceSuffixByRules(R, "ąc=ąco"_cp1250, R, false);
    text += R + " ";
    LastTargetWord_ = T;
  }
  return text;
}

std::string TTargetFormBuilder::Build() {
  FindSubject();
  TakeGroupAgreement();
  if (o_ < 1) o_ = 1;
  if (W_.Lemma == "be") {
    TCustomWypGrupa& g = List_.GetWord(NextNotAdverbOrNot(A_ + 1)).GetGroup();
    if (g.GroupType != kGroupTypeNone && g.Kind == 25) g_ = g.Gender;
  }
  // Values set on the word itself override those of the group and the subject. For gender and
  // number a negative value means nothing is set, for case 0 does as well. Words with feature 145,
  // treated as numerals, keep the group values.
  if (!W_.HasFeature(145)) {
    if (W_.TargetCase > 0) o_ = W_.TargetCase;
    if (W_.TargetGender >= 0) r_ = W_.TargetGender;
    if (W_.SubjectGender >= 0) g_ = W_.SubjectGender;
    if (W_.TargetNumber >= 0) m_ = W_.TargetNumber;
  }
  // A person code of several digits is cut to its first one: 36 becomes 3, and with a plural
  // subject the next test makes it 6. This has to be settled before ChooseVerbForm, which may
  // rewrite the person.
  u_ = W_.TargetPerson != 0 ? W_.TargetPerson : W_.PersonNumber;
  while (u_ > 9) u_ /= 10;
  if (W_.TargetPerson < 1 && u_ == 3 && l_ == 2) {
    u_ = 6;
  } else if (u_ == 6 && l_ == 1 && h_ >= 0 &&
             IsInTagList(List_.GetWord(h_).Lemma, kCollectiveSubjects)) {
    // English "police" takes a plural verb, but where the Polish subject is singular the verb must
    // be too.
    u_ = 3;
  }
  ChooseVerbForm();

  std::string text;
  if (g_ < 0) g_ = 0;
  if (r_ < 0 && (W_.PartOfSpeech == kPosAdjective || K_.EdVariant == 1 || K_.IngVariant == 1))
    r_ = 1;
  // After "please" Polish says "proszę" and the infinitive ("Proszę
  // usiąść", never "Proszę usiądź"), whatever the option.
  if ((List_.Context.Settings().ImperativProsze || W_.HasFeature(6)) && V_ == 5) {
    if (!W_.HasFeature(6)) text = "proszę "_cp1250;
    V_ = 27;
  }
  AddDerivation(text);
  // Computed after AddDerivation, which may have added a target word. A lone adjective is compared
  // by its ending, so "dobry *8" with Degree 1 gives D_ = 1; otherwise D_ is 0 and Finish puts
  // "bardziej" or "najbardziej" in front.
  D_ = (W_.Degree >= 1 && K_.TargetWords.size() == 1 &&
        K_.TargetWords[0].find(" *8") != std::string::npos)
           ? W_.Degree
           : 0;
  text += InflectTargetWords();

  constexpr std::string_view kAfterWhich = "po tym jak";
  if (StartsWith(text, kAfterWhich, false))
    text = "po tym, jak" + text.substr(kAfterWhich.size());
  if (W_.Tense == 11) {
    // A purpose or a result of "by" is a clause of its own: "zbyt późno, by
    // zadzwonić", "powiedział mi, by został".
    int j = A_ - 1;
    while (j >= 0 && List_.GetWord(j).Output == 0) --j;
    text = (j >= 0 && List_.GetWord(j).Form != "," ? ", by " : "by ") + text;
  }
  else if (W_.Tense == 12) text = "jak " + text;
  else if (W_.Tense == 99) text = "z " + text;

  // Filled after the inflection because that step can still change m_ and V_. A fixed text does
  // not pass here and leaves the record untouched.
  TInflectionRecord& record = W_.InflectionRecord;
  record.Number = m_;
  record.Case = o_;
  record.Gender = r_;
  record.Person = u_;
  record.VerbForm = V_;
  record.SubjectGender = g_;
  record.SubjectNumber = l_;
  Finish(text);
  return text;
}

// The order matters: the degree word goes in before "nie", the form of address after it, and the
// letter case comes last so that a capital falls on whatever word now stands first.
void TTargetFormBuilder::Finish(std::string& Text) {
  Text = W_.TargetPreWord + Text + W_.TargetPostWord;
  std::string lines;
  for (const std::string& line : W_.SearchLines1) lines += line;
  Text = lines + Text;
  for (const std::string& line : W_.SearchLines2) Text += line;
  if (D_ < 1 && !StartsWith(LastTargetWord_, "bardziej", true) &&
      !StartsWith(LastTargetWord_, "najbardziej", true)) {
    if (W_.Degree == 1) Text = "bardziej " + Text;
    else if (W_.Degree == 2) Text = "najbardziej " + Text;
  }
  // Removes the space left after the last target word; without this the test for a final " się"
  // below would fail.
  Text = TrimCharsInSet(Text, TCharSet::Range(0, 32));

  constexpr std::string_view kLet = "niech ";
  if (W_.Negation > 0) {
    if (Text == "to") {
      Text += " nie";
    } else if (StartsWith(Text, kLet, true)) {
      Text.insert(kLet.size(), "nie ");
    } else if (W_.Tense == 11 && StartsWith(Text, ", by ", true)) {
      // Position 4 is just behind ", by", so ", by zadzwonić" becomes ", by nie zadzwonić".
      Text.insert(4, " nie");
    } else if ((W_.Tense == 11 || W_.Tense == 12) &&
               (StartsWith(Text, "by ", true) || StartsWith(Text, "jak ", true))) {
      Text.insert(Text.find(' '), " nie");
    } else if (constexpr std::string_view kSie = " się"_cp1250;
               EndsWith(Text, kSie, false) && Text.find(' ') == Text.size() - kSie.size() &&
               WordBeforeInClause()) {
      // "Nic się nie stało": after a word of the clause "się" goes before
      // the negation of a one-word verb.
      Text = std::string(kSie.substr(1)) + " nie " + Text.substr(0, Text.size() - kSie.size());
    } else {
      Text = "nie " + Text;
    }
  }
  // Runs after the negation and inserts at the same place, so the form of address lands between
  // "niech" and "nie".
  if (W_.PersonNumber == 2 && W_.Tense == 7 && StartsWith(Text, kLet, true)) {
    const int address = List_.Context.Settings().ZaimekYou;
    if (address >= kFirstPoliteAddress && address < static_cast<int>(kAddressForms.size()))
      Text.insert(kLet.size(), std::string(kAddressForms[address].Singular) + " ");
  }
  if (Text.empty()) return;
  if (IsUpperLetter(Text[0]) || !W_.TextBefore.empty()) {
    Text = ApplyLetterCase(
        Text, LetterCaseFromFlags(false, W_.FoundUpperCase != 0, W_.FoundTitleCase != 0));
  } else {
    Text = ApplyLetterCase(Text, LetterCaseFromFlags(W_.FoundCapitalized != 0 || W_.CapitalFlag != 0,
                                                     W_.FoundUpperCase != 0,
                                                     W_.FoundTitleCase != 0));
  }
}

}  // namespace

// Leaves Text empty for a word without output and for a candidate with neither fixed text nor
// target words. If there is no candidate at that index, the English form is returned unchanged. A
// fixed text takes precedence over the target words.
void TWypSlowaEn::GetTargetForm(int WordIndex, int CandidateIndex, std::string& Text) {
  TCustomWypSlowo& W = GetWord(WordIndex);
  Text.clear();
  if (W.Output == 0) return;
  TTlumaczenie* K = W.Translations.Item(CandidateIndex);
  if (K == nullptr) {
    Text = W.Form;
    return;
  }
  if (K->FixedText.empty() && K->TargetWords.empty()) return;
  TTargetFormBuilder builder(*this, WordIndex, *K);
  if (!K->FixedText.empty()) {
    Text = K->FixedText;
    // After the verb Polish says the short forms: "czekam na ciebie", but
    // "powiem ci", "widzę cię".
    if (builder.UnstressedYou()) {
      if (Text == "ciebie") Text = "cię"_cp1250;
      else if (Text == "tobie") Text = "ci";
    }
    builder.FinishFixed(Text);
    return;
  }
  Text = builder.Build();
}

}  // namespace zendra
