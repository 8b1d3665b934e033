// The main window's call into the options dialog: its Options items open
// the dialog on their page.
#pragma once

namespace zendra {

class TfrmMain;

// Fills the window's slot for the dialog (frmOpcjeTrans). Page 0 shows the
// dialog as it stands.
void ConnectOptionsDialog(TfrmMain& Window);

}  // namespace zendra
