// Registered window messages broadcast between the programs of the suite: a
// program posts one, and every program of the user's desktop session that
// listens for it receives it, the posting program included.
//
// Only the user-dictionary messages travel this way (MsgTransDodajDoSU,
// MsgTransUsunZSU): their first parameter carries the product in its high
// half and the working mode in its low half, the second a value of the
// current user dictionary. A message is known to the other programs by the
// name it was registered under (RegisteredMessageName); one without a name is
// not sent.
//
// Contract of every implementation:
// - Post returns at once and reports nothing: without a connection to the
//   other programs nothing is sent and nothing fails.
// - The handlers of a message run later, from the interface thread's event
//   loop, never inside Post; all handlers of every listening program see
//   each message once, in the order of posting (for one poster), handlers of
//   one program in the order they were added.
// - A message that arrives in another form than this contract's is dropped.
// - Interface thread only.
//
// The desktop's implementation is the D-Bus one (foundation/dbus); the tests
// use TMemoryBroadcastBus.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace zendra {

struct TBroadcastMessage {
  unsigned Msg = 0;           // a registered message number
  std::uint16_t Product = 0;  // the high half of the first parameter
  std::uint16_t Mode = 0;     // the low half
  std::int32_t Data = 0;      // the second parameter
  bool operator==(const TBroadcastMessage&) const = default;
};

class TWindowBroadcast {
 public:
  using THandler = std::function<void(const TBroadcastMessage& Message)>;

  virtual ~TWindowBroadcast() = default;
  virtual void Post(const TBroadcastMessage& Message) = 0;
  // Handler receives every message numbered Msg that is posted afterwards.
  virtual void Listen(unsigned Msg, THandler Handler) = 0;
};

// The broadcast the suite's windows use; none until the program installs one,
// and then posting sends nothing.
void SetWindowBroadcast(std::shared_ptr<TWindowBroadcast> Broadcast);
std::shared_ptr<TWindowBroadcast> GetWindowBroadcast();

// A pretend session in one process: each Join gives one program's end.
// Posted messages wait until Deliver, which stands for the event loops. The
// bus outlives the ends it gave.
class TMemoryBroadcastBus {
 public:
  std::shared_ptr<TWindowBroadcast> Join();
  // Hands every waiting message to the listeners of every program, also those
  // posted by a handler meanwhile; the number of messages delivered.
  int Deliver();

 private:
  class TEnd;
  std::vector<std::weak_ptr<TEnd>> ends_;
  std::deque<TBroadcastMessage> queue_;
};

}  // namespace zendra
