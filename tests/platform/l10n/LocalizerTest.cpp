/*
 * Loads JSON tables of translated terms into a Localizer and checks lookups, language changes and
 * refused input. Lookups that find nothing give an empty string, while loads and language changes
 * report failure through their return value. A failed load must leave the table as it was, for a
 * single document as well as for a directory tree, which the two file helpers build on disk.
 */
#include "platform/l10n/Localizer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using platform::l10n::Localizer;

namespace {

// Each term's list runs parallel to "languages", so index 2 is the Korean text. The J delimiter is
// needed because "Chinese (Taiwan)" contains a parenthesis followed by a quote, which would end a
// plain raw string.
const char* kDoc = R"J({"languages": ["Japanese", "English", "Korean", "Chinese (Taiwan)", "Chinese"],
  "terms": {"Common/OK": ["OK", "OK", "확인", "確定", "确定"],
            "Common/Yes": ["はい", "Yes", "", "是", "是"]}})J";

// The process id keeps test runs at the same time apart, and the removal clears leftovers if an id
// comes round again. The caller deletes the folder.
std::filesystem::path TempDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("orvane_l10n_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The temporary stream closes at the end of its statement, so the file is complete on disk before
// the caller loads it.
void Write(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace

TEST(Localizer, LooksUpByCurrentOrOverrideLanguage) {
  Localizer l;
  std::string error;
  ASSERT_TRUE(l.LoadText(kDoc, "doc", &error)) << error;
  ASSERT_TRUE(l.SetCurrentLanguage("Korean"));
  EXPECT_EQ(l.GetTranslation("Common/OK"), "확인");
  EXPECT_EQ(l.GetTranslation("Common/OK", "Chinese (Taiwan)"), "確定");
  EXPECT_EQ(l.GetTranslation("Common/Yes"), "");        // no Korean text
  EXPECT_EQ(l.GetTranslation("Common/Missing"), "");    // unknown term
  EXPECT_EQ(l.GetTranslation("common/ok"), "");         // keys are case-sensitive
  // An unknown override does not fall back to the current language, whose text would be 확인.
  EXPECT_EQ(l.GetTranslation("Common/OK", "Klingon"), "");
  ASSERT_TRUE(l.SetCurrentLanguage("Chinese"));
  EXPECT_EQ(l.GetTranslation("Common/OK"), "确定");
}

TEST(Localizer, UnknownLanguageIsRefusedAndChangesAreAnnounced) {
  Localizer l;
  ASSERT_TRUE(l.LoadText(kDoc, "doc", nullptr));
  std::vector<std::string> heard;
  const auto id = l.SubscribeLanguageChanged([&](const std::string& lang) { heard.push_back(lang); });
  EXPECT_TRUE(l.SetCurrentLanguage("Japanese"));
  EXPECT_TRUE(l.SetCurrentLanguage("Japanese"));  // no change, no event
  EXPECT_FALSE(l.SetCurrentLanguage("Esperanto"));
  EXPECT_EQ(l.CurrentLanguage(), "Japanese");
  l.UnsubscribeLanguageChanged(id);
  EXPECT_TRUE(l.SetCurrentLanguage("English"));
  // The repeat, the refused name and the change made after unsubscribing all leave no trace, so
  // one entry remains.
  EXPECT_EQ(heard, (std::vector<std::string>{"Japanese"}));
}

TEST(Localizer, BadDocumentsAddNothing) {
  // The fifth document puts a good term beside a bad one: the good one must not be kept either.
  const char* bad[] = {
      "not json",
      R"J({"terms": {}})J",
      R"J({"languages": ["English"], "terms": {"A/B": ["x", "y"]}})J",
      R"J({"languages": ["English"], "terms": {"A/B": [1]}})J",
      R"J({"languages": ["English"], "terms": {"A/Good": ["ok"], "A/B": "x"}})J",
      R"J({"languages": ["English", "English"], "terms": {"A/B": ["x", "y"]}})J",
  };
  for (const char* doc : bad) {
    Localizer l;
    // Starting from an emptied table makes the check on Terms() below speak for this load alone.
    l.Clear();
    std::string error;
    EXPECT_FALSE(l.LoadText(doc, "bad.json", &error)) << doc;
    EXPECT_NE(error.find("bad.json"), std::string::npos);
    EXPECT_TRUE(l.Terms().empty()) << doc;
  }
}

TEST(Localizer, DirectoryLoadReplacesWholeOrNotAtAll) {
  const auto dir = TempDir("dir");
  Write(dir / "a.json", kDoc);
  Write(dir / "sub" / "b.json", R"J({"languages": ["English", "Japanese"], "terms": {"Item/Item_1": ["Can", "缶"]}})J");
  Localizer l;
  std::string error;
  ASSERT_TRUE(l.LoadDirectory(dir, &error)) << error;
  l.SetCurrentLanguage("Japanese");
  EXPECT_EQ(l.GetTranslation("Item/Item_1"), "缶");  // columns follow each file's own order
  // Two terms come from a.json and one from sub/b.json, so subfolders are read as well.
  EXPECT_EQ(l.Terms().size(), 3u);

  // A key defined in two files is refused, and the table keeps what it had.
  Write(dir / "c.json", R"J({"languages": ["English"], "terms": {"Common/OK": ["Okay"]}})J");
  EXPECT_FALSE(l.LoadDirectory(dir, &error));
  EXPECT_NE(error.find("Common/OK"), std::string::npos);
  EXPECT_EQ(l.GetTranslation("Item/Item_1"), "缶");
  // A folder that does not exist is a failure, not an empty load.
  EXPECT_FALSE(l.LoadDirectory(dir / "absent", &error));
  std::filesystem::remove_all(dir);
}
