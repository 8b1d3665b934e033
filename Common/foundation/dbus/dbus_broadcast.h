// The window broadcast (foundation/window_broadcast.h) over the user's D-Bus
// session bus.
//
// A message is a signal without a destination, so the bus hands it to every
// connection that listens for it, the sender's own included:
//   path "/org/zendra/WindowMessages", interface "org.zendra.WindowMessages",
//   member the message's registered name ("TransDodajDoSU", "TransUsunZSU"),
//   arguments (q product, q mode, i data).
// A signal of that name with other arguments is dropped.
//
// Without a session bus (no address, no daemon) Post sends nothing and Listen
// hears nothing; neither reports an error. A QCoreApplication must exist on
// the interface thread; the handlers run from its event loop.
#pragma once

#include <QDBusConnection>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/window_broadcast.h"

namespace zendra {

class TDBusSignalReceiver;

class TDBusBroadcast : public TWindowBroadcast {
 public:
  // On the session bus of the process.
  TDBusBroadcast();
  // On a connection of the caller's (a second connection stands for a second
  // program in the tests).
  explicit TDBusBroadcast(const QDBusConnection& Connection);
  ~TDBusBroadcast() override;

  bool Connected() const { return connection_.isConnected(); }
  void Post(const TBroadcastMessage& Message) override;
  void Listen(unsigned Msg, THandler Handler) override;

 private:
  QDBusConnection connection_;
  std::unique_ptr<TDBusSignalReceiver> receiver_;
};

}  // namespace zendra
