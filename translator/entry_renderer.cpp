/*
 * Turns one dictionary entry into a run of text elements for a sink. RenderEntry copies the entry,
 * narrows it to a homograph group if asked, and writes the headword line, pronunciation, labels,
 * numbered sub-records and phrases in that order. Text reaches the sink through Put or PutHidden,
 * and PutHidden also records the caret range it filled. The Smaller member is shared state that
 * Put reads at each write, so the point at which RenderEntry changes it decides the size of what
 * follows. WriteFormNote stands apart and writes the line of a word-form reference.
 */
#include "translator/entry_renderer.h"

#include <array>
#include <set>
#include <string>
#include <vector>

#include "dictionaries/inflected_entry_text.h"
#include "foundation/product_identity.h"
#include "foundation/pronunciation.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/tokens.h"
#include "foundation/ui_texts.h"
#include "generation/english_irregular_tables.h"
#include "translator/flag_scope.h"

namespace zendra {
namespace {

// --- How the view reads the entry model ---
// The pronunciation is the tail of an English head part ("house {*haus}").
const std::string& Pronunciation(const TTransSlownikSlowo& e) { return e.HeadTail; }
// A class code marked with byte 239 (and the class-341 sub-records left
// after the merges) get a number but no labels.
bool HasNoLabel(const TTransSlownikPodrekord& s) { return s.Attached; }
bool IsReflexive(const TTransSlownikPodrekord& s) { return s.Reflexive; }
bool EndsWithSemicolon(const TTransSlownikZnaczenie& m) { return m.EndsGroup; }
// A phrase: head, class code, meaning text, and the two search texts cut out
// of the meaning text, the first written before it and the second after.
const std::string& PhraseHead(const TTransSlownikZwrot& p) { return p.Phrase; }
const std::string& PhraseMeaning(const TTransSlownikZwrot& p) { return p.Translation; }
const std::string& PhraseSearchBefore(const TTransSlownikZwrot& p) { return p.MarkedLead; }
const std::string& PhraseSearchAfter(const TTransSlownikZwrot& p) { return p.MarkedItem; }

// --- Rule data ---
// Class codes of sub-records whose equivalents are source-language words
// (the base word of an inflected form, an abbreviation's full form).
constexpr std::string_view kEnglishFormClasses =
    "<91><92><93><94><95><96><391><392><395><V><3V><=><E>";
constexpr std::string_view kPolishFormClasses = "<991><992><993><994><995><996>";
// A Polish letter in an English equivalent means the word is Polish.
constexpr std::array<unsigned char, 16> kPolishLetterCodes = {
    140, 143, 156, 159, 163, 165, 175, 179, 185, 191, 198, 202, 209, 230, 234, 241};
// The Polish placeholder of a governed case, cases 1..6.
constexpr std::array<std::string_view, 6> kCasePlaceholders = {
    "ktoś/coś"_cp1250,  "kogoś/czegoś"_cp1250, "komuś/czemuś"_cp1250,
    "kogoś/coś"_cp1250, "kimś/czymś"_cp1250,   "kimś/czymś"_cp1250};
// Each rule pairs a leading word with an empty replacement, so an article or "to " is taken off a
// variant before it is shown and looked up.
constexpr std::string_view kDialectPrefixRules = "a =,an =,the =,to =";
// Parts the alternatives within one class code; WriteGrammarLabels splits on it and labels each
// alternative by itself.
constexpr char kCodeAlternativeSeparator = '\x86';

// TextIdOf returns 0 for a code without a row and callers test the result as a condition, so a row
// must not use text id 0.
struct TFormNoteText {
  std::string_view Code;
  int TextId;
};
// Notes before the meanings of an English sub-record of an inflected form;
// each is followed by " od ".
// clang-format off
constexpr std::array<TFormNoteText, 9> kEnglishFormOfNotes = {{
    {"91", 1953}, {"94", 1956}, {"92", 1957}, {"93", 1958}, {"95", 1954},
    {"96", 1963}, {"V", 1964}, {"3V", 1964}, {"E", 1964}}};
// clang-format on
constexpr std::array<TFormNoteText, 3> kPolishFormOfNotes = {
    {{"991", 1991}, {"992", 1992}, {"993", 1993}}};

// The form line of an English word-form reference, by its type code.
struct TReferenceNoteText {
  std::uint8_t TypeCode;
  int TextId;
};
constexpr std::array<TReferenceNoteText, 6> kEnglishReferenceNotes = {
    {{15, 1953}, {17, 1955}, {32, 1954}, {51, 1956}, {52, 1957}, {53, 1958}}};

constexpr int kTextOd = 1952;
constexpr int kTextPlural = 1959;
constexpr int kTextPastAndParticiple = 1960;
constexpr int kTextPast = 1961;
constexpr int kTextParticiple = 1962;
constexpr int kTextDialect = 1965;
constexpr int kTextVerbPhrase = 1981;

template <class Table>
int TextIdOf(const Table& table, std::string_view code) {
  for (const auto& row : table) {
    if (row.Code == code) return row.TextId;
  }
  return 0;
}

bool HasPolishLetter(std::string_view word) {
  for (const char c : word) {
    for (const unsigned char p : kPolishLetterCodes) {
      // Plain char may be signed, in which case bytes above 127 are negative and would match no
      // code in the table without the cast.
      if (static_cast<unsigned char>(c) == p) return true;
    }
  }
  return false;
}

// The language an equivalent (or a phrase's meaning) of a sub-record of
// ClassCode is written in.
TLangIndex EquivalentLanguage(std::string_view ClassCode, std::string_view Word) {
  const TLangIndex source = SourceLang;
  const TLangIndex target = TargetLang;
  // The class code is tested before the spelling: a form class names a source-language word
  // whatever letters it has. The letter test serves only the Polish to English direction, and
  // everything else is taken to be in the target language.
  if (source == kLangEnglish && IsInTagList(ClassCode, kEnglishFormClasses)) return source;
  if (source == kLangPolish && IsInTagList(ClassCode, kPolishFormClasses)) return source;
  if (source == kLangPolish && target == kLangEnglish && HasPolishLetter(Word)) return source;
  return target;
}

// An English equivalent as shown: a doubled byte 247 is a hyphen, a single
// one a mere break point; "of%" is "of".
std::string EnglishEquivalentText(std::string_view word) {
  // The doubled byte has to go first. Removing single ones first would delete both halves of a
  // pair and lose the hyphen. With | for byte 247, "a||b|c" becomes "a-bc".
  std::string s = ReplaceAll(word, "\xF7\xF7", "-");
  s = ReplaceAll(s, "\xF7", "");
  return ReplaceAll(s, "of%", "of");
}

std::string Ui(int id) { return GetUiText(InterfaceLang, id); }

}  // namespace

bool AllSubrecordsSameCode(const TTransSlownikSlowo& Entry) {
  const TTransSlownikPodrekordy& subs = Entry.Subrecords;
  for (int i = 1; i < subs.Count(); ++i) {
    if (subs.Item(i)->ClassCode != subs.Item(0)->ClassCode) return false;
  }
  return true;
}

void TEntryRenderer::Put(std::string_view Text, std::uint8_t Kind, TLangIndex Lang, bool LineBefore,
                         bool LineAfter) {
  // Empty text without a line break is dropped, so callers can pass optional parts such as a
  // prefix, gender mark or comment untested. Empty text with a break still goes out, which
  // LineBreak relies on.
  if (Text.empty() && !LineBefore && !LineAfter) return;
  Sink_.Write({std::string(Text), Kind, Lang, LineBefore, LineAfter, Smaller});
}

void TEntryRenderer::PutHidden(std::string_view Text, TLangIndex Lang, bool Small) {
  if (Text.empty()) return;
  // The caret is read on both sides of the write, so the range covers exactly what the sink added.
  // Small comes from the caller and not from the member, since WriteMeaning wants small text
  // whatever the current size.
  const int start = Sink_.CaretPosition();
  Sink_.Write({std::string(Text), entry_kind::Hidden, Lang, false, false, Small});
  HiddenRanges.push_back(std::to_string(start) + ":" + std::to_string(Sink_.CaretPosition()));
}

void TEntryRenderer::LineBreak() { Put({}, entry_kind::Equivalent, TargetLang, false, true); }

void TEntryRenderer::RenderEntry(const TTransSlownikSlowo& Entry, std::string_view GroupLabel,
                                 bool Small, bool ShowPhrases, std::string_view Prefix,
                                 TWordClass TypeCode) {
  // The guard puts the caller's value back on every exit. That matters when ShowReferences renders
  // further entries in the middle of this one: the outer entry goes on in its own size.
  const TFlagScope guard(Smaller, Small);
  TTransSlownikSlowo work(Entry.Kind);
  work.Assign(Entry);
  // KeepGroup narrows the entry itself, so it must run on the copy. It also has to come before the
  // label and numbering decisions below, which should see only the group that is kept.
  if (!GroupLabel.empty()) work.KeepGroup(GroupLabel);
  const TLangIndex source = SourceLang;

  Put(Prefix, entry_kind::Headword, LabelLang);
  WriteHeadword(work.Headword, false);
  WriteHeadwordForms(work);
  LineBreak();
  WritePronunciation(work);

  const TTransSlownikPodrekordy& subs = work.Subrecords;
  // If all class codes agree, the labels are written once here and WriteSubrecord is told to leave
  // them out; otherwise each sub-record carries its own. This is settled before the TypeCode
  // filter, so a mixed entry keeps labels per sub-record even if just one of them passes.
  const bool sameCode = AllSubrecordsSameCode(work);
  if (subs.Count() > 0 && sameCode && !HasNoLabel(*subs.Item(0))) {
    WriteGrammarLabels(work.Headword, subs.Item(0)->ClassCode, true);
  }
  const TPartOfSpeechSet typeParts = PartsOfSpeechOfClass(TypeCode, source);
  int number = 1;
  for (int i = 0; i < subs.Count(); ++i) {
    const TTransSlownikPodrekord& sub = *subs.Item(i);
    // Dialect variants get no number and leave the counter as it is.
    if (source == kLangEnglish && sub.ClassCode == "\xA5" &&
        (sub.SpecialCode == "==%" || sub.SpecialCode == "===%")) {
      if (i > 0) LineBreak();
      // The dialect variants and every sub-record after them are smaller.
      Smaller = true;
      WriteDialectVariants(sub);
      continue;
    }
    if (TypeCode != 0 && subs.Count() > 1) {
      const TPartOfSpeech pos = PartOfSpeechOfCode(sub.ClassCode, source, false, false);
      // A part of speech of 32 or above is skipped before its bit is asked for. Skipped
      // sub-records do not advance the number, so those shown are counted 1, 2, 3 without gaps.
      if (pos >= 32 || (typeParts & PartOfSpeechBit(pos)) == 0) continue;
    }
    // This one sub-record of "battle" is left out by name, and like the filtered ones it uses up
    // no number.
    if (work.Headword == "battle" && sub.ClassCode == "41") continue;
    WriteSubrecord(work, sub, !sameCode, number);
    ++number;
  }
  // Only the first attached sub-record is written, as hidden text under the next free number.
  if (work.Subrecords2.Count() > 0) WriteAttachedSubrecord(*work.Subrecords2.Item(0), number);

  // The closing breaks and the phrases are written in normal size, even after dialect variants or
  // in a small render. The guard restores the caller's value afterwards.
  Smaller = false;
  LineBreak();
  LineBreak();
  if (ShowPhrases) WritePhrases(work);
}

void TEntryRenderer::WriteHeadword(std::string_view Text, bool LineAfter) {
  Put(Text, entry_kind::Headword, SourceLang, false, LineAfter);
}

void TEntryRenderer::WriteHeadwordForms(const TTransSlownikSlowo& Entry) {
  const TLangIndex source = SourceLang;
  if (source == kLangPolish) {
    // The first sub-record alone decides whether the particle follows the headword.
    if (Entry.Subrecords.Count() > 0 && IsReflexive(*Entry.Subrecords.Item(0))) {
      Put(" się"_cp1250, entry_kind::IrregularForm, source);
    }
    return;
  }
  if (source != kLangEnglish) return;
  auto labelled = [&](int labelId, const std::string& form) {
    Put("  " + Ui(labelId) + " ", entry_kind::FormLabel, InterfaceLang);
    Put(form, entry_kind::IrregularForm, source);
  };
  std::string plural;
  // The plural and the verb look-up are independent, so a word found in both tables shows its
  // plural first and then its verb forms.
  if (LookupIrregularPlural(Entry.Headword, plural, false)) labelled(kTextPlural, plural);
  std::string past, participle;
  if (LookupIrregularVerb(Entry.Headword, past, participle, false)) {
    // Equal past and participle share one combined label, so the same word is not printed twice.
    if (past != participle) {
      labelled(kTextPast, past);
      labelled(kTextParticiple, participle);
    } else {
      labelled(kTextPastAndParticiple, past);
    }
  }
}

void TEntryRenderer::WritePronunciation(const TTransSlownikSlowo& Entry) {
  const int form = Options.WyswietlajWymowe;
  // Leaving here also skips the closing line break, so an entry without a shown pronunciation gets
  // no blank line for it.
  if (form == 2 || Pronunciation(Entry).empty() || SourceLang != kLangEnglish) return;
  const std::string text = NormalizePronunciation(Pronunciation(Entry), kLangEnglish, form, 0);
  if (form == 0) {
    Put(text, entry_kind::PhoneticSymbols, kLangEnglish);
  } else {
    // The Polish letters of the natural spelling come from a font that has
    // them; code 163 stands for the small letter.
    std::string run;
    bool letters = false;
    // Writes the collected run in the font kind it belongs to and starts a new one. A text that
    // opens with a letter flushes an empty run first, which Put drops.
    auto flush = [&] {
      if (letters)
        Put(run, entry_kind::PhoneticLetters, kLangPolish);
      else
        Put(run, entry_kind::PhoneticSymbols, kLangEnglish);
      run.clear();
    };
    for (const char c : text) {
      const unsigned char b = static_cast<unsigned char>(c);
      const bool letter = b == 163 || b == 191;
      // The text is cut wherever it changes between the two letter codes and other characters. The
      // sequence a, 163, 163, b gives three elements: "a", two converted letters, and "b".
      if (letter != letters) {
        flush();
        letters = letter;
      }
      run += b == 163 ? '\xB3' : c;
    }
    // The loop flushes only on a change, so the last run is still waiting here.
    flush();
  }
  LineBreak();
}

void TEntryRenderer::WriteGrammarLabels(std::string_view Headword, std::string_view Code,
                                        bool LineAfter) {
  const TLangIndex source = SourceLang;
  const TLangIndex ui = InterfaceLang;
  const bool multiWord = Headword.find(' ') != std::string_view::npos;
  std::vector<std::string> alternatives;
  SplitToList(Code, std::string_view(&kCodeAlternativeSeparator, 1), alternatives);
  // Holds each label and gender pair already written. Alternatives that differ in code but read
  // the same appear once, and the size of the set tells whether a joiner is due.
  std::set<std::string> written;
  for (const std::string& alternative : alternatives) {
    const TPartOfSpeech pos = PartOfSpeechOfCode(alternative, source, true, false);
    // A multi-word noun goes without a label, and an alternative without a
    // label is left out.
    if (multiWord && pos == kPosNoun) continue;
    std::string label = multiWord && pos == kPosVerb
                            ? GetUiText(LabelLang, kTextVerbPhrase)
                            : PartOfSpeechAbbrevOfCode(alternative, source, ui);
    if (label.empty()) continue;
    std::string gender = GenderMarkOfCode(alternative, source, false);
    // The spaces are added before the pair is compared and written, so label, gender and the text
    // after them stay apart without further separators.
    label += " ";
    if (!gender.empty()) gender += " ";
    if (!written.insert(label + gender).second) continue;
    // The pair has just been inserted, so the size is 1 for the first label and the joiner starts
    // with the second.
    if (written.size() > 1) Put(" lub ", entry_kind::Joiner, ui);
    Put(label, entry_kind::PartOfSpeech, ui);
    Put(gender, entry_kind::Grammar, ui);
  }
  // Without a written label there is no line to end, and a break would leave an empty one.
  if (LineAfter && !written.empty()) LineBreak();
}

void TEntryRenderer::WriteFormOfNote(std::string_view Headword, std::string_view Code,
                                     std::string_view SpecialCode) {
  const TLangIndex source = SourceLang;
  std::string note;
  if (source == kLangEnglish) {
    if (const int id = TextIdOf(kEnglishFormOfNotes, Code)) {
      note = Ui(id) + " " + Ui(kTextOd) + " ";
    } else if (Code == "71") {
      // Code 71 has no row in the note table; its note is a fixed text and not an interface text.
      note = "(~ oneself) ";
    }
  } else if (source == kLangPolish) {
    if (const int id = TextIdOf(kPolishFormOfNotes, Code)) {
      note = Ui(id) + " " + Ui(kTextOd);
    } else {
      // Codes outside the table fall back to the general grammar note, which may be empty. The
      // trailing space is added below only for a note with text, so that Put can still drop an
      // empty one.
      note = EntryGrammarNote(Headword, Code, SpecialCode, source, InterfaceLang, false);
    }
    if (!note.empty()) note += " ";
  }
  Put(note, entry_kind::Grammar, InterfaceLang);
}

void TEntryRenderer::WriteSubrecord(const TTransSlownikSlowo& Entry,
                                    const TTransSlownikPodrekord& Sub, bool ShowLabels,
                                    int Number) {
  // The number opens a new line through LineBefore, so the text written before it need not end
  // with a break.
  Put(std::to_string(Number) + ". ", entry_kind::Equivalent, TargetLang, true);
  // An unlabelled sub-record loses its form note as well as its labels, but keeps its number and
  // meanings.
  if (!HasNoLabel(Sub)) {
    if (ShowLabels) WriteGrammarLabels(Entry.Headword, Sub.ClassCode, false);
    WriteFormOfNote(Entry.Headword, Sub.ClassCode, Sub.SpecialCode);
  }
  const TTransSlownikZnaczenia& meanings = Sub.Meanings;
  for (int i = 0; i < meanings.Count(); ++i) {
    // Each meaning is told whether another follows, since it writes the separator after itself.
    WriteMeaning(Entry, Sub, i + 1 < meanings.Count(), *meanings.Item(i));
  }
}

void TEntryRenderer::WriteMeaning(const TTransSlownikSlowo& Entry,
                                  const TTransSlownikPodrekord& Sub, bool MoreFollow,
                                  const TTransSlownikZnaczenie& Meaning) {
  const TLangIndex source = SourceLang;
  const TLangIndex target = TargetLang;
  // A hidden meaning goes out as one search text, with no valency and no separator. The trailing
  // space keeps it apart from the next text.
  if (Meaning.Hidden) {
    PutHidden(Meaning.GetWordsText() + " ", target, true);
    return;
  }
  const bool verb = PartOfSpeechOfCode(Sub.ClassCode, source, true, false) == kPosVerb;
  bool first = true;
  const int n = Meaning.WordCount();
  for (int i = 0; i < n; ++i) {
    const bool another = i + 1 < n;
    const std::string word = Meaning.GetWord(i);
    const std::string after = Meaning.GetCommentAfter(i);
    std::string before = Meaning.GetCommentBefore(i);
    // The space is added only when something follows the comment within this meaning, so a meaning
    // made of a comment alone does not end in a blank before its separator.
    if (!before.empty() && (!word.empty() || !after.empty() || another)) before += " ";
    Put(before, entry_kind::Equivalent, CommentLang);
    if (!word.empty()) {
      TLangIndex lang = EquivalentLanguage(Sub.ClassCode, word);
      std::string shown;
      bool dropped = false;
      if (source == kLangEnglish && word == "$") {
        // An adjective written as the participle of its verb.
        LookupParticipleVerb(Entry.Headword, shown);
        // The looked-up verb belongs to the headword's language, so the element must not be marked
        // as target text.
        lang = source;
      } else if (first && verb && target == kLangEnglish && word == "to") {
        // The infinitive marker is left out only as the first word of a verb's English meaning:
        // "to", "go" shows "go". Its comments are still written.
        dropped = true;
      } else {
        shown = target == kLangEnglish ? EnglishEquivalentText(word) : word;
      }
      if (!dropped) {
        if (!after.empty() || another) shown += " ";
        Put(shown, entry_kind::Equivalent, lang);
      }
      // Cleared by a dropped word too, so a second "to" is shown. Empty words do not clear it.
      first = false;
    }
    Put(another && !after.empty() ? after + " " : after, entry_kind::Equivalent, CommentLang);
  }
  for (int v = 0; v < Meaning.Valency.Count(); ++v) WriteValency(*Meaning.Valency.Item(v));
  if (MoreFollow) {
    // A meaning that ends its group is closed with a semicolon, and the others with a comma.
    Put(EndsWithSemicolon(Meaning) ? "; " : ", ", entry_kind::Equivalent, LabelLang);
  }
}

void TEntryRenderer::WriteValency(const TTransSlownikRekcja& Item) {
  const TLangIndex source = SourceLang;
  const TLangIndex target = TargetLang;
  if (source != kLangEnglish || target != kLangPolish) return;
  const int c = Item.TargetCase();
  // Besides leaving out valency without a usable case, this keeps the placeholder index c - 1
  // within 0..5.
  if (c < 1 || c > 6) return;
  const std::string s = StripTrailingDigits(Item.SourcePreposition);
  const std::string& t = Item.TargetPreposition;
  // The pattern is written in pieces because its parts differ in language. Source preposition
  // "of1", target preposition "od" and case 2 give " (of sb/sth: od kogoś/czegoś)"; without a
  // source preposition it starts " (sb/sth: ".
  Put(" (" + s + (s.empty() ? "" : " ") + "sb/sth: ", entry_kind::Valency, source);
  if (!t.empty()) Put(t + " ", entry_kind::Valency, target);
  Put(std::string(kCasePlaceholders[static_cast<std::size_t>(c - 1)]) + ")", entry_kind::Valency,
      target);
}

void TEntryRenderer::WriteDialectVariants(const TTransSlownikPodrekord& Sub) {
  const TLangIndex source = SourceLang;
  Put(GetUiText(LabelLang, kTextDialect) + " = ", entry_kind::Equivalent, LabelLang, true);
  const TTransSlownikZnaczenia& meanings = Sub.Meanings;
  for (int i = 0; i < meanings.Count(); ++i) {
    if (i > 0) Put(", ", entry_kind::Equivalent, LabelLang);
    std::string word = meanings.Item(i)->GetWordsText();
    // The prefix is taken off in place, so the text shown and the word handed to both reference
    // callbacks are the same.
    ReplacePrefixByRules(word, kDialectPrefixRules, word, true);
    Put(word, entry_kind::Equivalent, source);
    // Both callbacks must be set. ShowReferences writes into the same sink, so the remaining
    // variants follow below its lines.
    if (Sub.SpecialCode == "===%" && FindReferences && ShowReferences && FindReferences(word)) {
      LineBreak();
      ShowReferences(word);
    }
  }
}

void TEntryRenderer::WriteAttachedSubrecord(const TTransSlownikPodrekord& Sub, int Number) {
  // Number and meanings are gathered into one string, so the whole sub-record takes a single
  // hidden range.
  std::string text = std::to_string(Number) + ". ";
  for (int i = 0; i < Sub.Meanings.Count(); ++i) {
    if (i > 0) text += ", ";
    text += Sub.Meanings.Item(i)->GetWordsText();
  }
  PutHidden(text, TargetLang, Smaller);
}

void TEntryRenderer::WritePhrases(const TTransSlownikSlowo& Entry) {
  const TLangIndex source = SourceLang;
  const TLangIndex target = TargetLang;
  for (int i = 0; i < Entry.Phrases.Count(); ++i) {
    const TTransSlownikZwrot& phrase = *Entry.Phrases.Item(i);
    // Indents go straight to the sink and hold for all later text, which is why they are set back
    // to 0 after the loop, even when there was no phrase.
    Sink_.SetIndents(10, 5);
    Put(PhraseHead(phrase) + " ", entry_kind::PhraseHead, source);
    WriteFormOfNote(Entry.Headword, phrase.ClassCode, {});
    // The two hidden search texts enclose the visible meaning in the order they have in the text,
    // so a search in the view meets them in that sequence.
    PutHidden(PhraseSearchBefore(phrase), target, Smaller);
    const std::string& meaning = PhraseMeaning(phrase);
    // With a Polish source the meaning may itself be Polish, by its class code or its letters, so
    // its language is worked out. Other sources take the target language as it is.
    const TLangIndex lang =
        source == kLangPolish ? EquivalentLanguage(phrase.ClassCode, meaning) : target;
    Put(meaning, entry_kind::Equivalent, lang);
    PutHidden(PhraseSearchAfter(phrase), target, Smaller);
    LineBreak();
  }
  Sink_.SetIndents(0, 0);
  LineBreak();
}

void TEntryRenderer::WriteFormNote(const TOdwolanie& Reference, const TZnajdzOpcje& Search,
                                   bool WithBase, const TTransSlownikSlowo& Entry) {
  const TLangIndex source = SourceLang;
  const TLangIndex target = TargetLang;
  std::string note;
  if (source == kLangEnglish) {
    // An English reference yields only its form note; Entry, Search and WithBase play no part. A
    // type code without a row leaves the note empty.
    for (const TReferenceNoteText& row : kEnglishReferenceNotes) {
      if (row.TypeCode == Reference.TypeCode) note = Ui(row.TextId);
    }
  } else if (source == kLangPolish) {
    // The words a form adds to the translation go into a copy of the entry.
    std::string translation, singular, plural, formName, further;
    // Fills the five strings from the reference and the features of the search. Each may stay
    // empty, and the parts below are written only for those that have text.
    TranslateWordForm(source, target, Reference, Entry, Search.Features, translation, singular,
                      plural, formName, further);
    if (!translation.empty()) {
      Put(translation, entry_kind::Equivalent, target);
      if (WithBase) {
        std::string label =
            PartOfSpeechAbbrev(PartOfSpeechOfClass(Reference.TypeCode, source), LabelLang);
        if (!label.empty()) label += " ";
        // A base form may carry the label of one homograph group.
        const std::string base = Reference.Target.substr(0, Reference.Target.find(KeyTailMarker));
        Put(" (od: " + label, entry_kind::Joiner, LabelLang);
        Put(base + ")", entry_kind::BaseForm, source, false, true);
      }
      LineBreak();
    }
    // Any one part is enough to start the note. Singular "1" and plural "3" alone give "forma 1
    // osoby l.p. i 3 osoby l.mn."; the " i" appears only between two person parts.
    if (!formName.empty() || !singular.empty() || !plural.empty() || !further.empty()) {
      note = "forma";
      if (!formName.empty()) note += " " + formName;
      if (!singular.empty()) note += " " + singular + " osoby l.p.";
      if (!singular.empty() && !plural.empty()) note += " i";
      if (!plural.empty()) note += " " + plural + " osoby l.mn.";
      if (!further.empty()) note += " " + further;
    }
  }
  // The test is needed here although Put drops empty text: with LineAfter set, an empty note would
  // still produce a line break.
  if (!note.empty()) Put(note, entry_kind::Grammar, InterfaceLang, false, true);
}

}  // namespace zendra
