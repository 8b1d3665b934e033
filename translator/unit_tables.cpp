/*
 * Holds the conversion factors and names of the units and converts through a base unit. The first
 * row of each table is the base, with factor 1.0, and the other factors give a unit's size in it.
 * Callers address units by category number and row, so the order of rows and tables is part of the
 * interface.
 */
#include "translator/unit_tables.h"

#include <array>

#include "foundation/text_literal.h"

namespace zendra {

namespace {

// The yard and the US nautical mile keep their historical values.
constexpr TUnitRow kLength[] = {
    {"metr", "metre", 1.0},
    {"centymetr", "centimetre", 0.01},
    {"cal", "inch", 0.0254},
    {"stopa", "foot", 0.3048},
    {"jard", "yard", 0.9143992},
    {"mila morska angielska", "nautical mile (UK)", 1853.184},
    {"mila morska amerykańska"_cp1250, "nautical mile (US)", 1853.245},
    {"mila lądowa"_cp1250, "land mile", 1609.344},
};
static_assert(std::size(kLength) == 8);

constexpr TUnitRow kArea[] = {
    {"metr kwadratowy", "square metre", 1.0},
    {"ar", "are", 100.0},
    {"hektar", "hektare", 10000.0},
    {"akr", "acre", 4046.86},
};
static_assert(std::size(kArea) == 4);

constexpr TUnitRow kCapacity[] = {
    {"litr", "litre", 1.0},
    {"galon angielski", "gallon (UK)", 4.54596},
    {"galon amerykański"_cp1250, "gallon (US)", 3.785306},
    {"uncja objęt. angielska"_cp1250, "capacity ounce (UK)", 0.02841225},
    {"uncja objęt. amerykańska"_cp1250, "capacity ounce (US)", 0.0295727},
    {"kwarta", "quart", 1.13649},
};
static_assert(std::size(kCapacity) == 6);

constexpr TUnitRow kMass[] = {
    {"kilogram", "kilogramme", 1.0},
    {"gram", "gramme", 0.001},
    {"funt", "pound", 0.453592428},
    {"uncja handlowa", "trade ounce", 0.0283495},
    {"uncja jubilerska", "jeweller's ounce", 0.0311035},
    {"karat", "carat", 0.0002},
};
static_assert(std::size(kMass) == 6);

// The position here is the category number, so the order must match the category names the
// converter shows.
constexpr std::array<std::span<const TUnitRow>, kUnitCategoryCount> kCategories = {
    kLength, kArea, kCapacity, kMass};

}  // namespace

std::span<const TUnitRow> UnitTable(int Category) {
  // An empty span makes ConvertUnits refuse each unit index of an unknown category.
  if (Category < 0 || Category >= kUnitCategoryCount) return {};
  return kCategories[static_cast<std::size_t>(Category)];
}

std::string_view UnitName(const TUnitRow& Unit, TLangIndex Lang) {
  // The Polish name is in code page 1250 and needs converting before display.
  return Lang == kLangEnglish ? Unit.English : Unit.Polish;
}

std::optional<double> ConvertUnits(int Category, int From, int To, double Value) {
  const std::span<const TUnitRow> units = UnitTable(Category);
  const auto in = [&](int Unit) {
    return Unit >= 0 && static_cast<std::size_t>(Unit) < units.size();
  };
  // Also refuses -1, the index of a combo box without a selection.
  if (!in(From) || !in(To)) return std::nullopt;
  // From the source unit to the base and on to the target unit: 2 feet in inches are 0.3048 /
  // 0.0254 * 2 = 24.
  return units[static_cast<std::size_t>(From)].Factor / units[static_cast<std::size_t>(To)].Factor *
         Value;
}

}  // namespace zendra
