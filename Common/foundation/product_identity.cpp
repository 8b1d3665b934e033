#include "foundation/product_identity.h"

#include <mutex>
#include <vector>

#include "foundation/language_codes.h"
#include "foundation/letter_case.h"
#include "foundation/message_hook.h"
#include "foundation/product_tables.h"

namespace zendra {

// Everything starts at zero: Polish on both sides until a mode is chosen.
// The two strings cannot be constinit: libstdc++'s std::string is not
// constant-initialised under clang. They are first written by SetAppId and
// SetWorkingMode, which run from main, after static initialisation.
TAppId AppId = 0;
int AppVersionMajor = 0;
int AppVersionMinor = 0;
int AppVersionRelease = 0;
std::string AppVersionText;
TLangIndex ForeignLang = 0;
TLangIndex NativeLang = 0;
TLangIndex FirstInterfaceLang = 0;
TLangIndex SecondInterfaceLang = 0;
TLangIndex CommentLang = 0;
constinit std::atomic<TLangIndex> InterfaceLang{0};
constinit std::atomic<TLangIndex> LabelLang{0};

constinit std::atomic<TWorkingMode> WorkingMode{0};
constinit std::atomic<TWorkingMode> PairedWorkingMode{0};
constinit std::atomic<TLangIndex> SourceLang{0};
constinit std::atomic<TLangIndex> TargetLang{0};
constinit std::atomic<TLangCode> SourceLangCode{0};
constinit std::atomic<TLangCode> TargetLangCode{0};
std::string WindowTitle;

namespace {

// Foreign language of products 1..15.
constexpr TLangIndex kForeignLangOfProduct[15] = {
    kLangFrench,  kLangEnglish, kLangEnglish, kLangGerman,  kLangGerman,
    kLangEnglish, kLangEnglish, kLangItalian, kLangSpanish, kLangRussian,
    kLangFrench,  kLangGerman,  kLangEnglish, kLangRussian, kLangEnglish,
};
constexpr TAppId kHungarianProduct = 13;

}  // namespace

void SetAppId(TAppId appId, int major, int minor, int release) {
  AppId = appId;
  AppVersionMajor = major;
  AppVersionMinor = minor;
  AppVersionRelease = release;

  if (appId >= 1 && appId <= 15) {
    ForeignLang = kForeignLangOfProduct[appId - 1];
  } else {
    ShowMessage("Unknown AppId !");
  }
  NativeLang = appId == kHungarianProduct ? kLangHungarian : kLangPolish;
  FirstInterfaceLang = NativeLang;
  InterfaceLang = NativeLang;
  LabelLang = NativeLang;
  CommentLang = NativeLang;
  SecondInterfaceLang = ForeignLang;

  AppVersionText.clear();
  if (major > 1 || minor >= 2) AppVersionText = std::to_string(major);
  if (minor >= 2) AppVersionText += "." + std::to_string(minor);
  if (!AppVersionText.empty()) AppVersionText.insert(0, " ");
  WindowTitle.clear();
}

void SetWorkingMode(TWorkingMode mode) {
  WorkingMode = mode;
  PairedWorkingMode = mode % 2 != 0 ? mode + 1 : mode - 1;
  const bool foreignToNative = mode % 2 != 0;
  const TLangIndex source = foreignToNative ? ForeignLang : NativeLang;
  const TLangIndex target = foreignToNative ? NativeLang : ForeignLang;
  SourceLang = source;
  TargetLang = target;
  SourceLangCode = LangCodeOfIndex(source);
  TargetLangCode = LangCodeOfIndex(target);
  WindowTitle = std::string(ModeCaptions(AppId, mode)) + AppVersionText;
  SetupLanguageCharSets(source);
}

std::string ByteSetToText(const TCharSet& bytes) {
  std::string out;
  for (unsigned b = 0; b < 256; ++b) {
    if (bytes.Contains(static_cast<unsigned char>(b))) out += "+" + std::to_string(b) + " ";
  }
  return out;
}

namespace {

constexpr unsigned kFirstRegisteredMessage = 0xC000;

struct MessageRegistry {
  std::mutex lock;
  // Index i holds the name of message kFirstRegisteredMessage + i.
  std::vector<std::string> names{"TransDodajDoSU", "TransUsunZSU"};
};

MessageRegistry& Registry() {
  static MessageRegistry registry;
  return registry;
}

}  // namespace

unsigned RegisterWindowMessageA(std::string_view name) {
  MessageRegistry& r = Registry();
  std::lock_guard<std::mutex> guard(r.lock);
  for (std::size_t i = 0; i < r.names.size(); ++i) {
    if (r.names[i] == name) return kFirstRegisteredMessage + static_cast<unsigned>(i);
  }
  r.names.emplace_back(name);
  return kFirstRegisteredMessage + static_cast<unsigned>(r.names.size() - 1);
}

std::string RegisteredMessageName(unsigned msg) {
  MessageRegistry& r = Registry();
  std::lock_guard<std::mutex> guard(r.lock);
  if (msg < kFirstRegisteredMessage || msg - kFirstRegisteredMessage >= r.names.size()) return {};
  return r.names[msg - kFirstRegisteredMessage];
}

}  // namespace zendra
