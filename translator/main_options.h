// The main window's calls into the options dialog: its Options items open
// the dialog on their page, and a change of the interface language that the
// dialog requested is carried out after it closes.
#pragma once

namespace zendra {

class TfrmMain;

// Fills the window's slots for the dialog (frmOpcjeTrans); a slot filled
// already by its own command is kept. Page 0 shows the dialog as it stands.
void ConnectOptionsDialog(TfrmMain& Window);

}  // namespace zendra
