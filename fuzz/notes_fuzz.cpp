// The notes file as a round trip: whatever file is read is written back
// and read again to the same notes, and every note reads without harm.
// Input: the notes file.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "translator/backup/notes_list.h"

namespace {

// The file of every run, in a temporary folder of its own.
std::filesystem::path NotesFile() {
  static const std::filesystem::path file = [] {
    static char folder[] = "/tmp/zendra-fuzz-XXXXXX";
    if (::mkdtemp(folder) == nullptr) std::abort();
    return std::filesystem::path(folder) / "notenpl3.dat";
  }();
  return file;
}

std::string Joined(const std::vector<std::string>& Items) {
  std::string out;
  for (const std::string& item : Items) out += item + "\n";
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zendra;
  const std::filesystem::path file = NotesFile();
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  TNotesList first;
  fuzz::Check(first.Load(file), "a notes file could not be read");
  for (int i = 0; i < first.Count(); ++i) {
    const int found = first.IndexOf(first.HeadwordAt(i));
    fuzz::Check(found >= 0 && found <= i, "a headword is not found", first.HeadwordAt(i));
    first.NoteAt(i);
  }
  fuzz::Check(first.Save(), "the notes could not be written");
  TNotesList second;
  fuzz::Check(second.Load(file), "the written notes could not be read");
  fuzz::Check(second.Items() == first.Items(), "the written notes read as others",
              Joined(first.Items()));
  return 0;
}
