// TOptionFrame: a frame of option controls embedded on a page of an options
// dialog (the keyboard, speech and Polish grammar frames). The frame
// registers its own settings handlers when it is made; the dialog calls it
// on every load and store of its controls and when it is activated.
#pragma once

#include <QFrame>
#include <array>
#include <cstdint>
#include <functional>

namespace zendra {

class TOptionFrame : public QFrame {
 public:
  using QFrame::QFrame;
  // Removes the handlers of RegisterSettingsHandlers.
  ~TOptionFrame() override;
  // The controls from the settings.
  virtual void LoadFromSettings() = 0;
  // The settings from the controls.
  virtual void SaveToSettings() = 0;
  // Fits the controls to the frame's present size.
  virtual void AdjustLayout() {}

 protected:
  // The frame's loaded and interface handlers with the settings, for its
  // lifetime.
  void RegisterSettingsHandlers(std::function<void()> Loaded, std::function<void()> Interface);
  // Face and size of the settings' interface font.
  void ApplyInterfaceFont();

 private:
  std::array<std::uint64_t, 2> handlerIds_{};
};

}  // namespace zendra
