#pragma once
// Locale-aware comparison of UTF-8 texts, for word lists a player's text is checked
// against. Secondary strength: case, width and kana type do not count, accents do;
// punctuation and symbols are ignored (shifted alternates up to the symbols).
#include <memory>
#include <string>
#include <string_view>

namespace platform::l10n {

class TextCollator {
 public:
  // locale: an ICU locale id ("ja", "zh_Hant_TW", "en").
  explicit TextCollator(const std::string& locale);
  ~TextCollator();
  TextCollator(const TextCollator&) = delete;
  TextCollator& operator=(const TextCollator&) = delete;

  // False when no collator could be made; Equal then compares the bytes.
  bool Valid() const { return impl_ != nullptr; }
  // Why the collator is missing, or why one of its options failed (then it still
  // compares, with the options it took); empty when all went well.
  const std::string& CreateError() const { return createError_; }
  const std::string& OptionsError() const { return optionsError_; }

  bool Equal(std::string_view a, std::string_view b) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string createError_;
  std::string optionsError_;
};

}  // namespace platform::l10n
