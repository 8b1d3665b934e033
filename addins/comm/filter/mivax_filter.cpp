// mivax-filter: a caller of the automation server as a host script is one.
// It makes "MivaxComm.VelmorCommEn" through the registry, then
//   --status                 runs TestCom (the engine starts and reports its
//                            state);
//   --document IN OUT        translates the document IN (text, RTF, or another
//                            format through a registered text converter) as
//                            a word processor's document (TranslateWordAll)
//                            and writes it to OUT;
//   --page IN OUTDIR         translates the page file IN and the local pages
//                            of its frames (TranslateIE) and writes them to
//                            OUTDIR, at their places relative to IN's folder;
//   otherwise                holds the browser-text conversation over
//                            standard input: every line is handed in and what
//                            comes out is written to standard output.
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
#include <optional>
#include <string>
#include <vector>

#include "addins/comm/filter/page_file_host.h"
#include "addins/comm/filter/text_document_host.h"
#include "addins/server/com_client.h"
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

int Conversation(IDispatch& Comm) {
  if (!Succeeded(CallByName(Comm, u"MozillaInit", DISPATCH_METHOD))) return 1;
  int failed = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    TVariant out;
    if (!Succeeded(
            CallByName(Comm, u"MozillaTextInput", DISPATCH_PROPERTYPUT, {Utf8ToBstr(line)})) ||
        !Succeeded(CallByName(Comm, u"MozillaTextOutput", DISPATCH_PROPERTYGET, {}, &out))) {
      failed = 1;
      break;
    }
    std::u16string text = out.AsBstr().value_or(u"");
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
    std::cout << WideToUtf8(text) << '\n';
    CallByName(Comm, u"MozillaStepProgress", DISPATCH_METHOD);
  }
  CallByName(Comm, u"MozillaFinish", DISPATCH_METHOD);
  return failed;
}

// The same file, also through other names of it.
bool SameFile(const std::string& A, const std::string& B) {
  std::error_code error;
  return std::filesystem::equivalent(A, B, error) ||
         std::filesystem::weakly_canonical(A, error) == std::filesystem::weakly_canonical(B, error);
}

int TranslateDocumentFile(IDispatch& Comm, const std::string& In, const std::string& Out) {
  if (SameFile(In, Out)) return Fail(Out + " is the input: nothing written");
  // The document needs a widget application; it shows no window.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "mivax-filter";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  filter::TTextDocumentFile document;
  std::string error;
  if (!document.Load(QString::fromStdString(In), error)) return Fail(error);
  if (!Succeeded(
          CallByName(Comm, u"TranslateWordAll", DISPATCH_METHOD, {TVariant(document.Host())})))
    return 1;
  return document.Save(QString::fromStdString(Out), error) ? 0 : Fail(error);
}

int TranslatePageFiles(IDispatch& Comm, const std::string& In, const std::string& OutDir,
                       std::int32_t Direction) {
  filter::TPageFiles pages;
  std::string error;
  if (!pages.Load(In, error)) return Fail(error);
  if (!Succeeded(CallByName(Comm, u"TranslateIE", DISPATCH_METHOD,
                            {TVariant(pages.Host()), TVariant(Direction)})))
    return 1;
  return pages.Save(OutDir, error) ? 0 : Fail(error);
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

  TComObject object;
  const HRESULT made = CreateComObject("MivaxComm.VelmorCommEn", object);
  if (!Succeeded(made)) {
    std::fprintf(stderr, "mivax-filter: cannot make MivaxComm.VelmorCommEn: 0x%08X\n",
                 static_cast<unsigned>(made));
    return 1;
  }
  IDispatch& comm = *object.Dispatch;
  if (direction != 0 &&
      !Succeeded(CallByName(comm, u"Direction", DISPATCH_PROPERTYPUT, {TVariant(direction)})))
    return 1;
  if (mode == "--status") return Succeeded(CallByName(comm, u"TestCom", DISPATCH_METHOD)) ? 0 : 1;
  if (mode == "--document") return TranslateDocumentFile(comm, files[0], files[1]);
  if (mode == "--page") return TranslatePageFiles(comm, files[0], files[1], direction);
  return Conversation(comm);
}
