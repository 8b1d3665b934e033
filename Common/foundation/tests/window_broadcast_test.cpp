#include "foundation/window_broadcast.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/product_identity.h"

namespace zendra {
namespace {

using TReceived = std::vector<TBroadcastMessage>;

TEST(MemoryBroadcastTest, APostedMessageReachesEveryListenerTheSenderIncludedAfterPost) {
  TMemoryBroadcastBus bus;
  auto dictionaryWindow = bus.Join();
  auto translator = bus.Join();
  auto quiet = bus.Join();
  TReceived own, other, removals;
  dictionaryWindow->Listen(MsgTransDodajDoSU, [&](const auto& m) { own.push_back(m); });
  translator->Listen(MsgTransDodajDoSU, [&](const auto& m) { other.push_back(m); });
  translator->Listen(MsgTransUsunZSU, [&](const auto& m) { removals.push_back(m); });

  const TBroadcastMessage added{MsgTransDodajDoSU, 15, 6, 2};
  dictionaryWindow->Post(added);
  EXPECT_TRUE(own.empty());  // not inside Post
  dictionaryWindow->Post({0x0400, 15, 6, 2});
  EXPECT_EQ(bus.Deliver(), 1);  // a number without a name is not sent
  EXPECT_EQ(own, TReceived{added});
  EXPECT_EQ(other, TReceived{added});
  EXPECT_TRUE(removals.empty());
}

}  // namespace
}  // namespace zendra
