#include "foundation/ui/dialog_owner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zendra {

namespace {

constexpr char kToolWindow[] = "zendraToolWindow";
constexpr char kPlaced[] = "zendraPlaced";

// Candidate is Dialog or belongs to it, through widget parents or transient
// parents: owning it would make a loop.
bool BelongsTo(const QWidget* Candidate, const QWidget* Dialog) {
  for (const QWidget* w = Candidate; w != nullptr; w = w->parentWidget()) {
    if (w == Dialog) return true;
  }
  const QWindow* dialogWindow = Dialog->windowHandle();
  if (dialogWindow == nullptr) return false;
  for (const QWindow* w = Candidate->windowHandle(); w != nullptr; w = w->transientParent()) {
    if (w == dialogWindow) return true;
  }
  return false;
}

bool Usable(const QWidget* Candidate, const QWidget* Dialog) {
  return Candidate != nullptr && Candidate->isVisible() && !Candidate->isMinimized() &&
         !BelongsTo(Candidate, Dialog);
}

QWidget* WidgetOf(const QWindow* Window) {
  if (Window == nullptr) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowHandle() == Window) return w;
  }
  return nullptr;
}

bool IsOwned(const QWidget* W) {
  if (!W->isWindow() || W->parentWidget() != nullptr) return false;
  return qobject_cast<const QDialog*>(W) != nullptr || W->property(kToolWindow).toBool();
}

void SetTransientParent(QWidget& Dialog, QWidget* Owner) {
  Dialog.winId();
  QWindow* window = Dialog.windowHandle();
  if (window == nullptr) return;
  QWindow* ownerWindow = nullptr;
  if (Owner != nullptr) {
    Owner->winId();
    ownerWindow = Owner->windowHandle();
  }
  if (window->transientParent() != ownerWindow) window->setTransientParent(ownerWindow);
}

// A tool window is no dialog, so Qt does not centre it.
void CentreOnce(QWidget& Window, const QWidget* Owner) {
  if (Window.property(kPlaced).toBool() || Window.testAttribute(Qt::WA_Moved)) return;
  Window.setProperty(kPlaced, true);
  QRect area;
  if (Owner != nullptr) {
    area = Owner->frameGeometry();
  } else if (const QScreen* screen = Window.screen()) {
    area = screen->availableGeometry();
  }
  if (area.isEmpty()) return;
  QRect frame = Window.frameGeometry();
  frame.moveCenter(area.center());
  Window.move(frame.topLeft());
}

class TDialogOwners final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    const QEvent::Type type = Event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !Watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(Watched);
    if (!IsOwned(widget)) return false;
    if (type == QEvent::Hide) {
      // The next opening may come from another window.
      if (QWindow* window = widget->windowHandle()) window->setTransientParent(nullptr);
      return false;
    }
    const QWindow* chosen =
        widget->windowHandle() ? widget->windowHandle()->transientParent() : nullptr;
    QWidget* owner = VisibleOwner(widget, WidgetOf(chosen));
    SetTransientParent(*widget, owner);
    if (qobject_cast<QDialog*>(widget) == nullptr) CentreOnce(*widget, owner);
    return false;
  }
};

QPointer<TDialogOwners> installed;

}  // namespace

QWidget* VisibleOwner(const QWidget* Dialog, QWidget* Preferred) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr) modal = modal->window();
  if (Usable(modal, Dialog)) return modal;
  if (Preferred != nullptr) {
    QWidget* window = Preferred->window();
    if (Usable(window, Dialog)) return window;
  }
  QWidget* active = QApplication::activeWindow();
  if (Usable(active, Dialog)) return active;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowType() == Qt::Window && !IsOwned(w) && Usable(w, Dialog)) return w;
  }
  return nullptr;
}

void AttachToOwner(QWidget& Dialog, QWidget* Preferred) {
  if (!Dialog.isWindow() || Dialog.parentWidget() != nullptr) return;
  SetTransientParent(Dialog, VisibleOwner(&Dialog, Preferred));
}

void MarkToolWindow(QWidget& Window) { Window.setProperty(kToolWindow, true); }

void ShowOver(QWidget& Dialog, QWidget* Preferred) {
  AttachToOwner(Dialog, Preferred);
  Dialog.show();
  Dialog.raise();
  Dialog.activateWindow();
}

void InstallDialogOwners() {
  if (installed || QCoreApplication::instance() == nullptr) return;
  installed = new TDialogOwners(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(installed);
}

}  // namespace zendra
