// The segment tracker of a text pane: which stretches of the pane's text came
// from a translation (one segment per sentence) and where the words inside
// them lie, so that a sentence or word of the one pane can be paired with its
// counterpart in the other pane.
//
// Positions are selection positions in the pane's text as the panes count
// them (foundation/rich/rich_edit.h): UTF-16 units from 0, the end of every
// paragraph but the last counting one character.
// A segment covers Start <= position < End; a word link's Start and End are
// relative to its segment's Start.
//
// Pairing: the two trackers of a window get one segment per sentence with the
// same Index on both sides; inside a segment pair, the links with the same
// Number are a word and its translation.
//
// Stream form (integers 4 bytes little-endian, strings a 4-byte length and the
// bytes, as foundation/stream_records.h writes them):
//   text length
//   per segment:  byte 1, start, end, index,
//                 per link: byte 1, start, end, number, base text, word text,
//                           36-byte form block, flag byte
//                 byte 0
//   byte 0
// An empty tracker is therefore 5 bytes. There is no count: any non-zero
// marker byte announces another item.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <list>
#include <ostream>
#include <string>

namespace zendra {

// The grammatical form of a target word as the utterance model records it;
// the tracker keeps it as an opaque block.
using TSledzForma = std::array<std::uint8_t, 36>;

// One word of a segment. A default-constructed link is the empty link that
// look-ups answer when they find nothing (start, end and number -1).
struct TSledzSlowo {
  // Neighbours in the segment's list; not owned, none for a lone link.
  const TSledzSlowo* Prev = nullptr;
  const TSledzSlowo* Next = nullptr;
  int Start = -1;
  int End = -1;
  // Counted from 0 in order of creation within the segment; the counterpart
  // in the other pane carries the same number.
  int Number = -1;
  std::string BaseText;  // target words only: the base form the translator recorded
  std::string WordText;  // target words only: the word as it was written
  TSledzForma Form{};    // all zero for source words
  std::uint8_t Flag = 0;
};

// The owned word-link list of one segment, built by the caller and handed
// over to the tracker. Links keep their addresses while the list lives or is
// moved, so the Prev and Next pointers of a copy stay valid.
class TSledzSlowa {
 public:
  TSledzSlowa() = default;
  TSledzSlowa(TSledzSlowa&&) = default;
  TSledzSlowa& operator=(TSledzSlowa&&) = default;
  TSledzSlowa(const TSledzSlowa&) = delete;
  TSledzSlowa& operator=(const TSledzSlowa&) = delete;

  // Appends the link (its Prev and Next are replaced) and returns it.
  TSledzSlowo& Add(TSledzSlowo Link);
  int Count() const { return static_cast<int>(links_.size()); }
  bool Empty() const { return links_.empty(); }
  const TSledzSlowo* First() const { return links_.empty() ? nullptr : &links_.front(); }

 private:
  friend class TSledzOkno;
  std::list<TSledzSlowo> links_;
};

// One translated sentence of the pane. A default-constructed segment is the
// empty segment that look-ups answer when they find nothing (start, end and
// index -1). A segment whose text was deleted keeps its place and index with
// start and end -1 and no links.
struct TSledzZdanie {
  // Neighbours in the tracker's list and the head of the word-link list;
  // none of them owned by the record, so a copy can walk the live lists.
  const TSledzZdanie* Prev = nullptr;
  const TSledzZdanie* Next = nullptr;
  const TSledzSlowo* FirstLink = nullptr;
  int Start = -1;
  int End = -1;
  int Index = -1;
};

// The tracker of one pane. Not thread-safe: every call runs on the interface
// thread. Look-ups return copies; a segment copy still points at the live
// link list until the tracker changes that segment.
class TSledzOkno {
 public:
  TSledzOkno() = default;
  TSledzOkno(TSledzOkno&&) = default;
  TSledzOkno& operator=(TSledzOkno&&) = default;
  TSledzOkno(const TSledzOkno&) = delete;
  TSledzOkno& operator=(const TSledzOkno&) = delete;

  // No segments, text length 0.
  void Clear();

  // The pane's text length at the time the positions were last valid. The
  // owner may set it after a change of the text that the positions already
  // account for.
  int TextLength() const { return textLength_; }
  void SetTextLength(int Length) { textLength_ = Length; }

  // Ends of the segment list (text order), none when there are no segments.
  const TSledzZdanie* FirstSegment() const;
  const TSledzZdanie* LastSegment() const;

  // Frees the links of a segment of this tracker (as given by AddSegment or
  // by the Prev and Next of a copy); nothing for none or another's segment.
  void FreeSegmentWords(const TSledzZdanie* Segment);

  // Appends a segment with the next index (0 in an empty tracker, else the
  // last segment's index + 1) and takes its links.
  const TSledzZdanie& AddSegment(int Start, int End, TSledzSlowa Links);

  // The segment with that index, else the empty segment.
  TSledzZdanie GetSegment(int Index) const;
  // Link n (from 0, along the list) of the segment with that index, else the
  // empty link.
  TSledzSlowo GetSegmentWord(int Index, int N) const;
  // The n-th link (from 0) counted along the link lists of all segments in
  // order, else the empty link.
  TSledzSlowo GetWordByNumber(int N) const;
  // The link's 0-based place in its list (the links before it).
  static int WordNumber(const TSledzSlowo& Link);

  // The segment with Start <= position < End, else the empty segment.
  TSledzZdanie FindSegmentAt(int Position) const;
  // The first link of the segment at the position whose range holds the
  // position relative to the segment (both ends inclusive), else the empty link.
  TSledzSlowo FindWordAt(int Position) const;

  // Moves the positions after one insertion or deletion: Position is the
  // caret after the edit, NewLength the text length after it. An edit that
  // keeps the length (a replacement of equal length) moves nothing.
  void AdjustForEdit(int Position, int NewLength);

  // Text of Delta characters was inserted at Position, in front of the
  // segments that start there: every segment starting at or after Position
  // moves by Delta, the segments before it stay as they are (also one that
  // ends at Position), and the text length grows by Delta.
  void ShiftSegmentsFrom(int Position, int Delta);

  // Replaces the links of the first segment whose index is not below Index
  // (its target text was rewritten, the pane's text is now NewLength long)
  // and moves what follows by the change of length. Returns false, leaving
  // Links with the caller, when every segment's index is below Index.
  bool ReplaceSegmentWords(int Index, int NewLength, TSledzSlowa&& Links);

  // Writes the stream form.
  void SaveToStream(std::ostream& Stream) const;
  // Replaces the content by the stream form read from Stream. The values are
  // taken as they are, stored indexes included. A stream that ends or fails
  // before the closing marker raises EStreamError and leaves the tracker as
  // it was.
  void LoadFromStream(std::istream& Stream);

 private:
  struct Node {
    TSledzZdanie Segment;
    TSledzSlowa Links;
  };

  Node& Append(int Start, int End, TSledzSlowa Links);
  static void SetLinks(Node& Node, TSledzSlowa Links);
  const Node* FindIndex(int Index) const;

  std::list<Node> segments_;
  int textLength_ = 0;
};

}  // namespace zendra
