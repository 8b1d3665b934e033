#include "foundation/text_index_cache.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <utility>

namespace zendra {
namespace {

struct ReadOnlyRanges {
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;  // [begin, end)
};

// The segments without write access of the loaded object that holds this
// function: the executable, or the shared library the engine is linked into.
ReadOnlyRanges FindReadOnlyRanges() {
  ReadOnlyRanges found;
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&FindReadOnlyRanges), &info) == 0) return found;
  struct Search {
    const void* base;
    ReadOnlyRanges* out;
  } search{info.dli_fbase, &found};
  dl_iterate_phdr(
      [](dl_phdr_info* object, std::size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        bool mine = false;
        for (int k = 0; k < object->dlpi_phnum && !mine; ++k) {
          const ElfW(Phdr)& h = object->dlpi_phdr[k];
          mine = h.p_type == PT_LOAD && h.p_offset == 0 &&
                 reinterpret_cast<const void*>(object->dlpi_addr + h.p_vaddr) == s->base;
        }
        if (!mine) return 0;
        for (int k = 0; k < object->dlpi_phnum; ++k) {
          const ElfW(Phdr)& h = object->dlpi_phdr[k];
          if (h.p_type != PT_LOAD || (h.p_flags & PF_W) != 0) continue;
          const std::uintptr_t begin = object->dlpi_addr + h.p_vaddr;
          s->out->ranges.emplace_back(begin, begin + h.p_memsz);
        }
        return 1;
      },
      &search);
  return found;
}

}  // namespace

bool InReadOnlyImage(const void* p, std::size_t n) {
  static const ReadOnlyRanges image = FindReadOnlyRanges();
  const auto begin = reinterpret_cast<std::uintptr_t>(p);
  for (const auto& [from, to] : image.ranges) {
    if (begin >= from && begin < to && n <= to - begin) return true;
  }
  return false;
}

}  // namespace zendra
