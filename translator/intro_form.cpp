/*
 * Makes the splash window at its designed size, then lets FormCreate take the picture's size and
 * centre the result. ShowOnce shows and paints it without waiting for the main event loop.
 */
#include "translator/intro_form.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "foundation/system_info.h"
#include "translator/named.h"

namespace zendra {

QPointer<TfrmIntro> frmIntro;

namespace {

constexpr QSize kDesignedClient(287, 403);
constexpr QRect kDesignedPicture(0, 0, 283, 400);

}  // namespace

TfrmIntro::TfrmIntro(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::FramelessWindowHint | Qt::SplashScreen) {
  setObjectName(QStringLiteral("frmIntro"));
  setWindowTitle(QString::fromUtf16(u"Wczytywanie słowników"));
  resize(kDesignedClient);
  imgWinieta = Named<QLabel>("imgWinieta", this);
  imgWinieta->setGeometry(kDesignedPicture);
  imgWinieta->setEnabled(false);
  FormCreate();
}

void TfrmIntro::FormCreate() {
  // No frame: the outer size is the client size.
  const QPixmap picture(QString::fromStdString(ProgramDirectory() + "winieta.bmp"));
  if (!picture.isNull()) {
    imgWinieta->setPixmap(picture);
    imgWinieta->setGeometry(0, 0, picture.width(), picture.height());
    resize(picture.size());
  }
  // Centring uses the current size, so it has to follow the resize above. Without a primary screen
  // the window is not moved.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), size());
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
}

void TfrmIntro::ShowOnce() {
  if (wasShown_) return;
  // Set before events are processed, so a call made from within them returns at once.
  wasShown_ = true;
  show();
  repaint();
  // Lets pending window events through but holds back mouse and keyboard input.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zendra
