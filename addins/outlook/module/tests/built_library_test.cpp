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

class BuiltOutlookLibraryTest : public testing::TBuiltModuleTest {
 protected:
  BuiltOutlookLibraryTest() : TBuiltModuleTest(MIVAX_OUTLOOK_LIBRARY) {}
};

TEST_F(BuiltOutlookLibraryTest, RegistrationWritesTheClassKeysAndRemovesThemAgain) {
  ExpectRegistrationRoundTrip({"{AE84D308-9984-45E7-B234-1E0A58DB45C4}",
                               "MivaxCommOutlook.VelmorCommOutlookEn", "VelmorCommOutlookEn Object",
                               "{F50DFE8F-FEE3-465C-A753-E86684FE256B}", "Mivax Library"});
  TComObject none;
  EXPECT_EQ(CreateComObject("MivaxCommOutlook.VelmorCommOutlookEn", none), REGDB_E_CLASSNOTREG);
}

TEST_F(BuiltOutlookLibraryTest, MadeByProgIDItConnectsToTheMailHost) {
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  hosts::outlook::TMemoryOutlook outlook;
  outlook.AddExplorer(outlook.AddFolder({}));
  {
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
    EXPECT_EQ(object.Module->CanUnloadNow(), S_FALSE);
    object.Dispatch.Reset();
    EXPECT_EQ(Module->CanUnloadNow(), S_FALSE);  // connection still held
  }
  EXPECT_EQ(Module->CanUnloadNow(), S_OK);
}

}  // namespace
}  // namespace zendra
