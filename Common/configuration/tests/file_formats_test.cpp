#include "configuration/file_formats.h"

#include <gtest/gtest.h>

#include <string>

#include "configuration/settings.h"
#include "foundation/product_identity.h"

namespace zendra {
namespace {

TEST(FileFormats, FindByFileNameOnTheSaveFormats) {
  SetAppId(15, 3, 0, 6);
  TTransUstawienia s;
  s.BuildFileFormats();
  const TFormatyPlikow& save = s.SaveFormats;  // kinds 2, 7, 3, 4, 5, 6
  struct Case {
    std::string name;
    int kind;
    int index;
    std::string after;
  };
  const Case cases[] = {
      {"X.RTF", 2, 0, "X"},
      {"a.b.rtf", 2, 0, "a.b.rtf"},  // a dot in the rest: name kept
      {"/home/u/.local/X.rtf", 2, 0, "/home/u/.local/X"},
      {"list.txt", 4, 3, "list"},        // the kind decides between the txt formats
      {"list.txt", 3, 2, "list"},
      {"list.txt", 2, 1, "list"},        // no txt of kind 2: the first txt, UTF-8
      {"photo.png", 2, 5, "photo.png"},  // any file: name kept
      {"", 5, 4, ""},
      {"", 1, 0, ""},  // no kind 1 here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.kind));
    std::string name = c.name;
    EXPECT_EQ(save.FindByFileName(name, c.kind), c.index);
    EXPECT_EQ(name, c.after);
  }
  TFormatyPlikow none;
  std::string name = "x.doc";
  EXPECT_EQ(none.FindByFileName(name, 5), 0);
  EXPECT_EQ(name, "x.doc");
}

TEST(FileFormats, TheProductsKindsInBothLists) {
  TTransUstawienia s;
  s.BuildFileFormats();
  s.BuildFileFormats();  // built afresh, not twice
  std::string open, save;
  for (int i = 0; i < s.OpenFormats.Count(); ++i)
    open += std::to_string(s.OpenFormats.Item(i)->Kind);
  for (int i = 0; i < s.SaveFormats.Count(); ++i)
    save += std::to_string(s.SaveFormats.Item(i)->Kind);
  EXPECT_EQ(open, "127346");
  EXPECT_EQ(save, "273456");
  EXPECT_EQ(s.SaveFormats.GetFormat(4)->Mask, "*.doc");
  EXPECT_EQ(s.SaveFormats.GetFormat(9), nullptr);
  EXPECT_EQ(OpenFormatText(5), 0);
  EXPECT_EQ(SaveFormatText(6), 568);
  EXPECT_EQ(OpenFormatText(7), 563);
  EXPECT_EQ(SaveFormatText(7), 569);
}

}  // namespace
}  // namespace zendra
