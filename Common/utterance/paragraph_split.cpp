// The paragraph splitter: one paragraph into utterances, each utterance into
// words with the text around them, bracketed text after a word into the
// word's nested list.
//
// The splitter makes one copy of the paragraph per call (the typographic
// apostrophes 145, 146 and the grave accent read as "'") and works on views
// of it; a nested list is split over a stretch of the same copy. An
// utterance sees the paragraph from its own first character on (S below,
// positions 1-based), never the text before it. The searches that could run
// to the end of the paragraph (the next letter, the closing bracket, the end
// of a character entity) go through caches shared by every level of the
// call, so that a paragraph costs time in proportion to its length.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/code_pages.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/tokens.h"
#include "utterance/feature_catalogue.h"
#include "utterance/utterance_list.h"

namespace zendra {

namespace {

constexpr char kEmDash = '\x97';

// Where a separator scan stops, besides letters.
constexpr TCharSet kSeparatorStops =
    TCharSet("!\"',-.0123456789:;?@") | TCharSet::Of(151, 173);
// What a token is built of, besides letters.
constexpr TCharSet kTokenChars = TCharSet("\"$&',-./0123456789:@_") | TCharSet::Of(151, 173);
constexpr TCharSet kEndMarks = TCharSet("!.:;?");
constexpr TCharSet kSentenceFinalMarks = TCharSet("!.:?");
// Moved from the last word's text after into the trailing text.
constexpr TCharSet kClosingPunctuation = TCharSet("!-.:;?") | TCharSet::Of(151, 173);
constexpr TCharSet kOpeningBrackets = TCharSet("(<[");
constexpr TCharSet kEntityEnds = TCharSet(" ;");
// Word forms through which the sentence-start capital is passed on.
constexpr std::string_view kCapitalPassingForms = "<-><,><..>";

// Whether Token ends in ".", ".'" or ".\"".
bool EndsInPeriod(std::string_view Token) {
  if (Token.empty()) return false;
  if (Token.back() == '.') return true;
  return Token.size() >= 2 && Token[Token.size() - 2] == '.' &&
         (Token.back() == '\'' || Token.back() == '"');
}

// The first position at or after a given one whose character is in a set.
// The answer for the last position asked is kept: asking again from a
// position up to that answer costs nothing, and asking from before it
// scans only the gap. The splitter asks from positions that, apart from
// steps of one back, only grow, so all questions together read the text
// about once.
class TNextInSet {
 public:
  TNextInSet(std::string_view Text, const TCharSet& Set) : Text_(Text), Set_(Set) {}

  // Text.size() when there is none.
  std::size_t From(std::size_t Pos) {
    if (Pos >= Text_.size()) return Text_.size();
    if (Valid_ && Pos >= From_ && Pos <= Found_) return Found_;
    if (Valid_ && Pos < From_) {
      for (std::size_t p = Pos; p < From_; ++p) {
        if (Set_.Contains(Text_[p])) {
          Found_ = p;
          break;
        }
      }
      From_ = Pos;
      return Found_;
    }
    std::size_t p = Pos;
    while (p < Text_.size() && !Set_.Contains(Text_[p])) ++p;
    From_ = Pos;
    Found_ = p;
    Valid_ = true;
    return p;
  }

 private:
  std::string_view Text_;
  TCharSet Set_;
  bool Valid_ = false;
  std::size_t From_ = 0;
  std::size_t Found_ = 0;
};

// The paragraph of one ParseParagraph call, shared by its nested levels.
struct TParagraph {
  TParagraph(std::string Ansi, std::u16string_view Wide, int DocStart)
      : Ansi(std::move(Ansi)),
        Wide(Wide),
        DocStart(DocStart),
        Letters(this->Ansi, LetterChars),
        EntityEnds(this->Ansi, kEntityEnds),
        Closers{TNextInSet(this->Ansi, TCharSet(")")), TNextInSet(this->Ansi, TCharSet(">")),
                TNextInSet(this->Ansi, TCharSet("]"))} {}

  TNextInSet& CloserCache(char Close) {
    return Closers[Close == ')' ? 0 : Close == '>' ? 1 : 2];
  }

  const std::string Ansi;
  const std::u16string_view Wide;
  const int DocStart;  // document offset of Ansi[0]
  TNextInSet Letters;
  TNextInSet EntityEnds;
  std::array<TNextInSet, 3> Closers;
};

// One level: the utterances of the stretch [Begin, End) of the paragraph
// into List.
class TStretchSplitter {
 public:
  TStretchSplitter(TWypowiedzenia& List, TParagraph& Paragraph, std::size_t Begin,
                   std::size_t End, bool SentenceStart)
      : List_(List),
        P_(Paragraph),
        End_(End),
        UseArchive_(List.Context.Settings().UzywajArchiwum),
        EntitiesInPre_(List.Context.Mode == EngPolInternet || List.Context.Mode == PolEngInternet),
        Next_(Begin),
        NextStartsSentence_(SentenceStart) {}

  void Run() {
    while (Step()) {
    }
  }

  // Appends the stretch's next utterance; false when there is none.
  bool Step() {
    if (Next_ >= End_) return false;
    const int before = List_.Count();
    const int index = List_.Add();
    if (List_.Count() == before) {  // no analyser for the language
      Next_ = End_;
      return false;
    }
    Next_ = SplitUtterance(*List_.GetItem(index), Next_);
    return true;
  }

 private:
  // --- Positions: B is 1-based in S, the text from the utterance's start ---
  std::size_t Global(int B) const { return Start_ + static_cast<std::size_t>(B - 1); }
  // B of a paragraph position from Start_ on; 0 past the utterance's text.
  int Local(std::size_t P) const {
    return P < Start_ + static_cast<std::size_t>(Length_) ? static_cast<int>(P - Start_) + 1 : 0;
  }
  bool Inside(int B) const { return B >= 1 && B <= Length_; }
  char C(int B) const { return Inside(B) ? P_.Ansi[Global(B)] : '\0'; }
  char16_t W(int B) const { return Inside(B) ? P_.Wide[Global(B)] : u'\0'; }
  int Doc(int B) const { return P_.DocStart + static_cast<int>(Start_) + (B - 1); }
  // Asked at nearly every character for two-character marks: compared here,
  // not by a library call.
  bool At(std::string_view Sub, int B) const {
    if (B < 1 || B - 1 + static_cast<int>(Sub.size()) > Length_) return false;
    const std::size_t at = Global(B);
    for (std::size_t k = 0; k < Sub.size(); ++k)
      if (P_.Ansi[at + k] != Sub[k]) return false;
    return true;
  }
  std::string_view Rest(int B) const {
    return std::string_view(P_.Ansi).substr(Global(B), static_cast<std::size_t>(Length_ - B + 1));
  }
  bool Unmapped(int B) const { return Inside(B) && IsUnmappedWideChar(W(B), List_.Language); }
  // The first letter from B on; 0 when none.
  int LetterFrom(int B) const { return Inside(B) ? Local(P_.Letters.From(Global(B))) : 0; }
  TCustomWypSlowa& Words() { return U_->Words(); }
  bool HasWords() { return Words().WordCount() > 0; }

  // Splits the utterance beginning at Start; gives where the next begins.
  std::size_t SplitUtterance(TCustomWypowiedzenie& Utterance, std::size_t Start) {
    U_ = &Utterance;
    Start_ = Start;
    Length_ = static_cast<int>(End_ - Start);
    Utterance.AfterDoubleDash = DoubleDash_;
    Utterance.AfterCommaQuote = CommaQuote_;
    Capital_ = NextStartsSentence_;
    CommaQuote_ = DoubleDash_ = false;
    Utterance.StartPos = Doc(1);
    B_ = 1;
    Done_ = false;
    while (!Done_) TokenStep();
    return Close();
  }

  void TokenStep() {
    Pre_.clear();
    while (C(B_) == ' ') {
      Pre_ += ' ';
      ++B_;
    }
    if (!HasWords() && At("- ", B_)) {
      Pre_ += "- ";
      B_ += 2;
    }
    if (UseArchive_ && !HasWords()) TryArchive(false);
    bool scan = true;
    bool toToken = false;
    while (scan && !Done_) {
      scan = false;
      if (Unmapped(B_)) {
        toToken = true;
        break;
      }
      ScanSeparators();
      if (!Done_) scan = LookAtStop();
    }
    if (!toToken && Done_) {
      PlacePre();
      return;
    }
    Token();
    if (!Done_ && HasWords() && Words().WordCount() >= kMaxUtteranceWords) {
      // A run without an end mark: the rest goes on in the next utterance,
      // which does not begin a sentence.
      Done_ = true;
      NextStartsSentence_ = false;
      B_ -= 1;
    }
  }

  // The archived sentence at B, if any, becomes the utterance.
  void TryArchive(bool AsToken) {
    std::string translation;
    const int n = List_.FindArchivedPrefix(Rest(B_), translation);
    if (n <= 0) return;
    const std::string_view source = Rest(B_).substr(0, static_cast<std::size_t>(n));
    U_->Archived = true;
    U_->ArchivedSource = AsToken ? ReplaceAll(source, "  ", " ") : std::string(source);
    U_->ArchivedTranslation = translation;
    Done_ = true;
    NextStartsSentence_ = true;
    B_ += n - 1;
  }

  void PlacePre() {
    TCustomWypSlowa& words = Words();
    if (words.WordCount() > 0)
      words.GetSurroundings(words.WordCount() - 1).After += Pre_;
    else
      words.LeadingText += Pre_;
  }

  void ScanSeparators() {
    while (!Done_ && Inside(B_) && !IsLetter(C(B_)) &&
           (!kSeparatorStops.Contains(C(B_)) || At("--", B_))) {
      const char c = C(B_);
      if (Expected_ != 0 && c == Expected_) {
        Done_ = true;
        Pre_ += c;
      } else if (kOpeningBrackets.Contains(c)) {
        OpeningBracket(c);
      } else if (At("--", B_)) {
        if (!HasWords()) {
          U_->AfterDoubleDash = true;
          Capital_ = false;
          Pre_ += "--";
          B_ += 2;
        } else {
          NextStartsSentence_ = false;
          DoubleDash_ = true;
          Done_ = true;
          B_ -= 1;
        }
      } else if (c == '&') {
        if (!EntitiesInPre_) return;
        const int q = Local(P_.EntityEnds.From(Global(B_) + 1));
        if (q == 0 || C(q) != ';') return;
        Pre_.append(Rest(B_).substr(0, static_cast<std::size_t>(q - B_ + 1)));
        B_ = q + 1;
      } else {
        Pre_ += c;
        ++B_;
      }
    }
  }

  void OpeningBracket(char Open) {
    const char close = ClosingBracketOf(Open);
    const std::size_t closer = P_.CloserCache(close).From(Global(B_) + 1);
    const bool nests = closer + 1 - Global(B_) <= static_cast<std::size_t>(kMaxNestedLength);
    const int found = nests ? Local(closer) : 0;
    Expected_ = close;
    if (found > 0 && HasWords()) {
      TCustomWypSlowa& words = Words();
      const int last = words.WordCount() - 1;
      TWypowiedzenia& nested = words.GetWord(last).CreateNestedUtterances();
      TStretchSplitter(nested, P_, Global(B_), Global(found) + 1, false).Run();
      B_ = found + 1;
      Expected_ = 0;
      if (Pre_.find_first_not_of(' ') == std::string::npos) {
        words.GetSurroundings(last).After += Pre_;
        Pre_.clear();
      }
      return;
    }
    Pre_ += Open;
    ++B_;
  }

  // Where the separator scan stopped; true when it is to scan again.
  bool LookAtStop() {
    const char c = C(B_);
    const bool quoteAfter = [&] {
      if (c != ',' || B_ >= Length_) return false;
      const char n1 = C(B_ + 1);
      const char n2 = C(B_ + 2);
      return n1 == '"' || n1 == '\'' || (n1 == ' ' && (n2 == '"' || n2 == '\''));
    }();
    if (quoteAfter) {
      CommaQuote_ = true;
      const int letter = LetterFrom(B_ + 2);
      NextStartsSentence_ = letter > 0 && IsUpperLetter(C(letter));
      Pre_ += c;
      Pre_ += C(B_ + 1);
      B_ += 1;
      Done_ = true;
      return false;
    }
    if (!Inside(B_)) {
      Done_ = true;
      return false;
    }
    if (Unmapped(B_)) {
      // The utterance ends before it; the next one begins with it.
      Done_ = true;
      if (B_ > 1) B_ -= 1;
      return false;
    }
    const bool spacedDash =
        B_ > 1 && C(B_ - 1) == ' ' && (c == '-' || c == kEmDash) && C(B_ + 1) == ' ';
    if (!kEndMarks.Contains(c) && !spacedDash) return false;
    Pre_ += c;
    if (c == '.') {
      const int letter = LetterFrom(B_ + 1);
      if (letter > 0 && UpCase1250(C(letter)) != C(letter)) {
        ++B_;
        return true;
      }
    }
    Done_ = true;
    NextStartsSentence_ = kSentenceFinalMarks.Contains(c);
    return false;
  }

  void Token() {
    TCustomWypSlowa& words = Words();
    int start = Doc(B_);
    const char first = C(B_);
    if (first == '&' || first == ',') {
      words.AddWord(std::string(1, first), Pre_, "", std::u16string(1, W(B_)), 0, start,
                    start + 1, {});
      ++B_;
      return;
    }
    if (UseArchive_ && !HasWords()) {
      TryArchive(true);
      if (Done_) {
        PlacePre();
        return;
      }
    }
    std::string token;
    std::u16string tokenW;
    TWordFeatureSet features;
    const int phrase = List_.FindDictionaryPhrase(List_.Count() - 1, Rest(B_), Capital_ != 0);
    if (phrase > 0) {
      token = ReplaceAll(Rest(B_).substr(0, static_cast<std::size_t>(phrase)), "  ", " ");
      B_ += phrase;
    } else if (Unmapped(B_)) {
      while (Unmapped(B_)) tokenW += W(B_++);
      token = WideToAnsiLang(tokenW, List_.Language);
      features.Add(kFeatNotAnalysed);
    } else {
      BuildToken(token, tokenW, start);
    }
    if (token.empty()) {
      // Not reached by the classes above; a character is always taken.
      token = std::string(1, C(B_));
      tokenW = std::u16string(1, W(B_));
      ++B_;
    }
    const int end = Doc(B_);
    for (char ch : token) {
      if (!IsLetter(ch)) continue;
      if (!IsUpperLetter(ch)) Capital_ = 0;
      break;
    }
    words.AddWord(token, Pre_, "", std::move(tokenW), Capital_, start, end, features);
    // A title's period ("Mr. Smith") ends no sentence, whatever the word
    // list made of the form.
    if (EndsInPeriod(token) && !EndsInTitleAbbreviation(token)) {
      TCustomWypSlowo& last = words.GetWord(words.WordCount() - 1);
      if (last.Form.empty() || last.Form.back() != '.' || last.HasFeature(kFeatNumberWithDot)) {
        const int letter = LetterFrom(B_ + 1);
        if (letter == 0 || IsUpperLetter(C(letter))) {
          Done_ = true;
          NextStartsSentence_ = true;
          B_ -= 1;
        }
      }
    }
    if (Capital_ != 0 && words.WordCount() > 0) {
      Capital_ = IsInTagList(words.GetWord(0).Form, kCapitalPassingForms) &&
                 IsInTagList(words.GetWord(words.WordCount() - 1).Form, kCapitalPassingForms);
    }
  }

  // The token of letters and token characters at B.
  void BuildToken(std::string& Token, std::u16string& TokenW, int& Start) {
    auto take = [&](int Count) {
      for (int k = 0; k < Count; ++k) {
        Token += C(B_);
        TokenW += W(B_);
        ++B_;
      }
    };
    while (Inside(B_) && (IsLetter(C(B_)) || kTokenChars.Contains(C(B_))) && !At("--", B_)) {
      const char c = C(B_);
      if (c == ':') {
        if (At("//", B_ + 1)) {
          take(3);
          continue;
        }
        if (EndsWithAny(Token, "ftp,http", true) && Inside(B_ + 1) && C(B_ + 1) != ' ') {
          take(1);
          continue;
        }
        return;
      }
      if (c == ',') {
        if (!Token.empty() && IsDigit(Token.back()) && IsDigit(C(B_ + 1))) {
          take(1);
          continue;
        }
        return;
      }
      if (c == '&') return;
      take(1);
      if ((Token == "\"" || Token == "'" || Token == "/") && IsLetter(C(B_))) {
        const int phrase = List_.FindDictionaryPhrase(List_.Count() - 1, Rest(B_), Capital_ != 0);
        if (phrase > 0) {
          // The mark stays in the text before; the word starts at the phrase.
          Pre_ += Token;
          Start = Doc(B_);
          Token = ReplaceAll(Rest(B_).substr(0, static_cast<std::size_t>(phrase)), "  ", " ");
          TokenW.clear();
          B_ += phrase;
          return;
        }
      }
    }
  }

  std::size_t Close() {
    TCustomWypowiedzenie& u = *U_;
    const int consumed = B_ < 1 ? 1 : B_ > Length_ ? Length_ : B_;
    u.EndPos = u.StartPos + consumed;
    u.BeforeCommaQuote = CommaQuote_;
    u.SourceText = std::string(Rest(1).substr(0, static_cast<std::size_t>(consumed)));
    TCustomWypSlowa& words = Words();
    if (words.WordCount() > 0) {
      std::string& after = words.GetSurroundings(words.WordCount() - 1).After;
      std::size_t cut = after.size();
      while (cut > 0 && kClosingPunctuation.Contains(after[cut - 1])) --cut;
      words.TrailingText = after.substr(cut);
      after.erase(cut);
    }
    LookUpSentenceArchive(u);
    return Start_ + static_cast<std::size_t>(consumed);
  }

  TWypowiedzenia& List_;
  TParagraph& P_;
  const std::size_t End_;
  const bool UseArchive_;
  const bool EntitiesInPre_;

  // Carried from utterance to utterance.
  std::size_t Next_;  // where the next utterance begins
  bool NextStartsSentence_;
  bool CommaQuote_ = false;
  bool DoubleDash_ = false;
  char Expected_ = 0;

  // The utterance being split.
  TCustomWypowiedzenie* U_ = nullptr;
  std::size_t Start_ = 0;
  int Length_ = 0;
  int B_ = 1;
  std::string Pre_;
  std::uint8_t Capital_ = 0;
  bool Done_ = false;
};

}  // namespace

void TWypowiedzenia::ParseParagraph(std::string_view AnsiText, std::u16string_view WideText,
                                    bool SentenceStart, int StartPos) {
  TParagraphSplitter split(*this, AnsiText, WideText, SentenceStart, StartPos);
  while (split.Next() != nullptr) {
  }
}

struct TParagraphSplitter::TState {
  TState(TWypowiedzenia& List, std::string Ansi, std::u16string_view Wide, bool SentenceStart,
         int StartPos)
      : Paragraph(std::move(Ansi), Wide, StartPos),
        Splitter(List, Paragraph, 0, Paragraph.Ansi.size(), SentenceStart) {}
  TParagraph Paragraph;
  TStretchSplitter Splitter;
};

TParagraphSplitter::TParagraphSplitter(TWypowiedzenia& List, std::string_view AnsiText,
                                       std::u16string_view WideText, bool SentenceStart,
                                       int StartPos)
    : List_(List) {
  if (AnsiText.size() != WideText.size()) {
    throw std::invalid_argument("paragraph of " + std::to_string(AnsiText.size()) +
                                " 8-bit characters with " + std::to_string(WideText.size()) +
                                " UTF-16 characters");
  }
  std::string copy(AnsiText);
  for (char& c : copy)
    if (c == '\x91' || c == '\x92' || c == '`') c = '\'';
  State_ = std::make_unique<TState>(List, std::move(copy), WideText, SentenceStart, StartPos);
}

TParagraphSplitter::~TParagraphSplitter() = default;

TCustomWypowiedzenie* TParagraphSplitter::Next() {
  return State_->Splitter.Step() ? List_.GetItem(List_.Count() - 1) : nullptr;
}

TCustomWypowiedzenie* TParagraphSplitter::NextFreeingEarlier() {
  while (List_.Count() > 1) List_.Delete(0);
  return Next();
}

}  // namespace zendra
