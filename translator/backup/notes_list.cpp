/*
 * Holds notes in memory as "headword=note" lines, looks them up without regard to case, and
 * exchanges them with a dictionary file. SetNote and NoteAt pass the text through StoredNote and
 * ShownNote, so a note of several lines takes one line of the file. Load has to come before Save:
 * it sets the path and the flag that Save checks, and a failed read leaves that flag off.
 */
#include "translator/backup/notes_list.h"

#include <system_error>

#include "foundation/dictionary_file.h"
#include "foundation/foundation_error.h"
#include "foundation/letter_case.h"
#include "foundation/message_hook.h"

namespace zendra {

namespace {

constexpr char kBreakMark = '\x02';
constexpr std::string_view kStoredBreak = "\x02\x02";

// Without "=" find gives npos and substr returns the whole item.
std::string_view HeadOf(std::string_view Item) { return Item.substr(0, Item.find('=')); }

}  // namespace

std::string TNotesList::StoredNote(std::string_view Note) {
  std::string stored;
  stored.reserve(Note.size());
  for (std::size_t i = 0; i < Note.size(); ++i) {
    const char c = Note[i];
    if (c == '\r' || c == '\n') {
      stored += kStoredBreak;
      // CR LF is one break, so its LF is skipped: "a", CR, LF, "b" is stored as "a", 02, 02, "b".
      if (c == '\r' && i + 1 < Note.size() && Note[i + 1] == '\n') ++i;
    } else {
      stored += c;
    }
  }
  return stored;
}

std::string TNotesList::ShownNote(std::string_view Stored) {
  std::string shown;
  shown.reserve(Stored.size());
  for (std::size_t i = 0; i < Stored.size(); ++i) {
    // Pairs are taken from the left and a lone mark stays as it is: three marks give one line
    // break and one mark.
    if (Stored[i] == kBreakMark && i + 1 < Stored.size() && Stored[i + 1] == kBreakMark) {
      shown += "\r\n";
      ++i;
    } else {
      shown += Stored[i];
    }
  }
  return shown;
}

int TNotesList::IndexOf(std::string_view Headword) const {
  const std::string wanted = LowerCase1250(Headword);
  for (std::size_t i = 0; i < Items_.size(); ++i) {
    // The first match wins when a file holds the same headword twice.
    if (LowerCase1250(HeadOf(Items_[i])) == wanted) return static_cast<int>(i);
  }
  return -1;
}

std::string TNotesList::HeadwordAt(int Index) const {
  if (Index < 0 || Index >= Count()) return {};
  return std::string(HeadOf(Items_[static_cast<std::size_t>(Index)]));
}

std::string TNotesList::NoteAt(int Index) const {
  if (Index < 0 || Index >= Count()) return {};
  const std::string& item = Items_[static_cast<std::size_t>(Index)];
  const std::size_t equals = item.find('=');
  if (equals == std::string::npos) return {};
  return ShownNote(std::string_view(item).substr(equals + 1));
}

std::string TNotesList::NoteOf(std::string_view Headword) const {
  // A headword that is not found passes -1 on, for which NoteAt returns an empty string.
  return NoteAt(IndexOf(Headword));
}

int TNotesList::Add(std::string_view Headword) {
  bool valid = !Headword.empty();
  for (const char c : Headword) {
    // The cast matters where char is signed: Windows-1250 letters above 127 would be negative and
    // count as below 32.
    if (c == '=' || static_cast<unsigned char>(c) < 32) valid = false;
  }
  if (!valid) {
    LogLine("a note cannot be kept for the headword \"" + std::string(Headword) + "\"");
    return -1;
  }
  if (const int found = IndexOf(Headword); found >= 0) return found;
  Items_.push_back(std::string(Headword) + "=");
  return Count() - 1;
}

void TNotesList::SetNote(int Index, std::string_view Note) {
  if (Index < 0 || Index >= Count()) return;
  std::string& item = Items_[static_cast<std::size_t>(Index)];
  // The new text is complete before it is assigned, so the view HeadOf takes into the old item is
  // still valid when read. An item without "=" gains one.
  item = std::string(HeadOf(item)) + "=" + StoredNote(Note);
}

void TNotesList::Delete(int Index) {
  if (Index < 0 || Index >= Count()) return;
  Items_.erase(Items_.begin() + Index);
}

bool TNotesList::Load(const std::filesystem::path& File) {
  Items_.clear();
  File_ = File;
  Loaded_ = false;
  std::error_code error;
  // Only a definite "not there" counts as an empty list. If the check itself fails, the read below
  // is tried and decides.
  if (!std::filesystem::exists(File, error) && !error) {
    Loaded_ = true;
    return true;
  }
  try {
    Items_ = ReadDictionaryFile(File);
    Loaded_ = true;
  } catch (const std::exception& e) {
    // A folder or a device in its place fails in the stream, not as a
    // file error of ours.
    LogLine("the notes file " + File.string() + " is kept unchanged: " + e.what());
  }
  return Loaded_;
}

bool TNotesList::Save() {
  if (!Loaded_) return false;
  try {
    if (Items_.empty()) {
      std::error_code error;
      // Removing a file that does not exist sets no error, so saving an empty list twice succeeds.
      std::filesystem::remove(File_, error);
      if (error) {
        LogLine("the notes file " + File_.string() + " could not be deleted: " + error.message());
        return false;
      }
      return true;
    }
    WriteDictionaryFile(File_, Items_);
    return true;
  } catch (const FoundationError& e) {
    LogLine(e.what());
    return false;
  }
}

}  // namespace zendra
