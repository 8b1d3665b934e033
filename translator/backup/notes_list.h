// TNotesList: the notes on headwords of one direction, as the notes file
// keeps them: one item a line, the headword (8-bit, source language), "="
// and the note, in the order the headwords were added.
//
// A note's line breaks are stored as the two bytes 0x02 0x02; a bare CR or
// LF counts as a line break too, so nothing typed goes astray. A line
// without "=" is a headword with an empty note. Headwords are found by the
// text before the first "=", without regard to letter case.
//
// The file is replaced whole (a temporary file renamed over it). A file that
// could not be read is never written over nor deleted, and a list that was
// never loaded writes nothing: an unreadable file must not become an empty
// one. No windows, no threads.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zendra {

class TNotesList {
 public:
  // The items, "headword=note" with the note as stored.
  const std::vector<std::string>& Items() const { return Items_; }
  int Count() const { return static_cast<int>(Items_.size()); }

  // The index of the headword's item; -1 when it has none.
  int IndexOf(std::string_view Headword) const;
  // The headword and the note (line breaks as CR LF) of an item; empty
  // outside the list.
  std::string HeadwordAt(int Index) const;
  std::string NoteAt(int Index) const;
  // The headword's note with CR LF restored; empty when it has none.
  std::string NoteOf(std::string_view Headword) const;

  // Appends the headword with an empty note and gives its index; an item
  // it has already is only found. -1, logged, for a headword that is empty
  // or holds "=" or a byte below 32: the file could not give it back.
  int Add(std::string_view Headword);
  // The note of an item; an empty one leaves "headword=".
  void SetNote(int Index, std::string_view Note);
  void Delete(int Index);
  void Clear() { Items_.clear(); }

  // Reads the file: a missing file gives an empty list. A file that cannot
  // be read is logged and leaves the list empty; false then.
  bool Load(const std::filesystem::path& File);
  // Writes the items to the file loaded last; an empty list deletes it.
  // Nothing is written or deleted after a load that failed, or before any
  // load. False, logged, when the write or deletion failed.
  bool Save();

  // The note with its line breaks as stored, and back.
  static std::string StoredNote(std::string_view Note);
  static std::string ShownNote(std::string_view Stored);

 private:
  std::vector<std::string> Items_;
  std::filesystem::path File_;
  bool Loaded_ = false;
};

}  // namespace zendra
