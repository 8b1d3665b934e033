// The units of the unit converter: four categories (length, area, capacity,
// mass), each a list of units with their names and their size in the
// category's first unit (metre, square metre, litre, kilogram).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "foundation/lang_types.h"

namespace zendra {

struct TUnitRow {
  std::string_view Polish;  // engine text (1250)
  std::string_view English;
  double Factor;  // the unit in the category's base unit
};

inline constexpr int kUnitCategoryCount = 4;

// The units of Category (0 length, 1 area, 2 capacity, 3 mass); empty for
// any other number.
std::span<const TUnitRow> UnitTable(int Category);

// The unit's name in interface language Lang: English for English, the
// Polish name for every other language.
std::string_view UnitName(const TUnitRow& Unit, TLangIndex Lang);

// Value in unit From of Category expressed in unit To; none when either unit
// is not in the category.
std::optional<double> ConvertUnits(int Category, int From, int To, double Value);

}  // namespace zendra
