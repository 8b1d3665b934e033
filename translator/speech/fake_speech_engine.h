// TFakeSpeechEngine: an in-memory ISpeechEngine for tests. It speaks
// nothing by itself: the test fires its events (FireStarted, FireWord,
// FireEnded) and reads what it was asked to do. Values are kept raw, as a
// synthesiser keeps them.
#pragma once

#include <string>
#include <vector>

#include "translator/speech/speech_engine.h"

namespace zendra {

class TFakeSpeechEngine final : public ISpeechEngine {
 public:
  explicit TFakeSpeechEngine(bool Available = true);

  bool Available() const override { return IsAvailable; }
  std::vector<TSpeechVoice> Voices() const override;
  std::string CurrentVoice() const override;
  bool SetVoice(const std::string& Id) override;
  int Rate() const override;
  void SetRate(int Value) override;
  int Volume() const override;
  void SetVolume(int Value) override;
  bool Speak(const std::u16string& Text) override;
  void Pause() override;
  void Resume() override;
  void Purge() override;

  // The events of the text being spoken.
  void FireStarted();
  void FireWord(int Position, int Length);
  // The end of the text; nothing when none is being spoken.
  void FireEnded();

  bool IsAvailable;
  std::vector<TSpeechVoice> VoiceList;
  std::string Voice;
  int RateValue = 0;
  int VolumeValue = 100;
  // Every text given to Speak, in order.
  std::vector<std::u16string> Spoken;
  bool Speaking = false;
  bool Paused = false;
  int Pauses = 0;
  int Resumes = 0;
  int Purges = 0;
};

}  // namespace zendra
