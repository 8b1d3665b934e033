/*
 * Wraps a QSystemTrayIcon in the TTrayIcon interface and lets a replaceable factory decide which
 * icon MakeTrayIcon returns. The factory is shared by the whole program and must be set before the
 * icon is made.
 */
#include "translator/tray_icon.h"

#include <QSystemTrayIcon>

namespace zendra {

namespace {

class TSystemTrayIcon : public TTrayIcon {
 public:
  explicit TSystemTrayIcon(QObject* Owner) : icon_(Owner) {
    QObject::connect(&icon_, &QSystemTrayIcon::activated, &icon_,
                     [this](QSystemTrayIcon::ActivationReason Reason) {
                       // OnOpen is looked up at each double click, so it may be set or changed
                       // after construction.
                       if (Reason == QSystemTrayIcon::DoubleClick && OnOpen) OnOpen();
                     });
  }
  bool Available() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
  void SetIconAndTip(const QIcon& Icon, const QString& Tip) override {
    icon_.setIcon(Icon);
    icon_.setToolTip(Tip);
  }
  void SetMenu(QMenu* Menu) override { icon_.setContextMenu(Menu); }
  void Add() override { icon_.show(); }
  void Delete() override { icon_.hide(); }
  bool Shown() const override { return icon_.isVisible(); }

 private:
  QSystemTrayIcon icon_;
};

TTrayIconFactory& Factory() {
  // Built at first use, and empty until SetTrayIconFactory fills it.
  static TTrayIconFactory factory;
  return factory;
}

}  // namespace

std::unique_ptr<TTrayIcon> MakeTrayIcon(QObject* Owner) {
  if (Factory()) return Factory()(Owner);
  return std::make_unique<TSystemTrayIcon>(Owner);
}

void SetTrayIconFactory(TTrayIconFactory NewFactory) { Factory() = std::move(NewFactory); }

}  // namespace zendra
