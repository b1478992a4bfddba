/*
 * Answers the consent calls from a script or the settings and keeps the outcome in a JSON state
 * file. Calls that take a callback pick their answers on the calling thread, then post work to one
 * worker, which updates the file where needed and runs the callback. Read and Write reach the file
 * under g_mutex, and callbacks run after it is released. Until an Update has succeeded, no ads may
 * be requested and no form is shown.
 */
#include "platform/sdk/Consent.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/sdk/SdkWorker.h"

namespace platform::sdk {
namespace {

// What the stand-in keeps for the player: the answer given on a form, if any, and
// what the last update learned of the player's region.
struct Stored {
  std::string consent = "unknown";  // unknown | obtained | declined
  bool updated = false;
  bool required = false;
  std::optional<SecondAdNetwork::Status> second;
};

SdkWorker& TheWorker() {
  static SdkWorker worker;
  return worker;
}
// Covers whole read-change-write sequences on the state file, which run on the worker and on
// callers' threads. The mutex is not recursive: a callback run under it would deadlock as soon as
// it asked CanRequestAds.
std::mutex g_mutex;
ConsentScript g_script;
ConsentPresenter g_presenter;
int g_forms = 0;

// Clears what lives in memory only; the state file stays, so the player's consent outlasts a
// reset.
const bool g_resetRegistered = engine::ProcessState::Register("sdk.consent", [] {
  TheWorker().Stop();
  g_script = {};
  g_presenter = nullptr;
  g_forms = 0;
});

std::filesystem::path StatePath() { return engine::Application::PersistentDataPath() / "sdk" / "consent.json"; }

// A missing file, text that does not parse and JSON that is not an object all give the defaults:
// not updated, consent unknown. The false argument makes parse return a discarded value instead of
// throwing, which is_object then turns away.
Stored Read(const std::filesystem::path& path) {
  Stored s;
  std::ifstream in(path);
  if (!in) return s;
  const auto j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) return s;
  s.consent = j.value("consent", "unknown");
  s.updated = j.value("updated", false);
  s.required = j.value("required", false);
  // Stays empty without a stored object, so "never told" remains distinct from "told that consent
  // was refused".
  if (j.contains("second_network") && j["second_network"].is_object())
    s.second = SecondAdNetwork::Status{j["second_network"].value("consent", false),
                                       j["second_network"].value("message_version", "")};
  return s;
}

// Replaces the file by a rename, so that stopping halfway through the text leaves the earlier file
// in place. The caller holds g_mutex, as the temporary name is the same for every write.
void Write(const std::filesystem::path& path, const Stored& s) {
  nlohmann::json j{{"consent", s.consent}, {"updated", s.updated}, {"required", s.required}};
  if (s.second) j["second_network"] = {{"consent", s.second->consent}, {"message_version", s.second->messageVersion}};
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    // The inner scope closes the stream, and so flushes its buffer, before the file is renamed.
    std::ofstream out(temp, std::ios::trunc);
    out << j.dump();
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) engine::Log::Error("consent stand-in: cannot store the consent: " + ec.message());
}

// A scripted value wins even when it is an empty string; only an unset field reaches the settings.
std::string Answer(const std::optional<std::string>& scripted, const char* key, const char* fallback) {
  if (scripted) return *scripted;
  return config::Settings::Instance().GetString(key, fallback);
}

// Text that is no number or is too large for an int gives the fallback. Since stoi stops at the
// first non-digit, "12ms" counts as 12.
int Number(const std::optional<int>& scripted, const char* key, int fallback) {
  if (scripted) return *scripted;
  try {
    return std::stoi(config::Settings::Instance().GetString(key, std::to_string(fallback)));
  } catch (const std::exception&) {
    return fallback;
  }
}

// The delay is read when the work is posted, so a later change to the script does not move work
// already queued.
void Later(std::function<void()> work) {
  (void)g_resetRegistered;
  TheWorker().Post(Number(g_script.delayMs, "sdk.consent.delay_ms", 0), std::move(work));
}

// A declined answer blocks ads only where a form is required: updated, not required and "declined"
// gives true, while updated, required and "declined" gives false.
bool CanRequest(const Stored& s) { return s.updated && (!s.required || s.consent == "obtained"); }

}  // namespace

void ConsentInformation::Update(const ConsentRequestParameters& request,
                                std::function<void(std::optional<FormError>)> onUpdated) {
  const std::string answer = Answer(g_script.update, "sdk.consent.update", "success");
  const bool required = Answer(g_script.required, "sdk.consent.required", "no") == "yes";
  const bool underAge = request.tagForUnderAgeOfConsent;
  Later([answer, required, underAge, path = StatePath(), cb = std::move(onUpdated)] {
    // A failed update leaves the file untouched, so the result of an earlier successful one still
    // counts.
    if (answer != "success") {
      cb(FormError{1, "consent information could not be updated"});
      return;
    }
    {
      std::lock_guard lock(g_mutex);
      // Reads the stored record first so that the consent answer and the second network's status
      // survive the rewrite.
      Stored s = Read(path);
      s.updated = true;
      // The under-age tag makes a form required even when the script or settings say "no".
      s.required = required || underAge;
      Write(path, s);
    }
    cb(std::nullopt);
  });
}

bool ConsentInformation::CanRequestAds() {
  std::lock_guard lock(g_mutex);
  return CanRequest(Read(StatePath()));
}

int ConsentInformation::PrivacyOptionsRequirementStatus() {
  std::lock_guard lock(g_mutex);
  const Stored s = Read(StatePath());
  if (!s.updated) return 0;
  // The fallback follows the stored region result, 2 when a form is required and 1 when not; a
  // scripted or configured number overrides it.
  return Number(g_script.privacyOptions, "sdk.consent.privacy_options", s.required ? 2 : 1);
}

// Removes the whole record, including the region result and the second network's status, so
// CanRequestAds is false again until the next successful Update. A file that is already gone is no
// error.
void ConsentInformation::Reset() {
  std::lock_guard lock(g_mutex);
  std::error_code ec;
  std::filesystem::remove(StatePath(), ec);
}

void ConsentForm::LoadAndShowConsentFormIfRequired(std::function<void(std::optional<FormError>)> onDismissed) {
  bool needed = false;
  {
    std::lock_guard lock(g_mutex);
    const Stored s = Read(StatePath());
    // A stored "declined" counts as an answer too, so the player is not asked again.
    needed = s.updated && s.required && s.consent == "unknown";
  }
  if (!needed) {
    Later([cb = std::move(onDismissed)] { cb(std::nullopt); });
    return;
  }
  ++g_forms;
  // Reads the file afresh when the answer arrives, because it may have changed while the form was
  // open, for example through SetConsentStatus.
  auto store = [path = StatePath()](bool accepted) {
    std::lock_guard lock(g_mutex);
    Stored s = Read(path);
    s.consent = accepted ? "obtained" : "declined";
    Write(path, s);
  };
  if (g_presenter) {
    // The presenter's answer is posted to the worker as well, so the consent is stored before
    // onDismissed runs, just as without a window.
    g_presenter([store, cb = std::move(onDismissed)](bool accepted) {
      Later([store, accepted, cb] {
        store(accepted);
        cb(std::nullopt);
      });
    });
    return;
  }
  // Any answer other than "accept" is stored as declined.
  const bool accepted = Answer(g_script.form, "sdk.consent.form", "accept") == "accept";
  Later([store, accepted, cb = std::move(onDismissed)] {
    store(accepted);
    cb(std::nullopt);
  });
}

// Fails with code 2 both when the last update required no form and when no update has succeeded
// yet. The stored answer is not changed here.
void ConsentForm::ShowPrivacyOptionsForm(std::function<void(std::optional<FormError>)> onDismissed) {
  bool required = false;
  {
    std::lock_guard lock(g_mutex);
    const Stored s = Read(StatePath());
    required = s.updated && s.required;
  }
  Later([required, cb = std::move(onDismissed)] {
    if (!required) {
      cb(FormError{2, "privacy options are not required"});
      return;
    }
    cb(std::nullopt);
  });
}

// Works directly on the calling thread and needs no earlier Update; the other stored fields are
// carried over.
void SecondAdNetwork::SetConsentStatus(bool consent, const std::string& messageVersion) {
  std::lock_guard lock(g_mutex);
  const auto path = StatePath();
  Stored s = Read(path);
  s.second = Status{consent, messageVersion};
  Write(path, s);
}

std::optional<SecondAdNetwork::Status> SecondAdNetwork::LastConsentStatus() {
  std::lock_guard lock(g_mutex);
  return Read(StatePath()).second;
}

ConsentScript& ConsentStandInScript() { return g_script; }
void ConsentFlush() { TheWorker().Flush(); }
int ConsentFormsShown() { return g_forms; }
// An empty presenter sends later forms back to the scripted or configured answer.
void SetConsentPresenter(ConsentPresenter presenter) { g_presenter = std::move(presenter); }

}  // namespace platform::sdk
