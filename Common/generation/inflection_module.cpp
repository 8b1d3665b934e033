#include "generation/inflection_module.h"

#include <cstdio>

#include "foundation/language_codes.h"
#include "foundation/line_notation.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"

namespace zendra {
namespace {

// "%s" placeholders of the messages are filled in order.
std::string FormatMessage(std::string_view format, std::initializer_list<std::string_view> args) {
  std::string out;
  auto arg = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && arg != args.end()) {
      out += *arg++;
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

std::size_t CountBlanks(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += c == ' ';
  return n;
}

}  // namespace

TBaseModulOdmiany::TBaseModulOdmiany(TBaseOdmiana* owner, std::uint8_t partOfSpeech,
                                     std::uint8_t variant)
    : Owner(owner),
      Language(owner ? owner->Language : kLangPolish),
      PartOfSpeech(partOfSpeech),
      Variant(variant) {
  Weights.fill(50);
}

void TBaseModulOdmiany::Initialize() {
  DefineFormSlots();
  DefineSyncretisms();
}

void TBaseModulOdmiany::DefineSlots(std::initializer_list<std::string_view> names) {
  SlotCount = 0;
  for (std::string_view name : names) {
    ++SlotCount;
    SlotIds[SlotCount] = SlotCount;
    SlotNames[SlotCount] = std::string(name);
  }
}

void TBaseModulOdmiany::DefineSlots(
    std::initializer_list<std::pair<int, std::string_view>> idsAndNames) {
  SlotCount = 0;
  for (const auto& [id, name] : idsAndNames) {
    ++SlotCount;
    SlotIds[SlotCount] = id;
    SlotNames[SlotCount] = std::string(name);
  }
}

void TBaseModulOdmiany::AddSyncretism(unsigned char type, std::initializer_list<int> slots) {
  TSyncretismRecord r;
  for (int s : slots) r.Slots[0].Add(static_cast<unsigned char>(s));
  r.Type[0] = type;
  Syncretisms.push_back(r);
}

bool TBaseModulOdmiany::PrepareForms(std::string_view lemma, std::string_view code,
                                     std::string_view entryName, std::string_view outerPrefix,
                                     std::string_view outerSuffix) {
  CacheValid = false;
  Lemma = Word = BaseWord = std::string(lemma);
  EntryName = std::string(entryName);
  Code = GivenCode = std::string(code);
  Markers.clear();
  ClearForms(50, outerPrefix, outerSuffix);
  if (Lemma.empty()) return false;
  return Generate();
}

bool TBaseModulOdmiany::PrepareFormsCached(std::string_view lemma, std::string_view code,
                                           int extraKey) {
  if (CacheValid && CachedLemma == lemma && CachedCode == code && CachedExtraKey == extraKey) {
    return CachedResult;
  }
  const std::string entryName = EntryName;
  ForSingleForms = true;
  CachedResult = PrepareForms(lemma, code, entryName);
  ForSingleForms = false;
  CachedLemma = std::string(lemma);
  CachedCode = std::string(code);
  CachedExtraKey = extraKey;
  CacheValid = true;
  return CachedResult;
}

void TBaseModulOdmiany::ClearForms(int weight, std::string_view outerPrefix,
                                   std::string_view outerSuffix) {
  for (int pos = 1; pos <= SlotCount; ++pos) {
    for (int n = FirstNumber; n <= LastNumber; ++n) {
      for (int v = 1; v <= kFormVariants; ++v) {
        std::string& form = Form(SlotIds[pos], n, v);
        if (!form.empty()) form.clear();
        Weight(SlotIds[pos], n, v) = weight;
      }
    }
  }
  FirstWord.clear();
  NextWord.clear();
  Prefix.clear();
  Suffix.clear();
  OuterPrefix = std::string(outerPrefix);
  OuterSuffix = std::string(outerSuffix);
}

void TBaseModulOdmiany::SetAllWeights(int weight) {
  for (int pos = 1; pos <= SlotCount; ++pos) {
    for (int n = FirstNumber; n <= LastNumber; ++n) {
      for (int v = 1; v <= kFormVariants; ++v) Weight(SlotIds[pos], n, v) = weight;
    }
  }
}

void TBaseModulOdmiany::Report(std::string_view message) {
  if (Owner && Owner->CheckForms && Owner->MessageLog) Owner->MessageLog->emplace_back(message);
}

bool TBaseModulOdmiany::Run(std::string_view lemma, std::string_view code,
                            std::string_view entryName, std::string_view outerPrefix,
                            std::string_view outerSuffix, int nounFlag) {
  NounFlag = nounFlag;
  if (PrepareForms(lemma, code, entryName, outerPrefix, outerSuffix)) {
    if (Owner && Owner->CheckForms && Owner->ExportList) CheckAndExport();
    if (Owner && Owner->ShowInDisplay && Owner->Display) ShowForms();
    AfterGenerate();
    return true;
  }
  const std::string message = FormatMessage("Błąd: %s *%s"_cp1250, {EntryName, GivenCode});
  if (Owner && Owner->ShowInDisplay && Owner->Display) Owner->Display->push_back(message);
  Report(message);
  return false;
}

// The inflected word of a multi-word lemma is chosen by the first character of
// the code: '%' the first word (the rest is Suffix); '<' with '>' and exactly
// two blanks the middle word (FirstWord and NextWord around it); '<' the second
// word (FirstWord before it, Suffix after it); '>' the first word (the next
// word to NextWord, the rest to Suffix); anything else the last word (Prefix
// before it). The markers then move from Code to Markers.
void TBaseModulOdmiany::SplitMultiWord() {
  const std::size_t blank = Lemma.find(' ');
  if (blank != std::string::npos && !Code.empty()) {
    const std::string whole = Lemma;
    switch (Code[0]) {
      case '%':
        Suffix = whole.substr(blank);
        Lemma = whole.substr(0, blank);
        break;
      case '<':
        if (Code.size() > 1 && Code[1] == '>' && CountBlanks(whole) == 2) {
          const std::size_t second = whole.find(' ', blank + 1);
          FirstWord = whole.substr(0, blank);
          Lemma = whole.substr(blank + 1, second - blank - 1);
          NextWord = whole.substr(second + 1);
        } else {
          FirstWord = whole.substr(0, blank);
          Lemma = whole.substr(blank + 1);
          const std::size_t next = Lemma.find(' ');
          if (next != std::string::npos) {
            Suffix = Lemma.substr(next);
            Lemma.erase(next);
          }
        }
        break;
      case '>': {
        Lemma = whole.substr(0, blank);
        NextWord = whole.substr(blank + 1);
        const std::size_t next = NextWord.find(' ');
        if (next != std::string::npos) {
          Suffix = NextWord.substr(next);
          NextWord.erase(next);
        }
        break;
      }
      default: {
        const std::size_t last = whole.rfind(' ');
        Prefix = whole.substr(0, last + 1);
        Lemma = whole.substr(last + 1);
        break;
      }
    }
  }
  while (!Code.empty() && (Code[0] == '%' || Code[0] == '<' || Code[0] == '>')) {
    Markers += Code[0];
    Code.erase(0, 1);
  }
}

void TBaseModulOdmiany::ShowForms() {
  if (!Owner || !Owner->Display) return;
  std::vector<std::string>& lines = *Owner->Display;
  lines.push_back(PartOfSpeechName(PartOfSpeech, kLangPolish) + " " +
                  LanguageName(Owner->Language, false));
  const bool showNumber = FirstNumber != LastNumber;
  auto slotLine = [&](int pos, int n) {
    const int id = SlotIds[pos];
    if (SeparatorSlots.Contains(static_cast<unsigned char>(id))) lines.emplace_back();
    if (id > 255 || !DefinedSlots[n].Contains(static_cast<unsigned char>(id))) return;
    std::string line = SlotNames[pos];
    if (showNumber) line += " (" + std::to_string(n) + ")";
    line += "\t ";
    line += Form(id, n, 1);
    for (int v = 2; v <= kFormVariants; ++v) {
      if (!Form(id, n, v).empty()) line += "\t" + Form(id, n, v);
    }
    lines.push_back(line);
  };
  if (GroupByNumber) {
    for (int n = FirstNumber; n <= LastNumber; ++n) {
      if (n > FirstNumber) lines.emplace_back();
      for (int pos = 1; pos <= SlotCount; ++pos) slotLine(pos, n);
    }
  } else {
    for (int pos = 1; pos <= SlotCount; ++pos) {
      for (int n = FirstNumber; n <= LastNumber; ++n) slotLine(pos, n);
      if (showNumber) lines.emplace_back();
    }
  }
  lines.emplace_back();
}

void TBaseModulOdmiany::CheckAndExport() {
  if (!Owner || !Owner->ExportList) return;
  std::vector<std::string> reported;
  std::array<bool, kMaxFormSlots * kFormNumbers * kFormVariants> done{};
  auto isDone = [&](int id, int n, int v) -> bool& { return done[Index(id, n, v)]; };
  auto inSet = [](const TSlotSet& set, int id) {
    return id <= 255 && set.Contains(static_cast<unsigned char>(id));
  };
  auto missing = [&](int pos, int n) {
    Report(FormatMessage("Brak formy %s (", {SlotNames[pos]}) + std::to_string(n) + ") dla: " +
           EntryName + " *" + GivenCode);
  };

  for (int pos = 1; pos <= SlotCount; ++pos) {
    const int id = SlotIds[pos];
    for (int n = FirstNumber; n <= LastNumber; ++n) {
      if (inSet(ExportSlots[n], id)) {
        if (Form(id, n, 1).empty()) {
          missing(pos, n);
          isDone(id, n, 1) = true;
        }
        for (int v = 2; v <= kFormVariants; ++v) isDone(id, n, v) = Form(id, n, v).empty();
      } else {
        for (int v = 1; v <= kFormVariants; ++v) isDone(id, n, v) = true;
        if (inSet(DefinedSlots[n], id) && Form(id, n, 1).empty()) missing(pos, n);
      }
    }
  }

  const bool usesSubtype = Owner->Language == kLangHungarian;
  for (int v = 1; v <= kFormVariants; ++v) {
    for (int pos = 1; pos <= SlotCount; ++pos) {
      const int id = SlotIds[pos];
      for (int n = FirstNumber; n <= LastNumber; ++n) {
        if (isDone(id, n, v)) continue;
        const std::string form = Form(id, n, v);
        const int weight = Weight(id, n, v);
        isDone(id, n, v) = true;
        std::array<TSlotSet, kFormNumbers> found{};
        found[n].Add(static_cast<unsigned char>(id));
        if (Owner->CollectEqualForms) {
          for (int v2 = 1; v2 <= kFormVariants; ++v2) {
            for (int pos2 = 1; pos2 <= SlotCount; ++pos2) {
              const int id2 = SlotIds[pos2];
              for (int n2 = FirstNumber; n2 <= LastNumber; ++n2) {
                if (!isDone(id2, n2, v2) && Form(id2, n2, v2) == form) {
                  if (id2 <= 255) found[n2].Add(static_cast<unsigned char>(id2));
                  isDone(id2, n2, v2) = true;
                }
              }
            }
          }
        }
        const TSyncretismRecord* record = nullptr;
        for (const TSyncretismRecord& r : Syncretisms) {
          if (r.Type[Variant] == 0) continue;
          bool equal = true;
          for (int k = FirstNumber; k <= LastNumber && equal; ++k) equal = r.Slots[k] == found[k];
          if (equal) {
            record = &r;
            break;
          }
        }
        if (!record && !Owner->CollectEqualForms) {
          for (const TSyncretismRecord& r : Syncretisms) {
            if (r.Type[Variant] == 0) continue;
            bool overlap = false;
            for (int k = FirstNumber; k <= LastNumber && !overlap; ++k) {
              overlap = !(r.Slots[k] & found[k]).Empty();
            }
            if (overlap) {
              record = &r;
              break;
            }
          }
        }
        if (record) {
          AddComposedLine(*Owner->ExportList, form, static_cast<char>(record->Type[Variant]),
                          static_cast<char>(record->Second[Variant]), EntryName, usesSubtype,
                          weight, '\\');
          continue;
        }
        // Unknown syncretism: name every place holding this form, and let the
        // other places be exported in their own turn.
        std::string places = SlotNames[pos] + "(" + std::to_string(n) + ") ";
        for (int v2 = 1; v2 <= kFormVariants; ++v2) {
          for (int pos2 = 1; pos2 <= SlotCount; ++pos2) {
            const int id2 = SlotIds[pos2];
            for (int n2 = FirstNumber; n2 <= LastNumber; ++n2) {
              if ((id2 != id || n2 != n || v2 != v) && Form(id2, n2, v2) == form) {
                places += SlotNames[pos2] + "(" + std::to_string(n2) + ") ";
                isDone(id2, n2, v2) = false;
              }
            }
          }
        }
        bool known = false;
        for (const std::string& r : reported) known = known || r == form;
        if (!known) {
          reported.push_back(form);
          Report("Nieznany synkretyzm: " + form + " - " + places + " (" + EntryName + " *" +
                 GivenCode + ")");
        }
        unsigned char type = DefaultMarker, second = DefaultMarker2;
        for (const TSyncretismRecord& r : Syncretisms) {
          bool alone = true;
          for (int k = FirstNumber; k <= LastNumber && alone; ++k) {
            TSlotSet single;
            if (k == n) single.Add(static_cast<unsigned char>(id));
            alone = r.Slots[k] == single;
          }
          if (alone) {
            if (r.Type[Variant] != 0) {
              type = r.Type[Variant];
              second = r.Second[Variant];
            }
            break;
          }
        }
        AddComposedLine(*Owner->ExportList, form, static_cast<char>(type),
                        static_cast<char>(second), EntryName, usesSubtype, weight, '\\');
      }
    }
  }
}

int TBaseModulOdmiany::SlotIdOfName(std::string_view slotName) const {
  for (int pos = 1; pos <= SlotCount; ++pos) {
    if (SlotNames[pos] == slotName) return SlotIds[pos];
  }
  return 0;
}

std::string TBaseModulOdmiany::FormByName(std::string_view slotName) const {
  const int id = SlotIdOfName(slotName);
  return id ? Form(id, 0, 1) : std::string();
}

}  // namespace zendra
