// The built MivaxCommOutlook library as the setup tools and the mail host
// meet it: registered and unregistered through its own entries, made by
// ProgID through the registry, connected to a mail host, released and
// unloaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "addins/hosts/outlook/memory_outlook.h"
#include "addins/hosts/outlook/outlook_host.h"
#include "addins/server/com_client.h"
#include "addins/server/tests/built_module_test.h"
#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "foundation/tests/temp_folder.h"

namespace zendra {
namespace {

using namespace com;

// Hands the built library to the shared fixture, whose Module the tests register and ask whether
// it may be unloaded.
class BuiltOutlookLibraryTest : public testing::TBuiltModuleTest {
 protected:
  BuiltOutlookLibraryTest() : TBuiltModuleTest(MIVAX_OUTLOOK_LIBRARY) {}
};

TEST_F(BuiltOutlookLibraryTest, RegistrationWritesTheClassKeysAndRemovesThemAgain) {
  ExpectRegistrationRoundTrip({"{AE84D308-9984-45E7-B234-1E0A58DB45C4}",
                               "MivaxCommOutlook.VelmorCommOutlookEn", "VelmorCommOutlookEn Object",
                               "{F50DFE8F-FEE3-465C-A753-E86684FE256B}", "Mivax Library"});
  // With the class keys removed again, the ProgID must lead nowhere: a key left behind by
  // unregistration could let this creation get further.
  TComObject none;
  EXPECT_EQ(CreateComObject("MivaxCommOutlook.VelmorCommOutlookEn", none), REGDB_E_CLASSNOTREG);
}

TEST_F(BuiltOutlookLibraryTest, MadeByProgIDItConnectsToTheMailHost) {
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  hosts::outlook::TMemoryOutlook outlook;
  outlook.AddExplorer(outlook.AddFolder({}));
  {
    // The object and the connection live in this inner block so that their references are gone
    // before the last CanUnloadNow.
    TComObject object;
    ASSERT_EQ(CreateComObject("MivaxCommOutlook.VelmorCommOutlookEn", object), S_OK);
    const auto connection = object.Dispatch.Query<hosts::outlook::IDTExtensibility2>(
        hosts::outlook::IID_IDTExtensibility2);
    ASSERT_TRUE(connection);
    std::vector<TVariant> custom;
    EXPECT_EQ(connection->OnConnection(outlook.Host(), 0, nullptr, custom), S_OK);
    EXPECT_EQ(outlook.BarNames(1), std::vector<std::u16string>{u"Velmor Translator Angielski"});
    EXPECT_EQ(outlook.Controls(1).size(), 3u);
    EXPECT_EQ(connection->OnDisconnection(0, custom), S_OK);
    // Disconnecting from the host releases neither reference: object.Dispatch and connection still
    // hold the add-in, so the library has to stay loaded.
    EXPECT_EQ(object.Module->CanUnloadNow(), S_FALSE);
    object.Dispatch.Reset();
    EXPECT_EQ(Module->CanUnloadNow(), S_FALSE);  // connection still held
  }
  // The in-memory host still exists here, so S_OK also requires that the ended connection left it
  // holding nothing the library counts.
  EXPECT_EQ(Module->CanUnloadNow(), S_OK);
}

// Folds A to Z only: 'D' becomes 'D' - 'A' + 'a' = 'd', while a letter such as ż passes unchanged.
// That is enough here because the words sought are plain ASCII.
std::u16string Lower(std::u16string Text) {
  for (char16_t& c : Text) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return Text;
}

TEST_F(BuiltOutlookLibraryTest, AMailIsTranslatedInBothDirections) {
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  using TItem = hosts::outlook::TMemoryOutlook::TItem;
  hosts::outlook::TMemoryOutlook outlook;
  const int folder = outlook.AddFolder(
      {TItem{{}, u"The dog runs.", u"The cat sleeps.", 0}, TItem{{}, u"Pies biegnie.", u"Dom jest duży.", 0}});
  const int explorer = outlook.AddExplorer(folder);
  TComObject object;
  ASSERT_EQ(CreateComObject("MivaxCommOutlook.VelmorCommOutlookEn", object), S_OK);
  const auto connection = object.Dispatch.Query<hosts::outlook::IDTExtensibility2>(
      hosts::outlook::IID_IDTExtensibility2);
  ASSERT_TRUE(connection);
  std::vector<TVariant> custom;
  ASSERT_EQ(connection->OnConnection(outlook.Host(), 0, nullptr, custom), S_OK);
  struct Case {
    int Mail;
    std::int32_t Direction;  // the item of the direction list
    // Both lists are sought in lowered text, so their words must be lowercase: those in Gone may
    // not remain in the translation, those in There must appear.
    std::vector<std::u16string> Gone, There;
  };
  // Mail 0 is English and goes with list item 1, mail 1 is Polish and goes with item 2. The blank
  // in "dom " limits the match to those letters followed by a blank, so a word such as "domestic"
  // would not fail the case.
  const Case cases[] = {{0, 1, {u"dog", u"cat"}, {u"kot"}},
                        {1, 2, {u"pies", u"dom "}, {u"dog", u"house"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Direction);
    outlook.Select(explorer, {c.Mail});
    // The direction is chosen in control 2 before control 1 is clicked, since the click starts the
    // translation.
    outlook.Choose(explorer, 2, c.Direction);
    const std::size_t before = outlook.Items(folder).size();
    outlook.Click(explorer, 1);
    // Exactly one item must be added; without this check back() could be an original mail or the
    // copy from the previous case.
    ASSERT_EQ(outlook.Items(folder).size(), before + 1);
    const TItem& copy = outlook.Items(folder).back();
    // Subject and body are joined by a blank so that the last word of one and the first of the
    // other do not run together.
    const std::u16string text = Lower(copy.Subject + u" " + copy.Body);
    for (const auto& word : c.Gone) EXPECT_EQ(text.find(word), std::u16string::npos);
    for (const auto& word : c.There) EXPECT_NE(text.find(word), std::u16string::npos);
  }
  EXPECT_EQ(connection->OnDisconnection(0, custom), S_OK);
}

}  // namespace
}  // namespace zendra
