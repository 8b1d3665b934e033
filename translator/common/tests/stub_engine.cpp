/*
 * Builds test utterances for Polish and English whose analysis and generation run through one
 * TStubEngine: its counters, hooks and word table. The constructor registers the creators, the
 * utterances hand their words back to AnalyseWord, and the destructor withdraws the creators.
 * Utterances hold the engine by reference, so it has to outlive them.
 */
#include "stub_engine.h"

#include <memory>

#include "test_analyser.h"
#include "utterance/utterance_list.h"

namespace zendra::enginestub {
namespace {

class TStubWypowiedzenie : public utttest::TTestWypowiedzenie {
 public:
  TStubWypowiedzenie(TWypowiedzenia* Owner, TStubEngine& Engine)
      : TTestWypowiedzenie(Owner), Engine(Engine) {
    WordList.WordAnalysis = [this](utttest::TTestWypSlowo& w) { this->Engine.AnalyseWord(w); };
  }

  void Analyse(int Mode) override {
    ++Engine.Analysed;
    if (Engine.OnAnalyse) Engine.OnAnalyse(*this);
    TTestWypowiedzenie::Analyse(Mode);
  }

  void Generate() override {
    ++Engine.Generated;
    if (Engine.OnGenerate) Engine.OnGenerate(*this);
    for (int i = 0; i < WordList.WordCount(); ++i) WordList.GetWord(i).StoreOutputText();
    TTestWypowiedzenie::Generate();
  }

 private:
  TStubEngine& Engine;
};

}  // namespace

TStubEngine::TStubEngine(std::map<std::string, std::string> Words) : Words(std::move(Words)) {
  for (TLangIndex language : {kLangPolish, kLangEnglish}) {
    RegisterUtteranceCreator(language, [this](TWypowiedzenia& List) {
      return std::make_unique<TStubWypowiedzenie>(&List, *this);
    });
  }
}

TStubEngine::~TStubEngine() {
  // The creators capture this, so null replaces them before the engine is gone.
  for (TLangIndex language : {kLangPolish, kLangEnglish}) RegisterUtteranceCreator(language, nullptr);
}

void TStubEngine::AnalyseWord(TCustomWypSlowo& Word) const {
  const int index = Word.GetIndex();
  // Marks move one at a time to the front of After, which keeps their order: "dom.," moves "," and
  // then ".", so After begins with ".,". A form of one character stays whole, so a lone "." is
  // looked up as a word.
  while (Word.Form.size() > 1 && (Word.Form.back() == '.' || Word.Form.back() == ',') &&
         Word.WordList != nullptr && index >= 0) {
    TPrzedPo& around = Word.WordList->GetSurroundings(index);
    around.After.insert(around.After.begin(), Word.Form.back());
    Word.Form.pop_back();
    --Word.SourceEnd;
  }
  const auto found = Words.find(Word.Form);
  if (found == Words.end()) {
    Word.SetClass(-1);
    return;
  }
  Word.SetClass(1);
  Word.Lemma = Word.Form;
  std::size_t start = 0;
  // "dom|budynek" is cut at bar 3, then start is 4 and no bar is left, so the rest is added last.
  // An empty table value still gives one empty candidate.
  for (;;) {
    const std::size_t bar = found->second.find('|', start);
    Word.Translations.InsertText(Word.Translations.Count(),
                                 found->second.substr(start, bar == std::string::npos ? bar : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  Word.ChosenTranslation = 0;
  Word.TranslationsBuilt = 1;
}

}  // namespace zendra::enginestub
