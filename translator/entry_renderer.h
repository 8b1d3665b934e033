// TEntryRenderer: one decoded dictionary entry as formatted text in the entry
// view of the dictionary window: headword, irregular forms, pronunciation,
// grammar labels, numbered sub-records with their meanings, equivalents,
// comments and valency, hidden search texts, and phrases; and the form line
// of a word-form reference.
//
// Every piece goes to an element sink as text of an element kind in a
// language; the kind alone decides the look. The window's sink writes each
// element into its rich edit (WriteEntryElement); tests record them.
//
// Rendering never changes the dictionary: it works on a copy of the entry.
// The languages are those of the working mode and the interface when a call
// starts (SourceLang, TargetLang, LabelLang, CommentLang, InterfaceLang).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/entry_parser.h"
#include "dictionaries/search_options.h"
#include "dictionaries/word_form_dictionary.h"
#include "foundation/lang_types.h"
#include "foundation/word_classes.h"

namespace zendra {

// Element kinds of the entry view.
namespace entry_kind {
inline constexpr std::uint8_t Headword = 0;       // also the "od: " prefix of a base entry
inline constexpr std::uint8_t BaseForm = 1;       // base form in a reference line
inline constexpr std::uint8_t IrregularForm = 2;  // forms after the headword; Polish " się"
inline constexpr std::uint8_t FormLabel = 3;      // "pl", "ps", "pp", "ps i pp"
inline constexpr std::uint8_t PhraseHead = 4;
inline constexpr std::uint8_t Equivalent = 5;  // numbers, equivalents, comments, separators
inline constexpr std::uint8_t Hidden = 6;      // search text, never shown
inline constexpr std::uint8_t PartOfSpeech = 7;
inline constexpr std::uint8_t Grammar = 8;  // gender marks, form notes
inline constexpr std::uint8_t Valency = 9;
inline constexpr std::uint8_t Joiner = 10;  // " lub ", " (od: "
inline constexpr std::uint8_t PhoneticSymbols = 11;
inline constexpr std::uint8_t PhoneticLetters = 12;
}  // namespace entry_kind

struct TEntryElement {
  std::string Text;  // 8-bit, in the code page of Lang
  std::uint8_t Kind = entry_kind::Equivalent;
  TLangIndex Lang = kLangPolish;
  bool LineBefore = false;  // an empty line is appended before the text
  bool LineAfter = false;   // and after it
  bool Smaller = false;     // two points smaller; kind 6 becomes 2-point text

  bool operator==(const TEntryElement&) const = default;
};

// Where the renderer writes. Elements are appended at the end of the view;
// a bare line break is an element without text with LineAfter.
class TEntryElementSink {
 public:
  virtual ~TEntryElementSink() = default;
  virtual void Write(const TEntryElement& Element) = 0;
  // Paragraph indents in points for what is written from now on.
  virtual void SetIndents(int Left, int FirstLine) = 0;
  // Characters in the view so far: where the next element starts.
  virtual int CaretPosition() const = 0;
};

// The settings the renderer reads; the window fills them from the settings
// object before it renders.
struct TEntryRenderOptions {
  // WyswietlajWymowe: 0 phonetic symbols, 1 natural spelling with Polish
  // letters, 2 no pronunciation.
  int WyswietlajWymowe = 0;
};

// Fewer than two sub-records, or every class code equal to the first.
bool AllSubrecordsSameCode(const TTransSlownikSlowo& Entry);

class TEntryRenderer {
 public:
  explicit TEntryRenderer(TEntryElementSink& Sink) : Sink_(Sink) {}
  TEntryRenderer(const TEntryRenderer&) = delete;
  TEntryRenderer& operator=(const TEntryRenderer&) = delete;

  TEntryRenderOptions Options;
  // The smaller-text argument of every element written. A render sets it
  // from its argument and gives back the value it found on every exit, also
  // after an exception, so it is false between renders.
  bool Smaller = false;
  // One item per hidden text: its caret position before, ":", and after
  // ("12:20"). The copy and print commands leave these ranges out; the
  // window empties the list when it clears the view.
  std::vector<std::string> HiddenRanges;

  // The dialect-variant lines of a "===%" sub-record list the base forms of
  // a word below it. FindReferences tells whether the word-form reference
  // dictionary knows the word; ShowReferences then writes its references
  // through the same sink (the window's ShowReferences, with smaller text,
  // which may render further entries with this renderer). Either unset:
  // the reference lines are left out.
  std::function<bool(const std::string& Word)> FindReferences;
  std::function<void(const std::string& Word)> ShowReferences;

  // Appends the whole entry. GroupLabel (byte 247 and a number) keeps one
  // homograph group; Prefix goes before the headword; a TypeCode other than
  // 0 (the word class of a form that led here) keeps only the sub-records
  // that fit it, unless the entry has just one. An exception of the sink
  // passes to the caller.
  void RenderEntry(const TTransSlownikSlowo& Entry, std::string_view GroupLabel, bool Smaller,
                   bool ShowPhrases, std::string_view Prefix, TWordClass TypeCode);
  // The headword element (source language).
  void WriteHeadword(std::string_view Text, bool LineAfter);
  // The form line of a word-form reference whose base entry is Entry. With
  // WithBase a Polish form's translation is followed by the base form.
  // Search gives the features of the look-up that found the form.
  void WriteFormNote(const TOdwolanie& Reference, const TZnajdzOpcje& Search, bool WithBase,
                     const TTransSlownikSlowo& Entry);

 private:
  void Put(std::string_view Text, std::uint8_t Kind, TLangIndex Lang, bool LineBefore = false,
           bool LineAfter = false);
  void PutHidden(std::string_view Text, TLangIndex Lang, bool Smaller);
  void LineBreak();

  void WriteHeadwordForms(const TTransSlownikSlowo& Entry);
  void WritePronunciation(const TTransSlownikSlowo& Entry);
  void WriteGrammarLabels(std::string_view Headword, std::string_view Code, bool LineAfter);
  void WriteFormOfNote(std::string_view Headword, std::string_view Code,
                       std::string_view SpecialCode);
  void WriteSubrecord(const TTransSlownikSlowo& Entry, const TTransSlownikPodrekord& Sub,
                      bool ShowLabels, int Number);
  void WriteMeaning(const TTransSlownikSlowo& Entry, const TTransSlownikPodrekord& Sub,
                    bool MoreFollow, const TTransSlownikZnaczenie& Meaning);
  void WriteValency(const TTransSlownikRekcja& Item);
  void WriteDialectVariants(const TTransSlownikPodrekord& Sub);
  void WriteAttachedSubrecord(const TTransSlownikPodrekord& Sub, int Number);
  void WritePhrases(const TTransSlownikSlowo& Entry);

  TEntryElementSink& Sink_;
};

}  // namespace zendra
