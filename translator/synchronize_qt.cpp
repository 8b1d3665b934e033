#include "translator/synchronize_qt.h"

#include <QMetaObject>

namespace zendra {

TQtInterfaceCalls::TQtInterfaceCalls() : Context_(std::make_unique<QObject>()) {
  QObject* context = Context_.get();
  Calls_ = std::make_unique<TInterfaceCalls>([this, context] {
    QMetaObject::invokeMethod(context, [this] { Calls_->ServePending(); }, Qt::QueuedConnection);
  });
  Calls_->Install();
}

TQtInterfaceCalls::~TQtInterfaceCalls() {
  Calls_->Uninstall();
  // Wakes still queued for the context are dropped with it.
  Context_.reset();
  Calls_.reset();
}

}  // namespace zendra
