#include "foundation/dbus/dbus_broadcast.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusMessage>
#include <QTest>
#include <vector>

#include "foundation/product_identity.h"

namespace zendra {
namespace {

QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "dbus_broadcast_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

using TReceived = std::vector<TBroadcastMessage>;

TEST(DBusBroadcastTest, WithoutABusNothingIsSentAndNothingFails) {
  App();
  TDBusBroadcast broadcast(
      QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "nobus"));
  EXPECT_FALSE(broadcast.Connected());
  TReceived received;
  broadcast.Listen(MsgTransDodajDoSU, [&](const TBroadcastMessage& m) { received.push_back(m); });
  broadcast.Post({MsgTransDodajDoSU, 15, 6, 0});
  QCoreApplication::processEvents();
  EXPECT_TRUE(received.empty());
}

// This program on the session bus, and a second program on a connection of
// its own.
class DBusBroadcastOnABus : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus";
    ours = std::make_unique<TDBusBroadcast>();
    theirs = std::make_unique<TDBusBroadcast>(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second program"));
    ASSERT_TRUE(theirs->Connected());
  }
  void TearDown() override {
    ours.reset();
    theirs.reset();
    QDBusConnection::disconnectFromBus("second program");
  }
  std::unique_ptr<TDBusBroadcast> ours, theirs;
};

TEST_F(DBusBroadcastOnABus, APostedMessageReachesEveryListenerTheSenderIncluded) {
  TReceived ourAdds, ourRemovals, theirAdds;
  ours->Listen(MsgTransDodajDoSU, [&](const TBroadcastMessage& m) { ourAdds.push_back(m); });
  ours->Listen(MsgTransUsunZSU, [&](const TBroadcastMessage& m) { ourRemovals.push_back(m); });
  theirs->Listen(MsgTransDodajDoSU, [&](const TBroadcastMessage& m) { theirAdds.push_back(m); });
  // The listeners' match rules reach the bus before anything is posted.
  QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
      "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId"));

  const TBroadcastMessage added{MsgTransDodajDoSU, 15, 6, -3};
  const TBroadcastMessage removed{MsgTransUsunZSU, 15, 2, 70000};
  ours->Post(added);
  ours->Post(removed);
  EXPECT_TRUE(ourAdds.empty()) << "handlers run from the event loop, not inside Post";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ourRemovals.empty() && !theirAdds.empty(); }, 60000));
  EXPECT_EQ(ourAdds, TReceived{added});
  EXPECT_EQ(ourRemovals, TReceived{removed});
  EXPECT_EQ(theirAdds, TReceived{added});
}

TEST_F(DBusBroadcastOnABus, ASignalOfTheNameWithOtherArgumentsIsDropped) {
  TReceived received;
  ours->Listen(MsgTransDodajDoSU, [&](const TBroadcastMessage& m) { received.push_back(m); });
  QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
      "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId"));
  QDBusMessage odd = QDBusMessage::createSignal("/org/zendra/WindowMessages",
                                                "org.zendra.WindowMessages", "TransDodajDoSU");
  odd << QStringLiteral("15") << 6;
  ASSERT_TRUE(
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second program").send(odd));
  const TBroadcastMessage good{MsgTransDodajDoSU, 15, 5, 1};
  theirs->Post(good);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, 60000));
  QCoreApplication::processEvents();
  EXPECT_EQ(received, TReceived{good});
}

}  // namespace
}  // namespace zendra
