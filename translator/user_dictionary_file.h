// What the user-dictionary windows ask of a file before they attach it to
// the list or delete it: whether it reads as a user dictionary of the
// direction, and the file type the file dialogs offer.
#pragma once

#include <QString>
#include <string>

namespace zendra {

class TTransSlownik;

enum class TUserDictFileKind {
  Missing,     // nothing stands at the path
  Dictionary,  // every line decodes to a headword and its record, in headword order
  Other,       // anything else, also a file that cannot be read
};

// Path is UTF-8; Dictionary gives the scrambling, the line notation and the
// headword order (the user dictionary of the direction). An empty file is a
// dictionary.
TUserDictFileKind UserDictionaryFileKind(const std::string& Path, const TTransSlownik& Dictionary);

// The filter of the file dialogs, from text 1930: the program writes ".su",
// so that is offered first; ".suz" stays accepted.
QString UserDictionaryFileFilter();
// The default suffix of a new file, without its dot.
QString UserDictionaryFileSuffix();

}  // namespace zendra
