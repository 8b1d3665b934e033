// The character sets and note markers that the entry parser reads from the
// main-dictionary objects, per product and working mode, and the languages of
// every object of the set.
#include <initializer_list>
#include <string>

#include "dictionaries/dictionary_set.h"
#include "foundation/char_set.h"
#include "foundation/product_identity.h"

namespace zendra {
namespace {

constexpr TAppId kThisProduct = 15;

// The thirteen sets of one [product, mode] cell.
struct TDirectionCharSets {
  TCharSet HeadTailChars;
  TCharSet HeadNoteChars;
  TCharSet MeaningBracketChars;
  TCharSet MeaningBracketChars2;
  TCharSet MeaningDropBracketChars;
  TCharSet CategoryBracketChars;
  TCharSet MeaningGroupChars;
  TCharSet ClassMarkerChars;
  TCharSet MeaningSeparatorChars;
  TCharSet HeadDropChars;
  TCharSet SubrecordDropChars;
  TCharSet MeaningDropChars;
  TCharSet CodeMarkerChars;
};

// The cells that the tables give; the rest is formed from them.
struct TTableCell {
  TCharSet HeadTailChars;
  TCharSet MeaningBracketChars;
  TCharSet MeaningDropBracketChars;
  TCharSet CategoryBracketChars;
  TCharSet MeaningGroupChars;
  TCharSet HeadDropChars;
  TCharSet SubrecordDropChars;
  TCharSet MeaningDropChars;
};

// Product 15: English source (odd modes), Polish source (even modes).
constexpr TTableCell kEnglishSource = {
    TCharSet("{"), TCharSet("{"), TCharSet("["), TCharSet("{"), {}, {}, {}, TCharSet::Of(181)};
constexpr TTableCell kPolishSource = {{}, {}, {}, TCharSet("{"), TCharSet(";"), {}, {}, {}};

constexpr TCharSet kHeadNoteChars{};
constexpr TCharSet kClassMarkerChars("*");
constexpr TCharSet kMeaningSeparators = TCharSet("#,;|") | TCharSet::Of(166);
constexpr TCharSet kMeaningBrackets("([{");

TCharSet CodeMarkerChars(TAppId app) { return app == kThisProduct ? TCharSet("+") : TCharSet(); }

TDirectionCharSets DirectionCharSets(TAppId app, TWorkingMode mode) {
  TTableCell cell;
  if (app == kThisProduct && mode >= 1 && mode <= 8) {
    cell = mode % 2 == 1 ? kEnglishSource : kPolishSource;
  }
  TDirectionCharSets s;
  s.HeadTailChars = cell.HeadTailChars;
  s.HeadNoteChars = kHeadNoteChars;
  s.MeaningBracketChars = cell.MeaningBracketChars;
  s.MeaningBracketChars2 = kMeaningBrackets - cell.MeaningDropBracketChars - cell.MeaningDropChars;
  s.MeaningDropBracketChars = cell.MeaningDropBracketChars;
  s.CategoryBracketChars = cell.CategoryBracketChars;
  s.MeaningGroupChars = cell.MeaningGroupChars;
  s.ClassMarkerChars = kClassMarkerChars;
  s.MeaningSeparatorChars = kMeaningSeparators - cell.MeaningDropChars;
  s.HeadDropChars = cell.HeadDropChars;
  s.SubrecordDropChars = cell.SubrecordDropChars;
  s.MeaningDropChars = cell.MeaningDropChars;
  s.CodeMarkerChars = CodeMarkerChars(app);
  return s;
}

// The note marker of a source language.
std::string NoteMarkerOf(TLangIndex lang) {
  if (lang == kLangPolish || lang == kLangRussian) return "``";
  if (lang == kLangGerman) return std::string(1, '\xCF');
  return {};
}

void Apply(TTransSlownikGlowny& d, TAppId app, TWorkingMode mode) {
  ApplyDirectionCharSets(d, app, mode);
  d.ConvertDisplayLetters = false;
}

void SetLanguages(TTransSlownik& d, TLangIndex source, TLangIndex target) {
  d.SetSourceLanguage(source);
  d.SetTargetLanguage(target);
}

}  // namespace

void ApplyDirectionCharSets(TTransSlownik& d, TAppId app, TWorkingMode mode) {
  const TDirectionCharSets s = DirectionCharSets(app, mode);
  d.HeadTailChars = s.HeadTailChars;
  d.HeadNoteChars = s.HeadNoteChars;
  d.MeaningBracketChars = s.MeaningBracketChars;
  d.MeaningBracketChars2 = s.MeaningBracketChars2;
  d.MeaningDropBracketChars = s.MeaningDropBracketChars;
  d.CategoryBracketChars = s.CategoryBracketChars;
  d.MeaningGroupChars = s.MeaningGroupChars;
  d.ClassMarkerChars = s.ClassMarkerChars;
  d.MeaningSeparatorChars = s.MeaningSeparatorChars;
  d.HeadDropChars = s.HeadDropChars;
  d.SubrecordDropChars = s.SubrecordDropChars;
  d.MeaningDropChars = s.MeaningDropChars;
  d.CodeMarkerChars = s.CodeMarkerChars;
  d.NoteMarker = NoteMarkerOf(d.SourceLanguage);
}

void TDictionarySet::ConfigureDictionaryCharSets() {
  const TLangIndex source = SourceLang;
  const TLangIndex target = TargetLang;
  const TWorkingMode mode = WorkingMode;
  for (TTransSlownikGlowny* d : {&MainDictionary, &TransSupplementDictionary, &AuxiliaryDictionary,
                                 &TransMainDictionary, &TransMainDictionary2}) {
    SetLanguages(*d, source, target);
    Apply(*d, AppId, mode);
  }
  MainDictionary.ParsePhrases = true;
  TransSupplementDictionary.ParsePhrases = true;

  for (TTransSlownik* d : std::initializer_list<TTransSlownik*>{
           &ReferenceDictionary, &TransReferenceDictionary, &CollocationDictionary,
           &CollocationDictionary2, &SentenceDictionary, &TransSentenceDictionary}) {
    SetLanguages(*d, source, target);
  }
  SetLanguages(CategoryDictionary, source, source);
  SetLanguages(PolishCategoryDictionary, target, target);
  SetLanguages(NoTranslateList, source, source);
  SetLanguages(TransNoTranslateList, source, source);
  SetLanguages(DataDictionary2, target, target);
  DataDictionary2.ConvertDisplayLetters = false;
  SetLanguages(TransliterationData, kLangRussian, kLangRussian);
  TransliterationData.CompareCode = 0;

  SetLanguages(ReverseMainDictionary, target, source);
  Apply(ReverseMainDictionary, AppId, PairedWorkingMode);
}

}  // namespace zendra
