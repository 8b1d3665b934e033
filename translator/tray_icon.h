// The notification-area icon of the dictionary window: a QSystemTrayIcon on
// the desktop, a stand-in that tests set through SetTrayIconFactory.
//
// Contract: Add shows the icon (with the last icon and tip given), Delete
// takes it away; both may be called again at any time. Available says whether
// the desktop has a notification area at all; without one the window keeps
// itself reachable by minimising instead of hiding. OnOpen runs on a double
// click of the icon; a right click shows the menu given to SetMenu at the
// cursor. Interface thread only.
#pragma once

#include <QIcon>
#include <QString>
#include <functional>
#include <memory>

class QMenu;
class QObject;

namespace zendra {

class TTrayIcon {
 public:
  virtual ~TTrayIcon() = default;
  virtual bool Available() const = 0;
  virtual void SetIconAndTip(const QIcon& Icon, const QString& Tip) = 0;
  virtual void SetMenu(QMenu* Menu) = 0;
  virtual void Add() = 0;
  virtual void Delete() = 0;
  virtual bool Shown() const = 0;

  std::function<void()> OnOpen;
};

using TTrayIconFactory = std::function<std::unique_ptr<TTrayIcon>(QObject* Owner)>;

// The icon the next dictionary window makes: the factory set last, or the
// desktop's icon when none (or an empty one) was set.
std::unique_ptr<TTrayIcon> MakeTrayIcon(QObject* Owner);
void SetTrayIconFactory(TTrayIconFactory Factory);

}  // namespace zendra
