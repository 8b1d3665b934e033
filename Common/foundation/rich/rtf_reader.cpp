#include "foundation/rich/rtf_reader.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "foundation/rich/rich_char_format.h"
#include "foundation/rich/rtf_code_pages.h"

namespace zendra {
namespace {

// Deeper groups are only counted, their content is skipped, and the report
// tells.
constexpr std::size_t kMaxGroupDepth = kRtfMaxGroupDepth;
// Sizes beyond this (in half points) are taken as this.
constexpr int kMaxHalfPoints = 3276;

// Destinations without document text, skipped whole even without \*.
constexpr std::array<std::string_view, 78> kSkippedDestinations{
    "aftncn",
    "aftnsep",
    "aftnsepc",
    "annotation",
    "atnauthor",
    "atnid",
    "atrfend",
    "atrfstart",
    "author",
    "bkmkend",
    "bkmkstart",
    "buptim",
    "colorschememapping",
    "comment",
    "company",
    "creatim",
    "datastore",
    "do",
    "doccomm",
    "fchars",
    "filetbl",
    "fldinst",
    "footer",
    "footerf",
    "footerl",
    "footerr",
    "footnote",
    "ftncn",
    "ftnsep",
    "ftnsepc",
    "generator",
    "header",
    "headerf",
    "headerl",
    "headerr",
    "info",
    "keywords",
    "latentstyles",
    "lchars",
    "listoverridetable",
    "listtable",
    "mmathPr",
    "nonshppict",
    "objdata",
    "operator",
    "pgdsctbl",
    "pict",
    "pn",
    "pnseclvl",
    "pntxta",
    "pntxtb",
    "printim",
    "private",
    "revtbl",
    "revtim",
    "rsidtbl",
    "rxe",
    "shp",
    "shpinst",
    "shptxt",
    "stylesheet",
    "subject",
    "tc",
    "template",
    "themedata",
    "title",
    "txe",
    "userprops",
    "xe",
    "xmlnstbl",
    "wgrffmtfilter",
    "fontemb",
    "fontfile",
    "passwordhash",
    "protusertbl",
    "mhtmltag",
};
static_assert(kSkippedDestinations.size() == 78);

struct SpecialChar {
  std::string_view Word;
  char16_t Ch;
};

constexpr std::array<SpecialChar, 19> kSpecialChars{{
    {"tab", u'\t'},        {"cell", u'\t'},       {"nestcell", u'\t'},  {"line", 0x2028},
    {"emdash", 0x2014},    {"endash", 0x2013},    {"emspace", 0x2003},  {"enspace", 0x2002},
    {"qmspace", 0x2005},   {"bullet", 0x2022},    {"lquote", 0x2018},   {"rquote", 0x2019},
    {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"zwj", 0x200D},      {"zwnj", 0x200C},
    {"ltrmark", 0x200E},   {"rtlmark", 0x200F},   {"softline", 0x2028},
}};
static_assert(kSpecialChars.size() == 19);

enum class Dest : std::uint8_t { Text, FontTable, ColorTable, Skip };

// Character properties; font -1 is the default font (\deff).
struct CharProps {
  int Font = -1;
  int HalfPoints = 24;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strike = false;
  int Foreground = 0;  // colour-table index, 0 automatic
  int Background = 0;
  int Offset = 0;  // half points, positive raised
  int Script = 0;  // 0 normal, 1 superscript, 2 subscript
  bool operator==(const CharProps&) const = default;
};

struct ParaProps {
  Qt::Alignment Align = Qt::AlignLeft;
  int LeftTwips = 0;
  int RightTwips = 0;
  int FirstTwips = 0;
  int BeforeTwips = 0;
  int AfterTwips = 0;
};

struct Group {
  CharProps Char;
  ParaProps Para;
  Dest Destination = Dest::Text;
  int UnicodeSkip = 1;  // \uc
  bool Star = false;    // the group began with \*
};

struct FontEntry {
  QString Name;
  int Charset = -1;  // none given
  int CodePage = 0;  // \cpg, 0 none given
};

struct ControlWord {
  std::string Word;
  bool HasParam = false;
  int Param = 0;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Twips to the units of a text document's margins (pixels at 96 dpi).
double TwipsToMargin(int twips) { return twips / 15.0; }

class Reader {
 public:
  Reader(std::string_view data, QTextCursor& cursor) : data_(data), cursor_(cursor) {}

  TRtfReadReport Run() {
    TRtfReadReport report;
    std::size_t start = 0;
    while (start < data_.size() && IsBlank(data_[start])) ++start;
    if (data_.substr(start, 5) != "{\\rtf") return report;
    report.IsRtf = true;
    pos_ = start;
    Parse();
    Finish();
    report.Damaged = damaged_;
    report.TooDeep = tooDeep_;
    return report;
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0; }

  Group& Top() { return groups_.back(); }
  const Group& Top() const { return groups_.back(); }

  void Parse() {
    while (pos_ < data_.size()) {
      const char c = data_[pos_++];
      switch (c) {
        case '{':
          OpenGroup();
          break;
        case '}':
          if (!CloseGroup()) {
            CheckTrailing();
            return;
          }
          break;
        case '\\':
          Control();
          break;
        case '\r':
        case '\n':
        case '\0':
          break;
        default:
          if (skipped_ > 0) break;
          TextByte(static_cast<unsigned char>(c));
      }
    }
    // Ran off the data with groups still open: truncated.
    if (!groups_.empty() || skipped_ > 0) damaged_ = true;
  }

  void OpenGroup() {
    unicodeFallback_ = 0;
    if (skipped_ > 0 || groups_.size() >= kMaxGroupDepth) {
      ++skipped_;
      tooDeep_ = true;
      return;
    }
    if (groups_.empty()) {
      groups_.emplace_back();
    } else {
      Group g = Top();
      g.Star = false;
      groups_.push_back(g);
    }
  }

  // False when the root group closed.
  bool CloseGroup() {
    unicodeFallback_ = 0;
    if (skipped_ > 0) {
      --skipped_;
      return true;
    }
    if (groups_.empty()) return false;
    if (Top().Destination == Dest::FontTable) CommitFont();
    lastPara_ = Top().Para;
    groups_.pop_back();
    return !groups_.empty();
  }

  void CheckTrailing() {
    for (; pos_ < data_.size(); ++pos_) {
      if (!IsBlank(data_[pos_])) {
        damaged_ = true;
        return;
      }
    }
  }

  ControlWord ReadWord() {
    ControlWord w;
    while (pos_ < data_.size() && IsLetter(data_[pos_])) {
      if (w.Word.size() < 32) w.Word += data_[pos_];
      ++pos_;
    }
    bool negative = false;
    if (pos_ + 1 < data_.size() && data_[pos_] == '-' && IsDigit(data_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    std::int64_t value = 0;
    while (pos_ < data_.size() && IsDigit(data_[pos_])) {
      w.HasParam = true;
      value = std::min<std::int64_t>(value * 10 + (data_[pos_] - '0'),
                                     std::numeric_limits<std::int32_t>::max());
      ++pos_;
    }
    w.Param = static_cast<int>(negative ? -value : value);
    if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
    return w;
  }

  void Control() {
    if (pos_ >= data_.size() || groups_.empty()) {
      damaged_ = true;
      return;
    }
    const char c = data_[pos_];
    if (IsLetter(c)) {
      const ControlWord w = ReadWord();
      if (w.Word == "bin") {
        // Binary data may hold any byte, braces included.
        const std::size_t n = w.Param > 0 ? static_cast<std::size_t>(w.Param) : 0;
        pos_ += std::min(n, data_.size() - pos_);
        return;
      }
      if (skipped_ > 0) return;
      unicodeFallback_ = 0;
      Word(w);
      return;
    }
    ++pos_;
    if (skipped_ > 0) return;
    switch (c) {
      case '\'': {
        int hex = 0;
        while (hex < 2 && pos_ + hex < data_.size() && HexValue(data_[pos_ + hex]) >= 0) ++hex;
        if (hex < 2) {
          pos_ += hex;
          damaged_ = true;
          return;
        }
        const int byte = HexValue(data_[pos_]) * 16 + HexValue(data_[pos_ + 1]);
        pos_ += 2;
        TextByte(static_cast<unsigned char>(byte));
        return;
      }
      case '*':
        Top().Star = true;
        Top().Destination = Dest::Skip;
        return;
      case '\\':
      case '{':
      case '}':
        TextByte(static_cast<unsigned char>(c));
        return;
      case '~':
        TextChar(0x00A0);
        return;
      case '-':
        TextChar(0x00AD);
        return;
      case '_':
        TextChar(0x2011);
        return;
      case '\r':
      case '\n':
        if (Top().Destination == Dest::Text) EndParagraph();
        return;
      default:
        return;  // \: \| and unknown symbols
    }
  }

  static bool IsSkippedDestination(std::string_view w) {
    return std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), w) !=
           kSkippedDestinations.end();
  }

  void Word(const ControlWord& w) {
    Group& g = Top();
    if (g.Destination == Dest::Skip) return;
    const std::string& s = w.Word;
    const bool on = !w.HasParam || w.Param != 0;
    if (s == "fonttbl") {
      g.Destination = Dest::FontTable;
      return;
    }
    if (s == "colortbl") {
      g.Destination = Dest::ColorTable;
      colorComponents_ = 0;
      return;
    }
    if (IsSkippedDestination(s)) {
      g.Destination = Dest::Skip;
      return;
    }
    if (s == "uc") {
      g.UnicodeSkip = std::max(0, w.Param);
      return;
    }
    if (s == "u") {
      UnicodeChar(w.Param);
      unicodeFallback_ = g.UnicodeSkip;
      return;
    }
    if (g.Destination == Dest::FontTable) {
      FontTableWord(w);
      return;
    }
    if (g.Destination == Dest::ColorTable) {
      const int v = std::clamp(w.Param, 0, 255);
      if (s == "red")
        color_.setRed(v), colorComponents_ |= 1;
      else if (s == "green")
        color_.setGreen(v), colorComponents_ |= 2;
      else if (s == "blue")
        color_.setBlue(v), colorComponents_ |= 4;
      return;
    }
    CharProps& ch = g.Char;
    ParaProps& pa = g.Para;
    if (s == "par") {
      EndParagraph();
    } else if (s == "sect" || s == "page" || s == "row" || s == "nestrow") {
      if (paragraphHasContent_) EndParagraph();
    } else if (s == "plain") {
      ch = CharProps{};
    } else if (s == "b") {
      ch.Bold = on;
    } else if (s == "i") {
      ch.Italic = on;
    } else if (s == "strike" || s == "striked") {
      ch.Strike = on;
    } else if (s == "ulnone") {
      ch.Underline = false;
    } else if (s.starts_with("ul") && IsUnderlineKind(s)) {
      ch.Underline = on;
    } else if (s == "f") {
      ch.Font = w.Param;
    } else if (s == "fs") {
      if (w.Param > 0) ch.HalfPoints = std::min(w.Param, kMaxHalfPoints);
    } else if (s == "cf") {
      ch.Foreground = w.Param;
    } else if (s == "cb" || s == "highlight") {
      ch.Background = w.Param;
    } else if (s == "up") {
      ch.Offset = w.HasParam ? std::clamp(w.Param, 0, kMaxHalfPoints) : 6;
    } else if (s == "dn") {
      ch.Offset = -(w.HasParam ? std::clamp(w.Param, 0, kMaxHalfPoints) : 6);
    } else if (s == "super") {
      ch.Script = 1;
    } else if (s == "sub") {
      ch.Script = 2;
    } else if (s == "nosupersub") {
      ch.Script = 0;
    } else if (s == "pard") {
      pa = ParaProps{};
    } else if (s == "ql") {
      pa.Align = Qt::AlignLeft;
    } else if (s == "qc") {
      pa.Align = Qt::AlignHCenter;
    } else if (s == "qr") {
      pa.Align = Qt::AlignRight;
    } else if (s == "qj" || s == "qd") {
      pa.Align = Qt::AlignJustify;
    } else if (s == "li") {
      pa.LeftTwips = w.Param;
    } else if (s == "ri") {
      pa.RightTwips = w.Param;
    } else if (s == "fi") {
      pa.FirstTwips = w.Param;
    } else if (s == "sb") {
      pa.BeforeTwips = w.Param;
    } else if (s == "sa") {
      pa.AfterTwips = w.Param;
    } else if (s == "ansi") {
      codePage_ = kCodePageWestern;
    } else if (s == "ansicpg") {
      if (w.Param > 0) codePage_ = w.Param;
    } else if (s == "mac") {
      codePage_ = 10000;
    } else if (s == "pc") {
      codePage_ = 437;
    } else if (s == "pca") {
      codePage_ = 850;
    } else if (s == "deff") {
      defaultFont_ = w.Param;
    } else {
      for (const auto& sc : kSpecialChars) {
        if (sc.Word == s) {
          TextChar(sc.Ch);
          return;
        }
      }
    }
  }

  static bool IsUnderlineKind(std::string_view s) {
    static constexpr std::array<std::string_view, 17> kKinds{
        "ul",         "uld",       "uldash",     "uldashd", "uldashdd", "uldb",
        "ulhwave",    "ulldash",   "ulth",       "ulthd",   "ulthdash", "ulthdashd",
        "ulthdashdd", "ulthldash", "ululdbwave", "ulw",     "ulwave"};
    return std::find(kKinds.begin(), kKinds.end(), s) != kKinds.end();
  }

  void FontTableWord(const ControlWord& w) {
    if (w.Word == "f") {
      CommitFont();
      fontNumber_ = w.Param;
      font_ = FontEntry{};
      fontOpen_ = true;
    } else if (w.Word == "fcharset") {
      font_.Charset = w.Param;
    } else if (w.Word == "cpg") {
      font_.CodePage = w.Param;
    }
  }

  void CommitFont() {
    if (!fontOpen_) return;
    font_.Name = font_.Name.trimmed();
    fonts_[fontNumber_] = font_;
    fontOpen_ = false;
  }

  const FontEntry* FindFont(int number) const {
    const auto it = fonts_.find(number < 0 ? defaultFont_ : number);
    return it == fonts_.end() ? nullptr : &it->second;
  }

  int CurrentCodePage() const {
    const FontEntry* f = nullptr;
    if (Top().Destination == Dest::FontTable) {
      f = fontOpen_ ? &font_ : nullptr;
    } else {
      f = FindFont(Top().Char.Font);
    }
    if (f != nullptr) {
      if (f->CodePage > 0) return f->CodePage;
      if (f->Charset >= 0) return CodePageOfCharset(f->Charset, codePage_);
    }
    return codePage_;
  }

  void TextByte(unsigned char b) {
    if (groups_.empty()) return;
    Group& g = Top();
    if (g.Destination == Dest::Skip) return;
    if (unicodeFallback_ > 0) {
      --unicodeFallback_;
      return;
    }
    if (g.Destination == Dest::ColorTable) {
      if (b == ';') {
        colors_.push_back(colorComponents_ != 0 ? color_ : QColor());
        color_ = QColor(0, 0, 0);
        colorComponents_ = 0;
      }
      return;
    }
    if (g.Destination == Dest::FontTable) {
      if (b == ';') {
        CommitFont();
      } else if (fontOpen_) {
        font_.Name += QChar(DecodeCodePageByte(b, CurrentCodePage()));
      }
      return;
    }
    AppendText(DecodeCodePageByte(b, CurrentCodePage()));
  }

  // A character given by name or by \uN; no code page applies.
  void TextChar(char16_t ch) {
    if (groups_.empty()) return;
    Group& g = Top();
    if (unicodeFallback_ > 0) {
      --unicodeFallback_;
      return;
    }
    if (g.Destination == Dest::Text) AppendText(ch);
  }

  void UnicodeChar(int value) {
    if (value < 0) value += 65536;
    if (value < 0) return;
    Group& g = Top();
    auto append = [&](char16_t ch) {
      if (g.Destination == Dest::Text)
        AppendText(ch, true);
      else if (g.Destination == Dest::FontTable && fontOpen_)
        font_.Name += QChar(ch);
    };
    if (value <= 0xFFFF) {
      append(static_cast<char16_t>(value));
    } else if (value <= 0x10FFFF) {
      const int v = value - 0x10000;
      append(static_cast<char16_t>(0xD800 + (v >> 10)));
      append(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    }
  }

  // Escaped is true for a character written as \uN: the writer writes every
  // character of a paragraph so, control characters among them; raw control
  // bytes are no text. Nothing makes a paragraph or frame of its own here.
  void AppendText(char16_t ch, bool Escaped = false) {
    if (!Escaped && ((ch < 0x20 && ch != u'\t') || ch == 0x7F || ch == 0xFFFC)) return;
    if (ch == u'\r' || ch == u'\n' || ch == QChar::ParagraphSeparator || ch == 0xFDD0 ||
        ch == 0xFDD1)
      return;
    OpenPendingParagraph();
    const CharProps& props = Top().Char;
    if (!pending_.isEmpty() && !(props == pendingProps_)) FlushText();
    if (pending_.isEmpty()) pendingProps_ = props;
    pending_ += QChar(ch);
    paragraphHasContent_ = true;
  }

  void FlushText() {
    if (pending_.isEmpty()) return;
    cursor_.insertText(pending_, CharFormat(pendingProps_));
    pending_.clear();
  }

  QColor ColorAt(int index) const {
    if (index <= 0 || index >= static_cast<int>(colors_.size())) return {};
    return colors_[index];
  }

  const QTextCharFormat& CharFormat(const CharProps& p) {
    if (formatCached_ && p == cachedProps_) return cachedFormat_;
    QTextCharFormat f;
    const FontEntry* font = FindFont(p.Font);
    if (font != nullptr && !font->Name.isEmpty()) f.setFontFamilies(QStringList{font->Name});
    if (font != nullptr && font->Charset >= 0) SetFormatCharset(f, font->Charset);
    f.setFontPointSize(p.HalfPoints / 2.0);
    f.setFontWeight(p.Bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(p.Italic);
    f.setFontUnderline(p.Underline);
    f.setFontStrikeOut(p.Strike);
    if (const QColor c = ColorAt(p.Foreground); c.isValid()) f.setForeground(c);
    if (const QColor c = ColorAt(p.Background); c.isValid()) f.setBackground(c);
    if (p.Offset != 0) SetFormatVerticalOffset(f, p.Offset, p.HalfPoints / 2.0);
    if (p.Script == 1) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (p.Script == 2) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    cachedProps_ = p;
    cachedFormat_ = f;
    formatCached_ = true;
    return cachedFormat_;
  }

  static QTextBlockFormat BlockFormat(const ParaProps& p) {
    QTextBlockFormat f;
    f.setAlignment(p.Align);
    f.setLeftMargin(TwipsToMargin(p.LeftTwips));
    f.setRightMargin(TwipsToMargin(p.RightTwips));
    f.setTextIndent(TwipsToMargin(p.FirstTwips));
    f.setTopMargin(TwipsToMargin(p.BeforeTwips));
    f.setBottomMargin(TwipsToMargin(p.AfterTwips));
    return f;
  }

  // A paragraph end is kept back until something follows it, so that the
  // \par that ends the last paragraph adds no empty one.
  void EndParagraph() {
    OpenPendingParagraph();
    FlushText();
    cursor_.setBlockFormat(BlockFormat(Top().Para));
    paragraphBreakPending_ = true;
    paragraphHasContent_ = false;
  }

  void OpenPendingParagraph() {
    if (!paragraphBreakPending_) return;
    paragraphBreakPending_ = false;
    cursor_.insertBlock(BlockFormat(Top().Para), CharFormat(Top().Char));
  }

  void Finish() {
    FlushText();
    if (!paragraphBreakPending_) {
      cursor_.setBlockFormat(BlockFormat(groups_.empty() ? lastPara_ : Top().Para));
    }
  }

  std::string_view data_;
  QTextCursor& cursor_;
  std::size_t pos_ = 0;
  std::vector<Group> groups_;
  std::size_t skipped_ = 0;  // open groups beyond kMaxGroupDepth
  bool tooDeep_ = false;
  bool damaged_ = false;
  int unicodeFallback_ = 0;  // fallback characters still to skip after \u
  int codePage_ = kCodePageWestern;
  int defaultFont_ = 0;
  std::map<int, FontEntry> fonts_;
  FontEntry font_;
  int fontNumber_ = 0;
  bool fontOpen_ = false;
  std::vector<QColor> colors_;
  QColor color_{0, 0, 0};
  int colorComponents_ = 0;
  ParaProps lastPara_;
  QString pending_;
  CharProps pendingProps_;
  bool paragraphBreakPending_ = false;
  bool paragraphHasContent_ = false;
  CharProps cachedProps_;
  QTextCharFormat cachedFormat_;
  bool formatCached_ = false;
};

}  // namespace

bool LooksLikeRtf(std::string_view data) {
  std::size_t i = 0;
  while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' ||
                             data[i] == '\n' || data[i] == 0)) {
    ++i;
  }
  return data.substr(i, 5) == "{\\rtf";
}

TRtfReadReport InsertRtf(std::string_view data, QTextCursor& cursor) {
  if (!LooksLikeRtf(data)) return {};
  QTextDocument* doc = cursor.document();
  const bool undo = doc != nullptr && doc->isUndoRedoEnabled();
  if (undo) doc->setUndoRedoEnabled(false);
  cursor.beginEditBlock();
  Reader reader(data, cursor);
  const TRtfReadReport report = reader.Run();
  cursor.endEditBlock();
  if (undo) doc->setUndoRedoEnabled(true);
  return report;
}

TRtfReadReport ReadRtf(std::string_view data, QTextDocument& doc) {
  doc.clear();
  QTextCursor cursor(&doc);
  return InsertRtf(data, cursor);
}

}  // namespace zendra
