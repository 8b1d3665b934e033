// The three frames of the translation options dialog put into its slots:
// keyboard, speech and Polish grammar. Made before the settings are
// loaded, as the dialog is, so their handlers hear the first load.
#pragma once

namespace zendra {

class TfrmOpcjeTrans;

void InstallOptionFrames(TfrmOpcjeTrans& Dialog);

}  // namespace zendra
