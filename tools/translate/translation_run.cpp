#include "translation_run.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "analysis_en/utterance_en.h"
#include "analysis_pl/utterance_pl.h"
#include "configuration/setting_rows.h"
#include "configuration/translation_modes.h"
#include "dictionaries/dictionary_files.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/lang_types.h"
#include "foundation/product_identity.h"
#include "foundation/utf8.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

std::u16string Utf8ToWide(std::string_view Text) {
  std::u16string wide;
  std::size_t i = 0;
  while (i < Text.size()) {
    const std::optional<char32_t> cp = NextUtf8CodePoint(Text, i);
    if (!cp) throw std::invalid_argument("malformed UTF-8");
    if (*cp >= 0x10000) {
      wide += static_cast<char16_t>(0xD800 + ((*cp - 0x10000) >> 10));
      wide += static_cast<char16_t>(0xDC00 + ((*cp - 0x10000) & 0x3FF));
    } else {
      wide += static_cast<char16_t>(*cp);
    }
  }
  return wide;
}

// The window shows the apostrophe, caret and backquote as look-alikes; text for
// the command line keeps the characters themselves.
std::string ToUtf8(std::string_view Text, TLangIndex Language) {
  std::u16string wide = AnsiToWideLang(Text, Language);
  for (char16_t& c : wide) {
    if (c == u'\u2032') {
      c = u'\'';
    } else if (c == u'\u2035') {
      c = u'`';
    } else if (c == u'\u2038') {
      c = u'^';
    }
  }
  return WideToUtf8(wide);
}

// The token of Word as the source had it, less the marks the analysis split
// off it and writes after the word ("Gdańsk." is the word "Gdańsk" and a
// full stop).
std::u16string SourceWordText(TCustomWypSlowo& Word) {
  std::u16string text = Word.SourceTextW;
  if (Word.HasFeature(kFeatNotAnalysed)) return text;
  auto isMark = [](char16_t C) {
    return C < 0x80 && !((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9'));
  };
  while (text.size() > Word.Form.size() && isMark(text.back())) text.pop_back();
  return text;
}

// Whether a word comes out as the source had it: an unanalysed token, a
// word of characters the source code page lacks that no dictionary found,
// and a word left untranslated, whose letters the target's code page may
// lack.
bool WrittenAsInTheSource(TCustomWypSlowo& Word, TLangIndex Source) {
  if (Word.HasFeature(kFeatNotAnalysed)) return true;
  const std::u16string source = SourceWordText(Word);
  const std::string bytes = WideToAnsiLang(source, Source);
  if (Word.OutputText == bytes) return true;
  // A word a dictionary found under its plain letters ("Gdańsk" as Gdansk)
  // is its translation.
  if (Word.Meanings.Count() > 0 && Word.Meanings.Get(0).DictionaryKind != kMeaningWithoutDictionary)
    return false;
  // Characters the code page gives ASCII for (a prime for the apostrophe)
  // are read so on purpose.
  for (const char16_t c : source) {
    if (c < 0x80) continue;
    const std::string byte = WideToAnsiLang(std::u16string_view(&c, 1), Source);
    if (byte == "?") return true;
    if (byte.size() != 1 || static_cast<unsigned char>(byte[0]) < 0x80) continue;
    if (AnsiToWideLang(byte, Source) != std::u16string_view(&c, 1)) return true;
  }
  return false;
}

// The output of an utterance and of the utterances nested in its words.
void WriteUtterance(TCustomWypowiedzenie& Utterance, TLangIndex Source, TLangIndex Target,
                    std::string& Out) {
  TCustomWypSlowa& words = Utterance.Words();
  Out += ToUtf8(words.LeadingText, Target);
  if (Utterance.Archived) {
    Out += ToUtf8(Utterance.ArchivedTranslation, Target);
  } else {
    for (int i = 0; i < words.WordCount(); ++i) {
      TCustomWypSlowo& word = words.GetWord(i);
      const TPrzedPo& around = words.GetSurroundings(i);
      Out += ToUtf8(around.Before + word.TextBefore + word.AddedBefore, Target);
      Out += WrittenAsInTheSource(word, Source) ? WideToUtf8(SourceWordText(word))
                                                 : ToUtf8(word.OutputText, word.OutputLanguage);
      Out += ToUtf8(word.AddedAfter + word.TextAfter + around.After, Target);
      if (word.NestedUtterances != nullptr) {
        for (int n = 0; n < word.NestedUtterances->Count(); ++n)
          WriteUtterance(*word.NestedUtterances->GetItem(n), Source, Target, Out);
      }
    }
  }
  Out += ToUtf8(words.TrailingText, Target);
}

// The trace line of an utterance, the rule tags of its words, then the same
// for the nested utterances.
void WriteTrace(TCustomWypowiedzenie& Utterance, TLangIndex Source, std::string& Out) {
  TCustomWypSlowa& words = Utterance.Words();
  if (!Utterance.TraceText.empty()) Out += ToUtf8(Utterance.TraceText, Source) + "\n";
  std::string tags;
  for (int i = 0; i < words.WordCount(); ++i) {
    TCustomWypSlowo& word = words.GetWord(i);
    if (word.RuleTrace.find('[') != std::string::npos)
      tags += " " + ToUtf8(word.Form, Source) + ":" + ToUtf8(word.RuleTrace, Source);
  }
  if (!tags.empty()) Out += "tags:" + tags + "\n";
  for (int i = 0; i < words.WordCount(); ++i) {
    TWypowiedzenia* nested = words.GetWord(i).NestedUtterances.get();
    if (nested == nullptr) continue;
    for (int n = 0; n < nested->Count(); ++n) WriteTrace(*nested->GetItem(n), Source, Out);
  }
}

void LimitPasses(TCustomWypowiedzenie& Utterance, int PassLimit) {
  if (PassLimit < 0) return;
  if (auto* english = dynamic_cast<TWypowiedzenieEn*>(&Utterance)) english->PassLimit = PassLimit;
  if (auto* polish = dynamic_cast<TWypowiedzeniePl*>(&Utterance)) polish->PassLimit = PassLimit;
}

TRunContext ContextOfMode(const TTranslationSnapshot& Options) {
  const bool polishSource = WorkingMode.load() == PolEng;
  return TRunContext(polishSource ? kLangPolish : kLangEnglish,
                     polishSource ? kLangEnglish : kLangPolish,
                     std::make_shared<const TTranslationSnapshot>(Options));
}

}  // namespace

void UseTranslatorMode(TWorkingMode Mode) {
  SetAppId(15, 3, 0, 6);
  SetWorkingMode(Mode);
  RegisterEnglishAnalyser();
  RegisterPolishAnalyser();
}

void UseEnglishToPolish() { UseTranslatorMode(EngPol); }

int PassCountOfMode(TWorkingMode Mode) {
  return Mode == PolEng ? kPolishPassCount : kEnglishPassCount;
}

bool LoadDictionaryFolder(const std::string& Folder, std::string& Problem) {
  std::error_code error;
  std::filesystem::directory_iterator probe(Folder, error);
  if (error || !std::filesystem::is_directory(Folder, error)) {
    Problem = "cannot read the dictionary folder " + Folder;
    return false;
  }
  TDictionarySet& set = Dictionaries();
  set.ProgramFolder = Folder.ends_with('/') ? Folder : Folder + "/";
  const TLoadProblems problems =
      set.LoadDictionaries(false, set.ProgramFolder + std::string(UserDictFiles(AppId, WorkingMode)),
                           set.ProgramFolder, true);
  if (!problems.empty()) {
    Problem = problems.front();
    return false;
  }
  return true;
}

bool ApplySetting(TTranslationSnapshot& Options, std::string_view Name, std::string_view Value,
                  std::string& Problem) {
  const TSettingRow* row = FindSettingRow(Name);
  if (row == nullptr) {
    Problem = "unknown option " + std::string(Name);
    return false;
  }
  auto number = [&](int& Out) {
    const auto [end, ec] = std::from_chars(Value.data(), Value.data() + Value.size(), Out);
    return ec == std::errc() && end == Value.data() + Value.size();
  };
  int n = 0;
  bool ok = false;
  if (auto* b = std::get_if<bool TSettingValues::*>(&row->Member)) {
    ok = Value == "true" || Value == "false" || (number(n) && (n == 0 || n == 1));
    if (ok) Options.*(*b) = Value == "true" || n == 1;
  } else if (auto* u = std::get_if<std::uint8_t TSettingValues::*>(&row->Member)) {
    ok = number(n) && n >= 0 && n <= 255;
    if (ok) Options.*(*u) = static_cast<std::uint8_t>(n);
  } else if (auto* i = std::get_if<int TSettingValues::*>(&row->Member)) {
    ok = number(n);
    if (ok) Options.*(*i) = n;
  } else if (auto* s = std::get_if<std::string TSettingValues::*>(&row->Member)) {
    ok = true;
    Options.*(*s) = std::string(Value);
  }
  if (!ok) Problem = "bad value \"" + std::string(Value) + "\" for " + std::string(Name);
  return ok;
}

TTranslationRun::TTranslationRun(const TTranslationSnapshot& Options, int PassLimit)
    : PassLimit_(PassLimit),
      Utterances_(std::make_unique<TWypowiedzenia>(nullptr, ContextOfMode(Options))) {}

std::string TTranslationRun::TranslateParagraph(std::string_view Utf8, std::string* Trace) {
  const std::u16string wide = Utf8ToWide(Utf8);
  const TLangIndex source = Utterances_->Context.SourceLang;
  const TLangIndex target = Utterances_->Context.TargetLang;
  const int mode = Utterances_->Context.Settings().TrybPracy;
  // Each paragraph starts without the subjects and names of the one before.
  Utterances_ = std::make_unique<TWypowiedzenia>(nullptr, Utterances_->Context);
  TWypowiedzenia& list = *Utterances_;
  // Split as it is translated, each utterance freed once written: memory
  // grows with the sentence, not with the paragraph.
  TParagraphSplitter split(list, WideToAnsiLang(wide, source), wide, true, 0);
  std::string out;
  while (TCustomWypowiedzenie* next = split.NextFreeingEarlier()) {
    TCustomWypowiedzenie& u = *next;
    LimitPasses(u, PassLimit_);
    u.Analyse(0);
    if (InterpretationModes.Contains(mode)) {
      // Without anyone to choose, the first variant is taken.
      if (u.Words().BuildSentenceVariants() > 0) u.Words().ApplySentenceVariant(0);
    }
    u.Generate();
    WriteUtterance(u, source, target, out);
    u.RecordAnalysis();
    if (Trace != nullptr) WriteTrace(u, source, *Trace);
  }
  return out;
}

}  // namespace zendra
