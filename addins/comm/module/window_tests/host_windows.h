// A host's own widget application and the windows an add-in library shows
// in it, for the tests of the built libraries.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace zendra::testing {

// The host's application; the test ends it when it wants.
inline std::unique_ptr<QApplication> MakeHostApplication() {
  static int argc = 1;
  static char name[] = "host";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QApplication>(argc, argv);
}

// Act runs once, on the first window that Find gives, from the events the
// host's thread runs while the library waits or shows a dialog; until then
// the timer keeps looking. The timer goes with the application.
inline QTimer* WhenFound(std::function<QWidget*()> Find, std::function<void(QWidget&)> Act) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, timer,
                   [timer, Find = std::move(Find), Act = std::move(Act)] {
                     QWidget* window = Find();
                     if (window == nullptr) return;
                     timer->stop();
                     Act(*window);
                   });
  timer->start();
  return timer;
}

inline QWidget* ModalWindow() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal->isVisible() ? modal : nullptr;
}

inline QWidget* VisibleTopLevel(const QString& Name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == Name && window->isVisible()) return window;
  }
  return nullptr;
}

}  // namespace zendra::testing
