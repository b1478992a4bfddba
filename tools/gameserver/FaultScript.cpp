/*
 * Keeps an ordered list of fault rules and hands out the first that fits a request, spending one
 * of its uses. Loading parses and checks a whole script into a separate list and swaps it in at
 * the end, so a request sees either the old rules or the new ones. One mutex guards the list
 * against server threads and callers.
 */
#include "gameserver/FaultScript.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace gameserver {

void FaultScript::Add(Fault fault) {
  std::lock_guard lock(mutex_);
  rules_.push_back(std::move(fault));
}

void FaultScript::Clear() {
  std::lock_guard lock(mutex_);
  rules_.clear();
}

size_t FaultScript::Size() const {
  std::lock_guard lock(mutex_);
  return rules_.size();
}

std::optional<Fault> FaultScript::Take(std::string_view method, std::string_view path) {
  std::lock_guard lock(mutex_);
  for (auto it = rules_.begin(); it != rules_.end(); ++it) {
    // The path must match in full, with no prefixes or patterns; an empty method fits all methods.
    if (it->path != path || (!it->method.empty() && it->method != method)) continue;
    // Copied before the count changes, because the rule may be erased on the next line.
    Fault taken = *it;
    // With count 2 the first request leaves 1, and the second reaches 0 and removes the rule. A
    // count of -1 is never lowered.
    if (it->count > 0 && --it->count == 0) rules_.erase(it);
    return taken;
  }
  return std::nullopt;
}

bool FaultScript::LoadFile(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + path.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!LoadText(text.str(), error)) {
    if (error) *error = path.string() + ": " + *error;
    return false;
  }
  return true;
}

bool FaultScript::LoadText(std::string_view text, std::string* error) {
  auto fail = [&](const std::string& message) {
    if (error) *error = message;
    return false;
  };
  // Parsing without exceptions yields a discarded value for malformed text, including an empty
  // file.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail("the fault script is not JSON");
  const nlohmann::json* list = &doc;
  if (doc.is_object()) {
    if (!doc.contains("faults")) return fail("the fault script has no \"faults\" list");
    list = &doc["faults"];
  }
  if (!list->is_array()) return fail("the fault script is not a list");
  // An empty list is valid and leaves no rules once swapped in.
  std::vector<Fault> rules;
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& item = (*list)[i];
    const std::string where = "fault " + std::to_string(i) + ": ";
    if (!item.is_object()) return fail(where + "not an object");
    Fault f;
    for (const auto& [key, value] : item.items()) {
      if (key == "path" && value.is_string()) {
        f.path = value.get<std::string>();
      } else if (key == "method" && value.is_string()) {
        f.method = value.get<std::string>();
      } else if (key == "status" && value.is_number_integer()) {
        f.status = value.get<int>();
      } else if (key == "body" && value.is_string()) {
        f.body = value.get<std::string>();
      } else if (key == "content_type" && value.is_string()) {
        f.contentType = value.get<std::string>();
      } else if (key == "location" && value.is_string()) {
        f.location = value.get<std::string>();
      } else if (key == "delay_ms" && value.is_number_integer() && value.get<int64_t>() >= 0) {
        f.delay = std::chrono::milliseconds(value.get<int64_t>());
      } else if (key == "redirects" && value.is_number_integer() && value.get<int>() >= 0) {
        f.redirects = value.get<int>();
      } else if (key == "drop" && value.is_boolean()) {
        f.drop = value.get<bool>();
      } else if (key == "count" && value.is_number_integer() && (value.get<int>() > 0 || value.get<int>() == -1)) {
        f.count = value.get<int>();
      } else {
        // A known key with a value of the wrong type or range also ends here, for example a count
        // of 0 or a negative delay.
        return fail(where + "bad or unknown key \"" + key + "\"");
      }
    }
    if (f.path.empty() || f.path.front() != '/') return fail(where + "needs a \"path\" beginning with \"/\"");
    if (f.status && (*f.status < 100 || *f.status > 599)) return fail(where + "status out of range");
    rules.push_back(std::move(f));
  }
  // The lock is taken only for the swap, so requests are not held up while the text is parsed.
  std::lock_guard lock(mutex_);
  rules_ = std::move(rules);
  return true;
}

}  // namespace gameserver
