#pragma once

// The codes of the Polish cases the English analysis gives groups and words.
namespace zendra {

inline constexpr int kCaseNominative = 1;
inline constexpr int kCaseGenitive = 2;
inline constexpr int kCaseDative = 3;
inline constexpr int kCaseAccusative = 4;
inline constexpr int kCaseInstrumental = 5;
inline constexpr int kCaseLocative = 6;

}  // namespace zendra
