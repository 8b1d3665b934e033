/*
 * Supplies the working parts behind the utterance tests: it sets up the working mode, builds word
 * lists out of plain text and answers dictionary look-ups from readings a test has prepared. A
 * list creates its own words and passes them its analysis hook, and an utterance logs a driving
 * operation before handing it to the base. The registration and the main dictionary fixture change
 * program-wide state in their constructors and undo the binding in their destructors, so they work
 * as scoped objects. The working mode has to be set before the dictionary character sets are
 * configured, and both come before any line is read or parsed.
 */
#include "test_analyser.h"

#include <gtest/gtest.h>

#include "dictionaries/dictionary_set.h"
#include "foundation/dictionary_file.h"
#include "foundation/product_identity.h"

namespace zendra::utttest {

void UseWorkingMode(TWorkingMode Mode) {
  SetAppId(15, 3, 0, 6);
  SetWorkingMode(Mode);
}

// The dictionary set is local to the call, so the entry is parsed against a main dictionary other
// than the one Dictionaries() holds. The working mode, however, stays at Mode after the return.
bool ParseEntry(TTransSlownikSlowo& Entry, std::string_view Line, TWorkingMode Mode) {
  UseWorkingMode(Mode);
  TDictionarySet set;
  set.ConfigureDictionaryCharSets();
  return Entry.Parse(Line, false, false, set.TransMainDictionary);
}

TTestWypSlowo::TTestWypSlowo(const TRunContext& Context) : TCustomWypSlowo(nullptr, Context) {}

TTestWypSlowo::TTestWypSlowo(TCustomWypSlowa* List, const TRunContext& Context)
    : TCustomWypSlowo(List, Context) {}

// The hook is copied at creation, so a WordAnalysis assigned later does not reach words already in
// the list.
std::unique_ptr<TCustomWypSlowo> TTestWypSlowa::CreateWord() {
  auto word = std::make_unique<TTestWypSlowo>(this, Context);
  word->Analysis = WordAnalysis;
  return word;
}

// Offsets count from the start of this Text with an exclusive end: "he said" gives 0..2 and 3..7.
// A run of blanks yields no empty words, and the capital mark goes only to a word added to an
// empty list.
void TTestWypSlowa::AddWords(std::string_view Text) {
  std::size_t start = 0;
  while (start < Text.size()) {
    std::size_t end = Text.find(' ', start);
    if (end == std::string_view::npos) end = Text.size();
    if (end > start) {
      const std::string token(Text.substr(start, end - start));
      AddWord(token, start == 0 ? "" : " ", "", {}, WordCount() == 0 ? 1 : 0,
              static_cast<int>(start), static_cast<int>(end), {});
    }
    start = end + 1;
  }
}

std::string TTestWypSlowa::Forms() {
  std::string s;
  for (int i = 0; i < WordCount(); ++i) {
    if (i > 0) s += ' ';
    s += GetWord(i).Form;
  }
  return s;
}

std::string TTestWypSlowa::Text() {
  std::string s = LeadingText;
  for (int i = 0; i < WordCount(); ++i)
    s += GetSurroundings(i).Before + GetWord(i).Form + GetSurroundings(i).After;
  return s + TrailingText;
}

// The form is ignored; the pass alone selects the readings. A repeated call appends the same
// meanings again.
bool TTestWypSlowo::LookUpForm(const std::string&, bool Second, bool) {
  LookUpPasses.push_back(Second);
  for (const TTestReading& r : Second ? SecondPass : FirstPass) {
    TZnaczenie& m = Meanings.Get(Meanings.Add());
    m.Lemma = r.Lemma;
    m.ClassCode = r.ClassCode;
    m.PartOfSpeech = r.PartOfSpeech;
  }
  return !(Second ? SecondPass : FirstPass).empty();
}

TTestWypowiedzenie::TTestWypowiedzenie(TWypowiedzenia* Owner)
    : TCustomWypowiedzenie(Owner), WordList(this, Owner ? Owner->Context : TRunContext()) {}

void TTestWypowiedzenie::Analyse(int Mode) {
  if (Log) Log->push_back(SourceText + " analyse " + std::to_string(Mode));
  TCustomWypowiedzenie::Analyse(Mode);
}

void TTestWypowiedzenie::Generate() {
  if (Log) Log->push_back(SourceText + " generate");
  TCustomWypowiedzenie::Generate();
}

void TTestWypowiedzenie::RecordAnalysis() {
  if (Log) Log->push_back(SourceText + " record");
  TCustomWypowiedzenie::RecordAnalysis();
}

TTestUtteranceRegistration::TTestUtteranceRegistration(TLangIndex Language,
                                                       std::vector<std::string>* Log)
    : Language(Language) {
  // The creator keeps the bare Log pointer, so the vector must outlive the utterances made through
  // it.
  RegisterUtteranceCreator(Language, [Log](TWypowiedzenia& List) {
    auto utterance = std::make_unique<TTestWypowiedzenie>(&List);
    utterance->Log = Log;
    return utterance;
  });
}

TTestUtteranceRegistration::~TTestUtteranceRegistration() {
  // Clears the creator; one registered earlier for the language is not put back.
  RegisterUtteranceCreator(Language, nullptr);
}

TMainDictionaryFixture::TMainDictionaryFixture(TWorkingMode Mode, const char* File) {
  UseWorkingMode(Mode);
  Dictionaries().ConfigureDictionaryCharSets();
  Lines = std::make_unique<TLineList>(ReadDictionaryFile(File));
  TransMainDictionary().SetLines(Lines.get());
}

// The dictionary holds a bare pointer to Lines, so it is unbound here, before the member is
// destroyed.
TMainDictionaryFixture::~TMainDictionaryFixture() { TransMainDictionary().SetLines(nullptr); }

TZnaczenie& TMainDictionaryFixture::AddMeaning(TZnaczenia& Meanings, std::string_view Headword,
                                               int ClassCode, std::uint8_t DictionaryKind) {
  // The qualification is needed because the member of the same name hides the free function.
  TZnaczenie& m = utttest::AddMeaning(Meanings, Headword, ClassCode, 50, DictionaryKind);
  m.PartOfSpeech = PartOfSpeechOfClass(static_cast<TWordClass>(ClassCode), Meanings.SourceLang);
  int index = -1;
  TTransSlownikGlowny& main = TransMainDictionary();
  if (main.FindHeadword(Headword, index)) {
    m.Entry.Assign(main.GetEntry(index));
    m.EntryIndex = index;
  } else {
    // Not fatal: the meaning is still returned, without an entry.
    ADD_FAILURE() << "no headword " << Headword;
  }
  return m;
}

TZnaczenie& AddMeaning(TZnaczenia& Meanings, std::string_view Lemma, int ClassCode, int Weight,
                       std::uint8_t DictionaryKind) {
  TZnaczenie& m = Meanings.Get(Meanings.Add());
  m.Lemma = Lemma;
  m.ClassCode = ClassCode;
  m.Weight = Weight;
  m.DictionaryKind = DictionaryKind;
  return m;
}

}  // namespace zendra::utttest
