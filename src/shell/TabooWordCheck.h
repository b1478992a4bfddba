#pragma once
// Whether a name is on the forbidden-word list: whole words compared by the current
// language's collation, ignoring case, width, kana type, punctuation and symbols, but
// not accents.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvane {

class TabooWordCheck {
 public:
  // Ignore case (1), symbols (4), kana type (8) and width (16); non-spacing marks count.
  static constexpr int options = 29;

  // Takes the comparer of the current language.
  TabooWordCheck();
  ~TabooWordCheck();
  TabooWordCheck(const TabooWordCheck&) = delete;
  TabooWordCheck& operator=(const TabooWordCheck&) = delete;

  // Reads the list from the built-in text resource "Json/tabooList" (its key "list").
  void Init();
  // True when a listed word equals the word; false before Init.
  bool IsMatch(const std::string& word) const;

  // The built-in text resource of that name: data/resources/<name>.json, or none.
  static std::optional<std::string> LoadTextResource(const std::string& name);

 private:
  struct Comparer;
  std::optional<std::vector<std::string>> tabooList;
  std::unique_ptr<Comparer> compareInfo;
};

}  // namespace Orvane
