// Shared by the fuzz targets of the dictionaries: the objects of an empty
// dictionary set per working mode, configured by the loader as the program's
// own set is.
#pragma once

#include <memory>

#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"

namespace zendra::fuzz {

// The sets of both directions, made on first use with this product's
// identity; the working mode is English to Polish afterwards, whatever the
// order of the requests. The objects keep the configuration of their mode.
inline std::unique_ptr<TDictionarySet> MakeEmptySetOf(TWorkingMode mode) {
  SetAppId(15, 3, 0, 6);
  SetWorkingMode(mode);
  return MakeEmptyDictionarySet();
}

inline TDictionarySet& EmptySetOf(TWorkingMode mode) {
  static const std::unique_ptr<TDictionarySet> polish = MakeEmptySetOf(PolEng);
  static const std::unique_ptr<TDictionarySet> english = MakeEmptySetOf(EngPol);
  return mode == PolEng ? *polish : *english;
}

}  // namespace zendra::fuzz
