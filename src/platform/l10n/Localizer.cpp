/*
 * Holds the translation table as one row of texts per term, where a text's position is its
 * language's index in languages_. Loading, adding and looking up all go through LanguageIndex; a
 * language new to the table is appended and existing rows are widened, so indexes once given stay
 * valid until the table is cleared or replaced. Term lookups first call EnsureLoaded, which reads
 * the packaged folder if loaded_ is still false. There is no locking here, so callers have to keep
 * their calls from overlapping across threads.
 */
#include "platform/l10n/Localizer.h"

#include "platform/config/Settings.h"
#include "platform/engine/ProcessState.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform::l10n {

// The order fixes indexes 0 to 4 in a fresh or cleared table: Japanese is 0, English 1, Chinese 4.
const std::vector<std::string>& ShippedLanguages() {
  static const std::vector<std::string> names{std::string(kJapanese), std::string(kEnglish), std::string(kKorean),
                                              std::string(kTraditionalChinese), std::string(kSimplifiedChinese)};
  return names;
}

Localizer& Localizer::Instance() {
  static Localizer instance;
  // Runs once, on the first call. The callback assigns a new Localizer into the same object, so
  // references handed out earlier stay valid while terms, language and listeners go back to their
  // starting values.
  static const bool registered =
      engine::ProcessState::Register("l10n.localizer", [] { instance = Localizer(); });
  (void)registered;
  return instance;
}

Localizer::Localizer() : languages_(ShippedLanguages()), current_(kEnglish) {}

int Localizer::LanguageIndex(std::string_view language) const {
  for (size_t i = 0; i < languages_.size(); ++i) {
    if (languages_[i] == language) return static_cast<int>(i);
  }
  return -1;
}

void Localizer::Clear() {
  languages_ = ShippedLanguages();
  terms_.clear();
  loaded_ = true;  // an emptied table stays empty; nothing is loaded behind the caller's back
}

bool Localizer::LoadText(const std::string& jsonText, const std::string& sourceName, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = sourceName + ": " + what;
    return false;
  };
  const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
  const auto langs = doc.find("languages");
  const auto terms = doc.find("terms");
  if (langs == doc.end() || !langs->is_array() || langs->empty()) return fail("\"languages\" must be a non-empty list");
  if (terms == doc.end() || !terms->is_object()) return fail("\"terms\" must be an object");

  std::vector<std::string> columns;
  for (const auto& l : *langs) {
    if (!l.is_string() || l.get<std::string>().empty()) return fail("a language name is not a text");
    if (std::find(columns.begin(), columns.end(), l.get<std::string>()) != columns.end()) {
      return fail("language \"" + l.get<std::string>() + "\" is listed twice");
    }
    columns.push_back(l.get<std::string>());
  }
  // Check the whole document before anything is added.
  for (auto it = terms->begin(); it != terms->end(); ++it) {
    if (it.key().empty()) return fail("an empty term key");
    // Looks at terms from earlier documents as well, so two files of one folder cannot both define
    // a key.
    if (terms_.count(it.key())) return fail("term \"" + it.key() + "\" is defined twice");
    if (!it->is_array() || it->size() != columns.size()) {
      return fail("term \"" + it.key() + "\" must list " + std::to_string(columns.size()) + " texts");
    }
    for (const auto& t : *it) {
      if (!t.is_string()) return fail("term \"" + it.key() + "\" holds a value that is not a text");
    }
  }
  std::vector<int> columnIndex;
  for (const auto& c : columns) {
    int idx = LanguageIndex(c);
    if (idx < 0) {
      languages_.push_back(c);
      // Earlier terms get an empty text in the new column, which keeps each row as long as
      // languages_.
      for (auto& [k, v] : terms_) v.resize(languages_.size());
      idx = static_cast<int>(languages_.size()) - 1;
    }
    columnIndex.push_back(idx);
  }
  for (auto it = terms->begin(); it != terms->end(); ++it) {
    std::vector<std::string> row(languages_.size());
    // Texts move from the document's column order to the table's. With only the shipped five known
    // and a document listing English and French, columnIndex is {1, 5}: the row has six entries,
    // the texts land at 1 and 5, and the rest stay empty.
    for (size_t c = 0; c < columns.size(); ++c) row[static_cast<size_t>(columnIndex[c])] = (*it)[c].get<std::string>();
    terms_.emplace(it.key(), std::move(row));
  }
  loaded_ = true;
  return true;
}

bool Localizer::LoadDirectory(const std::filesystem::path& dir, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    if (error) *error = "no translation folder " + dir.string();
    return false;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) {
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  }
  if (ec) {
    if (error) *error = "cannot list " + dir.string() + ": " + ec.message();
    return false;
  }
  std::sort(files.begin(), files.end());

  // Everything is gathered in a separate table first, so a bad file halfway through leaves this
  // one untouched. Only languages and terms are taken over at the end; the current language and
  // the listeners stay.
  Localizer fresh;
  fresh.terms_.clear();
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      if (error) *error = "cannot read " + f.string();
      return false;
    }
    if (!fresh.LoadText(text.str(), f.string(), error)) return false;
  }
  languages_ = std::move(fresh.languages_);
  terms_ = std::move(fresh.terms_);
  loaded_ = true;
  return true;
}

void Localizer::AddTerm(const std::string& term, const std::string& language, const std::string& text) {
  int idx = LanguageIndex(language);
  if (idx < 0) {
    languages_.push_back(language);
    for (auto& [k, v] : terms_) v.resize(languages_.size());
    idx = static_cast<int>(languages_.size()) - 1;
  }
  auto& row = terms_[term];
  row.resize(languages_.size());
  row[static_cast<size_t>(idx)] = text;
  // Counts as loaded, so a later lookup will not bring in the packaged folder on top.
  loaded_ = true;
}

void Localizer::EnsureLoaded() {
  if (loaded_) return;
  // Set before the attempt, so a missing or broken folder is reported once and not tried again on
  // each lookup.
  loaded_ = true;
  std::string error;
  if (!LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error)) {
    std::fprintf(stderr, "[l10n] translations not loaded: %s\n", error.c_str());
  }
}

bool Localizer::HasLanguage(const std::string& language) const { return LanguageIndex(language) >= 0; }

bool Localizer::SetCurrentLanguage(const std::string& language) {
  if (!HasLanguage(language)) return false;
  if (language == current_) return true;
  current_ = language;
  // A listener may unsubscribe while we call: walk a copy.
  const auto listeners = listeners_;
  // A listener removed during the walk is still called this time, and one added hears only of the
  // next change.
  for (const auto& [id, fn] : listeners) {
    if (fn) fn(current_);
  }
  return true;
}

std::string Localizer::GetTranslation(std::string_view term, std::string_view overrideLanguage) {
  EnsureLoaded();
  // An unknown term, an unknown language and an absent text give the same empty result; HasTerm
  // tells the first case apart.
  const auto it = terms_.find(term);
  if (it == terms_.end()) return {};
  const int idx = LanguageIndex(overrideLanguage.empty() ? std::string_view(current_) : overrideLanguage);
  if (idx < 0 || static_cast<size_t>(idx) >= it->second.size()) return {};
  return it->second[static_cast<size_t>(idx)];
}

bool Localizer::HasTerm(std::string_view term) {
  EnsureLoaded();
  return terms_.find(term) != terms_.end();
}

std::vector<std::string> Localizer::Terms() {
  EnsureLoaded();
  std::vector<std::string> keys;
  keys.reserve(terms_.size());
  for (const auto& [k, v] : terms_) keys.push_back(k);
  return keys;
}

std::vector<std::string> Localizer::Languages() const { return languages_; }

int64_t Localizer::SubscribeLanguageChanged(LanguageChanged listener) {
  const int64_t id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Localizer::UnsubscribeLanguageChanged(int64_t id) {
  // An id that is unknown or already removed changes nothing.
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& p) { return p.first == id; }),
                   listeners_.end());
}

}  // namespace platform::l10n
