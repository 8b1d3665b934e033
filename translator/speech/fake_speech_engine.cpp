/*
 * Plays the engine's part in memory: it records what it is asked and reports back only through the
 * callbacks its owner has set. Speak ends any running text through Purge, then marks the new one
 * as spoken; the Fire methods pass events on while that mark holds. An unavailable engine lists no
 * voice and ignores its setters.
 */
#include "translator/speech/fake_speech_engine.h"

#include <algorithm>

namespace zendra {

TFakeSpeechEngine::TFakeSpeechEngine(bool Available) : IsAvailable(Available) {
  if (!IsAvailable) return;
  VoiceList = {{"en-gb", u"English (Great Britain)"}, {"en-us", u"English (America)"}};
  Voice = VoiceList.front().Id;
}

std::vector<TSpeechVoice> TFakeSpeechEngine::Voices() const {
  return IsAvailable ? VoiceList : std::vector<TSpeechVoice>();
}

std::string TFakeSpeechEngine::CurrentVoice() const { return IsAvailable ? Voice : std::string(); }

bool TFakeSpeechEngine::SetVoice(const std::string& Id) {
  if (!IsAvailable || std::none_of(VoiceList.begin(), VoiceList.end(),
                                   [&](const TSpeechVoice& v) { return v.Id == Id; }))
    return false;
  Voice = Id;
  return true;
}

int TFakeSpeechEngine::Rate() const { return RateValue; }

void TFakeSpeechEngine::SetRate(int Value) {
  if (IsAvailable) RateValue = Value;
}

int TFakeSpeechEngine::Volume() const { return VolumeValue; }

void TFakeSpeechEngine::SetVolume(int Value) {
  if (IsAvailable) VolumeValue = Value;
}

bool TFakeSpeechEngine::Speak(const std::u16string& Text) {
  if (!IsAvailable) return false;
  // Ends the previous text first, so its OnEnded arrives before the new text is recorded. Purge
  // counts idle calls too, so each accepted Speak adds one to Purges.
  Purge();
  Spoken.push_back(Text);
  Speaking = true;
  Paused = false;
  return true;
}

void TFakeSpeechEngine::Pause() {
  if (!Speaking || Paused) return;
  Paused = true;
  ++Pauses;
}

void TFakeSpeechEngine::Resume() {
  if (!Speaking || !Paused) return;
  Paused = false;
  ++Resumes;
}

void TFakeSpeechEngine::Purge() {
  ++Purges;
  if (!Speaking) return;
  // The flags drop before the callback, so a handler that calls back in finds the engine idle and
  // no second end is fired.
  Speaking = false;
  Paused = false;
  if (OnEnded) OnEnded();
}

void TFakeSpeechEngine::FireStarted() {
  if (Speaking && OnStarted) OnStarted();
}

void TFakeSpeechEngine::FireWord(int Position, int Length) {
  // A paused text reports no words, though FireEnded can still end it.
  if (Speaking && !Paused && OnWord) OnWord(Position, Length);
}

void TFakeSpeechEngine::FireEnded() {
  if (!Speaking) return;
  Speaking = false;
  Paused = false;
  if (OnEnded) OnEnded();
}

}  // namespace zendra
