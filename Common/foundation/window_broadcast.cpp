#include "foundation/window_broadcast.h"

#include <map>
#include <mutex>
#include <utility>

#include "foundation/product_identity.h"

namespace zendra {
namespace {

struct TInstalled {
  std::mutex lock;
  std::shared_ptr<TWindowBroadcast> broadcast;
};

TInstalled& Installed() {
  static TInstalled installed;
  return installed;
}

}  // namespace

void SetWindowBroadcast(std::shared_ptr<TWindowBroadcast> Broadcast) {
  std::lock_guard guard(Installed().lock);
  Installed().broadcast = std::move(Broadcast);
}

std::shared_ptr<TWindowBroadcast> GetWindowBroadcast() {
  std::lock_guard guard(Installed().lock);
  return Installed().broadcast;
}

class TMemoryBroadcastBus::TEnd : public TWindowBroadcast {
 public:
  explicit TEnd(TMemoryBroadcastBus& bus) : bus_(bus) {}
  void Post(const TBroadcastMessage& Message) override {
    if (!RegisteredMessageName(Message.Msg).empty()) bus_.queue_.push_back(Message);
  }
  void Listen(unsigned Msg, THandler Handler) override {
    handlers_[Msg].push_back(std::move(Handler));
  }
  void Receive(const TBroadcastMessage& Message) const {
    const auto it = handlers_.find(Message.Msg);
    if (it == handlers_.end()) return;
    for (const THandler& handler : it->second) handler(Message);
  }

 private:
  TMemoryBroadcastBus& bus_;
  std::map<unsigned, std::vector<THandler>> handlers_;
};

std::shared_ptr<TWindowBroadcast> TMemoryBroadcastBus::Join() {
  auto end = std::make_shared<TEnd>(*this);
  ends_.push_back(end);
  return end;
}

int TMemoryBroadcastBus::Deliver() {
  int delivered = 0;
  while (!queue_.empty()) {
    const TBroadcastMessage message = queue_.front();
    queue_.pop_front();
    ++delivered;
    for (const std::weak_ptr<TEnd>& weak : std::vector(ends_)) {
      if (const auto end = weak.lock()) end->Receive(message);
    }
  }
  return delivered;
}

}  // namespace zendra
