// The window hooks of the settings object (TSettingsWindowHooks) in their Qt
// forms:
// - the application's title (the display name of the application) and its
//   icon, the program's resource ":/icons/<icon name>.png";
// - whether an installed font family has a character set;
// - the interface font for tool tips and menus (the screen's icon captions
//   belong to the desktop, not to the program);
// - questions through frmPytanie, centred on the question owner.
//
// The program's start-up calls InstallSettingsWindowHooks once, after the
// application object exists and before the settings' InitDefaults. Interface
// thread only.
#pragma once

class QWidget;

namespace zendra {

void InstallSettingsWindowHooks();

// The window the settings' questions are centred on: the program's main
// form. None, or once that window is gone, the screen.
void SetQuestionOwner(QWidget* Owner);

}  // namespace zendra
