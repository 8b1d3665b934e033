/*
 * Passes the save to the shared settings object, returning its result unchanged.
 */
#include "translator/user_edits.h"

#include "configuration/settings.h"

namespace zendra {

bool SaveUserEdits() { return Settings().SaveUserDictionaries(); }

}  // namespace zendra
