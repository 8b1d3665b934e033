/*
 * Decides whether a file reads as a user dictionary and supplies the filter and suffix for the
 * file dialogs. The check stops at the first line that does not scramble back to itself, does not
 * parse, lacks a headword or record, or sorts before the line above it.
 */
#include "translator/user_dictionary_file.h"

#include <QStringList>
#include <filesystem>
#include <system_error>

#include "configuration/ui/ui_text.h"
#include "dictionaries/entry_parser.h"
#include "dictionaries/line_codec.h"
#include "dictionaries/trans_slownik.h"
#include "foundation/dictionary_file.h"
#include "foundation/foundation_error.h"
#include "foundation/headword_compare.h"

namespace zendra {

namespace fs = std::filesystem;

TUserDictFileKind UserDictionaryFileKind(const std::string& Path, const TTransSlownik& Dictionary) {
  // The u8string makes the path constructor take the bytes as UTF-8; a plain string would be read
  // in the platform's narrow encoding.
  const fs::path file(std::u8string(Path.begin(), Path.end()));
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // Tested before ec, because a missing file can set ec too and would then come out as Other.
  if (status.type() == fs::file_type::not_found) return TUserDictFileKind::Missing;
  if (ec || !fs::is_regular_file(status)) return TUserDictFileKind::Other;
  std::vector<std::string> lines;
  try {
    lines = ReadDictionaryFile(file);
  } catch (const FoundationError&) {
    return TUserDictFileKind::Other;
  }
  std::string previous;
  for (const std::string& stored : lines) {
    // Plain text decodes to something too; only a scrambled line scrambles
    // back to itself.
    const std::string decoded = DecodeDictLine(stored, Dictionary);
    if (EncodeDictLine(decoded, Dictionary.KeyVariant) != stored) return TUserDictFileKind::Other;
    TTransSlownikSlowo entry(DictKindUser);
    if (!entry.Parse(decoded, true, false, Dictionary)) return TUserDictFileKind::Other;
    const std::string headword = Dictionary.HeadwordOfStoredLine(stored).value_or(entry.Headword);
    if (headword.empty() || entry.Subrecords.Count() == 0) return TUserDictFileKind::Other;
    // Equal neighbours pass, since only a result above 0 rejects; the first line has nothing to be
    // compared with.
    if (!previous.empty() &&
        CompareByLangCode(previous, headword, Dictionary.CompareCode, DictCompareFlags) > 0)
      return TUserDictFileKind::Other;
    previous = headword;
  }
  return TUserDictFileKind::Dictionary;
}

QString UserDictionaryFileFilter() {
  // "Description (*.suz)|*.suz|Any file (*.*)|*.*" becomes Qt's
  // "Description (*.su *.suz);;Any file (*.*)".
  const QStringList parts = UiText(1930).split(QLatin1Char('|'));
  QStringList filters;
  // Descriptions stand at even positions and their patterns behind them, so four parts give two
  // filters (i = 0 and 2); a description without a pattern is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    if (parts[i + 1] == QLatin1String("*.suz")) description.replace(QLatin1String("(*.suz)"), QLatin1String("(*.su *.suz)"));
    filters << description;
  }
  return filters.join(QLatin1String(";;"));
}

QString UserDictionaryFileSuffix() { return QStringLiteral("su"); }

}  // namespace zendra
