#include "foundation/segment_tracker.h"

#include <algorithm>
#include <cstdint>

#include "foundation/stream_records.h"

namespace zendra {

namespace {

// Positions come from files and from the owner unchecked; the arithmetic is
// done in 64 bits and wraps back into an int, so damaged values give wrong
// positions but never overflow.
using Wide = std::int64_t;

int Narrow(Wide value) { return static_cast<int>(static_cast<std::int32_t>(value)); }

}  // namespace

TSledzSlowo& TSledzSlowa::Add(TSledzSlowo Link) {
  TSledzSlowo* last = links_.empty() ? nullptr : &links_.back();
  Link.Prev = last;
  Link.Next = nullptr;
  TSledzSlowo& added = links_.emplace_back(std::move(Link));
  if (last != nullptr) last->Next = &added;
  return added;
}

void TSledzOkno::Clear() {
  segments_.clear();
  textLength_ = 0;
}

const TSledzZdanie* TSledzOkno::FirstSegment() const {
  return segments_.empty() ? nullptr : &segments_.front().Segment;
}

const TSledzZdanie* TSledzOkno::LastSegment() const {
  return segments_.empty() ? nullptr : &segments_.back().Segment;
}

void TSledzOkno::SetLinks(Node& Node, TSledzSlowa Links) {
  Node.Links = std::move(Links);
  Node.Segment.FirstLink = Node.Links.First();
}

void TSledzOkno::FreeSegmentWords(const TSledzZdanie* Segment) {
  if (Segment == nullptr) return;
  for (Node& node : segments_) {
    if (&node.Segment == Segment) {
      SetLinks(node, TSledzSlowa());
      return;
    }
  }
}

TSledzOkno::Node& TSledzOkno::Append(int Start, int End, TSledzSlowa Links) {
  Node* last = segments_.empty() ? nullptr : &segments_.back();
  Node& node = segments_.emplace_back();
  node.Segment.Start = Start;
  node.Segment.End = End;
  node.Segment.Index = last == nullptr ? 0 : Narrow(Wide{last->Segment.Index} + 1);
  if (last != nullptr) {
    node.Segment.Prev = &last->Segment;
    last->Segment.Next = &node.Segment;
  }
  SetLinks(node, std::move(Links));
  return node;
}

const TSledzZdanie& TSledzOkno::AddSegment(int Start, int End, TSledzSlowa Links) {
  return Append(Start, End, std::move(Links)).Segment;
}

const TSledzOkno::Node* TSledzOkno::FindIndex(int Index) const {
  auto it = std::find_if(segments_.begin(), segments_.end(),
                         [Index](const Node& n) { return n.Segment.Index >= Index; });
  if (it == segments_.end() || it->Segment.Index != Index) return nullptr;
  return &*it;
}

TSledzZdanie TSledzOkno::GetSegment(int Index) const {
  const Node* node = FindIndex(Index);
  return node == nullptr ? TSledzZdanie{} : node->Segment;
}

TSledzSlowo TSledzOkno::GetSegmentWord(int Index, int N) const {
  const Node* node = FindIndex(Index);
  if (node == nullptr || N < 0 || N >= node->Links.Count()) return {};
  return *std::next(node->Links.links_.begin(), N);
}

TSledzSlowo TSledzOkno::GetWordByNumber(int N) const {
  if (N < 0) return {};
  int left = N;
  for (const Node& node : segments_) {
    if (left < node.Links.Count()) return *std::next(node.Links.links_.begin(), left);
    left -= node.Links.Count();
  }
  return {};
}

int TSledzOkno::WordNumber(const TSledzSlowo& Link) {
  int n = 0;
  for (const TSledzSlowo* p = Link.Prev; p != nullptr; p = p->Prev) ++n;
  return n;
}

TSledzZdanie TSledzOkno::FindSegmentAt(int Position) const {
  for (const Node& node : segments_) {
    if (node.Segment.End > Position) {
      return node.Segment.Start <= Position ? node.Segment : TSledzZdanie{};
    }
  }
  return {};
}

TSledzSlowo TSledzOkno::FindWordAt(int Position) const {
  const TSledzZdanie segment = FindSegmentAt(Position);
  const Wide relative = Wide{Position} - segment.Start;
  for (const TSledzSlowo* link = segment.FirstLink; link != nullptr; link = link->Next) {
    if (link->Start <= relative && relative <= link->End) return *link;
  }
  return {};
}

void TSledzOkno::ShiftSegmentsFrom(int Position, int Delta) {
  for (Node& n : segments_) {
    if (n.Segment.Start < 0 || n.Segment.Start < Position) continue;
    n.Segment.Start = Narrow(Wide{n.Segment.Start} + Delta);
    n.Segment.End = Narrow(Wide{n.Segment.End} + Delta);
  }
  textLength_ = Narrow(Wide{textLength_} + Delta);
}

void TSledzOkno::AdjustForEdit(int Position, int NewLength) {
  const Wide delta = Wide{NewLength} - textLength_;
  if (delta == 0) return;
  // An insertion's caret stands after the inserted text; a deletion's at the
  // point where the text was removed.
  const Wide a = delta > 0 ? Position - delta : Wide{Position};
  const Wide removed = -delta;

  auto it = std::find_if(segments_.begin(), segments_.end(),
                         [a](const Node& n) { return n.Segment.End >= a; });
  for (; it != segments_.end(); ++it) {
    TSledzZdanie& seg = it->Segment;
    const Wide start = seg.Start;
    const Wide end = seg.End;
    if (delta > 0) {
      if (start <= a && a <= end) {
        for (TSledzSlowo& link : it->Links.links_) {
          if (a <= start + link.Start) link.Start = Narrow(link.Start + delta);
          if (a <= start + link.End) link.End = Narrow(link.End + delta);
        }
      }
    } else if (a + removed >= start) {
      // The removal point relative to the segment, and how many of the
      // removed characters lay at or after the segment's start.
      const Wide c = std::max(a - start, Wide{0});
      const Wide d = removed + a - std::max(start, a);
      for (TSledzSlowo& link : it->Links.links_) {
        if (link.Start >= c) link.Start = Narrow(std::max(link.Start - d, c));
        if (link.End >= c) link.End = Narrow(std::max(link.End - d, c));
        if (link.End <= link.Start) {
          link.BaseText.clear();
          link.WordText.clear();
        }
      }
    }
    if (a < start) seg.Start = Narrow(std::max(start + delta, a));
    if (a <= end) seg.End = Narrow(std::max(end + delta, a));
    if (seg.End <= seg.Start) {
      seg.Start = -1;
      seg.End = -1;
      SetLinks(*it, TSledzSlowa());
    }
  }
  textLength_ = NewLength;
}

bool TSledzOkno::ReplaceSegmentWords(int Index, int NewLength, TSledzSlowa&& Links) {
  auto it = std::find_if(segments_.begin(), segments_.end(),
                         [Index](const Node& n) { return n.Segment.Index >= Index; });
  if (it == segments_.end()) return false;
  SetLinks(*it, std::move(Links));
  const Wide delta = Wide{NewLength} - textLength_;
  if (delta == 0) return true;
  TSledzZdanie& seg = it->Segment;
  seg.End = Narrow(seg.End + delta);
  if (seg.End <= seg.Start) {
    seg.Start = -1;
    seg.End = -1;
  }
  for (++it; it != segments_.end(); ++it) {
    it->Segment.Start = Narrow(it->Segment.Start + delta);
    it->Segment.End = Narrow(it->Segment.End + delta);
  }
  textLength_ = NewLength;
  return true;
}

void TSledzOkno::SaveToStream(std::ostream& Stream) const {
  WriteStreamInt(Stream, textLength_);
  for (const Node& node : segments_) {
    WriteStreamByte(Stream, 1);
    WriteStreamInt(Stream, node.Segment.Start);
    WriteStreamInt(Stream, node.Segment.End);
    WriteStreamInt(Stream, node.Segment.Index);
    for (const TSledzSlowo& link : node.Links.links_) {
      WriteStreamByte(Stream, 1);
      WriteStreamInt(Stream, link.Start);
      WriteStreamInt(Stream, link.End);
      WriteStreamInt(Stream, link.Number);
      WriteStreamString(Stream, link.BaseText);
      WriteStreamString(Stream, link.WordText);
      Stream.write(reinterpret_cast<const char*>(link.Form.data()),
                   static_cast<std::streamsize>(link.Form.size()));
      if (!Stream) throw EStreamError("stream write error");
      WriteStreamByte(Stream, link.Flag);
    }
    WriteStreamByte(Stream, 0);
  }
  WriteStreamByte(Stream, 0);
}

void TSledzOkno::LoadFromStream(std::istream& Stream) {
  // Read into a fresh tracker so that a damaged stream changes nothing.
  TSledzOkno loaded;
  loaded.textLength_ = ReadStreamInt(Stream);
  while (ReadStreamByte(Stream) != 0) {
    Node& node = loaded.Append(0, 0, TSledzSlowa());
    node.Segment.Start = ReadStreamInt(Stream);
    node.Segment.End = ReadStreamInt(Stream);
    node.Segment.Index = ReadStreamInt(Stream);
    while (ReadStreamByte(Stream) != 0) {
      TSledzSlowo link;
      link.Start = ReadStreamInt(Stream);
      link.End = ReadStreamInt(Stream);
      link.Number = ReadStreamInt(Stream);
      link.BaseText = ReadStreamString(Stream);
      link.WordText = ReadStreamString(Stream);
      Stream.read(reinterpret_cast<char*>(link.Form.data()),
                  static_cast<std::streamsize>(link.Form.size()));
      if (static_cast<std::size_t>(Stream.gcount()) != link.Form.size()) {
        throw EStreamError("stream ended inside a word link's form block");
      }
      link.Flag = ReadStreamByte(Stream);
      node.Links.Add(std::move(link));
    }
    node.Segment.FirstLink = node.Links.First();
  }
  *this = std::move(loaded);
}

}  // namespace zendra
