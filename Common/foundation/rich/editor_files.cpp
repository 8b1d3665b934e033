#include "foundation/rich/editor_files.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <optional>
#include <vector>

#include "foundation/code_pages.h"
#include "foundation/letter_case.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/rich/rtf_reader.h"
#include "foundation/rich/rtf_writer.h"
#include "foundation/text_converters.h"
#include "foundation/tokens.h"
#include "foundation/utf8.h"

namespace zendra {
namespace {

constexpr int kFormatText = 3;
constexpr int kFormatUnicodeText = 4;
constexpr int kFormatOther = 6;
constexpr int kFormatUtf8Text = 7;

// Converter names preferred for Word files, then the older ones.
constexpr std::string_view kWordConverters =
    "word xp,word 2000,word 97,ms word xp,ms word 2000,ms word 97";
constexpr std::string_view kOldWordConverters = "word 6.0,word 95,ms word 6.0,ms word 95";

bool IsTextFormat(int format) {
  return format == kFormatText || format == kFormatUnicodeText || format == kFormatOther ||
         format == kFormatUtf8Text;
}

std::string FileNameBytes(const QString& fileName) {
  return QFile::encodeName(fileName).toStdString();
}

std::u16string ToU16(const QString& s) {
  return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()),
                        static_cast<std::size_t>(s.size()));
}

QString FromU16(std::u16string_view s) {
  return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}

std::optional<std::string> ReadWholeFile(const QString& fileName) {
  QFile file(fileName);
  if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes.toStdString();
}

bool IsReadOnlyFile(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.exists()) return false;
  return !(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable();
}

bool WriteWholeFile(const QString& fileName, std::string_view bytes) {
  if (IsReadOnlyFile(fileName)) return false;
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

int SystemCodePage() {
  switch (SystemLanguage) {
    case kLangPolish:
    case kLangHungarian:
      return kCodePageCentralEurope;
    case kLangRussian:
      return kCodePageCyrillic;
    default:
      return kCodePageWestern;
  }
}

constexpr char kShapeProperty[] = "textFileShape";

// Text read from a file into the pane, replacing its content. A line break
// in the text ends a line, as a save writes it.
void SetPaneLines(QTextEdit& editor, QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  text.replace(u'\v', u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  text.replace(QChar::ParagraphSeparator, u'\n');
  if (text.endsWith(u'\n')) text.chop(1);
  editor.document()->setPlainText(text);
  editor.moveCursor(QTextCursor::Start);
}

QString DecodeUtf16(std::string_view bytes, bool bigEndian) {
  QString s;
  s.reserve(static_cast<qsizetype>(bytes.size() / 2));
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    s += QChar(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
  }
  return s;
}

bool IsAscii(std::string_view bytes) {
  for (const char b : bytes) {
    if (static_cast<unsigned char>(b) >= 0x80) return false;
  }
  return true;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (!NextUtf8CodePoint(bytes, i)) return false;
  }
  return true;
}

QString FromUtf8(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The line end of the first line, and whether the last line ends.
void ReadLineEnds(const QString& text, TTextFileShape& shape) {
  const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  if (at >= 0) {
    shape.LineEnd = text[at] == u'\n'                                   ? QStringLiteral("\n")
                    : at + 1 < text.size() && text[at + 1] == u'\n' ? QStringLiteral("\r\n")
                                                                    : QStringLiteral("\r");
  }
  // A line break ends a line as SetPaneLines reads it, the last one too.
  shape.FinalLineEnd = text.endsWith(u'\n') || text.endsWith(u'\r') || text.endsWith(u'\v') ||
                       text.endsWith(QChar::LineSeparator) ||
                       text.endsWith(QChar::ParagraphSeparator);
}

enum class TEightBit { WholeText, ByteByByte };

struct TDecodedText {
  QString Text;
  TTextFileShape Shape;
};

// Bytes of a text file as text: by byte-order mark, else UTF-8 when valid,
// else lang's code page. Bytes with NUL and no UTF-16 mark are no text,
// unless nulIsText.
std::optional<TDecodedText> DecodeTextBytes(std::string_view bytes, TLangIndex lang,
                                            TEightBit eightBit, bool nulIsText) {
  TDecodedText decoded;
  TTextFileShape& shape = decoded.Shape;
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    shape.Format = kFormatUnicodeText;
    decoded.Text = DecodeUtf16(bytes.substr(2), bytes[0] == '\xFE');
  } else if (!nulIsText && bytes.find('\0') != std::string_view::npos) {
    return std::nullopt;
  } else if (bytes.starts_with("\xEF\xBB\xBF")) {
    shape.Format = kFormatUtf8Text;
    shape.ByteOrderMark = true;
    decoded.Text = FromUtf8(bytes.substr(3));  // bad sequences read as U+FFFD
  } else if (IsValidUtf8(bytes) && !(eightBit == TEightBit::ByteByByte && IsAscii(bytes))) {
    shape.Format = kFormatUtf8Text;
    decoded.Text = FromUtf8(bytes);
  } else {
    shape.Format = kFormatText;
    shape.CodePage = lang;
    if (eightBit == TEightBit::ByteByByte) {
      decoded.Text.reserve(static_cast<qsizetype>(bytes.size()));
      for (const char b : bytes) decoded.Text += QChar(AnsiCharToWideLang(b, lang, false));
    } else {
      decoded.Text = FromU16(AnsiToWideLang(bytes, lang));
    }
  }
  ReadLineEnds(decoded.Text, shape);
  return decoded;
}

void SetPaneText(QTextEdit& editor, TDecodedText decoded) {
  SetPaneLines(editor, std::move(decoded.Text));
  SetTextFileShape(*editor.document(), decoded.Shape);
}

// The file's text into the pane; false, the pane unchanged, when the file
// cannot be read or is no text.
bool LoadTextFile(QTextEdit& editor, const QString& fileName, TLangIndex lang,
                  TEightBit eightBit) {
  const auto bytes = ReadWholeFile(fileName);
  if (!bytes) return false;
  auto decoded = DecodeTextBytes(*bytes, lang, eightBit, false);
  if (!decoded) return false;
  SetPaneText(editor, std::move(*decoded));
  return true;
}

}  // namespace

TTextFileShape TextFileShapeOf(const QTextDocument& doc) {
  const QVariantList stored = doc.property(kShapeProperty).toList();
  TTextFileShape shape;
  if (stored.size() != 5) return shape;
  shape.Format = stored[0].toInt();
  shape.ByteOrderMark = stored[1].toBool();
  shape.LineEnd = stored[2].toString();
  shape.FinalLineEnd = stored[3].toBool();
  shape.CodePage = static_cast<TLangIndex>(stored[4].toInt());
  return shape;
}

void SetTextFileShape(QTextDocument& doc, const TTextFileShape& shape) {
  doc.setProperty(kShapeProperty, QVariantList{shape.Format, shape.ByteOrderMark, shape.LineEnd,
                                               shape.FinalLineEnd, static_cast<int>(shape.CodePage)});
}

void LoadEditorFromBytes(QTextEdit& editor, std::string_view bytes) {
  if (!IsEditPlainText(&editor) && LooksLikeRtf(bytes)) {
    ReadRtf(bytes, *editor.document());
    SetTextFileShape(*editor.document(), {});
    editor.moveCursor(QTextCursor::Start);
    return;
  }
  SetPaneText(editor, *DecodeTextBytes(bytes, SystemLanguage, TEightBit::WholeText, true));
}

namespace {

// The pane's paragraphs, each followed by a line end (the last one only when
// the document's file had it); nothing for an empty pane. The document's own
// line end, else the format's.
QString LinesText(const QTextDocument& doc, int format) {
  if (PaneLength(doc) == 0) return {};
  const TTextFileShape shape = TextFileShapeOf(doc);
  QString lineEnd = shape.LineEnd;
  if (lineEnd.isEmpty())
    lineEnd = format == kFormatUtf8Text ? QStringLiteral("\n") : QStringLiteral("\r\n");
  QString text = PaneText(doc);
  text.replace(u'\v', u'\r');
  if (lineEnd != QStringLiteral("\r")) text.replace(QStringLiteral("\r"), lineEnd);
  if (shape.Format == 0 || shape.FinalLineEnd) text += lineEnd;
  return text;
}

// Engine text for an 8-bit file, counting the characters that became '?'.
std::string EightBitLines(const QTextDocument& doc, TLangIndex lang, TSaveReport* report) {
  const std::u16string text = ToU16(LinesText(doc, kFormatText));
  std::string bytes = WideToAnsiLang(text, lang);
  int replaced = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (bytes[i] == '?' && text[i] != u'?') ++replaced;
  }
  if (report != nullptr) report->ReplacedChars += replaced;
  return bytes;
}

// The code page an 8-bit file of the document was read in; English's for
// any other document.
TLangIndex EightBitLanguage(const QTextDocument& doc) {
  const TTextFileShape shape = TextFileShapeOf(doc);
  return shape.Format == kFormatText ? shape.CodePage : kLangEnglish;
}

std::string Utf16Bytes(const QString& text) {
  std::string bytes = "\xFF\xFE";
  bytes.reserve(2 + static_cast<std::size_t>(text.size()) * 2);
  for (const QChar c : text) {
    bytes += static_cast<char>(c.unicode() & 0xFF);
    bytes += static_cast<char>(c.unicode() >> 8);
  }
  return bytes;
}

bool StartsWithOneOf(std::string_view name, std::string_view commaList) {
  std::vector<std::string> prefixes;
  SplitToList(commaList, ",", prefixes);
  for (const std::string& p : prefixes) {
    if (name.starts_with(p)) return true;
  }
  return false;
}

}  // namespace

std::string EditorRtfBytes(const QTextDocument& doc) {
  return WriteRtf(doc, TRtfWriteOptions{SystemCodePage()});
}

std::string EditorUnicodeTextBytes(const QTextDocument& doc) {
  // A workspace block: CR LF after every paragraph, whatever file the text came from.
  QString text;
  if (PaneLength(doc) != 0) {
    text = PaneText(doc);
    text.replace(u'\v', u'\r');
    text.replace(QStringLiteral("\r"), QStringLiteral("\r\n"));
    text += QStringLiteral("\r\n");
  }
  return Utf16Bytes(text);
}

bool LoadEditorFile(QTextEdit* editor, const QString& fileName, int format,
                    std::string_view converter, bool convertCodePage, TLangIndex lang) {
  if (editor == nullptr || !QFileInfo(fileName).isFile()) return false;
  bool ok = false;
  try {
    SetEditPlainText(editor, converter.empty() && IsTextFormat(format));
    if (!converter.empty()) {
      ok = ImportWithConverter(editor, fileName, converter);
    } else if (format == kFormatUnicodeText) {
      ok = LoadUnicodeTextFile(editor, fileName);
    } else if ((format == kFormatText || format == kFormatOther) && convertCodePage) {
      ok = LoadAnsiTextFile(editor, fileName, lang);
    } else if (format == kFormatUtf8Text) {
      ok = LoadTextFile(*editor, fileName, lang, TEightBit::WholeText);
    } else {
      ok = LoadEditorFromFile(editor, fileName);
    }
  } catch (...) {
    ok = false;
  }
  SetEditPlainText(editor, false);
  return ok;
}

bool SaveEditorFile(QTextEdit* editor, const QString& fileName, int format,
                    std::string_view converter, TSaveReport* report) {
  if (editor == nullptr) return false;
  if (IsReadOnlyFile(fileName)) {
    if (report != nullptr) report->ReadOnly = true;
    return false;
  }
  bool ok = false;
  try {
    if (converter.empty() && IsTextFormat(format)) SetEditPlainText(editor, true);
    if (!converter.empty()) {
      ok = ExportWithConverter(editor, fileName, converter);
    } else if (format == kFormatUnicodeText) {
      ok = SaveUnicodeTextFile(editor, fileName);
    } else if (format == kFormatUtf8Text) {
      ok = SaveUtf8TextFile(editor, fileName);
    } else if (format == kFormatText || format == kFormatOther) {
      ok = SaveAnsiTextFile(editor, fileName, report);
    } else {
      ok = SaveEditorToFile(editor, fileName, false, report);
    }
  } catch (...) {
    ok = false;
  }
  SetEditPlainText(editor, false);
  return ok;
}

bool LoadEditorFromFile(QTextEdit* editor, const QString& fileName) {
  if (editor == nullptr) return false;
  const auto bytes = ReadWholeFile(fileName);
  if (!bytes) return false;
  if (!IsEditPlainText(editor) && LooksLikeRtf(*bytes)) {
    LoadEditorFromBytes(*editor, *bytes);
    return true;
  }
  auto decoded = DecodeTextBytes(*bytes, SystemLanguage, TEightBit::WholeText, false);
  if (!decoded) return false;
  SetPaneText(*editor, std::move(*decoded));
  return true;
}

bool SaveEditorToFile(QTextEdit* editor, const QString& fileName, bool plainText,
                      TSaveReport* report) {
  if (editor == nullptr) return false;
  const bool wasPlain = IsEditPlainText(editor);
  if (plainText) SetEditPlainText(editor, true);
  const QTextDocument& doc = *editor->document();
  const std::string bytes = IsEditPlainText(editor)
                                ? EightBitLines(doc, SystemLanguage, report)
                                : EditorRtfBytes(doc);
  if (plainText) SetEditPlainText(editor, wasPlain);
  return WriteWholeFile(fileName, bytes);
}

bool ImportWithConverter(QTextEdit* editor, const QString& fileName, std::string_view converter) {
  if (editor == nullptr) return false;
  std::string rtf;
  if (!ConverterImport(FileNameBytes(fileName), converter, rtf)) return false;
  LoadEditorFromBytes(*editor, rtf);
  return true;
}

bool ExportWithConverter(QTextEdit* editor, const QString& fileName, std::string_view converter) {
  if (editor == nullptr || IsReadOnlyFile(fileName)) return false;
  const std::string rtf = EditorRtfBytes(*editor->document());
  return ConverterExport(FileNameBytes(fileName), converter, rtf);
}

bool LoadUnicodeTextFile(QTextEdit* editor, const QString& fileName) {
  if (editor == nullptr) return false;
  const bool wasPlain = IsEditPlainText(editor);
  const bool ok = LoadTextFile(*editor, fileName, SystemLanguage, TEightBit::WholeText);
  SetEditPlainText(editor, ok ? false : wasPlain);
  return ok;
}

bool SaveUnicodeTextFile(QTextEdit* editor, const QString& fileName) {
  if (editor == nullptr) return false;
  const std::string bytes = EditorTextFileBytes(*editor->document(), kFormatUnicodeText);
  SetEditPlainText(editor, false);
  return WriteWholeFile(fileName, bytes);
}

bool SaveUtf8TextFile(QTextEdit* editor, const QString& fileName) {
  if (editor == nullptr) return false;
  const std::string bytes = EditorTextFileBytes(*editor->document(), kFormatUtf8Text);
  SetEditPlainText(editor, false);
  return WriteWholeFile(fileName, bytes);
}

std::string EditorTextFileBytes(const QTextDocument& doc, int format) {
  if (format == kFormatUnicodeText) return Utf16Bytes(LinesText(doc, kFormatUnicodeText));
  if (format != kFormatUtf8Text) return EightBitLines(doc, EightBitLanguage(doc), nullptr);
  const TTextFileShape shape = TextFileShapeOf(doc);
  std::string bytes =
      shape.Format == kFormatUtf8Text && shape.ByteOrderMark ? "\xEF\xBB\xBF" : "";
  bytes += LinesText(doc, kFormatUtf8Text).toUtf8().toStdString();
  return bytes;
}

bool LoadEditorFromTextBytes(QTextEdit& editor, std::string_view bytes, TLangIndex lang) {
  auto decoded = DecodeTextBytes(bytes, lang, TEightBit::WholeText, false);
  if (!decoded) return false;
  SetPaneText(editor, std::move(*decoded));
  return true;
}

bool LoadAnsiTextFile(QTextEdit* editor, const QString& fileName, TLangIndex lang) {
  if (editor == nullptr) return false;
  const auto bytes = ReadWholeFile(fileName);
  if (!bytes) return false;
  if (bytes->size() >= 4 && (*bytes)[0] == '\xFF' && (*bytes)[1] == '\xFE' &&
      static_cast<unsigned char>((*bytes)[3]) <= 32) {
    return LoadUnicodeTextFile(editor, fileName);
  }
  // Without the mark, FF FE is two letters of the code page.
  const std::string_view body = *bytes;
  std::optional<TDecodedText> decoded;
  if (body.starts_with("\xFF\xFE") || body.starts_with("\xFE\xFF")) {
    if (body.find('\0') != std::string_view::npos) return false;
    decoded.emplace();
    decoded->Shape.Format = kFormatText;
    decoded->Shape.CodePage = lang;
    for (const char b : body) decoded->Text += QChar(AnsiCharToWideLang(b, lang, false));
    ReadLineEnds(decoded->Text, decoded->Shape);
  } else {
    decoded = DecodeTextBytes(body, lang, TEightBit::ByteByByte, false);
  }
  if (!decoded) return false;
  SetPaneText(*editor, std::move(*decoded));
  SetEditPlainText(editor, false);
  return true;
}

bool SaveAnsiTextFile(QTextEdit* editor, const QString& fileName, TSaveReport* report) {
  if (editor == nullptr) return false;
  const QTextDocument& doc = *editor->document();
  return WriteWholeFile(fileName, EightBitLines(doc, EightBitLanguage(doc), report));
}

std::string GetConverterName(int index, int kind) {
  std::vector<std::string> names;
  if (!ListConverterNames(kind, &names) || index < 0 || index >= static_cast<int>(names.size())) {
    return {};
  }
  return names[static_cast<std::size_t>(index)];
}

std::string FindImportConverter(const QString& fileName) {
  const std::string file = LowerCase1250(FileNameBytes(fileName));
  std::vector<std::string> names;
  if (!ListConverterNames(kConverterImport, &names)) return {};
  if (file.ends_with(".htm") || file.ends_with(".html")) {
    for (const std::string& name : names) {
      if (LowerCase1250(name).find("html") != std::string::npos) return name;
    }
    return {};
  }
  if (!file.ends_with(".doc")) return {};
  for (const std::string& name : names) {
    if (StartsWithOneOf(LowerCase1250(name), kWordConverters)) return name;
  }
  for (const std::string& name : names) {
    if (StartsWithOneOf(LowerCase1250(name), kOldWordConverters)) return name;
  }
  return {};
}

}  // namespace zendra
