#include "foundation/dbus/dbus_broadcast.h"

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariant>

#include "foundation/product_identity.h"

namespace zendra {
namespace {

const QString kPath = QStringLiteral("/org/zendra/WindowMessages");
const QString kInterface = QStringLiteral("org.zendra.WindowMessages");
const QString kSignature = QStringLiteral("qqi");

}  // namespace

// QtDBus delivers signals to a slot named by its signature only; this object
// is that slot, and hands each signal to the handlers of its message.
class TDBusSignalReceiver : public QObject {
  Q_OBJECT

 public:
  std::map<unsigned, std::vector<TWindowBroadcast::THandler>> Handlers;

 public slots:
  void Received(const QDBusMessage& Signal) {
    if (Signal.signature() != kSignature) return;
    const QList<QVariant> args = Signal.arguments();
    const unsigned msg = RegisterWindowMessageA(Signal.member().toStdString());
    const auto it = Handlers.find(msg);
    if (it == Handlers.end()) return;
    const TBroadcastMessage message{msg, args[0].value<quint16>(), args[1].value<quint16>(),
                                    args[2].value<qint32>()};
    // A copy: a handler may add handlers.
    const auto handlers = it->second;
    for (const TWindowBroadcast::THandler& handler : handlers) handler(message);
  }
};

TDBusBroadcast::TDBusBroadcast() : TDBusBroadcast(QDBusConnection::sessionBus()) {}

TDBusBroadcast::TDBusBroadcast(const QDBusConnection& Connection)
    : connection_(Connection), receiver_(std::make_unique<TDBusSignalReceiver>()) {}

TDBusBroadcast::~TDBusBroadcast() {
  for (const auto& [msg, handlers] : receiver_->Handlers) {
    connection_.disconnect(QString(), kPath, kInterface,
                           QString::fromStdString(RegisteredMessageName(msg)), kSignature,
                           receiver_.get(), SLOT(Received(QDBusMessage)));
  }
}

void TDBusBroadcast::Post(const TBroadcastMessage& Message) {
  const std::string name = RegisteredMessageName(Message.Msg);
  if (name.empty() || !connection_.isConnected()) return;
  QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QString::fromStdString(name));
  signal << QVariant::fromValue<quint16>(Message.Product)
         << QVariant::fromValue<quint16>(Message.Mode) << QVariant::fromValue<qint32>(Message.Data);
  connection_.send(signal);
}

void TDBusBroadcast::Listen(unsigned Msg, THandler Handler) {
  const std::string name = RegisteredMessageName(Msg);
  if (name.empty()) return;
  auto& handlers = receiver_->Handlers[Msg];
  if (handlers.empty() && connection_.isConnected()) {
    connection_.connect(QString(), kPath, kInterface, QString::fromStdString(name), kSignature,
                        receiver_.get(), SLOT(Received(QDBusMessage)));
  }
  handlers.push_back(std::move(Handler));
}

}  // namespace zendra

#include "dbus_broadcast.moc"
