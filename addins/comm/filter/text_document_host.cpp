#include "addins/comm/filter/text_document_host.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "addins/hosts/com_object.h"
#include "addins/hosts/text_sentences.h"
#include "addins/hosts/word_host.h"
#include "foundation/code_pages.h"
#include "foundation/letter_case.h"
#include "foundation/rich/editor_files.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/rich/rtf_reader.h"
#include "foundation/text_converters.h"

namespace zendra::filter {

using com::TComPtr;
namespace word = hosts::word;

namespace {

constexpr int kFormatRtf = 2;
constexpr int kFormatText = 3;
constexpr int kFormatUnicodeText = 4;
constexpr int kFormatUtf8Text = 7;

std::u16string ToU16(const QString& s) {
  return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()),
                        static_cast<std::size_t>(s.size()));
}

QString FromU16(std::u16string_view s) {
  return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}

QString Extension(const QString& Path) { return QFileInfo(Path).suffix().toLower(); }

// The registered converter of the kind for the file's extension; empty when
// none.
std::string ConverterFor(int Kind, const QString& Path) {
  if (Kind == kConverterImport) {
    if (std::string name = FindImportConverter(Path); !name.empty()) return name;
  }
  const std::string extension = "." + Extension(Path).toStdString();
  const bool isHtml = extension == ".htm" || extension == ".html";
  std::vector<std::string> names;
  std::vector<std::string> extensions;
  if (!ListConverterNames(Kind, &names)) return {};
  ListConverterExtensions(Kind, extensions);
  for (std::size_t i = 0; i < names.size() && i < extensions.size(); ++i) {
    if (LowerCase1250(extensions[i]) == extension) return names[i];
    if (isHtml && LowerCase1250(names[i]).find("html") != std::string::npos) return names[i];
  }
  return {};
}

// What makes the rich text at Path unfit to translate: truncated or broken,
// or nested so deep that text would be skipped; empty when nothing does (or
// the file is no RTF, or unreadable: the load says so).
std::string RtfProblem(const QString& Path) {
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const std::string_view data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (!LooksLikeRtf(data)) return {};
  QTextDocument scratch;
  const auto read = ReadRtf(data, scratch);
  if (read.TooDeep)
    return ": groups nested deeper than " + std::to_string(kRtfMaxGroupDepth) +
           " levels: not translated";
  if (read.Damaged) return " is damaged RTF (truncated or malformed)";
  return {};
}

}  // namespace

struct TTextDocumentFile::TState {
  QTextEdit Editor;
  // The worker's replacements go into one edit block, closed when the
  // document is read out: the editor lays a paragraph out again at the end of
  // each block, and doing that per sentence made one long paragraph quadratic.
  QTextCursor Batch;
  // The document's sentences, kept over the replacements made here; any other
  // change (revision or count of edits) has them cut again.
  hosts::TKeptSentences Sentences;
  int SentencesRevision = -1;
  int SentencesEdits = -1;
  int Edits = 0;

  QTextDocument& Document() { return *Editor.document(); }
  // The characters [From, To) as the pane's text has them.
  std::u16string Read(int From, int To) { return ToU16(PaneRange(Document(), From, To - From)); }
  auto Reader() {
    return [this](int From, int To) { return Read(From, To); };
  }
  void MarkSentencesCurrent() {
    SentencesRevision = Document().revision();
    SentencesEdits = Edits;
  }
  bool SentencesHold() {
    return SentencesRevision == Document().revision() && SentencesEdits == Edits;
  }
  hosts::TKeptSentences& DocumentSentences() {
    if (!SentencesHold()) {
      Sentences.Reset(PaneLength(Document()), Reader());
      MarkSentencesCurrent();
    }
    return Sentences;
  }
  void BeginEdit() {
    if (Batch.isNull()) {
      Batch = QTextCursor(&Document());
      Batch.beginEditBlock();
    }
  }
  void EndEdits() {
    if (Batch.isNull()) return;
    Batch.endEditBlock();
    Batch = QTextCursor();
  }
};

namespace {

using TState = TTextDocumentFile::TState;

class TTextRange final : public hosts::TComImpl<word::Range> {
 public:
  TTextRange(std::shared_ptr<TState> State, int Start, int End)
      : State_(std::move(State)), Cursor_(&State_->Document()) {
    Cursor_.setPosition(Start);
    Cursor_.setPosition(End, QTextCursor::KeepAnchor);
  }

  TComPtr<word::Sentences> Get_Sentences() override;
  TComPtr<word::Range> Get_FormattedText() override { return TComPtr<word::Range>(this); }
  std::u16string Get_Text() override {
    return State_->Read(Cursor_.selectionStart(), Cursor_.selectionEnd());
  }
  void Set_Text(const std::u16string& Value) override {
    QTextDocument& doc = State_->Document();
    const bool kept = State_->SentencesHold();
    const int start = Cursor_.selectionStart();
    const int end = Cursor_.selectionEnd();
    // Leading blanks and marks that the new text repeats (a list item's
    // bullet and tab, read as text) stay as they are, in their own format:
    // the words take the format of the first one replaced, not the bullet's
    // symbol font.
    const std::u16string old = Get_Text();
    std::size_t same = 0;
    while (same < old.size() && same < Value.size() && old[same] == Value[same] &&
           !QChar(old[same]).isLetterOrNumber())
      ++same;
    const int from = start + static_cast<int>(same);
    QTextCursor first(&doc);
    first.setPosition(end > from ? from + 1 : from);
    QTextCursor edit(&doc);
    edit.setPosition(from);
    edit.setPosition(end, QTextCursor::KeepAnchor);
    State_->BeginEdit();
    edit.insertText(FromU16(Value.substr(same)).replace(QChar(11), QChar::LineSeparator),
                    first.charFormat());
    ++State_->Edits;
    if (kept) {
      State_->Sentences.Replace(from, end, edit.position() - from, PaneLength(doc),
                                State_->Reader());
      State_->MarkSentencesCurrent();
    }
    Cursor_.setPosition(start);
    Cursor_.setPosition(edit.position(), QTextCursor::KeepAnchor);
  }
  std::int32_t Get_End() override { return Cursor_.selectionEnd(); }
  void Set_End(std::int32_t Value) override {
    const int start = Cursor_.selectionStart();
    const int end = std::clamp(Value, start, PaneLength(State_->Document()));
    Cursor_.setPosition(start);
    Cursor_.setPosition(end, QTextCursor::KeepAnchor);
  }
  void Set_LanguageID(std::int32_t) override {}

  int Start() const { return Cursor_.selectionStart(); }
  int End() const { return Cursor_.selectionEnd(); }

 private:
  std::shared_ptr<TState> State_;
  QTextCursor Cursor_;
};

// The sentences of a range (cut at each call) or of the whole document (kept
// over the replacements).
class TTextSentences final : public hosts::TComImpl<word::Sentences> {
 public:
  TTextSentences(std::shared_ptr<TState> State, TComPtr<word::Range> Of)
      : State_(std::move(State)), Of_(std::move(Of)) {}
  std::int32_t Get_Count() override {
    if (!Of_) return State_->DocumentSentences().Count();
    return static_cast<std::int32_t>(OfRange().size());
  }
  TComPtr<word::Range> Item(std::int32_t Index) override {
    hosts::TTextSpan s;
    if (!Of_) {
      hosts::TKeptSentences& all = State_->DocumentSentences();
      if (Index < 1 || Index > all.Count())
        throw com::EOleSysError(com::E_INVALIDARG, "Sentences.Item: no such sentence");
      s = all.At(Index - 1);
    } else {
      const std::vector<hosts::TTextSpan> spans = OfRange();
      if (Index < 1 || Index > static_cast<int>(spans.size()))
        throw com::EOleSysError(com::E_INVALIDARG, "Sentences.Item: no such sentence");
      const int from = Range().Start();
      s = spans[static_cast<std::size_t>(Index - 1)];
      s = {from + s.Start, from + s.End};
    }
    return hosts::MakeObject<word::Range, TTextRange>(State_, s.Start, s.End);
  }

 private:
  TTextRange& Range() const { return *static_cast<TTextRange*>(Of_.Get()); }
  std::vector<hosts::TTextSpan> OfRange() const {
    return hosts::FindSentences(State_->Read(Range().Start(), Range().End()));
  }

  std::shared_ptr<TState> State_;
  TComPtr<word::Range> Of_;  // nullptr: the whole document
};

TComPtr<word::Sentences> TTextRange::Get_Sentences() {
  return hosts::MakeObject<word::Sentences, TTextSentences>(State_, TComPtr<word::Range>(this));
}

class TTextApplication final : public hosts::TComImpl<word::_Application> {
 public:
  void ScreenRefresh() override {}
};

class TTextDocument final : public hosts::TDispatchImpl<word::_Document> {
 public:
  explicit TTextDocument(std::shared_ptr<TState> State) : State_(std::move(State)) {}
  TComPtr<word::Sentences> Get_Sentences() override {
    return hosts::MakeObject<word::Sentences, TTextSentences>(State_, nullptr);
  }
  TComPtr<word::Window> Get_ActiveWindow() override {
    throw com::EOleSysError(com::E_FAIL, "a document file has no window");
  }
  TComPtr<word::_Application> Get_Application() override {
    return hosts::MakeObject<word::_Application, TTextApplication>();
  }

 protected:
  void* FindInterface(const com::TIID& Iid) override {
    return Iid == word::IID__Document ? static_cast<word::_Document*>(this) : nullptr;
  }

 private:
  std::shared_ptr<TState> State_;
};

}  // namespace

TTextDocumentFile::TTextDocumentFile() : State_(std::make_shared<TState>()) {}
TTextDocumentFile::~TTextDocumentFile() { State_->EndEdits(); }

QTextDocument& TTextDocumentFile::Document() const {
  State_->EndEdits();
  return State_->Document();
}

TComPtr<com::IDispatch> TTextDocumentFile::Host() const {
  return hosts::MakeObject<com::IDispatch, TTextDocument>(State_);
}

bool TTextDocumentFile::Load(const QString& Path, TLangIndex Lang, std::string& Error) {
  State_->EndEdits();
  const QString extension = Extension(Path);
  bool ok = false;
  if (extension == "txt") {
    ok = LoadEditorFile(&State_->Editor, Path, kFormatUtf8Text, {}, false, Lang);
  } else if (extension == "rtf") {
    // Text lost from a broken or too deep rich text would go without a word.
    if (const std::string problem = RtfProblem(Path); !problem.empty()) {
      Error = Path.toStdString() + problem;
      return false;
    }
    ok = LoadEditorFile(&State_->Editor, Path, kFormatRtf, {}, false, Lang);
  } else {
    const std::string converter = ConverterFor(kConverterImport, Path);
    if (converter.empty()) {
      Error = "no text converter reads ." + extension.toStdString() + " files";
      return false;
    }
    ok = LoadEditorFile(&State_->Editor, Path, kFormatRtf, converter, false, Lang);
  }
  if (!ok) Error = "cannot read " + Path.toStdString() + " as text";
  return ok;
}

bool TTextDocumentFile::LoadText(std::string_view Bytes, TLangIndex Lang, std::string& Error) {
  State_->EndEdits();
  if (!LoadEditorFromTextBytes(State_->Editor, Bytes, Lang)) {
    Error = "the standard input is no text";
    return false;
  }
  return true;
}

namespace {

// The text file format a translation is written in: the one read, except
// that 8-bit text which would lose characters in the code page it was read in
// becomes UTF-8.
int TextFormatFor(QTextEdit& Editor) {
  const TTextFileShape shape = TextFileShapeOf(*Editor.document());
  const int read = shape.Format;
  if (read == kFormatText) {
    // The engine's 8-bit conversion gives a byte of any of its code pages,
    // so only a text that reads back the same keeps the code page.
    const std::u16string wide = ToU16(PaneText(*Editor.document()));
    const std::u16string back =
        AnsiToWideLang(WideToAnsiLang(wide, shape.CodePage), shape.CodePage);
    return back == wide ? kFormatText : kFormatUtf8Text;
  }
  return read == kFormatUnicodeText ? kFormatUnicodeText : kFormatUtf8Text;
}

}  // namespace

bool TTextDocumentFile::Save(const QString& Path, std::string& Error) {
  State_->EndEdits();
  const QString extension = Extension(Path);
  bool ok = false;
  if (extension == "txt") {
    ok = SaveEditorFile(&State_->Editor, Path, TextFormatFor(State_->Editor), {});
  } else if (extension == "rtf") {
    ok = SaveEditorFile(&State_->Editor, Path, kFormatRtf, {});
  } else {
    const std::string converter = ConverterFor(kConverterExport, Path);
    if (converter.empty()) {
      Error = "no text converter writes ." + extension.toStdString() + " files";
      return false;
    }
    ok = SaveEditorFile(&State_->Editor, Path, kFormatRtf, converter);
  }
  if (!ok) Error = "cannot write " + Path.toStdString();
  return ok;
}

std::string TTextDocumentFile::TextBytes() {
  return EditorTextFileBytes(Document(), TextFormatFor(State_->Editor));
}

}  // namespace zendra::filter
