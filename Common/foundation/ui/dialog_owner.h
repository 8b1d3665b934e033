// The window a dialog belongs to. A dialog without one is placed by the
// window manager wherever it likes, often behind the window that waits for
// it, and that window then seems to hang. Interface thread only.
#pragma once

class QWidget;

namespace zendra {

// The window a dialog opened from Preferred belongs over: an open modal
// dialog first (nothing below it takes input), then Preferred's window when
// it is shown, then the active window, then any shown main window. Never
// Dialog itself nor a window that belongs to Dialog; nullptr when no window
// is shown.
QWidget* VisibleOwner(const QWidget* Dialog, QWidget* Preferred);

// Makes that window the transient parent of Dialog (the dialog keeps its
// owner and its lifetime), so that it opens centred on it and stays in
// front. Call before showing the dialog; the filter below keeps the choice
// until the dialog is hidden.
void AttachToOwner(QWidget& Dialog, QWidget* Preferred);

// Marks a top-level window that is no dialog but belongs over the window
// it is opened from (a tool window): the filter below treats it as a dialog
// and centres it on its owner when it is first shown.
void MarkToolWindow(QWidget& Window);

// AttachToOwner, then show, raise and activate Dialog.
void ShowOver(QWidget& Dialog, QWidget* Preferred);

// Once per application: every dialog and tool window without a parent widget
// gets an owner (VisibleOwner) as it is shown, and forgets it as it is hidden.
void InstallDialogOwners();

}  // namespace zendra
