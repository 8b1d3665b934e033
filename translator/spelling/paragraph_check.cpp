/*
 * Moves through a paragraph in one pass: skip to the next character a word can hold, check the
 * token there, then repeat. Position, sentence flag and the last checked word live in one object,
 * so what one token leaves behind shapes the next check. The callback's answer steers the walk:
 * acceptance consumes the whole token, and refusal splits it at its first separator, if it has
 * one.
 */
#include "translator/spelling/paragraph_check.h"

#include "foundation/letter_case.h"

namespace zendra {

namespace {

// Characters that end a sentence for the check, or open a new one.
constexpr std::string_view kSentenceMarks = "!().:<>?[]";

bool IsSeparator(char c) { return c == '\'' || c == '-'; }
bool IsCheckedChar(char c) { return IsLetterOrDigit(c) || IsSeparator(c); }

class TParagraphWalk {
 public:
  TParagraphWalk(std::string_view Paragraph, TLangIndex Lang,
                 const std::function<bool(const TParagraphWord&)>& CheckWord,
                 const std::function<bool()>& Terminated)
      : text_(Paragraph), lang_(Lang), check_(CheckWord), terminated_(Terminated) {}

  void Run() {
    while (!Stopped()) {
      SkipToWord();
      if (p_ >= Size() || Stopped()) return;
      ScanTokens();
      // Moved on just here, so the parts of a split token share the word before the token as their
      // predecessor; after "well-knwn" is split, the next word sees "knwn".
      previous_ = current_;
    }
  }

 private:
  int Size() const { return static_cast<int>(text_.size()); }
  bool Stopped() const { return terminated_ && terminated_(); }

  // Positions here are 0-based.
  void SkipToWord() {
    while (p_ < Size() && !IsCheckedChar(text_[p_])) {
      const char c = text_[p_];
      if (c == ',' && lang_ == kLangEnglish) {
        int q = p_ + 1;
        while (q < Size() && text_[q] == ' ') ++q;
        if (q < Size() && (text_[q] == '"' || text_[q] == '\'')) {
          sentenceStart_ = true;
          p_ = q;
          // An apostrophe is a word character and stays in the token, whereas a double quote is
          // stepped over.
          if (text_[q] == '\'') return;
          ++p_;
          continue;
        }
      }
      if (kSentenceMarks.find(c) != std::string_view::npos) sentenceStart_ = true;
      ++p_;
    }
  }

  bool Check(int Length, int Covered) {
    current_ = std::string(text_.substr(p_, Length));
    return check_({current_, p_, Covered, sentenceStart_, previous_});
  }

  // Tokens from p_ until one is accepted, has no separator to split at, or
  // holds no letter.
  void ScanTokens() {
    while (!Stopped()) {
      int n = 0;
      int h = -1;
      bool letter = false;
      while (p_ + n < Size() && IsCheckedChar(text_[p_ + n])) {
        if (h < 0 && IsSeparator(text_[p_ + n])) h = n;
        letter = letter || IsLetter(text_[p_ + n]);
        ++n;
      }
      if (p_ + n < Size() && text_[p_ + n] == '.') {
        if (letter && n > 0) {
          // The dot serves as separator when none came earlier: a refused "End." is retried as
          // "End", and the next scan finds a bare dot with n = 0, which marks a sentence start.
          if (h < 0) h = n;
          ++n;
        } else {
          sentenceStart_ = true;
        }
      }
      if (!letter) {
        p_ += n;
        return;
      }
      if (Check(n, n)) {
        p_ += n;
        sentenceStart_ = false;
        return;
      }
      if (h < 0) {
        p_ += n;
        sentenceStart_ = false;
        return;
      }
      if (h == 0) {
        ++p_;
        continue;
      }
      if (h + 1 < n && Check(h + 1, h + 1)) {
        p_ += h + 1;
      } else {
        // The answer is not needed: accepted or not, the walk goes on at the separator.
        Check(h, h);
        p_ += h;
      }
      sentenceStart_ = false;
    }
  }

  std::string_view text_;
  TLangIndex lang_;
  const std::function<bool(const TParagraphWord&)>& check_;
  const std::function<bool()>& terminated_;
  int p_ = 0;
  bool sentenceStart_ = true;
  std::string previous_, current_;
};

}  // namespace

void CheckParagraph(std::string_view Paragraph, TLangIndex Lang,
                    const std::function<bool(const TParagraphWord&)>& CheckWord,
                    const std::function<bool()>& Terminated) {
  TParagraphWalk(Paragraph, Lang, CheckWord, Terminated).Run();
}

}  // namespace zendra
