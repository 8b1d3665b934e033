// The pictures of the spelling dialog asking about a word, its options and
// the progress window of the line joining.
#pragma once

#include <QDir>

namespace zendra {

class TfrmMain;

// spelling.png, spelling_options.png and join_lines.png in Folder, made over
// Main's source pane, which is left as it was. Whether all were written.
bool SaveSpellingWindows(TfrmMain& Main, const QDir& Folder);

}  // namespace zendra
