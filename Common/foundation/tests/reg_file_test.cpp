#include "foundation/reg_file.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/text_literal.h"

namespace zendra {
namespace {

constexpr std::string_view kUser = "HKEY_CURRENT_USER";

TEST(RegFile, FormatsKeysAndTypedValues) {
  TRegTree tree;
  TRegKey& key = tree.CreateKey("SOFTWARE\\Velmor\\Dravolt3");
  key.SetValue("Plik0", std::string("C:\\a \"b\""));
  key.SetValue("Left", std::int32_t{-1});
  key.SetValue("Mapa", TRegBytes{0x01, 0xFF});
  key.SetValue("", std::string("x"));
  EXPECT_EQ(FormatRegFile(tree, kUser),
            "REGEDIT4\n"
            "\n"
            "[HKEY_CURRENT_USER\\SOFTWARE]\n"
            "\n"
            "[HKEY_CURRENT_USER\\SOFTWARE\\Velmor]\n"
            "\n"
            "[HKEY_CURRENT_USER\\SOFTWARE\\Velmor\\Dravolt3]\n"
            "\"Plik0\"=\"C:\\\\a \\\"b\\\"\"\n"
            "\"Left\"=dword:ffffffff\n"
            "\"Mapa\"=hex:01,ff\n"
            "@=\"x\"\n"
            "\n");
}

TEST(RegFile, EveryByteAndTypeSurvivesASaveAndALoad) {
  std::string allBytes;
  for (int c = 0; c < 256; ++c) allBytes += static_cast<char>(c);
  TRegTree tree;
  TRegKey& key = tree.CreateKey(std::string("Mode\\"_cp1250) + std::string("Głośność"_cp1250));
  key.SetValue(allBytes, allBytes);  // a name may hold any byte, '\' and '"' too
  key.SetValue("Zero", std::int32_t{0});
  key.SetValue("Min", std::int32_t{INT32_MIN});
  key.SetValue("Empty", TRegBytes{});
  key.SetValue("EmptyText", std::string());
  key.SetValue("Bytes", TRegBytes(allBytes.begin(), allBytes.end()));
  tree.CreateKey("Empty\\Leaf");

  TRegTree back = ParseRegFile(FormatRegFile(tree, kUser), kUser, "user.reg");
  EXPECT_EQ(back, tree);
}

// Deep keys each with its own section, a key with many values, a value set
// twice in two spellings and a section that comes back.
TEST(RegFile, DeepKeysAndManyValuesSurviveASaveAndALoad) {
  TRegTree tree;
  std::string path = "k";
  for (int depth = 1; depth < 300; ++depth) {
    tree.CreateKey(path).SetValue("d", std::int32_t{depth});
    path += "\\k";
  }
  TRegKey& wide = tree.CreateKey("Wide");
  for (int i = 0; i < 3000; ++i) wide.SetValue("v" + std::to_string(i), std::string("x"));
  const std::string text = FormatRegFile(tree, kUser);
  EXPECT_EQ(ParseRegFile(text, kUser, "user.reg"), tree);

  const TRegTree read = ParseRegFile(
      "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"Name\"=\"1\"\n[HKEY_CURRENT_USER\\B]\n"
      "[HKEY_CURRENT_USER\\a]\n\"NAME\"=\"2\"\n\"x\"=\"3\"\n",
      kUser, "user.reg");
  const TRegKey* a = read.FindKey("A");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->Values.size(), 2u);
  EXPECT_EQ(a->Values[0].Name, "Name");
  EXPECT_EQ(a->Values[0].Data, TRegData(std::string("2")));
}

TEST(RegFile, ReadsWhatOtherWritersProduce) {
  // CRLF line ends, comments, a wrapped binary value, upper-case digits and
  // the root named in another letter case.
  const std::string text =
      "\r\n"
      "REGEDIT4\r\n"
      "; written by hand\r\n"
      "[hkey_current_user\\A]\r\n"
      "\"Bin\"=hex:01,02,\\\r\n"
      "  0A,ff\r\n"
      "\"N\" = dword:0000002A\r\n"
      "[HKEY_CURRENT_USER\\A]\r\n"
      "\"N\"=dword:7\r\n";
  TRegTree tree = ParseRegFile(text, kUser, "user.reg");
  const TRegKey* key = tree.FindKey("a");
  ASSERT_NE(key, nullptr);
  ASSERT_EQ(key->Values.size(), 2u);
  EXPECT_EQ(key->Values[0].Data, TRegData(TRegBytes{0x01, 0x02, 0x0A, 0xFF}));
  // A value given twice keeps its place and takes the later data.
  EXPECT_EQ(key->Values[1].Data, TRegData(std::int32_t{7}));

  EXPECT_EQ(ParseRegFile("", kUser, "user.reg"), TRegTree());
  EXPECT_EQ(ParseRegFile("\n  \n", kUser, "user.reg"), TRegTree());
}

TEST(RegFile, ADamagedFileIsRejectedWithItsLine) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"Windows Registry Editor Version 5.00\n", "user.reg:1: not a REGEDIT4 file"},
      {"REGEDIT4\n\"a\"=\"b\"\n", "user.reg:2: value before the first key"},
      {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n", "user.reg:2: key outside HKEY_CURRENT_USER"},
      {"REGEDIT4\n[HKEY_CURRENT_USERS\\A]\n", "user.reg:2: key outside HKEY_CURRENT_USER"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A\\\\B]\n", "user.reg:2: empty key name"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A\n", "user.reg:2: key without its closing ']'"},
      {"REGEDIT4\n[-HKEY_CURRENT_USER\\A]\n", "user.reg:2: key deletion is not supported"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=-\n",
       "user.reg:3: value deletion is not supported"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"b\n",
       "user.reg:3: text without its closing quote"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"b\\q\"\n", "user.reg:3: unknown escape \\q"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"b\"c\n",
       "user.reg:3: text after the closing quote"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=dword:123456789\n",
       "user.reg:3: a dword needs 1 to 8 hexadecimal digits"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=dword:12g\n",
       "user.reg:3: a dword needs 1 to 8 hexadecimal digits"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=hex:01,2\n",
       "user.reg:3: bad byte in binary value"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=hex:01,\n",
       "user.reg:3: binary value ends with a comma"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=hex:01,\\\n",
       "user.reg:3: binary value continued past the end"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"=hex(2):41,00\n",
       "user.reg:3: unsupported value type"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"a\"\n", "user.reg:3: value without '='"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\A]\nplain words\n", "user.reg:3: unrecognised line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseRegFile(c.text, kUser, "user.reg");
      ADD_FAILURE() << "parsed";
    } catch (const ERegistryException& e) {
      EXPECT_EQ(std::string(e.what()), c.expected);
    }
  }
}

TEST(RegTree, NamesIgnoreLetterCaseAndKeepTheirFirstSpelling) {
  TRegTree tree;
  tree.CreateKey("Software\\Velmor");
  TRegKey& key = tree.CreateKey("SOFTWARE\\VELMOR\\" + std::string("Słowa"_cp1250));
  EXPECT_EQ(key.Path, "Software\\Velmor\\" + std::string("Słowa"_cp1250));
  EXPECT_EQ(tree.FindKey("software\\velmor\\" + std::string("SŁOWA"_cp1250)), &key);

  key.SetValue("Głos"_cp1250, std::string("a"));
  key.SetValue("GŁOS"_cp1250, std::string("b"));
  ASSERT_EQ(key.Values.size(), 1u);
  EXPECT_EQ(key.Values[0].Name, "Głos"_cp1250);
  EXPECT_EQ(key.Values[0].Data, TRegData(std::string("b")));
}

TEST(RegTree, DeletingAKeyTakesItsSubkeysAndNothingElse) {
  TRegTree tree;
  tree.CreateKey("A\\B\\C");
  tree.CreateKey("A B");  // sorts between "A" and "A\B"
  tree.CreateKey("AB");
  tree.CreateKey("A\\Bz");
  EXPECT_TRUE(tree.DeleteKey("a\\b"));
  EXPECT_EQ(tree.FindKey("A\\B\\C"), nullptr);
  EXPECT_NE(tree.FindKey("A\\Bz"), nullptr);
  EXPECT_TRUE(tree.DeleteKey("A"));
  EXPECT_EQ(tree.FindKey("A\\Bz"), nullptr);
  EXPECT_NE(tree.FindKey("A B"), nullptr);
  EXPECT_NE(tree.FindKey("AB"), nullptr);
  EXPECT_FALSE(tree.DeleteKey("A"));
  EXPECT_FALSE(tree.DeleteKey(""));  // the root stays
}

TEST(RegTree, SubkeysAreDirectChildrenInNameOrder) {
  TRegTree tree;
  for (const char* path : {"P\\beta", "P\\Alpha\\Deep", "P\\alpha2", "P\\Gamma", "Q", "P x"}) {
    tree.CreateKey(path);
  }
  EXPECT_EQ(tree.SubkeyNames("p"), (std::vector<std::string>{"Alpha", "alpha2", "beta", "Gamma"}));
  EXPECT_EQ(tree.SubkeyNames(""), (std::vector<std::string>{"P", "P x", "Q"}));
  EXPECT_TRUE(tree.SubkeyNames("P\\Gamma").empty());
}

}  // namespace
}  // namespace zendra
