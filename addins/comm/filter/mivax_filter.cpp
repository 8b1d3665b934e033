// mivax-filter: a caller of the automation server as a host script is one.
// It makes "MivaxComm.VelmorCommEn" from the library MivaxComm.so beside
// itself (the build tree's or the installation's folder), else through the
// registry, then
//   --status                 runs TestCom (the engine starts and reports its
//                            state);
//   --document IN OUT        translates the document IN (text, RTF, or another
//                            format through a registered text converter) as
//                            a word processor's document (TranslateWordAll)
//                            and writes it to OUT; an HTML page into an HTML
//                            file is translated as TranslateIE does;
//   --page IN OUTDIR         translates the page file IN and the local pages
//                            of its frames (TranslateIE) and writes them to
//                            OUTDIR, at their places relative to IN's folder;
//   otherwise                translates standard input, read as a text file
//                            is, as a document and writes it to standard
//                            output in the input's encoding and line ends.
// --direction 1|2 first sets the direction (1 English to Polish, 2 Polish to
// English). An output never replaces an input, and nothing is written when
// the translation fails.
// Exit status 0 on success, 1 when the object cannot be made, a call fails or
// a file cannot be read or written, 2 for a wrong command line.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "addins/comm/filter/page_file_host.h"
#include "addins/comm/filter/text_document_host.h"
#include "addins/comm/velmor_comm.h"
#include "addins/server/com_client.h"
#include "foundation/lang_types.h"
#include "foundation/utf8.h"

namespace {

using namespace zendra;
using namespace zendra::com;

HRESULT CallByName(IDispatch& Object, std::u16string_view Name, std::uint16_t Flags,
                   std::vector<TVariant> Args = {}, TVariant* Result = nullptr) {
  TDispId id = 0;
  HRESULT result = Object.GetIDsOfNames(Name, &id);
  if (Succeeded(result)) result = Object.Invoke(id, Flags, Args, Result);
  if (!Succeeded(result)) {
    std::fprintf(stderr, "mivax-filter: %s failed: 0x%08X\n", WideToUtf8(Name).c_str(),
                 static_cast<unsigned>(result));
    if (auto info = GetErrorInfo()) {
      std::fprintf(stderr, "mivax-filter: %s\n", WideToUtf8(info->Description).c_str());
    }
  }
  return result;
}

int Fail(const std::string& Message) {
  std::fprintf(stderr, "mivax-filter: %s\n", Message.c_str());
  return 1;
}

// The document needs a widget application; it shows no window.
std::unique_ptr<QApplication> MakeApplication() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "mivax-filter";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QApplication>(argc, argv);
}

// The source language of the direction.
TLangIndex SourceLanguageOf(std::int32_t Direction) {
  return Direction == 1 ? kLangEnglish : kLangPolish;
}

int TranslateStandardInput(IDispatch& Comm, std::int32_t Direction) {
  const std::string input((std::istreambuf_iterator<char>(std::cin)),
                          std::istreambuf_iterator<char>());
  if (std::cin.bad()) return Fail("cannot read the standard input");
  const auto application = MakeApplication();
  filter::TTextDocumentFile document;
  std::string error;
  if (!document.LoadText(input, SourceLanguageOf(Direction), error)) return Fail(error);
  if (!Succeeded(
          CallByName(Comm, u"TranslateWordAll", DISPATCH_METHOD, {TVariant(document.Host())})))
    return 1;
  const std::string output = document.TextBytes();
  std::cout.write(output.data(), static_cast<std::streamsize>(output.size()));
  std::cout.flush();
  return std::cout.good() ? 0 : Fail("cannot write the standard output");
}

// The same file, also through other names of it.
bool SameFile(const std::string& A, const std::string& B) {
  std::error_code error;
  return std::filesystem::equivalent(A, B, error) ||
         std::filesystem::weakly_canonical(A, error) == std::filesystem::weakly_canonical(B, error);
}

bool IsPageFile(const std::string& Path) {
  const QString suffix = QFileInfo(QString::fromStdString(Path)).suffix().toLower();
  return suffix == QLatin1String("html") || suffix == QLatin1String("htm");
}

int TranslatePage(IDispatch& Comm, filter::TPageFiles& Pages, const std::string& In,
                  std::int32_t Direction) {
  std::string error;
  if (!Pages.Load(In, error)) return Fail(error);
  return Succeeded(CallByName(Comm, u"TranslateIE", DISPATCH_METHOD,
                              {TVariant(Pages.Host()), TVariant(Direction)}))
             ? 0
             : 1;
}

int TranslateDocumentFile(IDispatch& Comm, const std::string& In, const std::string& Out,
                          std::int32_t Direction) {
  if (SameFile(In, Out)) return Fail(Out + " is the input: nothing written");
  std::string error;
  if (IsPageFile(In) && IsPageFile(Out)) {
    // A page into a page is the page alone, translated as a browser shows
    // it; into another format it goes through the converters.
    filter::TPageFiles pages;
    if (const int failed = TranslatePage(Comm, pages, In, Direction)) return failed;
    return pages.SaveTopPage(Out, error) ? 0 : Fail(error);
  }
  const auto application = MakeApplication();
  filter::TTextDocumentFile document;
  if (!document.Load(QString::fromStdString(In), SourceLanguageOf(Direction), error))
    return Fail(error);
  if (!Succeeded(
          CallByName(Comm, u"TranslateWordAll", DISPATCH_METHOD, {TVariant(document.Host())})))
    return 1;
  return document.Save(QString::fromStdString(Out), error) ? 0 : Fail(error);
}

int TranslatePageFiles(IDispatch& Comm, const std::string& In, const std::string& OutDir,
                       std::int32_t Direction) {
  filter::TPageFiles pages;
  if (const int failed = TranslatePage(Comm, pages, In, Direction)) return failed;
  std::string error;
  return pages.Save(OutDir, error) ? 0 : Fail(error);
}

// The library beside the program, else the registered one.
HRESULT MakeComm(TComObject& Object, std::string& Tried) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path beside = program.parent_path() / "MivaxComm.so";
    Tried = beside.string();
    if (std::filesystem::is_regular_file(beside, error)) {
      const HRESULT made = CreateComObjectFrom(beside.string(), CLASS_VelmorCommEn, Object);
      if (Succeeded(made)) return made;
    }
  }
  return CreateComObject(kVelmorCommProgID, Object);
}

int Usage() {
  std::fprintf(stderr,
               "usage: mivax-filter [--direction 1|2] [--status | --document IN OUT |"
               " --page IN OUTDIR] [< text]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::size_t at = 0;
  std::int32_t direction = 0;
  if (at < args.size() && args[at] == "--direction") {
    if (at + 1 >= args.size() || (args[at + 1] != "1" && args[at + 1] != "2")) return Usage();
    direction = args[at + 1] == "1" ? 1 : 2;
    at += 2;
  }
  std::string mode;
  std::vector<std::string> files;
  if (at < args.size()) {
    mode = args[at++];
    files.assign(args.begin() + static_cast<std::ptrdiff_t>(at), args.end());
    const std::size_t wanted = mode == "--status"                           ? 0
                               : (mode == "--document" || mode == "--page") ? 2
                                                                            : 99;
    if (files.size() != wanted) return Usage();
  }

  // Made before any widget application, the object's library shows no
  // windows (a filter has none): its messages go to standard error.
  TComObject object;
  std::string tried;
  const HRESULT made = MakeComm(object, tried);
  if (!Succeeded(made)) {
    std::fprintf(stderr,
                 "mivax-filter: cannot make MivaxComm.VelmorCommEn: no usable %s beside the "
                 "program and none registered (0x%08X)\n",
                 tried.empty() ? "MivaxComm.so" : tried.c_str(), static_cast<unsigned>(made));
    return 1;
  }
  IDispatch& comm = *object.Dispatch;
  if (direction != 0 &&
      !Succeeded(CallByName(comm, u"Direction", DISPATCH_PROPERTYPUT, {TVariant(direction)})))
    return 1;
  TVariant current;
  if (!Succeeded(CallByName(comm, u"Direction", DISPATCH_PROPERTYGET, {}, &current))) return 1;
  direction = current.AsI4().value_or(1) == 1 ? 1 : 2;
  if (mode == "--status") return Succeeded(CallByName(comm, u"TestCom", DISPATCH_METHOD)) ? 0 : 1;
  if (mode == "--document") return TranslateDocumentFile(comm, files[0], files[1], direction);
  if (mode == "--page") return TranslatePageFiles(comm, files[0], files[1], direction);
  return TranslateStandardInput(comm, direction);
}
