/*
 * Loads dictionaries and fills word lists for the analysers' tests. Both word fillers share one
 * tokeniser, which hands over each token with its byte offsets; one adds the tokens as ordinary
 * words, the other strips them to bare forms for the test to dress up. The dictionary fixture
 * works on the one set that Dictionaries() returns, so fixtures must not overlap: a second load
 * replaces the first, and the destructor of either empties the set for both.
 */
#include "analysis_test_kit.h"

#include <memory>

#include "test_analyser.h"

namespace zendra::kit {

namespace {

std::string UserDictionaryOf(TWorkingMode Mode) {
  return Mode == PolEng ? "poleng3.su" : "engpol3.su";
}

// Add (token, its start, its end) for each blank-separated token of Text.
void ForEachToken(std::string_view Text,
                  const std::function<void(const std::string&, int, int)>& Add) {
  // For "a  b" the empty stretch between the two blanks is skipped, and the calls are ("a", 0, 1)
  // and ("b", 3, 4); the end is one past the last byte.
  std::size_t start = 0;
  while (start < Text.size()) {
    std::size_t end = Text.find(' ', start);
    if (end == std::string_view::npos) end = Text.size();
    if (end > start)
      Add(std::string(Text.substr(start, end - start)), static_cast<int>(start),
          static_cast<int>(end));
    start = end + 1;
  }
}

}  // namespace

TFixtureDictionaries::TFixtureDictionaries(TWorkingMode Mode, const std::string& Folder)
    : EmptyFolder_(Folder + "/../none/") {
  utttest::UseWorkingMode(Mode);
  TDictionarySet& set = Dictionaries();
  set.ProgramFolder = Folder + "/";
  Problems = set.LoadDictionaries(false, set.ProgramFolder + UserDictionaryOf(Mode),
                                  set.ProgramFolder, true);
}

TFixtureDictionaries::~TFixtureDictionaries() {
  TDictionarySet& set = Dictionaries();
  // The set outlives the fixture, so it is loaded once more from a folder meant to hold no files;
  // otherwise the next test would still find this one's entries.
  set.ProgramFolder = EmptyFolder_;
  set.LoadDictionaries(false, set.ProgramFolder + "none.su", set.ProgramFolder, true);
}

TRunContext MakeContext(TLangIndex Source, TLangIndex Target,
                        const std::function<void(TTranslationSnapshot&)>& Change) {
  auto snapshot = std::make_shared<TTranslationSnapshot>();
  // The general domain, as a snapshot of settings without a chosen profile.
  snapshot->ActiveDomains = TDomainSet::Of(0);
  // Change runs after the default domain is set, so it can replace that too. An empty function
  // must be skipped, since calling one throws.
  if (Change) Change(*snapshot);
  return TRunContext(Source, Target, snapshot);
}

void AddTokens(TCustomWypSlowa& List, std::string_view Text) {
  ForEachToken(Text, [&](const std::string& Token, int Start, int End) {
    // WordCount is read before the word goes in, so only the first word of the list gets the 1,
    // even when the text begins with a blank or a second call adds more. A run of blanks shrinks
    // to one before the word, while the offsets still count them all.
    List.AddWord(Token, Start == 0 ? "" : " ", "", {}, List.WordCount() == 0 ? 1 : 0, Start, End,
                 {});
  });
}

std::string Forms(TCustomWypSlowa& List) {
  std::string s;
  for (int i = 0; i < List.WordCount(); ++i) {
    if (i > 0) s += ' ';
    s += List.GetWord(i).Form;
  }
  return s;
}

std::string Text(TCustomWypSlowa& List) {
  std::string s = List.LeadingText;
  for (int i = 0; i < List.WordCount(); ++i)
    s += List.GetSurroundings(i).Before + List.GetWord(i).Form + List.GetSurroundings(i).After;
  return s + List.TrailingText;
}

void AddKitWords(TCustomWypSlowa& List, std::string_view Text) {
  TWordFeatureSet keep;
  keep.Add(223);
  ForEachToken(Text, [&](const std::string& Token, int Start, int End) {
    // Feature 223 has to be on the word while AddWord runs, so that the form is kept without a
    // lookup; it comes off right afterwards.
    List.AddWord(Token, Start == 0 ? "" : " ", "", {}, 0, Start, End, keep);
    TCustomWypSlowo& word = List.GetWord(List.WordCount() - 1);
    for (int bit : {74, 75, 76, 223}) word.RemoveFeature(bit);
    word.Lemma = word.Form;
  });
}

TCustomWypGrupa& AddKitGroup(TCustomWypSlowa& List, int First, int Last, int GroupType, int Kind) {
  TCustomWypGrupa& group =
      List.GetGroup(List.AddGroup(First, static_cast<std::uint8_t>(GroupType)));
  // AddGroup takes just the first word and the type, so the end and the kind follow here. Both
  // codes are cut to a byte: 256 would become 0.
  group.SetLastWord(Last);
  group.Kind = static_cast<std::uint8_t>(Kind);
  return group;
}

}  // namespace zendra::kit
