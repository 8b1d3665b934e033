#include "test_dictionary.h"

#include "dictionaries/line_codec.h"
#include "foundation/dictionary_file.h"
#include "foundation/product_identity.h"

namespace zendra::dicttest {

TTestSlownik::TTestSlownik()
    : TTransSlownik(DictKindMain, 1, kLangEnglish, kLangPolish, '_', '#', ';', '\xD7', '$', "",
                    TCharSet("{"), {}, TCharSet("{"), TCharSet("({"), TCharSet("[")) {}

std::string TTestSlownik::GetHeadword(int Index) const { return HeadwordAt(Index); }

std::optional<std::string> TTestSlownik::HeadwordOfStoredLine(std::string_view Stored) const {
  return GetEntryHead(DecodeDictLineHead(Stored, *this), *this);
}

void UseThisProduct() { SetAppId(15, 3, 0, 6); }

std::vector<std::string> EncodeLines(const std::vector<std::string>& decoded, int keyVariant) {
  std::vector<std::string> lines;
  for (const std::string& line : decoded) lines.push_back(EncodeDictLine(line, keyVariant));
  return lines;
}

std::unique_ptr<TLineList> LoadCompiledFixture(const char* path) {
  return std::make_unique<TLineList>(ReadDictionaryFile(path));
}

std::vector<std::string> Headwords(const TTransSlownik& d) {
  std::vector<std::string> heads;
  for (int i = 0; i < d.Count(); ++i) heads.push_back(d.GetHeadword(i));
  return heads;
}

int FirstIndexOf(const TTransSlownik& d, const std::string& headword) {
  for (int i = 0; i < d.Count(); ++i) {
    if (d.GetHeadword(i) == headword) return i;
  }
  return -1;
}

}  // namespace zendra::dicttest
