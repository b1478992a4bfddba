#pragma once
// Term translations and the current language. A term key ("Common/OK") maps to one
// text per language; languages are named as the translation data names them
// ("Japanese", "English", "Korean", "Chinese (Taiwan)", "Chinese"). A term that is not
// known, or has no text in the language asked for, reads as the empty text.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::l10n {

// The five languages the game ships with, in the column order of the data files.
inline constexpr std::string_view kJapanese = "Japanese";
inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kKorean = "Korean";
inline constexpr std::string_view kTraditionalChinese = "Chinese (Taiwan)";
inline constexpr std::string_view kSimplifiedChinese = "Chinese";
const std::vector<std::string>& ShippedLanguages();

class Localizer {
 public:
  using LanguageChanged = std::function<void(const std::string& language)>;

  // The process-wide table. On the first lookup it loads the packaged translations
  // (PackagedDataDir()/l10n) unless something was loaded or added before.
  static Localizer& Instance();

  Localizer();

  // Loads every *.json below `dir` (sorted by path, so the result does not depend on
  // the file system's order) and replaces the table. On failure the table is left as
  // it was and `error` names the file.
  bool LoadDirectory(const std::filesystem::path& dir, std::string* error);
  // Adds the terms of one document {"languages": [...], "terms": {key: [text...]}}.
  // A key already present, a row with the wrong number of texts or a non-text entry
  // is an error, and nothing of the document is added.
  bool LoadText(const std::string& jsonText, const std::string& sourceName, std::string* error);
  void AddTerm(const std::string& term, const std::string& language, const std::string& text);
  void Clear();

  // Selects the language by name. Any name is accepted that the shipped set or the
  // loaded data knows; an unknown name is refused and the language stays. Listeners
  // hear of a real change only.
  bool SetCurrentLanguage(const std::string& language);
  const std::string& CurrentLanguage() const { return current_; }

  // The text of `term` in the current language, or in `overrideLanguage` when it is
  // not empty; the empty text when there is none.
  std::string GetTranslation(std::string_view term, std::string_view overrideLanguage = {});
  bool HasTerm(std::string_view term);
  bool HasLanguage(const std::string& language) const;
  // Every loaded term key, sorted.
  std::vector<std::string> Terms();
  std::vector<std::string> Languages() const;

  // Listeners of the language change; the id removes one again.
  int64_t SubscribeLanguageChanged(LanguageChanged listener);
  void UnsubscribeLanguageChanged(int64_t id);

 private:
  void EnsureLoaded();
  int LanguageIndex(std::string_view language) const;

  std::vector<std::string> languages_;
  // Term -> one text per entry of languages_ (empty where absent).
  std::map<std::string, std::vector<std::string>, std::less<>> terms_;
  std::string current_;
  bool loaded_ = false;
  int64_t nextListenerId_ = 1;
  std::vector<std::pair<int64_t, LanguageChanged>> listeners_;
};

}  // namespace platform::l10n
