/*
 * Drives a speech engine and mirrors its progress in an edit. Speak stops the running text,
 * remembers the edit's selection and hands the text over; the engine's callbacks then move the
 * selection from word to word and put it back at the end. The speaking and paused flags change
 * through two setters that notify OnChange. Voice, volume and rate pass straight to the engine on
 * a coarser scale, and are loaded from and saved to the registry. Available guards the use of the
 * engine, which may be null.
 */
#include "translator/speech/gadanie.h"

#include <QLineEdit>
#include <QTextEdit>

#include "foundation/code_pages.h"
#include "foundation/message_hook.h"
#include "foundation/registry.h"
#include "foundation/text_literal.h"

namespace zendra {

QPointer<TGadanie> Speech;

namespace {

// These names are part of the stored format: loading and saving share them, and a changed byte
// would orphan the values users already have.
constexpr std::string_view kVoiceValue = "Głos"_cp1250;
constexpr std::string_view kVolumeValue = "Głośność"_cp1250;
constexpr std::string_view kRateValue = "Szybkość"_cp1250;

}  // namespace

void EditSelection(const QWidget* Edit, int& Start, int& Length) {
  Start = 0;
  Length = 0;
  if (const auto* text = qobject_cast<const QTextEdit*>(Edit)) {
    const QTextCursor cursor = text->textCursor();
    Start = cursor.selectionStart();
    Length = cursor.selectionEnd() - Start;
  } else if (const auto* line = qobject_cast<const QLineEdit*>(Edit)) {
    // Without a selection QLineEdit gives -1 as its start, so the caret position stands in for it.
    Start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    Length = line->hasSelectedText() ? line->selectionLength() : 0;
  }
}

void SelectInEdit(QWidget* Edit, int Start, int Length) {
  if (auto* text = qobject_cast<QTextEdit*>(Edit)) {
    QTextCursor cursor = text->textCursor();
    // characterCount includes the final paragraph separator, so the last valid position is one
    // less: "abc" counts 4 and ends at 3. The clamps matter because the text may have been edited
    // while it was being spoken.
    const int end = cursor.document()->characterCount() - 1;
    cursor.setPosition(std::clamp(Start, 0, end));
    cursor.setPosition(std::clamp(Start + Length, 0, end), QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
  } else if (auto* line = qobject_cast<QLineEdit*>(Edit)) {
    line->setSelection(Start, Length);
  }
}

TGadanie::TGadanie(QObject* Owner, std::unique_ptr<ISpeechEngine> Engine)
    : QObject(Owner), voice_(std::move(Engine)) {
  // Leaves Available false and the callbacks unset; voice_ may be null from here on, so check
  // Available before using it.
  if (!voice_ || !voice_->Available()) return;
  voice_->OnStarted = [this] { StreamStarted(); };
  voice_->OnWord = [this](int Position, int Length) { WordReached(Position, Length); };
  voice_->OnEnded = [this] { StreamEnded(); };
  Available = true;
}

TGadanie::~TGadanie() {
  // The engine is destroyed after this body. Clearing the callbacks keeps anything it reports on
  // its way out from reaching a component that is half gone.
  OnChange = nullptr;
  if (voice_) {
    voice_->OnStarted = nullptr;
    voice_->OnWord = nullptr;
    voice_->OnEnded = nullptr;
  }
}

bool TGadanie::Speak(const std::u16string& Text, QWidget* Edit) {
  if (!Available) return false;
  // Must come before EditSelection: stopping restores the selection of the earlier text, so the
  // one saved below is the user's and not a highlighted word.
  Stop();
  if (Text.empty()) return true;
  HighlightEdit = Edit;
  if (Edit != nullptr) EditSelection(Edit, SavedSelStart, SavedSelLength);
  voice_->Speak(Text);
  // Set without waiting for the engine's start event, so Pause and Stop work as soon as Speak
  // returns. StreamStarted sets it again, which then changes nothing.
  SetSpeaking(true);
  SetPaused(false);
  return true;
}

bool TGadanie::Pause() {
  if (!Available || !Speaking || Paused) return false;
  voice_->Pause();
  SetPaused(true);
  return true;
}

bool TGadanie::Resume() {
  if (!Available || !Speaking || !Paused) return false;
  voice_->Resume();
  SetPaused(false);
  return true;
}

bool TGadanie::Stop() {
  if (!Available || !Speaking) return false;
  // The engine ends the text here, paused or not; StreamEnded clears the
  // flags.
  voice_->Purge();
  return true;
}

void TGadanie::StreamStarted() {
  if (HighlightEdit) SelectInEdit(HighlightEdit, SavedSelStart, 0);
  SetSpeaking(true);
}

void TGadanie::WordReached(int Position, int Length) {
  // Position counts from the start of the spoken text, so the saved start shifts it into the edit:
  // start 8 and a word at 4 of length 4 select 12 to 16.
  if (HighlightEdit) SelectInEdit(HighlightEdit, SavedSelStart + Position, Length);
}

void TGadanie::StreamEnded() {
  // OnChange listeners hear the end of speaking first; the selection is restored only after both
  // flags have changed.
  SetSpeaking(false);
  SetPaused(false);
  if (HighlightEdit) SelectInEdit(HighlightEdit, SavedSelStart, SavedSelLength);
}

void TGadanie::SetSpeaking(bool Value) {
  if (Speaking == Value) return;
  Speaking = Value;
  if (OnChange) OnChange();
}

void TGadanie::SetPaused(bool Value) {
  if (Paused == Value) return;
  Paused = Value;
  if (OnChange) OnChange();
}

int TGadanie::GetVolume() const { return Available ? voice_->Volume() / 10 : 0; }

void TGadanie::SetVolume(int Value) {
  if (Available) voice_->SetVolume(Value * 10);
}

// Integer division truncates towards zero: a stored -3 reads -1.
int TGadanie::GetRate() const { return Available ? voice_->Rate() / 2 : -5; }

void TGadanie::SetRate(int Value) {
  if (Available) voice_->SetRate(Value * 2);
}

int TGadanie::VoiceCount() const {
  return Available ? static_cast<int>(voice_->Voices().size()) : 0;
}

int TGadanie::GetVoiceIndex() const {
  if (!Available) return -1;
  const std::string current = voice_->CurrentVoice();
  const std::vector<TSpeechVoice> voices = voice_->Voices();
  for (std::size_t i = 0; i < voices.size(); ++i) {
    if (voices[i].Id == current) return static_cast<int>(i);
  }
  return -1;
}

void TGadanie::SetVoiceIndex(int Index) {
  // VoiceCount is 0 without speech, so this also keeps a null engine from being used. Choosing the
  // current voice again returns before missingVoice_ is cleared, so the stored name is kept.
  if (Index < 0 || Index >= VoiceCount() || Index == GetVoiceIndex()) return;
  if (voice_->SetVoice(voice_->Voices()[static_cast<std::size_t>(Index)].Id)) missingVoice_.clear();
}

void TGadanie::GetVoiceDescription(int Index, std::u16string& Name) const {
  Name.clear();
  if (Index < 0 || Index >= VoiceCount()) return;
  Name = voice_->Voices()[static_cast<std::size_t>(Index)].Name;
}

void TGadanie::GetVoiceName(std::u16string& Name) const {
  // An index of -1 falls outside the list and gives an empty name.
  GetVoiceDescription(GetVoiceIndex(), Name);
}

void TGadanie::SetVoiceByName(const std::u16string& Name) {
  if (!Available) return;
  for (const TSpeechVoice& voice : voice_->Voices()) {
    if (voice.Name == Name) {
      voice_->SetVoice(voice.Id);
      return;
    }
  }
}

void TGadanie::LoadFromRegistry(const std::string& Key) {
  try {
    TRegistry registry(KEY_READ);
    if (!registry.OpenKey("\\" + Key, false)) return;
    if (registry.ValueExists(kVoiceValue)) {
      const std::u16string name = AnsiToWideLang(registry.ReadString(kVoiceValue), kLangEnglish);
      SetVoiceByName(name);
      std::u16string current;
      GetVoiceName(current);
      // An unknown name leaves the engine's voice as it was, so a differing current name shows
      // that the stored voice is not there. Without speech the current name is empty and would
      // prove nothing.
      if (Available && !name.empty() && current != name) {
        missingVoice_ = name;
        LogLine("speech: the voice " + WideToAnsiLang(name, kLangEnglish) +
                " is not installed; the default voice speaks");
      }
    }
    // Each value is optional; one that is not stored leaves the engine's setting alone.
    if (registry.ValueExists(kVolumeValue)) SetVolume(registry.ReadInteger(kVolumeValue));
    if (registry.ValueExists(kRateValue)) SetRate(registry.ReadInteger(kRateValue));
  } catch (...) {
  }
}

void TGadanie::SaveToRegistry(const std::string& Key) {
  // Returns before the key is opened, since opening it for writing would also create it.
  if (!Available) return;
  try {
    TRegistry registry(KEY_ALL_ACCESS);
    if (!registry.OpenKey("\\" + Key, true)) return;
    // A stored voice that was not found takes precedence over the one speaking in its place.
    std::u16string name = missingVoice_;
    if (name.empty()) GetVoiceName(name);
    registry.WriteString(kVoiceValue, WideToAnsiLang(name, kLangEnglish));
    registry.WriteInteger(kVolumeValue, GetVolume());
    registry.WriteInteger(kRateValue, GetRate());
  } catch (...) {
  }
}

}  // namespace zendra
