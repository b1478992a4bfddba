/*
 * Sends debug save requests and turns the raw reply text into optional or boolean results. The
 * methods share Exchange, which subscribes, parses the text and runs either the caller's reader or
 * the failure path. On failure the caller's callback is handed to the dialog as its close action,
 * so the null or false result arrives after the dialog has closed, not when the request ends. Each
 * reader then checks the shape of "data" itself before touching it.
 */
#include "net/DebugRestClient.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "net/Api.h"
#include "net/NetworkDialogs.h"
#include "platform/engine/Log.h"
#include "store/Cryption.h"
#include "store/DataStore.h"

namespace Orvane::Network {

namespace Net = Data::Network;

namespace {

// kErrorTitle heads the four failure texts that follow it; kNotFoundTitle and kNotFound go
// together for a backup reply that carries "errCode".
const char* const kErrorTitle = "通信エラー";
const char* const kDownloadFailed = "ダウンロード失敗";
const char* const kUploadFailed = "アップロード失敗";
const char* const kDeleteFailed = "データ削除失敗";
const char* const kFetchFailed = "取得失敗";
const char* const kNotFoundTitle = "エラー";
const char* const kNotFound = "バックアップデータが見つかりません。";

// The dialog layer merges an error with the same title and body into one that is still open. Two
// failed list fetches can thus show one dialog, and both close actions run when it closes.
void Dialog(const char* title, const char* body, std::function<void()> then) {
  NetworkDialogs().OpenDialog0(title, body, std::move(then));
}

// Sends, and hands the root object of the reply to `read` (or, for a call that ignores
// the body, calls it at once); a transport failure opens
// the dialog with `failed` and then calls `onFailure`. The subscription keeps itself
// until the request ends.
void Exchange(const Api::DebugApi::Request& request, const char* failed, std::function<void()> onFailure,
              std::function<void(const nlohmann::json&)> read, bool readsBody = true) {
  // The lambda keeps failed as a bare pointer until the request ends, so callers must pass text
  // with static lifetime, such as the constants above.
  request.Subscribe(
      [read = std::move(read), readsBody](const WebRequestPtr& done) {
        // Uploads and deletes count as done once the request succeeds, whatever text comes back;
        // the reader receives a null JSON value that it must not look into.
        if (!readsBody) return read(nlohmann::json());
        // With the last argument false, malformed text yields a discarded value instead of an
        // exception inside the callback.
        const nlohmann::json root = nlohmann::json::parse(done->Text(), nullptr, false);
        // An array such as [] parses well but is refused too, because the readers look up keys on
        // the root.
        if (root.is_discarded() || !root.is_object()) {
          platform::engine::Log::Warning("the debug server's reply is not a JSON object");
          return;
        }
        read(root);
      },
      [failed, onFailure = std::move(onFailure)](std::exception_ptr) { Dialog(kErrorTitle, failed, onFailure); });
}

template <typename R>
std::optional<std::vector<R>> ListUnderData(const nlohmann::json& root) {
  // The key is tested first because operator[] on a const JSON object has undefined behaviour for
  // a missing key. {"data": []} gives an empty list, {"data": {}} gives nullopt.
  if (!root.contains("data") || !root["data"].is_array()) return std::nullopt;
  std::vector<R> list;
  Net::Fields::Read(root, "data", list);
  return list;
}

}  // namespace

void DebugRestClient::DownloadData(int32_t id, std::function<void(const std::optional<std::string>&)> onComplete) {
  // Shared by the failed request and the md5 mismatch, so the caller sees the same null for both.
  auto failed = [onComplete] {
    if (onComplete) onComplete(std::nullopt);
  };
  Exchange(Api::DebugApi::DownloadData(id), kDownloadFailed, failed, [onComplete, failed](const nlohmann::json& root) {
    if (!root.contains("data") || !root["data"].is_object()) return;
    const auto& data = root["data"];
    // The type test guards get<std::string>, which throws on a number or null. A field that is
    // absent or not text becomes empty and still has to pass the md5 comparison below.
    const std::string copy = data.value("savedata", nlohmann::json()).is_string() ? data["savedata"].get<std::string>() : "";
    const std::string md5 = data.value("md5", nlohmann::json()).is_string() ? data["md5"].get<std::string>() : "";
    // A damaged slot must not be handed on for restoring.
    if (md5 != Cryption::GetMD5Hash(copy)) {
      platform::engine::Log::Warning("debug slot download: its md5 does not match the copy");
      Dialog(kErrorTitle, kDownloadFailed, failed);
      return;
    }
    if (onComplete) onComplete(copy);
  });
}

void DebugRestClient::UploadData(int32_t id, const std::string& title, std::function<void(bool)> completed) {
  const std::string copy = Data::DataStore::GenerateCompressSaveData();
  // The hash must be taken from the very string that is sent, since DownloadData recomputes it
  // over the copy it receives and refuses a slot where the two differ.
  Exchange(
      Api::DebugApi::UploadData(id, title, copy, Cryption::GetMD5Hash(copy)), kUploadFailed,
      [completed] {
        if (completed) completed(false);
      },
      [completed](const nlohmann::json&) {
        if (completed) completed(true);
      },
      false);
}

void DebugRestClient::DeleteData(int32_t id, std::function<void(bool)> completed) {
  // Uses the upload request, with a hash that belongs to the empty copy so that the pair stays
  // consistent. Only the failure text tells the two operations apart for the user.
  Exchange(
      Api::DebugApi::UploadData(id, "", "", Cryption::GetMD5Hash(std::string())), kDeleteFailed,
      [completed] {
        if (completed) completed(false);
      },
      [completed](const nlohmann::json&) {
        if (completed) completed(true);
      },
      false);
}

void DebugRestClient::UpdateDataList(
    int32_t index, std::function<void(const std::optional<std::vector<Net::DebugSaveData>>&)> onComplete) {
  Exchange(
      Api::DebugApi::UpdateDataList(index), kFetchFailed,
      [onComplete] {
        if (onComplete) onComplete(std::nullopt);
      },
      [onComplete](const nlohmann::json& root) {
        const auto list = ListUnderData<Net::DebugSaveData>(root);
        // An empty list is delivered as a list; null is kept for a failed request.
        if (list && onComplete) onComplete(list);
      });
}

void DebugRestClient::SearchBackUpData(
    const std::string& id, bool isDevelop,
    std::function<void(const std::optional<std::vector<Net::DebugBackUpData>>&)> onComplete) {
  auto none = [onComplete] {
    if (onComplete) onComplete(std::nullopt);
  };
  Exchange(Api::DebugApi::SearchBackUpData(id, GetEnvironmentName(isDevelop)), kFetchFailed, none,
           [onComplete, none](const nlohmann::json& root) {
             // Tested before "data", and by presence alone: the value of "errCode" is not read, so
             // {"errCode": 0} also opens the not-found dialog and ends in null.
             if (root.contains("errCode")) {
               Dialog(kNotFoundTitle, kNotFound, none);
               return;
             }
             const auto list = ListUnderData<Net::DebugBackUpData>(root);
             if (list && onComplete) onComplete(list);
           });
}

void DebugRestClient::DownloadBackUpData(const std::string& id, const std::string& key, bool isDevelop,
                                         std::function<void(const std::optional<Net::DebugBackUpData>&)> completed) {
  auto none = [completed] {
    if (completed) completed(std::nullopt);
  };
  // The environment name must be chosen with the same isDevelop as in the search that supplied the
  // id and key, or the request looks in the other environment.
  Exchange(Api::DebugApi::DownloadBackUpData(id, key, GetEnvironmentName(isDevelop)), kFetchFailed, none,
           [completed, none](const nlohmann::json& root) {
             if (root.contains("errCode")) {
               Dialog(kNotFoundTitle, kNotFound, none);
               return;
             }
             // Here "data" is a single object, where SearchBackUpData expects an array of records.
             if (!root.contains("data") || !root["data"].is_object()) return;
             if (completed) completed(Net::Fields::FromJson<Net::DebugBackUpData>(root["data"]));
           });
}

}  // namespace Orvane::Network
