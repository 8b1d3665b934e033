/*
 * Enumerates the combinations of translation candidates in a word list, nested utterances
 * included, then writes or applies one of them by its number. BuildSentenceVariants works from the
 * inside out: nested lists are built first, so that one variant of a nested list counts as a
 * single choice of the word that holds it. SentenceVariantText and ApplySentenceVariant read the
 * stored choices back and descend the same way, so the variants must be built before either is
 * called. Applying a variant reorders the candidates and therefore discards the stored list.
 */
#include <algorithm>

#include "utterance/utterance_list.h"
#include "utterance/word_list.h"

namespace zendra {

namespace {

constexpr std::int64_t kCountOutOfRange = 2147483647;

// The word lists of the utterances nested in Word, in order.
std::vector<TCustomWypSlowa*> NestedLists(TCustomWypSlowo& Word) {
  std::vector<TCustomWypSlowa*> lists;
  if (TWypowiedzenia* nested = Word.NestedUtterances.get())
    for (int k = 0; k < nested->Count(); ++k) lists.push_back(&nested->GetItem(k)->Words());
  return lists;
}

// One digit of the enumeration: a word's candidate or a nested list's variant.
struct TDigit {
  int* Value;
  int Limit;  // at least 1
};

}  // namespace

std::int64_t TCustomWypSlowa::BuildSentenceVariants() {
  VariantCounter = 0;
  std::int64_t count = 1;
  bool outOfRange = false;
  auto multiply = [&](std::int64_t factor) {
    if (!outOfRange && __builtin_mul_overflow(count, factor, &count)) outOfRange = true;
  };
  // The digits in the order they grow: a word's nested lists before the word.
  std::vector<TDigit> digits;
  for (int i = 0; i < WordCount(); ++i) {
    TCustomWypSlowo& word = GetWord(i);
    for (TCustomWypSlowa* nested : NestedLists(word)) {
      multiply(nested->BuildSentenceVariants());
      // The digit runs over the variants the nested list has stored, at most kMaxVariants, while
      // the count multiplied above is the full product.
      digits.push_back({&nested->VariantCounter, std::max(nested->Variants.Count(), 1)});
    }
    if (word.TranslationCount() > 0) multiply(word.TranslationCount());
    digits.push_back({&word.VariantCounter, std::max(word.TranslationCount(), 1)});
  }

  Variants.Clear();
  Variants.WordCount = WordCount();
  for (TDigit& d : digits) *d.Value = 0;
  while (Variants.Count() < kMaxVariants) {
    TZdanie& variant = Variants.Get(Variants.Add());
    for (int i = 0; i < WordCount(); ++i) {
      TCustomWypSlowo& word = GetWord(i);
      TZdanieSlowo& entry = variant.GetWord(i);
      entry.Choice = word.VariantCounter;
      const std::vector<TCustomWypSlowa*> nested = NestedLists(word);
      entry.SetNestedCount(static_cast<int>(nested.size()));
      for (std::size_t k = 0; k < nested.size(); ++k)
        entry.SetNestedChoice(static_cast<int>(k), nested[k]->VariantCounter);
    }
    // The first digit runs fastest: digits at their limit go back to 0 and the next one grows.
    // Limits 2 and 3 give (0,0), (1,0), (0,1), (1,1), (0,2), (1,2), and then no digit can grow.
    std::size_t grow = 0;
    while (grow < digits.size() && *digits[grow].Value + 1 >= digits[grow].Limit) ++grow;
    if (grow == digits.size()) break;
    for (std::size_t d = 0; d < grow; ++d) *digits[d].Value = 0;
    ++*digits[grow].Value;
  }
  return outOfRange ? kCountOutOfRange : count;
}

void TCustomWypSlowa::SentenceVariantText(int N, std::string& Text) {
  Text.clear();
  // With N out of range the text stays empty, without even LeadingText and TrailingText.
  if (N < 0 || N >= Variants.Count()) return;
  const TZdanie& variant = Variants.Get(N);
  Text = LeadingText;
  std::string part;
  for (int i = 0; i < WordCount(); ++i) {
    TCustomWypSlowo& word = GetWord(i);
    const TZdanieSlowo& entry = variant.GetWord(i);
    word.GetOutputText(entry.Choice, part);
    Text += part;
    const std::vector<TCustomWypSlowa*> nested = NestedLists(word);
    for (std::size_t k = 0; k < nested.size(); ++k) {
      nested[k]->SentenceVariantText(entry.GetNestedChoice(static_cast<int>(k)), part);
      Text += part;
    }
  }
  Text += TrailingText;
}

void TCustomWypSlowa::ApplySentenceVariant(int N) {
  if (N < 0 || N >= Variants.Count()) return;
  const TZdanie& variant = Variants.Get(N);
  for (int i = 0; i < WordCount(); ++i) {
    TCustomWypSlowo& word = GetWord(i);
    const TZdanieSlowo& entry = variant.GetWord(i);
    if (word.TranslationCount() > 0) word.SelectTranslation(entry.Choice);
    const std::vector<TCustomWypSlowa*> nested = NestedLists(word);
    for (std::size_t k = 0; k < nested.size(); ++k)
      nested[k]->ApplySentenceVariant(entry.GetNestedChoice(static_cast<int>(k)));
  }
  // SelectTranslation has moved candidates to the front, so the stored indices no longer name the
  // same ones.
  Variants.Clear();
}

}  // namespace zendra
