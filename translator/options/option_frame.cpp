/*
 * Ties a frame's two settings handlers to its lifetime and copies the interface font onto it. An
 * id of 0 means nothing was registered, so a frame that never called RegisterSettingsHandlers
 * removes nothing when it is destroyed.
 */
#include "translator/options/option_frame.h"

#include "configuration/settings.h"
#include "configuration/ui/interface_font.h"

namespace zendra {

TOptionFrame::~TOptionFrame() {
  TTransUstawienia& settings = Settings();
  if (handlerIds_[0] != 0) settings.LoadedHandlers.Remove(handlerIds_[0]);
  if (handlerIds_[1] != 0) settings.InterfaceHandlers.Remove(handlerIds_[1]);
}

void TOptionFrame::RegisterSettingsHandlers(std::function<void()> Loaded,
                                            std::function<void()> Interface) {
  TTransUstawienia& settings = Settings();
  handlerIds_[0] = settings.AddLoadedHandler(std::move(Loaded));
  handlerIds_[1] = settings.AddInterfaceHandler(std::move(Interface));
}

void TOptionFrame::ApplyInterfaceFont() {
  QFont frameFont = font();
  CopyFaceAndSize(frameFont, Settings().CzcionkaInterfejsu);
  setFont(frameFont);
}

}  // namespace zendra
