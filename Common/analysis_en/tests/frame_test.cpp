#include <gtest/gtest.h>

#include "analysis_en/utterance_en.h"

namespace zendra {
namespace {

TEST(EnglishFrame, UtteranceOwnsAnEnglishListWhoseEmptyObjectsAreReset) {
  TWypowiedzenieEn utterance(nullptr);
  TWypSlowaEn& list = utterance.Words();
  EXPECT_EQ(list.Utterance, &utterance);
  TWypSlowoEn& empty = list.GetWord(-1);
  empty.OperatorMark = true;
  empty.GroupingNumber = 4;
  EXPECT_FALSE(list.GetWord(0).OperatorMark);
  EXPECT_EQ(list.GetWord(0).GroupingNumber, 0);
  list.GetGroup(3).Subjectum = 6;
  EXPECT_EQ(list.GetGroup(3).Subjectum, 0);
}

}  // namespace
}  // namespace zendra
