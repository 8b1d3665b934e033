// The program's settings and question dialog for window tests: product 15 in
// mode 1 with an in-memory registry, started with InitDefaults, the
// interface font set to a face that every test machine has.
#pragma once

#include <QString>
#include <functional>

#include "configuration/settings.h"
#include "configuration/ui/question_dialog.h"

namespace zendra::testing {

inline constexpr char kTestFace[] = "DejaVu Sans";
inline constexpr int kTestSize = 9;

// Makes the application and starts the settings once per program; later
// calls put the interface language and font back.
void StartQuestionTests();

// Asks, running Act once the question is on screen; a question still open
// after ten seconds is closed with -1, so a test fails instead of hanging.
int AskThen(const std::function<void(TfrmPytanie&)>& Act, const QString& Text, int Kind,
            int Alignment = 2, bool ShowDontAsk = false, bool ShowProgress = false);

QString Wide(const std::u16string& s);

}  // namespace zendra::testing
