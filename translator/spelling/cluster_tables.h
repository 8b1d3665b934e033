// The letter clusters that occur in the words of each language: tag lists
// ("<ie><ia>...") of lower-case runs of two to seven vowels or consonants,
// made from the bundled headwords and word forms by
// scripts/data/cluster_tables.py into cluster_tables.cpp. English has no
// start or end table.
#pragma once

#include <string_view>

namespace zendra {

extern const std::string_view PolishClusters;
extern const std::string_view PolishInitialClusters;
extern const std::string_view PolishFinalClusters;
extern const std::string_view EnglishClusters;
// Their entries.
extern const int PolishClustersCount;
extern const int PolishInitialClustersCount;
extern const int PolishFinalClustersCount;
extern const int EnglishClustersCount;

}  // namespace zendra
