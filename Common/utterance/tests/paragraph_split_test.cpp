// The paragraph splitter and its dictionary look-ups, over the dictionary
// files of a working mode loaded as the program loads them: utterance ends,
// comma-quotes, double dashes, bracketed text, tokens, archived sentences at
// each threshold, phrases, the cut of a long run without an end. The
// splitter works on views of one copy; a plain copying splitter, kept below,
// gives the same utterances over a table of paragraphs and random texts, and
// splitting one utterance at a time gives what splitting the whole gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "configuration/translation_snapshot.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/letter_case.h"
#include "foundation/product_identity.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/tokens.h"
#include "test_analyser.h"
#include "utterance/feature_catalogue.h"
#include "utterance/utterance_list.h"

namespace zendra {
namespace {

using utttest::TTestWypowiedzenie;
using utttest::TTestWypSlowo;

// As the analysers treat a token: a final dot goes to the text after (not
// from "." or ".."), digits make a number, an unknown capitalised form is a
// name.
void StubAnalysis(TTestWypSlowo& Word) {
  // Works on a copy of the form, because the dot has to be gone before the digit and capital tests
  // below are made: "3." is seen by them as "3".
  std::string form = Word.Form;
  if (form.size() > 1 && form.back() == '.' && form != ".." && Word.WordList) {
    TCustomWypSlowa& list = *Word.WordList;
    const int index = Word.GetIndex();
    // The dot goes to the front of After because it stood directly behind the word, ahead of
    // anything already stored there. A word whose index is negative has no surroundings to receive
    // it.
    if (index >= 0) list.GetSurroundings(index).After.insert(0, ".");
    // The source range shrinks together with the form: in "We left." starting at 10, "left."
    // covers 13-18 and "left" then covers 13-17. The offset test below compares exactly this range
    // with Form.
    Word.SourceEnd -= 1;
    form.pop_back();
    Word.SetFormText(form);
  }
  // The empty check is needed because all_of is true for an empty range, which would make an empty
  // form a number.
  if (!form.empty() && std::all_of(form.begin(), form.end(), IsDigit)) Word.AddFeature(kFeatNumber);
  else if (StartsWithUpperLetter(form) && form != "I") Word.AddFeature(kFeatPlainText);
}

// Ties the utterance creators of both languages to the lifetime of this object. While it lives,
// new utterances are TTestWypowiedzenie objects whose words go through StubAnalysis; the
// destructor withdraws both registrations so that they do not outlast a test.
class TStubRegistration {
 public:
  TStubRegistration() {
    for (TLangIndex lang : {kLangEnglish, kLangPolish}) {
      RegisterUtteranceCreator(lang, [](TWypowiedzenia& List) {
        auto u = std::make_unique<TTestWypowiedzenie>(&List);
        u->WordList.WordAnalysis = StubAnalysis;
        return u;
      });
    }
  }
  ~TStubRegistration() {
    RegisterUtteranceCreator(kLangEnglish, nullptr);
    RegisterUtteranceCreator(kLangPolish, nullptr);
  }
};

// Declared ahead because it and DescribeUtterance call each other: an utterance describes the
// lists nested in its words, and a list describes its utterances.
std::string Describe(TWypowiedzenia& List, const std::string& Indent = "");

// Everything the splitter stores of one utterance, nested lists included.
std::string DescribeUtterance(TCustomWypowiedzenie& u, const std::string& Indent = "") {
  // Two splitters are compared through this text alone, so a field that is not written here is not
  // compared. A new field filled by the splitter has to be added to it.
  std::string s;
  TCustomWypSlowa& w = u.Words();
  s += Indent + "U " + std::to_string(u.StartPos) + "-" + std::to_string(u.EndPos) +
       (u.AfterCommaQuote ? " ACQ" : "") + (u.BeforeCommaQuote ? " BCQ" : "") +
       (u.AfterDoubleDash ? " ADD" : "") + (u.Archived ? " ARCH" : "") + " [" + u.SourceText +
       "] {" + u.ArchivedSource + "|" + u.ArchivedTranslation + "} lead[" + w.LeadingText +
       "] trail[" + w.TrailingText + "]\n";
  for (int k = 0; k < w.WordCount(); ++k) {
    TCustomWypSlowo& word = w.GetWord(k);
    const TPrzedPo& around = w.GetSurroundings(k);
    // Before, Form and After are written apart, so a separator stored on the wrong side of a word
    // shows up as a difference. Of the wide text only the length is written, which is enough to
    // show whether it was kept or cleared.
    s += Indent + "  W [" + around.Before + "|" + word.Form + "|" + around.After + "] " +
         std::to_string(word.SourceStart) + "-" + std::to_string(word.SourceEnd) + " cap" +
         std::to_string(word.CapitalFlag) + (word.HasFeature(kFeatNotAnalysed) ? " 223" : "") +
         " w" + std::to_string(word.SourceTextW.size()) + "\n";
    // The deeper indent keeps a nested utterance from reading like one of the outer list.
    if (word.NestedUtterances) s += Describe(*word.NestedUtterances, Indent + "    ");
  }
  return s;
}

std::string Describe(TWypowiedzenia& List, const std::string& Indent) {
  std::string s;
  for (int i = 0; i < List.Count(); ++i) s += DescribeUtterance(*List.GetItem(i), Indent);
  return s;
}

// --- The splitter as a plain transcription that copies the rest of the
// paragraph for every utterance and every look-up ---

const TCharSet kStops = TCharSet("!\"',-.0123456789:;?@") | TCharSet::Of(151, 173);
// Characters that a token may hold besides letters. Membership alone does not decide: the token
// loop still refuses "&" and "--", and takes ":" and "," only in certain surroundings.
const TCharSet kTokenChars = TCharSet("\"$&',-./0123456789:@_") | TCharSet::Of(151, 173);

// Each round of the outer loop adds one utterance, reads words and the separators between them
// from a fresh copy of the remaining text, and then moves on by the characters consumed. AnsiText
// and WideText must correspond character by character, as one index serves both. There is no cut
// at kMaxUtteranceWords and no limit of kMaxNestedLength here, so texts compared with the real
// splitter must stay within both.
void CopyingSplit(TWypowiedzenia& L, const std::string& AnsiText, const std::u16string& WideText,
                  bool SentenceStart, int StartPos) {
  const bool archive = L.Context.Settings().UzywajArchiwum;
  const bool addin = L.Context.Mode == EngPolInternet || L.Context.Mode == PolEngInternet;
  std::size_t next = 0;
  bool nextSentence = SentenceStart, commaQuote = false, doubleDash = false;
  // The closing bracket waited for. It is kept outside the utterance loop, so a bracket opened in
  // one utterance can still be closed in a later one.
  char expected = 0;
  while (next < AnsiText.size()) {
    // When Add leaves the count unchanged there is no new utterance to fill, and the split ends
    // there with the rest of the text unread.
    const int count = L.Count();
    const int idx = L.Add();
    if (L.Count() == count) return;
    TCustomWypowiedzenie& u = *L.GetItem(idx);
    TCustomWypSlowa& words = u.Words();
    u.AfterDoubleDash = doubleDash;
    u.AfterCommaQuote = commaQuote;
    // The flags left by the previous utterance are used up here and then cleared, so each of them
    // affects only the utterance that directly follows.
    std::uint8_t capital = nextSentence;
    commaQuote = doubleDash = false;
    std::string S = AnsiText.substr(next);
    const std::u16string W = WideText.substr(next);
    // The replacement is one character for one, so positions in S still match those in W.
    // SourceText and the tokens are taken from S and therefore show the plain apostrophe.
    for (char& c : S)
      if (c == '\x91' || c == '\x92' || c == '`') c = '\'';
    const int n = static_cast<int>(S.size());
    // Positions are 1-based, so B - 1 is the index into S and W. Outside the text ch gives '\0',
    // which lets the code below look one or two characters ahead without checking bounds.
    auto in = [&](int b) { return b >= 1 && b <= n; };
    auto ch = [&](int b) { return in(b) ? S[b - 1] : '\0'; };
    auto at = [&](const std::string& sub, int b) { return IsSubstrAt(sub, S, b, true); };
    auto unmapped = [&](int b) { return in(b) && IsUnmappedWideChar(W[b - 1], L.Language); };
    // Gives the position of the first letter at or after b, or 0 when none is left. Callers use
    // the case of that letter to decide whether a new sentence follows.
    auto letterFrom = [&](int b) {
      for (int p = std::max(b, 1); p <= n; ++p)
        if (IsLetter(S[p - 1])) return p;
      return 0;
    };
    auto reduce = [](std::string t) { return ReplaceAll(t, "  ", " "); };
    u.StartPos = StartPos + static_cast<int>(next);
    int B = 1;
    bool done = false;
    std::string pre;
    // Separators collected when the utterance ends have no following word to go before, so they go
    // after the last word, or into the leading text when there is no word.
    auto placePre = [&] {
      if (words.WordCount() > 0)
        words.GetSurroundings(words.WordCount() - 1).After += pre;
      else
        words.LeadingText += pre;
    };
    // On a match the utterance is finished without words. B is left on the last matched character,
    // not behind it, because the number consumed is taken from B: for "Good morning." N is 13 and
    // B goes from 1 to 13.
    auto tryArchive = [&](bool reduced) {
      std::string tr;
      const int N = L.FindArchivedPrefix(S.substr(B - 1), tr);
      if (N <= 0) return;
      u.Archived = true;
      u.ArchivedSource = reduced ? reduce(S.substr(B - 1, N)) : S.substr(B - 1, N);
      u.ArchivedTranslation = tr;
      done = true;
      nextSentence = true;
      B += N - 1;
    };
    // One round reads separators and then one word, or finds the end of the utterance. A path that
    // sets done leaves B on the last character belonging to the utterance; a path that adds a word
    // leaves B behind it, unless a sentence end steps it back.
    while (!done) {
      pre.clear();
      while (ch(B) == ' ') pre += S[B++ - 1];
      // Taken as a separator before the end marks are examined. Otherwise the dash would become a
      // word of its own, or, after a blank, would end the utterance before its first word.
      if (words.WordCount() == 0 && at("- ", B)) {
        pre += "- ";
        B += 2;
      }
      // The first attempt comes before brackets, entities and other separators are skipped, so
      // that an archived sentence beginning with such characters can be found. It stores the
      // source as written; the later attempt stores it with double blanks reduced.
      if (archive && words.WordCount() == 0) tryArchive(false);
      // scan asks for another pass over the separators and is set again only after a full stop
      // that turned out not to end the sentence.
      bool scan = true, toToken = false;
      while (scan && !done) {
        scan = false;
        // Has to come before the end marks: such a character can stand as "?" in the ANSI text, as
        // the code page test below shows, and would otherwise end the utterance like a question
        // mark.
        if (unmapped(B)) {
          toToken = true;
          break;
        }
        // The extra test for "--" lets a double dash into the loop although "-" is one of the
        // stops. A single dash is left to the end mark test below.
        while (!done && in(B) && !IsLetter(ch(B)) && (!kStops.Contains(ch(B)) || at("--", B))) {
          const char c = ch(B);
          // B stays on the bracket, so the bracket counts as consumed and closes the utterance's
          // own text, as in "(a big)".
          if (expected && c == expected) {
            done = true;
            pre += c;
          } else if (c == '(' || c == '<' || c == '[') {
            const char close = ClosingBracketOf(c);
            const std::size_t p = S.find(close, B);
            expected = close;
            if (p != std::string::npos && words.WordCount() > 0) {
              const int last = words.WordCount() - 1;
              TWypowiedzenia& nested = words.GetWord(last).CreateNestedUtterances();
              CopyingSplit(nested, S.substr(B - 1, p + 1 - (B - 1)),
                           W.substr(B - 1, p + 1 - (B - 1)), false, u.StartPos + B - 1);
              // p counts from 0 and B from 1, hence + 2 to stand just behind the closing bracket.
              // Clearing expected matters because this pair is already complete.
              B = static_cast<int>(p) + 2;
              expected = 0;
              // The blanks before the bracket stay with the word that holds the nested text, so
              // the blank after the bracket alone goes before the next word. With anything but
              // blanks, pre is kept for the next word.
              if (pre.find_first_not_of(' ') == std::string::npos) {
                words.GetSurroundings(last).After += pre;
                pre.clear();
              }
            } else {
              pre += c;
              ++B;
            }
          } else if (at("--", B)) {
            // Dashes met before any word are the ones the previous utterance stopped at, or open
            // the paragraph. They become leading text and remove the sentence capital.
            if (words.WordCount() == 0) {
              u.AfterDoubleDash = true;
              capital = 0;
              pre += "--";
              B += 2;
            } else {
              // Stepping back leaves the dashes for the next utterance: in "one -- two" B goes
              // from 5 to 4, so this one is "one " and the next begins with "--".
              nextSentence = false;
              doubleDash = true;
              done = true;
              B -= 1;
            }
          } else if (c == '&') {
            // Leaving the loop with B on the "&" makes it a word of its own further down. In the
            // add-in modes this also happens when a blank or the end of the text comes before a
            // ";".
            if (!addin) break;
            int q = B + 1;
            while (in(q) && ch(q) != ' ' && ch(q) != ';') ++q;
            if (ch(q) != ';') break;
            pre += S.substr(B - 1, q - B + 1);
            B = q + 1;
          } else {
            pre += c;
            ++B;
          }
        }
        if (done) break;
        const char c = ch(B);
        if (B < n && c == ',' &&
            (ch(B + 1) == '"' || ch(B + 1) == '\'' ||
             (ch(B + 1) == ' ' && (ch(B + 2) == '"' || ch(B + 2) == '\'')))) {
          // The text is split between the comma and the quoted words. Only one character after the
          // comma is consumed: in `said, "Go` that is the blank, so the quotation mark opens the
          // next utterance, while in `said,"Go` it is the mark itself.
          commaQuote = true;
          const int l = letterFrom(B + 2);
          nextSentence = l > 0 && IsUpperLetter(ch(l));
          pre += c;
          pre += ch(B + 1);
          B += 1;
          done = true;
        } else if (in(B)) {
          if (unmapped(B)) {
            // Reached when separators such as "(" lead directly to a character outside the code
            // page. The utterance ends before it, and the next one starts with it.
            done = true;
            if (B > 1) --B;
          } else if (TCharSet("!.:;?").Contains(c) ||
                     (B > 1 && ch(B - 1) == ' ' && (c == '-' || c == '\x97') && ch(B + 1) == ' ')) {
            pre += c;
            const int l = letterFrom(B + 1);
            // UpCase1250 changes a small letter only, so this asks whether the next letter is
            // small. In "We came . they left" the dot is kept as a separator and reading goes on
            // in the same utterance.
            if (c == '.' && l > 0 && UpCase1250(ch(l)) != ch(l)) {
              ++B;
              scan = true;
            } else {
              done = true;
              // A semicolon or a dash between blanks ends the utterance without starting a
              // sentence, so the next first word gets no sentence capital.
              nextSentence = TCharSet("!.:?").Contains(c);
            }
          }
        } else {
          // Nothing is left to read. B is then n + 1 and is brought back to n when the consumed
          // length is computed.
          done = true;
        }
      }
      if (!toToken && done) {
        placePre();
        break;
      }
      int start = u.StartPos + B - 1;
      if (ch(B) == '&' || ch(B) == ',') {
        // These two marks become words without a capital flag. The jump back to the loop start
        // skips the capital handling below, so a mark does not use up the sentence start.
        words.AddWord(std::string(1, ch(B)), pre, "", std::u16string(1, W[B - 1]), 0, start,
                      start + 1, {});
        ++B;
        continue;
      }
      // Tried again now that opening quotes, brackets or entities have been skipped. Only the
      // first word position qualifies, since an archived sentence replaces the words of the whole
      // utterance.
      if (archive && words.WordCount() == 0) {
        tryArchive(true);
        if (done) {
          placePre();
          break;
        }
      }
      std::string token;
      std::u16string tokenW;
      TWordFeatureSet features;
      // N is a length in the source text. Reducing double blanks may make the token shorter, as
      // "ice  cream" gives 10 source characters and a 9-character token, so B moves by N and not
      // by the token's size.
      const int N = L.FindDictionaryPhrase(idx, S.substr(B - 1), capital != 0, 1);
      if (N > 0) {
        token = reduce(S.substr(B - 1, N));
        B += N;
      } else if (unmapped(B)) {
        while (unmapped(B)) tokenW += W[B++ - 1];
        token = WideToAnsiLang(tokenW, L.Language);
        features.Add(kFeatNotAnalysed);
      } else {
        while (in(B) && (IsLetter(ch(B)) || kTokenChars.Contains(ch(B))) && !at("--", B)) {
          const char c = ch(B);
          if (c == ':') {
            // The three characters are taken at once, so the address goes on as a single token.
            // Without this the colon would pass only after "ftp" or "http".
            if (at("//", B + 1)) {
              token += S.substr(B - 1, 3);
              tokenW += W.substr(B - 1, 3);
              B += 3;
              continue;
            }
            if (!(EndsWithAny(token, "ftp,http", true) && in(B + 1) && ch(B + 1) != ' ')) break;
          } else if (c == ',') {
            // A comma stays inside a token only between two digits: "1,500" is one token, while
            // "2, 3" gives "2", "," and "3".
            if (!(!token.empty() && IsDigit(token.back()) && IsDigit(ch(B + 1)))) break;
          } else if (c == '&') {
            break;
          }
          token += c;
          tokenW += W[B - 1];
          ++B;
          // A token that opens with a mark would hide a phrase from the look-up made at the mark.
          // When a phrase starts right behind it, the mark moves to the separators and the word
          // starts at the phrase.
          if ((token == "\"" || token == "'" || token == "/") && IsLetter(ch(B))) {
            const int M = L.FindDictionaryPhrase(idx, S.substr(B - 1), capital != 0, 1);
            if (M > 0) {
              pre += token;
              start = u.StartPos + B - 1;
              token = reduce(S.substr(B - 1, M));
              tokenW.clear();
              B += M;
              break;
            }
          }
        }
      }
      // Taking at least one character moves B forward even when neither the phrase look-up nor the
      // token loop accepted anything; otherwise the loop would repeat at the same place.
      if (token.empty()) {
        token = std::string(1, ch(B));
        tokenW = std::u16string(1, W[B - 1]);
        ++B;
      }
      const int end = u.StartPos + B - 1;
      // Only the first letter counts. A token without letters, such as a number, leaves the flag
      // as it was, and leading quotes are passed over, so `"Go` keeps its sentence capital.
      for (char t : token) {
        if (!IsLetter(t)) continue;
        if (!IsUpperLetter(t)) capital = 0;
        break;
      }
      words.AddWord(token, pre, "", tokenW, capital, start, end, features);
      if ((EndsWith(token, ".", true) || EndsWith(token, ".'", true) ||
           EndsWith(token, ".\"", true)) &&
          !EndsInTitleAbbreviation(token)) {
        // The word is read back after AddWord instead of relying on the token. If its form still
        // ends in a dot, the dot belongs to the word and ends no sentence, except for a number
        // that carries the kFeatNumberWithDot feature.
        TCustomWypSlowo& last = words.GetWord(words.WordCount() - 1);
        if (!EndsWith(last.Form, ".", true) || last.HasFeature(kFeatNumberWithDot)) {
          const int l = letterFrom(B + 1);
          if (l == 0 || IsUpperLetter(ch(l))) {
            done = true;
            nextSentence = true;
            // Moves B from behind the token to its last character, as the end of an utterance
            // expects.
            B -= 1;
          }
        }
      }
      // The sentence capital normally ends with the first word. It lasts longer only while both
      // the first word and the one just added are among the listed marks, so a sentence opening
      // with a dash can still mark the word behind it.
      if (capital && words.WordCount() > 0)
        capital = IsInTagList(words.GetWord(0).Form, "<-><,><..>") &&
                  IsInTagList(words.GetWord(words.WordCount() - 1).Form, "<-><,><..>");
    }
    // At least one character is consumed, so the outer loop comes to an end, and at most n, since
    // B can stand behind the text.
    const int consumed = std::clamp(B, 1, n);
    u.EndPos = u.StartPos + consumed;
    u.BeforeCommaQuote = commaQuote;
    u.SourceText = S.substr(0, consumed);
    next += consumed;
    if (words.WordCount() > 0) {
      std::string& after = words.GetSurroundings(words.WordCount() - 1).After;
      std::size_t cut = after.size();
      // End marks move from the last word to the utterance, counted from the back up to the first
      // other character. For "It costs 5 - Six euro" the text after "5" is " -": the dash becomes
      // trailing text and the blank stays.
      while (cut > 0 && (TCharSet("!-.:;?") | TCharSet::Of(151, 173)).Contains(after[cut - 1]))
        --cut;
      words.TrailingText = after.substr(cut);
      after.erase(cut);
    }
    // Comes last, when the words, source text and trailing text of the utterance are in place.
    LookUpSentenceArchive(u);
  }
}

// --- Fixture ---

struct TOptions {
  bool UseArchive = true;
  int Threshold = 100;
};

// Loads the fixture dictionaries for English to Polish before each test. The dictionaries and the
// working mode are shared by the whole program, so a test that needs another mode calls Load
// again, and must do so before NewList, which reads SourceLang.
class ParagraphSplitTest : public ::testing::Test {
 protected:
  void Load(TWorkingMode Mode) {
    utttest::UseWorkingMode(Mode);
    const std::string root = ZENDRA_SPLIT_FIXTURE;
    Dictionaries().ProgramFolder = root + "/program/";
    const std::string data = root + "/data/";
    const bool english = Mode == EngPol || Mode == EngPolInternet;
    const TLoadProblems problems = Dictionaries().LoadDictionaries(
        false, data + (english ? "engpol3.su" : "poleng3.su"), data, true);
    // A fatal assertion leaves only this function. A test that calls Load itself goes on to its
    // next statement even after a failed load.
    ASSERT_TRUE(problems.empty()) << problems.front();
  }
  void SetUp() override { Load(EngPol); }
  void TearDown() override {
    Dictionaries().ProgramFolder = "/nonexistent/";
    // Loading from a folder that does not exist replaces the fixture entries, and the working mode
    // is put back, so that later tests do not depend on the order in which tests run. The problems
    // reported by this load are ignored.
    Dictionaries().LoadDictionaries(false, "", "/nonexistent/", true);
    utttest::UseWorkingMode(EngPol);
  }

  // Archive use and threshold reach the list through its own run context, so two lists with
  // different options can exist side by side.
  std::unique_ptr<TWypowiedzenia> NewList(TOptions Options = {}) {
    auto snapshot = std::make_shared<TTranslationSnapshot>();
    snapshot->UzywajArchiwum = Options.UseArchive;
    snapshot->ArchiwumProcent = Options.Threshold;
    const TLangIndex source = SourceLang;
    return std::make_unique<TWypowiedzenia>(
        nullptr, TRunContext(source, source == kLangEnglish ? kLangPolish : kLangEnglish,
                             snapshot));
  }
  std::unique_ptr<TWypowiedzenia> Split(const std::string& Text, TOptions Options = {}) {
    auto list = NewList(Options);
    // The paragraph begins at offset 10 instead of 0, so a position that wrongly ignores the start
    // offset is noticed. Expected positions in the tests are therefore 10 plus the index in the
    // text.
    list->ParseParagraph(Text, AnsiToWideLang(Text, SourceLang), true, 10);
    return list;
  }
  static std::string Forms(TWypowiedzenia& List, int I) {
    // The cast relies on stub_ having registered the creators, which make every utterance of these
    // lists a TTestWypowiedzenie.
    return static_cast<TTestWypowiedzenie&>(*List.GetItem(I)).WordList.Forms();
  }

  // As a member it is constructed before SetUp and destroyed after TearDown, so the creators are
  // in place for everything a test does.
  TStubRegistration stub_;
};

// --- Utterance ends ---

TEST_F(ParagraphSplitTest, UtteranceEndsAndSentenceStarts) {
  struct TCase {
    std::string text;
    std::vector<std::string> forms;  // per utterance
    std::vector<bool> capital;       // first word has the sentence capital
    std::string trailing;            // of the first utterance
  };
  const TCase cases[] = {
      {"We left: They stayed.", {"We left", "They stayed"}, {true, true}, ":"},
      {"We left; They stayed.", {"We left", "They stayed"}, {true, false}, ";"},
      {"We left: they stayed.", {"We left", "they stayed"}, {true, false}, ":"},
      {"We left. They stayed.", {"We left", "They stayed"}, {true, true}, "."},
      {"We left. they stayed.", {"We left they stayed"}, {true}, "."},
      {"Go now! Run?", {"Go now", "Run"}, {true, true}, "!"},
      {"No end mark here", {"No end mark here"}, {true}, ""},
      {"We came. . .", {"We came", "", ""}, {true}, "."},
      {"It costs 5 - Six euro", {"It costs 5", "Six euro"}, {true, false}, "-"},
      {"Mr. Smith and Dr. Jones came. Mrs. Lee left.",
       {"Mr Smith and Dr Jones came", "Mrs Lee left"}, {true, true}, "."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto list = Split(c.text);
    ASSERT_EQ(list->Count(), static_cast<int>(c.forms.size()));
    for (int i = 0; i < list->Count(); ++i) {
      EXPECT_EQ(Forms(*list, i), c.forms[static_cast<std::size_t>(i)]);
      // For "We came. . ." the last two utterances hold only a dot and no word. Its capital list
      // is shorter than its forms, which keeps GetWord(0) from being called on them.
      if (i < static_cast<int>(c.capital.size())) {
        EXPECT_EQ(list->GetItem(i)->Words().GetWord(0).CapitalFlag != 0,
                  c.capital[static_cast<std::size_t>(i)]);
      }
    }
    EXPECT_EQ(list->GetItem(0)->Words().TrailingText, c.trailing);
  }
}

TEST_F(ParagraphSplitTest, UtterancesCoverTheParagraphInDocumentOffsets) {
  const std::string text = "One two. Three -- four, \"Five.\" Six";
  auto list = Split(text);
  int expectedStart = 10;
  std::string joined;
  for (int i = 0; i < list->Count(); ++i) {
    TCustomWypowiedzenie& u = *list->GetItem(i);
    EXPECT_EQ(u.StartPos, expectedStart);
    EXPECT_EQ(u.EndPos - u.StartPos, static_cast<int>(u.SourceText.size()));
    expectedStart = u.EndPos;
    joined += u.SourceText;
    for (int k = 0; k < u.Words().WordCount(); ++k) {
      TCustomWypSlowo& w = u.Words().GetWord(k);
      // Comparing source and form holds only for words whose form is the source unchanged. A
      // phrase with a reduced double blank or a replaced apostrophe would not fit this check.
      EXPECT_EQ(text.substr(static_cast<std::size_t>(w.SourceStart - 10),
                            static_cast<std::size_t>(w.SourceEnd - w.SourceStart)),
                w.Form);
    }
  }
  EXPECT_EQ(joined, text);
  EXPECT_EQ(expectedStart, 10 + static_cast<int>(text.size()));
}

TEST_F(ParagraphSplitTest, ARunWithoutAnEndIsCutAfterTheMostWordsOfAnUtterance) {
  struct TCase {
    std::string piece;  // repeated after "Ab"
    int wordsPerPiece;
  };
  // Capitalised words (which a sentence start would mark), full stops before
  // small letters, and commas, which are words of their own.
  const TCase cases[] = {{" Cd", 1}, {" cd. ef", 2}, {", cd", 2}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.piece);
    std::string text = "Ab";
    const int pieces = 1250;
    for (int i = 0; i < pieces; ++i) text += c.piece;
    // The leading "Ab" is the extra word: 1251 words for the first case and 2501 for the other
    // two.
    const int total = 1 + pieces * c.wordsPerPiece;
    auto list = Split(text);
    // Integer division rounded up: full utterances plus one more for any remainder.
    ASSERT_EQ(list->Count(), (total + kMaxUtteranceWords - 1) / kMaxUtteranceWords);
    std::string joined;
    int expectedStart = 10;
    for (int i = 0; i < list->Count(); ++i) {
      TCustomWypowiedzenie& u = *list->GetItem(i);
      const int words = u.Words().WordCount();
      // All utterances but the last must be full, and the last holds what remains, so a cut one
      // word early or late fails here.
      EXPECT_EQ(words, i + 1 < list->Count() ? kMaxUtteranceWords
                                             : total - i * kMaxUtteranceWords);
      EXPECT_EQ(u.StartPos, expectedStart);
      expectedStart = u.EndPos;
      joined += u.SourceText;
      // A cut is no sentence start.
      if (i > 0) EXPECT_EQ(u.Words().GetWord(0).CapitalFlag, 0);
    }
    EXPECT_EQ(joined, text);
  }
}

// Bracketed text nests in the word before it up to kMaxNestedLength
// characters; a longer pair is read as brackets without a partner: the text
// inside is split into utterances of its own, cut at kMaxUtteranceWords
// words, and the closing bracket ends the utterance it is met in.
TEST_F(ParagraphSplitTest, ABracketPairLongerThanTheBoundNestsInNoWord) {
  // The length includes both brackets, hence the 2 taken off for the inner text. The first value
  // is the longest pair that still nests, and the next is the shortest that does not.
  for (const int length : {kMaxNestedLength, kMaxNestedLength + 1, 20 * kMaxNestedLength}) {
    SCOPED_TRACE(length);
    std::string inner;
    while (static_cast<int>(inner.size()) < length - 2) inner += "ab ";
    inner.resize(static_cast<std::size_t>(length - 2), 'b');
    const std::string text = "Ab (" + inner + ") cd.";
    auto list = Split(text);
    TCustomWypSlowo& first = list->GetItem(0)->Words().GetWord(0);
    std::string joined;
    for (int i = 0; i < list->Count(); ++i) joined += list->GetItem(i)->SourceText;
    EXPECT_EQ(joined, text);
    if (length <= kMaxNestedLength) {
      ASSERT_NE(first.NestedUtterances, nullptr);
      EXPECT_EQ(list->Count(), 1);
      continue;
    }
    EXPECT_EQ(first.NestedUtterances, nullptr);
    // "Ab" and "cd." are the two added words, and the inner text has about one word for three
    // characters: "ab ab ab" gives 9 / 3 = 3. A cut that leaves a lone "a" is counted one word
    // short, which a lower bound on the utterance count allows.
    const int words = 1 + static_cast<int>(inner.size() + 1) / 3 + 1;
    EXPECT_GE(list->Count(), (words + kMaxUtteranceWords - 1) / kMaxUtteranceWords);
    for (int i = 0; i < list->Count(); ++i)
      EXPECT_LE(list->GetItem(i)->Words().WordCount(), kMaxUtteranceWords);
    // The closing bracket ends its utterance; "cd." is the last.
    TCustomWypowiedzenie& last = *list->GetItem(list->Count() - 1);
    EXPECT_EQ(last.SourceText, " cd.");
  }
}

TEST_F(ParagraphSplitTest, CommaQuoteSplitsBeforeTheQuotedSentence) {
  struct TCase {
    std::string text;
    std::string after;   // of "said"
    std::string quoted;  // the first word after the split
  };
  // With a blank after the comma the quotation mark stays with the quoted word; without one it
  // ends up in the text after "said".
  const TCase cases[] = {{"He said, \"Go home.\"", ", ", "\"Go"}, {"He said,\"Go home.\"", ",\"", "Go"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string& text = c.text;
    auto list = Split(text);
    ASSERT_EQ(list->Count(), 2);
    TCustomWypowiedzenie& first = *list->GetItem(0);
    TCustomWypowiedzenie& second = *list->GetItem(1);
    EXPECT_TRUE(first.BeforeCommaQuote);
    EXPECT_FALSE(first.AfterCommaQuote);
    EXPECT_TRUE(second.AfterCommaQuote);
    EXPECT_FALSE(second.BeforeCommaQuote);
    EXPECT_EQ(first.Words().GetSurroundings(1).After, c.after);
    EXPECT_EQ(second.Words().GetWord(0).Form, c.quoted);
    EXPECT_EQ(second.Words().GetWord(0).CapitalFlag, 1);
  }
  // A lower-case quoted word does not start a sentence.
  auto list = Split("He said, \"go home.\"");
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->GetItem(1)->Words().GetWord(0).CapitalFlag, 0);
}

TEST_F(ParagraphSplitTest, DoubleDashSplitsBeforeTheDashes) {
  auto list = Split("one -- two");
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->GetItem(0)->SourceText, "one ");
  EXPECT_FALSE(list->GetItem(0)->AfterDoubleDash);
  TCustomWypowiedzenie& second = *list->GetItem(1);
  EXPECT_TRUE(second.AfterDoubleDash);
  EXPECT_EQ(second.Words().LeadingText, "-- ");
  EXPECT_EQ(Forms(*list, 1), "two");
  EXPECT_EQ(second.Words().GetWord(0).CapitalFlag, 0);
}

// --- Brackets ---

TEST_F(ParagraphSplitTest, BracketedTextBelongsToTheWordBeforeIt) {
  auto list = Split("I saw (a big) dog.");
  ASSERT_EQ(list->Count(), 1);
  TCustomWypSlowa& words = list->GetItem(0)->Words();
  EXPECT_EQ(static_cast<TTestWypowiedzenie&>(*list->GetItem(0)).WordList.Forms(), "I saw dog");
  TCustomWypSlowo& saw = words.GetWord(1);
  ASSERT_TRUE(saw.NestedUtterances);
  TWypowiedzenia& nested = *saw.NestedUtterances;
  ASSERT_EQ(nested.Count(), 1);
  TCustomWypowiedzenie& inner = *nested.GetItem(0);
  EXPECT_EQ(inner.SourceText, "(a big)");
  // The nested text has positions in the document, not in the bracket: "(" is at index 6 and the
  // text ends behind index 12, so 16 and 23 with the start offset of 10.
  EXPECT_EQ(inner.StartPos, 10 + 6);
  EXPECT_EQ(inner.EndPos, 10 + 13);
  EXPECT_EQ(Forms(nested, 0), "a big");
  EXPECT_EQ(inner.Words().LeadingText, "(");
  EXPECT_EQ(inner.Words().GetSurroundings(1).After, ")");
  EXPECT_EQ(inner.Words().GetWord(0).SourceStart, 10 + 7);
  EXPECT_EQ(inner.Words().GetWord(0).CapitalFlag, 0);
  // The blank before the bracket belongs to "saw" and the one behind it to "dog", so both survive
  // although the bracketed text is no longer between the two words.
  EXPECT_EQ(words.GetSurroundings(1).After, " ");
  EXPECT_EQ(words.GetSurroundings(2).Before, " ");
  EXPECT_EQ(words.TrailingText, ".");
}

TEST_F(ParagraphSplitTest, BracketsWithoutAWordOrAPartnerArePlainText) {
  // Opened before any word: the utterance ends at the closing bracket.
  auto opening = Split("(Note) We left.");
  ASSERT_EQ(opening->Count(), 2);
  EXPECT_EQ(opening->GetItem(0)->SourceText, "(Note)");
  EXPECT_EQ(Forms(*opening, 1), "We left");
  // Unmatched: separator text, and the paragraph still ends.
  auto unmatched = Split("We (left it");
  ASSERT_EQ(unmatched->Count(), 1);
  EXPECT_EQ(Forms(*unmatched, 0), "We left it");
  EXPECT_EQ(unmatched->GetItem(0)->Words().GetSurroundings(1).Before, " (");
}

// --- Tokens ---

TEST_F(ParagraphSplitTest, TokensOfAddressesNumbersAndMarks) {
  struct TCase {
    std::string text;
    std::string forms;
  };
  // A comma after an address is a separate word, a comma between digits is not, "://" and "ftp:"
  // stay inside a token, and code page quotes and backticks turn into apostrophes.
  const TCase cases[] = {
      {"see http://www.example.com/a_b, then", "see http://www.example.com/a_b , then"},
      {"pay 1,500 or 2, 3", "pay 1,500 or 2 , 3"},
      {"mail me@example.com now", "mail me@example.com now"},
      {"Tom & Jerry", "Tom & Jerry"},
      {"ftp:site now", "ftp:site now"},
      {"it\x92s rock`n roll", "it's rock'n roll"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto list = Split(c.text);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(Forms(*list, 0), c.forms);
  }
}

TEST_F(ParagraphSplitTest, EntitiesAreSeparatorTextInTheAddInModes) {
  for (TWorkingMode mode : {EngPol, EngPolInternet}) {
    SCOPED_TRACE(mode);
    // The mode is loaded before the split because both the dictionaries and the context of the new
    // list follow from it.
    Load(mode);
    auto list = Split("salt &amp; pepper");
    // Elsewhere the "&" is a word and the ";" ends the utterance.
    ASSERT_EQ(list->Count(), mode == EngPol ? 2 : 1);
    EXPECT_EQ(Forms(*list, 0), mode == EngPol ? "salt & amp" : "salt pepper");
  }
}

TEST_F(ParagraphSplitTest, CharactersOutsideTheCodePageStayAsOneWord) {
  const std::u16string wide = u"I like \u4E2D\u6587 and \u263A";
  const std::string ansi = WideToAnsiLang(wide, kLangEnglish);
  auto list = NewList();
  list->ParseParagraph(ansi, wide, true, 0);
  std::string forms;
  std::u16string kept;
  for (int i = 0; i < list->Count(); ++i) {
    TCustomWypSlowa& w = list->GetItem(i)->Words();
    for (int k = 0; k < w.WordCount(); ++k) {
      forms += w.GetWord(k).Form + " ";
      if (w.GetWord(k).HasFeature(kFeatNotAnalysed)) kept += w.GetWord(k).SourceTextW + u"|";
    }
  }
  // The form has one "?" for each lost character, and none of them ends the utterance. The wide
  // text keeps the two runs apart as two words.
  EXPECT_EQ(forms, "I like ?? and ? ");
  EXPECT_EQ(kept, u"\u4E2D\u6587|\u263A|");
}

// --- Edge inputs ---

TEST_F(ParagraphSplitTest, EmptyBlankAndMismatchedParagraphs) {
  EXPECT_EQ(Split("")->Count(), 0);
  auto blanks = Split("   ");
  ASSERT_EQ(blanks->Count(), 1);
  EXPECT_EQ(blanks->GetItem(0)->Words().WordCount(), 0);
  EXPECT_EQ(blanks->GetItem(0)->Words().LeadingText, "   ");
  // Three blanks consumed from offset 10. Without a word they are leading text, not trailing text.
  EXPECT_EQ(blanks->GetItem(0)->EndPos, 13);

  auto list = NewList();
  // Both texts must have the same length. The check comes before any utterance is added, so the
  // list is still empty afterwards.
  EXPECT_THROW(list->ParseParagraph("abc", u"ab", true, 0), std::invalid_argument);
  EXPECT_EQ(list->Count(), 0);
}

// --- Sentence archive ---

TEST_F(ParagraphSplitTest, ArchivedFirstSentenceIsOneWordlessUtterance) {
  auto list = Split("Good morning. We left.");
  ASSERT_EQ(list->Count(), 2);
  TCustomWypowiedzenie& first = *list->GetItem(0);
  EXPECT_TRUE(first.Archived);
  EXPECT_EQ(first.ArchivedSource, "Good morning.");
  EXPECT_EQ(first.ArchivedTranslation, "Dzie\xF1 dobry.");
  EXPECT_EQ(first.Words().WordCount(), 0);
  EXPECT_EQ(first.SourceText, "Good morning.");
  // An archived sentence counts as a complete one, so the word behind it starts a new sentence.
  EXPECT_EQ(list->GetItem(1)->Words().GetWord(0).CapitalFlag, 1);

  // Off, or on the not-to-translate list: words as usual.
  auto off = Split("Good morning. We left.", {.UseArchive = false});
  EXPECT_FALSE(off->GetItem(0)->Archived);
  EXPECT_EQ(Forms(*off, 0), "Good morning");
  auto listed = Split("Do not touch.");
  EXPECT_FALSE(listed->GetItem(0)->Archived);
  // Filled beforehand to show that a look-up without a match clears the output and does not leave
  // an old value in it.
  std::string translation = "x";
  EXPECT_EQ(listed->FindArchivedPrefix("Do not touch.", translation), 0);
  EXPECT_EQ(translation, "");
}

TEST_F(ParagraphSplitTest, ArchiveThresholdsGeneraliseNumbersAndNames) {
  struct TCase {
    std::string text;
    int threshold;
    std::string translation;  // empty: not archived
  };
  // Some literals are split after "\xB3" because a hexadecimal escape takes in all hex digits that
  // follow it, and "a", "c" and "e" are such digits. The expected translations carry the number or
  // name of the text itself.
  const TCase cases[] = {
      {"I paid 15 euro.", 100, ""},
      {"I paid 15 euro.", 95, ""},
      {"I paid 15 euro.", 90, "Zap\xB3" "aci\xB3" "em 15 euro."},
      {"I paid 12 euro.", 95, "Zap\xB3" "aci\xB3" "em 12 euro."},
      {"Anna came.", 95, ""},
      {"Anna came.", 90, "Anna przyszed\xB3."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.threshold));
    // Archive use is switched on only for the threshold of 100. The lower thresholds thus show
    // matches found without UzywajArchiwum.
    auto list = Split(c.text, {.UseArchive = c.threshold == 100, .Threshold = c.threshold});
    ASSERT_EQ(list->Count(), 1);
    TCustomWypowiedzenie& u = *list->GetItem(0);
    EXPECT_EQ(u.Archived, !c.translation.empty());
    EXPECT_EQ(u.ArchivedTranslation, c.translation);
    if (u.Archived) {
      EXPECT_EQ(u.Words().WordCount(), 0);
    }
  }
}

// --- Dictionary phrases ---

TEST_F(ParagraphSplitTest, DictionaryPhrasesBecomeOneWord) {
  struct TCase {
    std::string text;
    std::string forms;
  };
  const TCase cases[] = {
      {"I like ice cream.", "I like ice cream"},
      {"I like ice  cream.", "I like ice cream"},  // double blank reduced
      {"Two ice creams.", "Two ice creams"},       // an inflected form of a phrase
      {"a hot dog", "a hot dog"},                  // from the user dictionary
      {"all that glitters", "all that glitters"},  // excluded: two words
      {"I saw all that.", "I saw all that"},
      {"They give up.", "They give up"},           // a verb phrase is left to the analyser
      {"in new york", "in new york"},              // a name only as written
      {"in New York", "in New York"},
      {"cheap real estate", "cheap real estate"},  // a no-priority entry
      {"I like \"ice cream\"", "I like ice cream"},
  };
  auto list = NewList();
  // The result is a length in characters, with 0 for no match. Forms joined by blanks look the
  // same whether a phrase is one word or two, so these direct look-ups show what the table below
  // cannot.
  EXPECT_EQ(list->FindDictionaryPhrase(0, "ice", false), 0);
  EXPECT_EQ(list->FindDictionaryPhrase(0, "ice cream", false), 9);
  EXPECT_EQ(list->FindDictionaryPhrase(0, "ice creams are", false), 10);
  EXPECT_EQ(list->FindDictionaryPhrase(0, "all that", false), 0);
  EXPECT_EQ(list->FindDictionaryPhrase(0, "give up now", false), 0);
  EXPECT_EQ(list->FindDictionaryPhrase(0, "new york", false), 0);
  EXPECT_EQ(list->FindDictionaryPhrase(0, "New York", false), 8);
  EXPECT_EQ(list->FindDictionaryPhrase(0, "real estate", false), 0);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto split = Split(c.text);
    ASSERT_EQ(split->Count(), 1);
    EXPECT_EQ(Forms(*split, 0), c.forms);
  }
  // A phrase word after a quotation mark starts at the phrase.
  auto quoted = Split("I like \"ice cream\"");
  TCustomWypSlowa& words = quoted->GetItem(0)->Words();
  EXPECT_EQ(words.GetSurroundings(2).Before, " \"");
  // In the source the mark is at index 7 and the phrase covers 8 to 17, so the word begins behind
  // the mark, which goes into the text before it.
  EXPECT_EQ(words.GetWord(2).SourceStart, 10 + 8);
  EXPECT_EQ(words.GetWord(2).SourceEnd, 10 + 17);
}

TEST_F(ParagraphSplitTest, WholeTextPhraseOnlyAsTheWholeText) {
  Load(PolEng);
  auto list = NewList();
  // The question marks are needed around the phrase but not counted: 5 is the length of "co to".
  // Another word behind it, as in "co to jest?", rules the phrase out.
  EXPECT_EQ(list->FindDictionaryPhrase(0, "co to?", false), 5);
  EXPECT_EQ(list->FindDictionaryPhrase(0, "co to???", false), 5);
  EXPECT_EQ(list->FindDictionaryPhrase(0, "co to jest?", false), 0);
  EXPECT_EQ(list->FindDictionaryPhrase(0, "nie ma", false), 0);  // excluded
  auto whole = Split("co to?");
  ASSERT_EQ(whole->Count(), 1);
  EXPECT_EQ(Forms(*whole, 0), "co to");
  EXPECT_EQ(whole->GetItem(0)->Words().WordCount(), 1);
  EXPECT_EQ(Split("co to za dom?")->GetItem(0)->Words().WordCount(), 4);
}

// --- The views against the copying splitter ---

void ExpectSameAsCopying(ParagraphSplitTest& Test, const std::u16string& Wide, TOptions Options,
                         std::unique_ptr<TWypowiedzenia> Real,
                         std::unique_ptr<TWypowiedzenia> Copying) {
  // Both splitters get the same pair of texts and the same offset, and both lists must be built
  // with equal options after the mode is loaded. The comparison is then of the full descriptions,
  // so any field written there may fail it.
  const std::string ansi = WideToAnsiLang(Wide, SourceLang);
  Real->ParseParagraph(ansi, Wide, true, 7);
  CopyingSplit(*Copying, ansi, Wide, true, 7);
  EXPECT_EQ(Describe(*Real), Describe(*Copying));
  (void)Test;
  (void)Options;
}

TEST_F(ParagraphSplitTest, ViewsGiveWhatCopyingGives) {
  const std::string table[] = {
      "He said, \"Go home.\" Then he left -- for good (or so; he said). Mr. Smith, 1,500 euro.",
      "Good morning. I paid 15 euro. Anna came. Do not touch.",
      "(Note) see http://a.b/c?d=1, or ftp:x; (unmatched [ and <b> tags... all that ice cream.",
      "A - b \x97 c; e.g. the U.S.A. and \x91quoted\x92 `text' - \"New York\"... 3. Then 4.",
      "   ", "- start", "--x-- --", "&amp; &x y;", ",\"", ". . .", "a.b.c. D", "((((a)))) b [c]",
      "x, 'Y z.' w,  \"q\"", "I saw (a big (very big) dog.) dog.",
  };
  // Covers the archive at the full and at a lower threshold, and a run with archive use off.
  for (const TOptions options : {TOptions{true, 100}, TOptions{true, 90}, TOptions{false, 95}}) {
    for (TWorkingMode mode : {EngPol, EngPolInternet}) {
      Load(mode);
      for (const std::string& text : table) {
        SCOPED_TRACE(text);
        ExpectSameAsCopying(*this, AnsiToWideLang(text, SourceLang), options, NewList(options),
                            NewList(options));
      }
    }
  }
}

TEST_F(ParagraphSplitTest, OneAtATimeGivesWhatTheWholeParagraphGives) {
  std::string longRun = "Ab";
  // Gives 800 further words after "Ab" and 400 bracket pairs, each nested in the word before it,
  // so a long paragraph with nested lists is also split step by step.
  for (int i = 0; i < 1200; ++i) longRun += i % 3 == 0 ? " (cd ef)" : " Gh";
  const std::string table[] = {
      "He said, \"Go home.\" Then he left -- for good (or so; he said). Mr. Smith, 1,500 euro.",
      "Good morning. I paid 15 euro. Anna came. Do not touch.",
      "A - b \x97 c; e.g. the U.S.A. and \x91quoted\x92 `text' - \"New York\"... 3. Then 4.",
      "   ", "", "I saw (a big (very big) dog.) dog. Good morning.", longRun,
  };
  for (const std::string& text : table) {
    SCOPED_TRACE(text.substr(0, 80));
    const std::u16string wide = AnsiToWideLang(text, SourceLang);
    const std::string whole = Describe(*Split(text));
    auto stepwise = NewList();
    {
      TParagraphSplitter split(*stepwise, text, wide, true, 10);
      // Next gives null once the paragraph is used up; the utterances it made stay in the list and
      // are described afterwards.
      while (split.Next() != nullptr) {
      }
    }
    EXPECT_EQ(Describe(*stepwise), whole);
    // Freeing the utterances written: never more than two in the list.
    auto freeing = NewList();
    TParagraphSplitter split(*freeing, text, wide, true, 10);
    std::string seen;
    while (TCustomWypowiedzenie* u = split.NextFreeingEarlier()) {
      EXPECT_LE(freeing->Count(), 2);
      EXPECT_EQ(u, freeing->GetItem(freeing->Count() - 1));
      // Each utterance is described before the next call, which may free it. Joined in order, the
      // descriptions must equal that of the whole list.
      seen += DescribeUtterance(*u);
    }
    EXPECT_EQ(seen, whole);
  }
  EXPECT_THROW(TParagraphSplitter(*NewList(), "abc", u"ab", true, 0), std::invalid_argument);
}

TEST_F(ParagraphSplitTest, ViewsGiveWhatCopyingGivesOnRandomTexts) {
  // Characters of every class the splitter tells apart, some outside the
  // code page.
  const std::u16string alphabet =
      u"aAbBeEzZ  09!\"',-.:;?@$&/_()<>[]{}`\u2018\u2019\u2014\u00AD\u263A\u4E2D";
  const std::vector<std::u16string> pieces = {u"ice cream", u"Good morning.", u"http://", u"--",
                                              u", \"", u"co to", u"all that", u"&amp;"};
  // A fixed seed, with plain remainders in place of library distributions, gives the same texts on
  // each run, so a failure can be repeated.
  std::mt19937 random(43);
  for (TWorkingMode mode : {EngPol, EngPolInternet, PolEng}) {
    Load(mode);
    for (int round = 0; round < 300; ++round) {
      std::u16string text;
      // The length counts draws, not characters: one draw in eight on average adds a whole piece,
      // and 0 gives an empty paragraph.
      const int length = static_cast<int>(random() % 60);
      for (int i = 0; i < length; ++i) {
        if (random() % 8 == 0)
          text += pieces[random() % pieces.size()];
        else
          text += alphabet[random() % alphabet.size()];
      }
      // The order of the two draws is fixed, because a braced initialiser is evaluated from left
      // to right; this too keeps the sequence repeatable.
      const TOptions options{random() % 2 == 0, random() % 2 == 0 ? 100 : 90};
      SCOPED_TRACE(WideToAnsiLang(text, SourceLang));
      ExpectSameAsCopying(*this, text, options, NewList(options), NewList(options));
      // EXPECT_EQ in the helper does not stop the test, so this ends it at the first differing
      // text instead of reporting hundreds.
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace zendra
