/*
 * Builds the dictionary objects for the lemma tests: the compiled lines are loaded into the result
 * first, then bound to the dictionaries that read them.
 */
#include "lemma_fixture.h"

#include <filesystem>
#include <string>

#include "main_dictionaries.h"
#include "test_dictionary.h"

namespace zendra::lemmatest {

TDictionaries Dictionaries(TLangIndex Source) { return Dictionaries(Source, ZENDRA_LEMMA_FIXTURE); }

TDictionaries Dictionaries(TLangIndex Source, const std::string& Folder) {
  dicttest::UseThisProduct();
  const bool polish = Source == kLangPolish;
  const std::string& dir = Folder;
  TDictionaries d;
  // File names are appended directly, so Folder has to end with a separator.
  d.MainLines =
      dicttest::LoadCompiledFixture((dir + (polish ? "poleng3.sg" : "engpol3.sg")).c_str());
  d.FormLines = dicttest::LoadCompiledFixture((dir + (polish ? "pol3.so" : "eng3.so")).c_str());
  d.Main = polish ? maintest::PolishEnglishMain() : maintest::EnglishPolishMain();
  // SetLines gets a bare pointer while d keeps the ownership, so the lines must stay with the
  // dictionary for as long as it is used.
  d.Main->SetLines(d.MainLines.get());
  d.Forms = std::make_unique<TTransSlownikOdwolan>(DictKindWordForms, 2, Source, Source);
  d.Forms->SetLines(d.FormLines.get());
  const std::string user = dir + "engpol3.su";
  // User stays null for a Polish source or when the folder has no such file.
  if (!polish && std::filesystem::exists(user)) {
    d.UserLines = dicttest::LoadCompiledFixture(user.c_str());
    d.User = maintest::EnglishPolishUser();
    d.User->SetLines(d.UserLines.get());
  }
  return d;
}

}  // namespace zendra::lemmatest
