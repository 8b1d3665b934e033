// ISpeechEngine: the synthesiser behind the speech component. One engine
// speaks one text at a time, asynchronously, and reports on the interface
// thread (the thread that made it) through its three events.
//
// Scales: rate -10..10 (0 normal), volume 0..100 (100 normal); both read
// back as set. Positions and lengths count UTF-16 units of the spoken text,
// so one character of a pane (a paragraph end too) is one position.
//
// Events: OnStarted once per Speak; OnWord for each word reached, with the
// word's position in the text given to Speak; OnEnded exactly once per
// Speak, when the text was spoken or at once inside Purge. After Pause or
// Purge no event of the stopped run arrives any more, so a late word never
// moves a restored selection.
//
// An engine that is not Available speaks nothing, lists no voice and fires
// no event; its setters do nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zendra {

struct TSpeechVoice {
  std::string Id;       // the engine's identifier
  std::u16string Name;  // the description shown and stored
};

class ISpeechEngine {
 public:
  virtual ~ISpeechEngine() = default;

  virtual bool Available() const = 0;

  virtual std::vector<TSpeechVoice> Voices() const = 0;
  // The identifier of the current voice; empty when none.
  virtual std::string CurrentVoice() const = 0;
  // False, nothing changed, for an identifier not listed.
  virtual bool SetVoice(const std::string& Id) = 0;

  virtual int Rate() const = 0;
  virtual void SetRate(int Rate) = 0;
  virtual int Volume() const = 0;
  virtual void SetVolume(int Volume) = 0;

  // Ends any text being spoken (as Purge) and starts speaking Text. False
  // when unavailable.
  virtual bool Speak(const std::u16string& Text) = 0;
  // Only while a text is spoken and not paused.
  virtual void Pause() = 0;
  // Only while paused: speaking goes on from the word that was paused.
  virtual void Resume() = 0;
  // Drops the text being spoken (paused or not); its OnEnded fires here.
  virtual void Purge() = 0;

  std::function<void()> OnStarted;
  std::function<void(int Position, int Length)> OnWord;
  std::function<void()> OnEnded;
};

// Where an engine of the system's synthesiser sends its sound.
struct TSpeechOutput {
  // True: the samples are kept in memory (SpokenSamples), no sound device
  // is opened. False: the synthesiser's own audio output.
  bool ToBuffer = false;
  // The synthesiser's data folder; empty: its installed data.
  std::string DataPath;
};

// The system's synthesiser (espeak-ng). Only one may exist at a time, and
// the synthesiser is set up once per process: a second engine, one with
// another output than the first, or one without its data is not Available
// (with a log line).
std::unique_ptr<ISpeechEngine> MakeSystemSpeechEngine(const TSpeechOutput& Output);
// The samples an engine of MakeSystemSpeechEngine with ToBuffer has made so
// far (16-bit mono); empty for any other engine.
std::vector<short> SpokenSamples(const ISpeechEngine& Engine);

// The engine the program's speech component is made with: the factory when
// one is set (tests), else the system's synthesiser on its audio output.
using TSpeechEngineFactory = std::function<std::unique_ptr<ISpeechEngine>()>;
void SetSpeechEngineFactory(TSpeechEngineFactory Factory);
std::unique_ptr<ISpeechEngine> MakeSpeechEngine();

// The system synthesiser's speed for a rate of -10..10: 175 * 3^(Rate/10)
// words a minute, within 80..450.
int WordsPerMinute(int Rate);

}  // namespace zendra
