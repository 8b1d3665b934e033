// The base target form of a word: English text from a Polish source word,
// and the texts of its group.
#include "foundation/letter_case.h"
#include "foundation/spelling_variants.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/tokens.h"
#include "generation/english_word_form.h"
#include "utterance/feature_catalogue.h"
#include "utterance/word_list.h"

namespace zendra {

namespace {

constexpr TCharSet kTrimmed = TCharSet::Range(0, 32);
constexpr TCharSet kBlank = TCharSet(" ");
// The generator ends a word with one such byte when it takes "of" after a
// head noun, with two when it is the first part of a hyphenated compound.
constexpr char kCompoundMark = '\xF7';
constexpr std::string_view kOfMark = "of% ";
constexpr std::string_view kArticles = "<a><an><the>";
constexpr std::string_view kSilentHWords = "<hour><honour>";
constexpr std::string_view kYouSoundWords = "<union><university>";
constexpr TCharSet kVowelLetters = TCharSet("aeioué"_cp1252);

// "lie" of "kłamać" is the regular verb, which the generator knows as "lie2".
void MarkRegularLie(std::string& Text) {
  if (Text == "lie" || Text == "to lie") {
    Text += '2';
  } else if (Text.starts_with("lie ")) {
    Text.insert(3, "2");
  } else if (Text.starts_with("to lie ")) {
    Text.insert(6, "2");
  }
}

std::string JoinedLines(const std::vector<std::string>& Lines) {
  std::string text;
  for (const std::string& line : Lines) text += " " + line;
  return TrimCharsInSet(text, kTrimmed);
}

// The number of a case code's first character: 1..7, the plural letters
// A..F 1..6; 0 for none.
int CaseOfCodes(std::string_view CaseCodes) {
  if (CaseCodes.empty()) return 0;
  const char c = CaseCodes.front();
  if (c >= '1' && c <= '7') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 1;
  return 0;
}

// Steps of the target words of candidate K of word W, in group G (none for
// a word in no group): spelling, the generator, its marks, the degree.
std::string InflectedTargetWords(TCustomWypSlowo& W, const TTlumaczenie& K, TCustomWypGrupa* G,
                                 bool LastOfGroup, int SpellingDirection) {
  std::string text;
  for (std::size_t i = 0; i < K.TargetWords.size(); ++i) {
    // The spelling lists hold words: the code stays as it is.
    std::string word, code;
    SplitStarCode(K.TargetWords[i], word, code, false);
    word = ConvertEnglishSpelling(word, SpellingDirection);
    if (i + 1 == K.TargetWords.size() && W.HasFeature(kFeatNessAppended)) word += "ness";
    text += word + (code.empty() ? "" : " " + code) + " ";
  }
  text = TrimCharsInSet(text, kTrimmed);
  if (W.Lemma.find("kłamać"_cp1250) != std::string::npos ||
      W.Lemma.find("okłamywać"_cp1250) != std::string::npos) {
    MarkRegularLie(text);
  }

  const TPartOfSpeech partOfSpeech =
      K.MeaningIndex != 0 ? W.Meanings.Get(K.MeaningIndex).PartOfSpeech : W.PartOfSpeech;
  const int number = G ? G->TargetNumber : 1;
  const int altGender = G ? G->TargetGender : 1;
  // An address form as subject sets the person the verb agrees with.
  const int person = G ? (G->Person != 0 ? G->Person : G->PersonNumber) : 1;
  const int verbForm = G ? G->VerbForm : 1;
  const std::string caseCodes = G ? G->CaseCodes : "1";
  // The group kind travels as the generator's voice mark: kind 37 is '%',
  // the passive.
  const char kindMark = G ? static_cast<char>(G->Kind) : '\0';
  std::string inflected;
  InflectEnglish(text, partOfSpeech, number, altGender, W.TargetGender, person, verbForm, 0,
                 caseCodes, kindMark, W.Features, G ? G->Flags : TGroupFlagSet(), inflected);
  text = TrimCharsInSet(inflected, kTrimmed);

  W.RemoveFeature(kFeatHyphenatedPart);
  if ((!text.empty() && text.back() == kCompoundMark) || text.starts_with(kOfMark) ||
      W.HasFeature(kFeatDenominalAdjective)) {
    const bool compoundPart = text.ends_with(std::string(2, kCompoundMark));
    std::erase(text, kCompoundMark);
    if (text.starts_with(kOfMark)) text.erase(0, kOfMark.size());
    if (LastOfGroup) {
      text = "of " + text;
    } else if (compoundPart) {
      text += '-';
      W.AddFeature(kFeatHyphenatedPart);
    }
  }
  text = CompareEnglish(text, partOfSpeech, W.Degree);

  TInflectionRecord& record = W.InflectionRecord;
  record.Number = number;
  record.Case = CaseOfCodes(caseCodes);
  record.Gender = W.TargetGender;
  record.Tense = 0;
  record.Person = person;
  record.VerbForm = verbForm;
  record.PartOfSpeechMark[0] = static_cast<char>(partOfSpeech);
  record.PartOfSpeechMark[1] = '1';
  return text;
}

// The article before a text whose first token is Token, for determiner 1
// ("the") or another determiner ("a"/"an"); none before an article.
std::string ArticleFor(std::string_view Token, int Determiner) {
  if (Token.empty() || IsInTagList(Token, kArticles, true)) return {};
  if (Determiner == 1) return "the";
  if (IsInTagList(Token, kSilentHWords, true) ||
      (kVowelLetters.Contains(Token.front()) && !IsInTagList(Token, kYouSoundWords))) {
    return "an";
  }
  return "a";
}

}  // namespace

void TCustomWypSlowa::GetTargetForm(int WordIndex, int CandidateIndex, std::string& Text) {
  TCustomWypSlowo& W = GetWord(WordIndex);
  TTlumaczenie* K = W.Translations.Item(CandidateIndex);
  TCustomWypGrupa* G = RealGroupOf(WordIndex);
  Text.clear();
  const TLetterCase wordCase =
      LetterCaseFromFlags(W.FoundCapitalized != 0, W.FoundUpperCase != 0, W.FoundTitleCase != 0);

  if (W.Output != 0 && K == nullptr) {
    Text = ApplyLetterCase(W.Form, wordCase);
    W.OutputLanguage = Context.SourceLang;
    return;
  }
  if (W.Output != 0 && !(K->FixedText.empty() && K->TargetWords.empty())) {
    K->Article.clear();
    Text = !K->FixedText.empty() ? K->FixedText
                                 : InflectedTargetWords(W, *K, G, G && G->LastWord == WordIndex,
                                                        Context.Settings().TekstWyjsciowy);
    if (W.FoundCapitalized != 0) Text = ApplyLetterCase(Text, wordCase);
    if (G && G->FirstWord == WordIndex && G->Determiner > 0) {
      int pos = 1, stop = 0;
      K->Article = ArticleFor(ReadToken(Text, pos, stop, kBlank), G->Determiner);
    }
    Text = W.TargetPreWord + Text + W.TargetPostWord;
    for (auto line = W.SearchLines1.rbegin(); line != W.SearchLines1.rend(); ++line)
      Text = *line + Text;
    for (const std::string& line : W.SearchLines2) Text += line;
  }
  if (K != nullptr && CandidateIndex == W.ChosenTranslation) W.ChosenArticle = K->Article;
}

void TCustomWypSlowa::GetGroupTexts(int Index, std::string& Before, std::string& After) {
  Before.clear();
  After.clear();
  TCustomWypGrupa* group = RealGroupOf(Index);
  if (group == nullptr) return;
  const auto hasOutput = [this](int i) {
    const TCustomWypSlowo* word = WordOrNull(i);
    return word != nullptr && word->Output != 0;
  };
  if (!hasOutput(Index) && group->LastWord > group->FirstWord) return;

  int first = group->LastWord;
  for (int i = group->FirstWord; i < group->LastWord; ++i) {
    if (hasOutput(i)) {
      first = i;
      break;
    }
  }
  int last = group->FirstWord;
  for (int i = group->LastWord; i >= group->FirstWord; --i) {
    if (hasOutput(i)) {
      last = i;
      break;
    }
  }
  if (Index == first) Before = JoinedLines(group->TextsBefore);
  if (Index == last) After = JoinedLines(group->TextsAfter);
}

}  // namespace zendra
