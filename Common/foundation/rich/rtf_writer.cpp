#include "foundation/rich/rtf_writer.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>
#include <utility>
#include <vector>

#include "foundation/rich/rich_char_format.h"

namespace zendra {
namespace {

struct FontKey {
  QString Family;
  int Charset;
  bool operator==(const FontKey&) const = default;
};

struct RunProps {
  int Font = 0;
  int HalfPoints = 24;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strike = false;
  int Foreground = 0;
  int Background = 0;
  int Offset = 0;
  int Script = 0;
};

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Margins are in the document's pixels at 96 dpi, 15 twips each.
int MarginToTwips(double margin) { return Round(margin * 15.0); }

class Writer {
 public:
  Writer(const QTextDocument& doc, const TRtfWriteOptions& options) : doc_(doc), options_(options) {
    defaultFamily_ = doc.defaultFont().family();
    defaultCharset_ = CharsetOfCodePage(options.CodePage);
    const double size = doc.defaultFont().pointSizeF();
    defaultHalfPoints_ = size > 0 ? Round(size * 2) : 24;
    fonts_.push_back({defaultFamily_, defaultCharset_});
  }

  std::string Run() {
    CollectTables();
    out_.reserve(static_cast<std::size_t>(doc_.characterCount()) * 2 + 256);
    Header();
    out_ += "\\uc1\\pard\\plain";
    needSpace_ = true;
    for (QTextBlock block = doc_.begin(); block.isValid(); block = block.next()) {
      Paragraph(block);
    }
    out_ += "}";
    return std::move(out_);
  }

 private:
  FontKey FontOf(const QTextCharFormat& f) const {
    QString family = FontFamilyOfFormat(f);
    if (family.isEmpty()) family = defaultFamily_;
    return {family, CharsetOfFormat(f).value_or(defaultCharset_)};
  }

  static QColor ForegroundOf(const QTextCharFormat& f) {
    if (!f.hasProperty(QTextFormat::ForegroundBrush)) return {};
    const QBrush b = f.foreground();
    return b.style() == Qt::NoBrush ? QColor() : b.color();
  }

  static QColor BackgroundOf(const QTextCharFormat& f) {
    if (!f.hasProperty(QTextFormat::BackgroundBrush)) return {};
    const QBrush b = f.background();
    return b.style() == Qt::NoBrush ? QColor() : b.color();
  }

  int FontIndex(const FontKey& key) {
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
      if (fonts_[i] == key) return static_cast<int>(i);
    }
    fonts_.push_back(key);
    return static_cast<int>(fonts_.size() - 1);
  }

  // 0 for no colour; the table starts with the automatic entry.
  int ColorIndex(const QColor& c) {
    if (!c.isValid()) return 0;
    const QRgb rgb = c.rgb();
    for (std::size_t i = 0; i < colors_.size(); ++i) {
      if (colors_[i] == rgb) return static_cast<int>(i + 1);
    }
    colors_.push_back(rgb);
    return static_cast<int>(colors_.size());
  }

  void CollectTables() {
    for (QTextBlock block = doc_.begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        FontIndex(FontOf(f));
        ColorIndex(ForegroundOf(f));
        ColorIndex(BackgroundOf(f));
      }
    }
  }

  RunProps PropsOf(const QTextCharFormat& f) {
    RunProps p;
    p.Font = FontIndex(FontOf(f));
    const double size = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : 0;
    p.HalfPoints = size > 0 ? Round(size * 2) : defaultHalfPoints_;
    p.Bold = f.fontWeight() >= QFont::DemiBold;
    p.Italic = f.fontItalic();
    p.Underline = f.fontUnderline();
    p.Strike = f.fontStrikeOut();
    p.Foreground = ColorIndex(ForegroundOf(f));
    p.Background = ColorIndex(BackgroundOf(f));
    p.Offset = VerticalOffsetOfFormat(f);
    switch (f.verticalAlignment()) {
      case QTextCharFormat::AlignSuperScript:
        p.Script = 1;
        break;
      case QTextCharFormat::AlignSubScript:
        p.Script = 2;
        break;
      default:
        p.Script = 0;
    }
    return p;
  }

  void Word(std::string_view word) {
    out_ += '\\';
    out_ += word;
    needSpace_ = true;
  }

  void Word(std::string_view word, int param) {
    Word(word);
    out_ += std::to_string(param);
  }

  void Toggle(std::string_view on, std::string_view off, bool value) { Word(value ? on : off); }

  // Text of a run (or a font name) in the code page of its font.
  void Text(const QString& text, int codePage) {
    for (const QChar qc : text) {
      const char16_t ch = qc.unicode();
      switch (ch) {
        case u'\\':
        case u'{':
        case u'}':
          out_ += '\\';
          out_ += static_cast<char>(ch);
          needSpace_ = false;
          continue;
        case u'\t':
          Word("tab");
          continue;
        case 0x2028:
          Word("line");
          continue;
        case 0x00A0:
          out_ += "\\~";
          needSpace_ = false;
          continue;
        case 0x00AD:
          out_ += "\\-";
          needSpace_ = false;
          continue;
        case 0x2011:
          out_ += "\\_";
          needSpace_ = false;
          continue;
        default:
          break;
      }
      // Control characters and the object mark are kept as \uN: a raw one
      // would be no text to a reader.
      if (ch >= 0x20 && ch < 0x7F) {
        if (needSpace_) out_ += ' ';
        out_ += static_cast<char>(ch);
        needSpace_ = false;
        continue;
      }
      Word("u", ch > 0x7FFF ? static_cast<int>(ch) - 0x10000 : static_cast<int>(ch));
      const auto byte = IsKnownCodePage(codePage) ? EncodeCodePageChar(ch, codePage) : std::nullopt;
      if (byte && *byte >= 0x80) {
        static constexpr char kHex[] = "0123456789abcdef";
        out_ += "\\'";
        out_ += kHex[*byte >> 4];
        out_ += kHex[*byte & 15];
        needSpace_ = false;
      } else {
        out_ += " ?";
        needSpace_ = false;
      }
    }
  }

  int CodePageOfFont(int index) const {
    return CodePageOfCharset(fonts_[static_cast<std::size_t>(index)].Charset, options_.CodePage);
  }

  void Header() {
    out_ += "{\\rtf1\\ansi";
    Word("ansicpg", options_.CodePage);
    Word("deff", 0);
    out_ += "{\\fonttbl";
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
      out_ += "{";
      Word("f", static_cast<int>(i));
      Word("fnil");
      Word("fcharset", fonts_[i].Charset);
      Text(fonts_[i].Family, CodePageOfFont(static_cast<int>(i)));
      out_ += ";}";
      needSpace_ = false;
    }
    out_ += "}\r\n";
    if (!colors_.empty()) {
      out_ += "{\\colortbl ;";
      for (const QRgb c : colors_) {
        out_ += "\\red" + std::to_string(qRed(c)) + "\\green" + std::to_string(qGreen(c)) +
                "\\blue" + std::to_string(qBlue(c)) + ";";
      }
      out_ += "}\r\n";
    }
    needSpace_ = false;
  }

  void ParagraphFormat(const QTextBlockFormat& f) {
    Word("pard");
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignJustify)
      Word("qj");
    else if (a & Qt::AlignHCenter)
      Word("qc");
    else if (a & (Qt::AlignRight | Qt::AlignTrailing))
      Word("qr");
    const std::pair<std::string_view, double> margins[] = {{"li", f.leftMargin()},
                                                           {"ri", f.rightMargin()},
                                                           {"fi", f.textIndent()},
                                                           {"sb", f.topMargin()},
                                                           {"sa", f.bottomMargin()}};
    for (const auto& [word, value] : margins) {
      if (const int twips = MarginToTwips(value); twips != 0) Word(word, twips);
    }
  }

  void RunFormat(const RunProps& p) {
    if (p.Font != cur_.Font) Word("f", p.Font);
    if (p.HalfPoints != cur_.HalfPoints) Word("fs", p.HalfPoints);
    if (p.Bold != cur_.Bold) Toggle("b", "b0", p.Bold);
    if (p.Italic != cur_.Italic) Toggle("i", "i0", p.Italic);
    if (p.Underline != cur_.Underline) Toggle("ul", "ulnone", p.Underline);
    if (p.Strike != cur_.Strike) Toggle("strike", "strike0", p.Strike);
    if (p.Foreground != cur_.Foreground) Word("cf", p.Foreground);
    if (p.Background != cur_.Background) Word("highlight", p.Background);
    if (p.Offset != cur_.Offset) {
      if (p.Offset >= 0)
        Word("up", p.Offset);
      else
        Word("dn", -p.Offset);
    }
    if (p.Script != cur_.Script)
      Word(p.Script == 1 ? "super" : p.Script == 2 ? "sub" : "nosupersub");
    cur_ = p;
  }

  void Paragraph(const QTextBlock& block) {
    ParagraphFormat(block.blockFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const RunProps p = PropsOf(fragment.charFormat());
      RunFormat(p);
      Text(fragment.text(), CodePageOfFont(p.Font));
    }
    Word("par");
    out_ += "\r\n";
    needSpace_ = false;
  }

  const QTextDocument& doc_;
  TRtfWriteOptions options_;
  QString defaultFamily_;
  int defaultCharset_ = kCharsetAnsi;
  int defaultHalfPoints_ = 24;
  std::vector<FontKey> fonts_;
  std::vector<QRgb> colors_;
  std::string out_;
  bool needSpace_ = false;
  RunProps cur_;  // what \plain sets: font 0 (\deff0), 12 points
};

}  // namespace

std::string WriteRtf(const QTextDocument& doc, const TRtfWriteOptions& options) {
  return Writer(doc, options).Run();
}

}  // namespace zendra
