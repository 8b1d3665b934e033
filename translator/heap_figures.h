// The memory figures of the program's heap, as the statistics window shows
// them: read from the C library's allocator and the process's memory map,
// or from a reader that a test installs.
#pragma once

#include <cstdint>
#include <functional>

namespace zendra {

struct THeapFigures {
  std::int64_t Allocated = 0;        // in use: heap blocks plus mapped blocks
  std::int64_t Free = 0;             // free inside the heap
  std::int64_t SystemCommitted = 0;  // taken from the system: heap arena plus mapped blocks
  std::int64_t SystemReserved = 0;   // reserved but not resident: virtual minus resident size
};

// The figures now, through the installed reader.
THeapFigures ReadHeapFigures();

// Replaces the reader; null restores the system's.
void SetHeapFiguresReader(std::function<THeapFigures()> Reader);

}  // namespace zendra
