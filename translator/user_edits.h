// Edits of the user's own files made in the windows (the sentence archive,
// the words not to translate, the list of user dictionaries) are written at
// once, each file as a temporary file renamed over the old one, so that an
// edit outlives a crash of the program. Interface thread only.
#pragma once

namespace zendra {

// The user-dictionary list into the registry, and the user dictionary, the
// sentence archive and the words not to translate into their files; false
// when something could not be written (the old file then stays, the edit
// stays in memory for the next save).
bool SaveUserEdits();

}  // namespace zendra
