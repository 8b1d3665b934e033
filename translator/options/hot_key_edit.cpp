/*
 * Lets the user press a global hot key into a read-only edit and puts the choice into the
 * settings. The edit's text is the only working copy: key presses change just that text, and
 * StoreHotKeyChoice later parses it back into a key and shift state.
 */
#include "translator/options/hot_key_edit.h"

#include <QLineEdit>

#include "configuration/settings.h"
#include "configuration/ui/hot_key_text.h"
#include "foundation/keyboard_modifiers.h"
#include "foundation/ui_texts.h"
#include "translator/options/option_controls.h"
#include "translator/options/options_tables.h"

namespace zendra {

QLineEdit* AddHotKeyEdit(QWidget* Box) {
  auto* edit = new TKeyDownControl<QLineEdit>(Box);
  edit->setReadOnly(true);
  edit->setObjectName(QStringLiteral("edtHotKey"));
  edit->setGeometry(160, 22, 150, 24);
  // Capturing the raw pointer is fine, as the callback belongs to the edit itself.
  edit->OnKeyDown = [edit](std::uint32_t Key, std::uint8_t Shift) {
    return HotKeyEditKeyDown(*edit, Key, Shift);
  };
  return edit;
}

void ShowHotKeyIn(QLineEdit& Edit) {
  const TTransUstawienia& settings = Settings();
  Edit.setText(
      GetHotKeyText(static_cast<std::uint32_t>(settings.HotKey),
                    ModifiersToShiftState(static_cast<std::uint8_t>(settings.HotKeyModifier))));
}

bool HotKeyEditKeyDown(QLineEdit& Edit, std::uint32_t Key, std::uint8_t Shift) {
  if (!(Key == 31 || Key == 32 || Key > 40)) return false;
  TTransUstawienia& settings = Settings();
  const QString text = GetHotKeyText(Key, Shift);
  // Pressing the combination already shown skips the check, so it is not reported as taken.
  if (text != Edit.text()) {
    if (settings.IsHotKeyFree(Key, Shift)) {
      Edit.setText(text);
    } else {
      settings.Ask(GetUiTextW(settings.JezykInterfejsu, kHotKeyTakenText), 0, 0);
    }
  }
  return true;
}

void StoreHotKeyChoice(const QString& Text, bool On) {
  TTransUstawienia& settings = Settings();
  if (!settings.HotKeys) return;
  bool refused = false;
  bool changed = false;
  std::uint32_t key = 0;
  std::uint8_t shift = 0;
  // Text that is no combination leaves the stored key alone, but the on/off choice below is still
  // applied.
  if (HotKeyFromText(Text, key, shift) &&
      (static_cast<int>(key) != settings.HotKey ||
       ShiftStateToModifiers(shift) != settings.HotKeyModifier)) {
    changed = true;
    refused = !settings.SetHotKey(key, shift);
  }
  // Compared before EnableHotKey is called, which may change the stored state. If nothing was
  // changed and registering fails, no message appears.
  changed = changed || On != settings.HotKeyWlaczony;
  // A combination another program holds stays chosen, switched on, and is
  // told once.
  const bool registered = settings.EnableHotKey(On);
  if (On && !registered && changed) refused = true;
  if (refused) settings.Ask(GetUiTextW(settings.JezykInterfejsu, kHotKeyTakenText), 0, 0);
}

}  // namespace zendra
