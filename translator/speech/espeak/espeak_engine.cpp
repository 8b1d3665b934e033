// ISpeechEngine over espeak-ng.
//
// espeak-ng is one synthesiser per process and has no pause. Each run (a
// Speak, or a Resume) synthesises on a thread of its own in espeak's
// synchronous mode, to its audio output or into memory; the callback posts
// the word events and the end to the interface thread, tagged with the run.
// Pause cancels the run and keeps the word being spoken; Resume speaks on
// from that word's start. A stopped run's events find another run current
// and are dropped. Only the run's thread calls espeak while it runs.
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <QObject>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "foundation/message_hook.h"
#include "translator/speech/speech_engine.h"

namespace zendra {
namespace {

std::atomic<bool> gEngineExists{false};

class TEspeakEngine;

// What the thread of one run knows.
struct TRun {
  int Id = 0;
  TEspeakEngine* Engine = nullptr;
  std::atomic<bool> Cancelled{false};
  // The text position (UTF-16) of each character of the part spoken, and
  // one past its end.
  std::vector<int> Positions;
};

thread_local TRun* tRun = nullptr;

bool IsEnglish(const espeak_VOICE& Voice) {
  // The languages: a priority byte and a name, repeated; the first counts.
  if (Voice.languages == nullptr || Voice.languages[0] == 0) return false;
  const std::string_view language(Voice.languages + 1);
  return language == "en" || language.starts_with("en-");
}

class TEspeakEngine final : public ISpeechEngine {
 public:
  explicit TEspeakEngine(const TSpeechOutput& Output) : toBuffer_(Output.ToBuffer) {
    if (gEngineExists.exchange(true)) {
      LogLine("speech: the synthesiser is in use already; reading aloud is off");
      return;
    }
    owner_ = true;
    if (!Initialise(Output)) return;
    espeak_SetSynthCallback(&Callback);
    const espeak_VOICE** voices = espeak_ListVoices(nullptr);
    for (int i = 0; voices != nullptr && voices[i] != nullptr; ++i) {
      const espeak_VOICE& voice = *voices[i];
      if (!IsEnglish(voice) || voice.identifier == nullptr || voice.name == nullptr) continue;
      voices_.push_back({voice.identifier, QString::fromUtf8(voice.name).toStdU16String()});
      names_.emplace_back(voice.name);
      if (std::string_view(voice.languages + 1) == "en" && voice_.empty())
        voice_ = voice.identifier;
    }
    if (voices_.empty()) {
      LogLine("speech: the speech data hold no English voice; reading aloud is off");
      return;
    }
    if (voice_.empty()) voice_ = voices_.front().Id;
    context_ = std::make_unique<QObject>();
    available_ = true;
  }

  ~TEspeakEngine() override {
    StopRun();
    context_.reset();
    if (owner_) gEngineExists = false;
  }

  bool Available() const override { return available_; }
  std::vector<TSpeechVoice> Voices() const override { return voices_; }
  std::string CurrentVoice() const override { return available_ ? voice_ : std::string(); }
  bool SetVoice(const std::string& Id) override {
    const auto found = std::find_if(voices_.begin(), voices_.end(),
                                    [&](const TSpeechVoice& Voice) { return Voice.Id == Id; });
    if (found == voices_.end()) return false;
    voice_ = Id;
    return true;
  }
  int Rate() const override { return rate_; }
  void SetRate(int Rate) override {
    if (available_) rate_ = std::clamp(Rate, -10, 10);
  }
  int Volume() const override { return volume_; }
  void SetVolume(int Volume) override {
    if (available_) volume_ = std::clamp(Volume, 0, 100);
  }

  bool Speak(const std::u16string& Text) override {
    if (!available_) return false;
    Purge();
    text_ = Text;
    lastWord_ = 0;
    active_ = true;
    paused_ = false;
    StartRun(0);
    const int id = runId_;
    QMetaObject::invokeMethod(
        context_.get(),
        [this, id] {
          if (id == runId_ && active_ && OnStarted) OnStarted();
        },
        Qt::QueuedConnection);
    return true;
  }

  void Pause() override {
    if (!active_ || paused_) return;
    StopRun();
    paused_ = true;
  }

  void Resume() override {
    if (!active_ || !paused_) return;
    paused_ = false;
    StartRun(lastWord_);
  }

  void Purge() override {
    StopRun();
    const bool speaking = active_;
    active_ = false;
    paused_ = false;
    if (speaking && OnEnded) OnEnded();
  }

  std::vector<short> Samples() const {
    const std::lock_guard lock(samplesMutex_);
    return samples_;
  }

 private:
  // espeak-ng is set up once per process and kept until the process ends
  // (it cannot be set up again after its termination); a later engine
  // takes it as the first one left it, and needs the same output.
  static bool Initialise(const TSpeechOutput& Output) {
    struct TSetUp {
      bool Ok = false;
      bool ToBuffer = false;
      std::string DataPath;
    };
    static std::optional<TSetUp> setUp;
    if (setUp) {
      if (setUp->Ok && (setUp->ToBuffer != Output.ToBuffer || setUp->DataPath != Output.DataPath)) {
        LogLine("speech: the synthesiser runs with another output; reading aloud is off");
        return false;
      }
      return setUp->Ok;
    }
    setUp = TSetUp{false, Output.ToBuffer, Output.DataPath};
    espeak_ng_InitializePath(Output.DataPath.empty() ? nullptr : Output.DataPath.c_str());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK) {
      LogFailure("no speech data", status);
      return false;
    }
    const int mode = ENOUTPUT_MODE_SYNCHRONOUS | (Output.ToBuffer ? 0 : ENOUTPUT_MODE_SPEAK_AUDIO);
    status = espeak_ng_InitializeOutput(static_cast<espeak_ng_OUTPUT_MODE>(mode), 0, nullptr);
    if (status != ENS_OK) {
      LogFailure("no audio output", status);
      return false;
    }
    setUp->Ok = true;
    return true;
  }

  static void LogFailure(const char* What, espeak_ng_STATUS Status) {
    char message[512] = {};
    espeak_ng_GetStatusCodeMessage(Status, message, sizeof message);
    LogLine(std::string("speech: ") + What + " (" + message + "); reading aloud is off");
  }

  // espeak's callback, on the run's thread: samples and events of the text.
  static int Callback(short* Wave, int Count, espeak_EVENT* Events) {
    TRun* run = tRun;
    if (run == nullptr) return 0;
    if (run->Cancelled) return 1;
    TEspeakEngine* engine = run->Engine;
    if (Wave != nullptr && Count > 0 && engine->toBuffer_) {
      const std::lock_guard lock(engine->samplesMutex_);
      engine->samples_.insert(engine->samples_.end(), Wave, Wave + Count);
    }
    const int characters = static_cast<int>(run->Positions.size()) - 1;
    for (espeak_EVENT* e = Events; e != nullptr && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
      // espeak also marks some pauses as words of no characters: nothing to
      // highlight.
      if (e->type != espeakEVENT_WORD || e->length <= 0) continue;
      // text_position counts characters from 1.
      const int first = std::clamp(e->text_position - 1, 0, characters);
      const int last = std::clamp(first + e->length, first, characters);
      const int position = run->Positions[static_cast<std::size_t>(first)];
      const int length = run->Positions[static_cast<std::size_t>(last)] - position;
      const int id = run->Id;
      QMetaObject::invokeMethod(
          engine->context_.get(),
          [engine, id, position, length] { engine->DeliverWord(id, position, length); },
          Qt::QueuedConnection);
    }
    return 0;
  }

  void DeliverWord(int Id, int Position, int Length) {
    if (Id != runId_ || !active_ || paused_) return;
    lastWord_ = Position;
    if (OnWord) OnWord(Position, Length);
  }

  void DeliverEnded(int Id) {
    if (Id != runId_ || !active_) return;
    if (thread_.joinable()) thread_.join();
    active_ = false;
    if (OnEnded) OnEnded();
  }

  // Speaks the text from position From on a new run.
  void StartRun(int From) {
    run_ = std::make_unique<TRun>();
    run_->Id = ++runId_;
    run_->Engine = this;
    std::wstring wide;
    for (std::size_t i = static_cast<std::size_t>(From); i < text_.size(); ++i) {
      char32_t c = text_[i];
      run_->Positions.push_back(static_cast<int>(i));
      if (c >= 0xD800 && c < 0xDC00 && i + 1 < text_.size() && text_[i + 1] >= 0xDC00 &&
          text_[i + 1] < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (text_[i + 1] - 0xDC00);
        ++i;
      }
      wide.push_back(static_cast<wchar_t>(c));
    }
    run_->Positions.push_back(static_cast<int>(text_.size()));
    std::string voice;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
      if (voices_[i].Id == voice_) voice = names_[i];
    }
    thread_ = std::thread([this, run = run_.get(), wide = std::move(wide), voice,
                           rate = WordsPerMinute(rate_), volume = volume_] {
      tRun = run;
      espeak_SetVoiceByName(voice.c_str());
      espeak_SetParameter(espeakRATE, rate, 0);
      espeak_SetParameter(espeakVOLUME, volume, 0);
      espeak_Synth(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t), 0, POS_CHARACTER, 0,
                   espeakCHARS_WCHAR, nullptr, nullptr);
      tRun = nullptr;
      if (run->Cancelled) return;
      const int id = run->Id;
      QMetaObject::invokeMethod(
          context_.get(), [this, id] { DeliverEnded(id); }, Qt::QueuedConnection);
    });
  }

  // Cancels the run and waits for its thread; its late events are dropped.
  void StopRun() {
    if (run_) run_->Cancelled = true;
    if (thread_.joinable()) thread_.join();
    run_.reset();
    ++runId_;
  }

  bool toBuffer_;
  bool owner_ = false;
  bool available_ = false;
  std::vector<TSpeechVoice> voices_;
  std::vector<std::string> names_;  // espeak's names, by voice
  std::string voice_;
  int rate_ = 0;
  int volume_ = 100;

  std::u16string text_;
  bool active_ = false;
  bool paused_ = false;
  int lastWord_ = 0;
  int runId_ = 0;
  std::unique_ptr<TRun> run_;
  std::thread thread_;
  // The interface thread's receiver of the posted events.
  std::unique_ptr<QObject> context_;
  mutable std::mutex samplesMutex_;
  std::vector<short> samples_;
};

}  // namespace

std::unique_ptr<ISpeechEngine> MakeSystemSpeechEngine(const TSpeechOutput& Output) {
  return std::make_unique<TEspeakEngine>(Output);
}

std::vector<short> SpokenSamples(const ISpeechEngine& Engine) {
  const auto* engine = dynamic_cast<const TEspeakEngine*>(&Engine);
  return engine != nullptr ? engine->Samples() : std::vector<short>();
}

}  // namespace zendra
