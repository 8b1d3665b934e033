// TGadanie: the speech component. It reads English text aloud through an
// ISpeechEngine, highlighting the word being spoken in the edit that holds
// the text (a QTextEdit or a QLineEdit), and keeps voice, volume and rate
// in the registry. Without a working engine it stays silent and every
// operation is harmless, giving the neutral values.
//
// Scales of its own: volume 0..10 (engine volume / 10), rate -5..5 (engine
// rate / 2 truncated towards zero; set as value * 2). Voices are known by
// their index in the engine's list and stored by their description.
//
// Interface thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "translator/speech/speech_engine.h"

namespace zendra {

class TGadanie : public QObject {
 public:
  // A null engine, or one not Available, gives a silent component.
  TGadanie(QObject* Owner, std::unique_ptr<ISpeechEngine> Engine);
  ~TGadanie() override;

  // Stops what is spoken, then speaks Text; Edit (or null) is highlighted
  // relative to its selection start of now, and gets its selection back at
  // the end. An empty text only stops. False when unavailable.
  bool Speak(const std::u16string& Text, QWidget* Edit);
  // Each true when it acted.
  bool Pause();
  bool Resume();
  bool Stop();

  int GetVolume() const;
  void SetVolume(int Value);
  int GetRate() const;
  void SetRate(int Value);

  int VoiceCount() const;
  // -1 when the current voice is not listed or speech is unavailable.
  int GetVoiceIndex() const;
  void SetVoiceIndex(int Index);
  // Empty outside 0..VoiceCount()-1.
  void GetVoiceDescription(int Index, std::u16string& Name) const;
  void GetVoiceName(std::u16string& Name) const;
  // The first voice of that description; none: nothing changes.
  void SetVoiceByName(const std::u16string& Name);

  // "Głos", "Głośność", "Szybkość" of Key under the current user. A stored
  // voice that is not installed leaves the default voice (logged) and is
  // written back unchanged until another voice is chosen. Without speech
  // nothing is written, so the stored values survive. Failures are
  // swallowed.
  void LoadFromRegistry(const std::string& Key);
  void SaveToRegistry(const std::string& Key);

  // The engine's events.
  void StreamStarted();
  void WordReached(int Position, int Length);
  void StreamEnded();

  // Fire OnChange only when the value changes.
  void SetSpeaking(bool Value);
  void SetPaused(bool Value);

  ISpeechEngine* Engine() const { return voice_.get(); }

  QPointer<QWidget> HighlightEdit;
  int SavedSelStart = 0;
  int SavedSelLength = 0;
  bool Available = false;
  bool Speaking = false;
  bool Paused = false;
  std::function<void()> OnChange;

 private:
  std::unique_ptr<ISpeechEngine> voice_;
  // The stored voice that is not installed; empty when none.
  std::u16string missingVoice_;
};

// The program's speech component, owned by the main window; null before
// CreateSpeech and after FreeSpeech.
extern QPointer<TGadanie> Speech;

// The selection of a QTextEdit or QLineEdit: its start and length.
void EditSelection(const QWidget* Edit, int& Start, int& Length);
void SelectInEdit(QWidget* Edit, int Start, int Length);

}  // namespace zendra
