/*
 * Decides which engine the program gets, a factory's or the system synthesiser's, and turns a rate
 * into words a minute.
 */
#include "translator/speech/speech_engine.h"

#include <algorithm>
#include <cmath>

namespace zendra {
namespace {

TSpeechEngineFactory& Factory() {
  // Built on first use, so it is ready even for a call during static initialisation.
  static TSpeechEngineFactory factory;
  return factory;
}

}  // namespace

void SetSpeechEngineFactory(TSpeechEngineFactory Factory_) { Factory() = std::move(Factory_); }

std::unique_ptr<ISpeechEngine> MakeSpeechEngine() {
  if (Factory()) return Factory()();
  return MakeSystemSpeechEngine({});
}

int WordsPerMinute(int Rate) {
  const double words = 175.0 * std::pow(3.0, Rate / 10.0);
  // Rate 5 gives 303.1, rounded to 303.
  return std::clamp(static_cast<int>(std::lround(words)), 80, 450);
}

}  // namespace zendra
