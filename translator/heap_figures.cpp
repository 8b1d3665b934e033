/*
 * Reads the heap figures from mallinfo2 and /proc/self/statm, unless an installed reader supplies
 * them instead.
 */
#include "translator/heap_figures.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <utility>

namespace zendra {

namespace {

THeapFigures SystemHeapFigures() {
  THeapFigures figures;
  const struct mallinfo2 heap = mallinfo2();
  const auto bytes = [](std::size_t Value) { return static_cast<std::int64_t>(Value); };
  // Mapped blocks lie outside the arena, so they are added both here and to SystemCommitted.
  figures.Allocated = bytes(heap.uordblks) + bytes(heap.hblkhd);
  figures.Free = bytes(heap.fordblks);
  figures.SystemCommitted = bytes(heap.arena) + bytes(heap.hblkhd);
  // Sizes in pages: the whole address space, then the resident part.
  std::ifstream statm("/proc/self/statm");
  std::int64_t size = 0;
  std::int64_t resident = 0;
  // If the read fails, SystemReserved stays 0. With 4096-byte pages, 5000 pages of which 1200 are
  // resident give 3800 * 4096 = 15564800.
  if (statm >> size >> resident && size >= resident)
    figures.SystemReserved = (size - resident) * static_cast<std::int64_t>(sysconf(_SC_PAGESIZE));
  return figures;
}

std::function<THeapFigures()>& InstalledReader() {
  static std::function<THeapFigures()> reader;
  return reader;
}

}  // namespace

THeapFigures ReadHeapFigures() {
  return InstalledReader() ? InstalledReader()() : SystemHeapFigures();
}

void SetHeapFiguresReader(std::function<THeapFigures()> Reader) {
  InstalledReader() = std::move(Reader);
}

}  // namespace zendra
