/*
 * Turns calls about the cooperation account, its links and its missions into POST requests, and
 * the JSON replies into typed callbacks. There are two layers: the Api::CooperationApi builders
 * here choose path, body and kind of authorization and return a stream, and the
 * CooperationRestClient methods subscribe to such a stream through RestClient. Foreground requests
 * are wrapped in ReturnTopOnRetryCancel, background ones are returned bare. A reply that must
 * carry a list is read by ReadList, and one without it ends in MissingList instead of the
 * completion callback. No state is kept here between calls, so what a reply needs travels in the
 * lambda captures.
 */
#include "net/CooperationRestClient.h"

#include <cctype>

#include "core/GameClock.h"
#include "core/UserCommonManager.h"
#include "net/Api.h"
#include "net/ReplyText.h"
#include "net/RestClient.h"
#include "net/RestException.h"
#include "core/FieldReader.h"
#include "platform/engine/Log.h"
#include "store/groups/AccountGroups.h"

namespace Orvane::Network {

namespace Records = Data::Network;
using Stream = Api::Stream;

namespace {

// The player's id on the game server, which is also the id on the cooperation server.
std::string UserId() {
  // The user object wins when there is one; the id from the login info stands in while the pointer
  // is null. Create and Login both take their id from here, so the two name the same account as
  // long as these sources agree.
  if (auto* user = Utility::GameClock()) return user->UserId();
  return Api::CurrentLoginInfo().id;
}

// Names the other side of a link: the ids come from the record passed in, not from UserId() above.
// For app 7 and user "u1" the body is {"target": {"appId": 7, "userId": "u1"}}, and the link
// operations and the name lookup share this shape.
Api::Body Target(const Records::CooperationAppData& data) {
  Api::Body target = Api::Body::object();
  target["appId"] = data.AppId();
  target["userId"] = data.UserId();
  return Api::Body{{"target", target}};
}

// An empty onError must stay empty on the way to RestClient::Subscribe. Wrapping it regardless
// would give a callable that looks set, and calling it would throw std::bad_function_call from the
// empty function inside.
std::function<void(int)> ErrorAction(const std::function<void(int32_t)>& onError) {
  if (!onError) return nullptr;
  return [onError](int code) { onError(code); };
}

// A reply without its list: 50013 to the error action, or the error dialog.
void MissingList(const char* key, const std::function<void(int32_t)>& onError) {
  // The log line is written in both cases, since the code alone does not tell which key was
  // absent.
  platform::engine::Log::Error(std::string("cooperation reply without \"") + key + "\"");
  // Exactly one of the two happens: a caller with its own error action gets the code and no dialog
  // is opened from here, while a caller without one still has the failure shown.
  if (onError)
    onError(50013);
  else
    Api::ErrorReturnTop(std::nullopt, std::string("50013"));
}

}  // namespace

// ---- the request builders ----

Stream Api::CooperationApi::ObservableSendRequestWithApiKey(RequestType type, const std::string& resourcePath,
                                                            Body body, int retryCount) {
  // These four wrappers differ in two choices, API key or JWT and foreground or background. They
  // pin the API type or JWT type to the cooperation server, so the builders below cannot send a
  // request under another server's credentials by leaving out an argument.
  return Api::ObservableSendRequestWithApiKey(type, ApiType::CooperationApi, resourcePath, std::move(body), retryCount);
}
Stream Api::CooperationApi::ObservableSendRequestBackgroundWithApiKey(RequestType type, const std::string& resourcePath,
                                                                      Body body, int retryCount) {
  return Api::ObservableSendRequestBackgroundWithApiKey(type, ApiType::CooperationApi, resourcePath, std::move(body),
                                                        retryCount);
}
Stream Api::CooperationApi::ObservableSendRequestWithJWT(RequestType type, const std::string& resourcePath, Body body,
                                                         int retryCount) {
  // The JWT variants take a JwtType where the API key variants take an ApiType; the rest of the
  // arguments pass through unchanged.
  return Api::ObservableSendRequestWithJWT(type, JwtType::CooperationJwt, resourcePath, std::move(body), retryCount);
}
Stream Api::CooperationApi::ObservableSendRequestBackgroundWithJWT(RequestType type, const std::string& resourcePath,
                                                                   Body body, int retryCount) {
  return Api::ObservableSendRequestBackgroundWithJWT(type, JwtType::CooperationJwt, resourcePath, std::move(body),
                                                     retryCount);
}

// Goes out with the API key, not the JWT. The body uses the wire names "name" and "passwd" for
// userName and password, and AppId is this app's own id, unlike the "appId" inside a target.
Stream Api::CooperationApi::Create(const std::string& userId, const std::string& userName,
                                   const std::string& password) {
  Body body = Body::object();
  body["appId"] = AppId;
  body["userId"] = userId;
  body["name"] = userName;
  body["passwd"] = password;
  return ReturnTopOnRetryCancel(ObservableSendRequestWithApiKey(RequestType::Post, "/user/create", body, 0));
}

Stream Api::CooperationApi::GetUserName(const Records::CooperationAppData& data) {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, "/user/name/v2", Target(data), 0));
}

// Carries no target: the body holds just the new name under "value", so the account meant has to
// follow from the JWT.
Stream Api::CooperationApi::UpdateUserName(const std::string& name) {
  return ReturnTopOnRetryCancel(
      ObservableSendRequestWithJWT(RequestType::Post, "/user/name/update", Body{{"value", name}}, 0));
}

// Passes a null body, as the list requests below do, because there is nothing to say beyond the
// path. It uses the API key, so unlike those lists it does not depend on the cooperation JWT.
Stream Api::CooperationApi::GetAppData() {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithApiKey(RequestType::Post, "/cooperation", nullptr, 0));
}

Stream Api::CooperationApi::GetAppList(bool isBackground) {
  // The background stream is returned without ReturnTopOnRetryCancel, so that wrapper's handling
  // of a cancelled retry applies to the foreground request alone.
  if (isBackground) return ObservableSendRequestBackgroundWithJWT(RequestType::Post, "/cooperation/app/list", nullptr, 0);
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, "/cooperation/app/list", nullptr, 0));
}

Stream Api::CooperationApi::GetAppApply(const Records::CooperationAppData& data) {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, "/cooperation/apply", Target(data), 0));
}

Stream Api::CooperationApi::GetAppReject(const Records::CooperationAppData& data) {
  return ReturnTopOnRetryCancel(
      ObservableSendRequestWithJWT(RequestType::Post, "/cooperation/application/reject", Target(data), 0));
}

Stream Api::CooperationApi::GetAppRelease(const Records::CooperationAppData& data) {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, "/cooperation/release", Target(data), 0));
}

Stream Api::CooperationApi::GetAppAccept(const Records::CooperationAppData& data) {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, "/cooperation/accept", Target(data), 0));
}

// Builds {"missionList": [...]} with one entry per mission in the order given. Duplicates are not
// merged, and an empty vector still sends a request, with an empty array.
Stream Api::CooperationApi::MissionUpdate(const std::vector<Records::CooperationMissionData>& dataList,
                                          bool isBackground) {
  // Starting from an explicit array matters for empty input: a default Body would be null and
  // would go out as null instead of [].
  Body list = Body::array();
  for (const auto& m : dataList) {
    Body mission = Body::object();
    mission["type"] = m.Type();
    mission["id"] = m.Id();
    mission["deadline"] = m.Deadline();
    list.push_back(std::move(mission));
  }
  Body body{{"missionList", std::move(list)}};
  const char* path = "/cooperation/achievement/update";
  // Both branches may move the body because the first one returns; code added after this line must
  // not rely on it in the background case.
  if (isBackground) return ObservableSendRequestBackgroundWithJWT(RequestType::Post, path, std::move(body), 0);
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, path, std::move(body), 0));
}

Stream Api::CooperationApi::GetAchievementList(bool isBackground) {
  const char* path = "/cooperation/achievement/list";
  if (isBackground) return ObservableSendRequestBackgroundWithJWT(RequestType::Post, path, nullptr, 0);
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, path, nullptr, 0));
}

// Nests the missions under their app. For app 7 with missions A and B the body is {"receivedList":
// [{"appId": 7, "missionList": [A, B]}]}. Each mission is identified by type and id only; the
// deadline that MissionUpdate sends is left out.
Stream Api::CooperationApi::GetReward(const Records::CooperationAppMissionData& appData) {
  Body missions = Body::array();
  for (const auto& m : appData.MissionList()) {
    Body mission = Body::object();
    mission["type"] = m.Type();
    mission["id"] = m.Id();
    missions.push_back(std::move(mission));
  }
  Body entry = Body::object();
  entry["appId"] = appData.AppId();
  entry["missionList"] = std::move(missions);
  // The outer list has a single entry because one call covers one app. Body::array spells out that
  // an array is wanted, since bare braces around one JSON value can be taken as a copy of that
  // value.
  Body body{{"receivedList", Body::array({std::move(entry)})}};
  return ReturnTopOnRetryCancel(
      ObservableSendRequestWithJWT(RequestType::Post, "/cooperation/reward/receive", std::move(body), 0));
}

// ---- the client ----

template <typename R>
bool CooperationRestClient::ReadList(const nlohmann::json& data, const char* key, std::vector<R>& out) {
  // The check comes before Read because the caller has to tell a missing list from an empty one.
  // {"appList": []} gives true and no records, while {} and {"appList": null} give false and leave
  // out untouched.
  const auto* list = Records::Fields::Find(data, key);
  if (!list || !list->is_array()) return false;
  Records::Fields::Read(data, key, out);
  return true;
}

// Fixes the record type and the key so that the function has a plain pointer type. AnswerAppList
// is a free function and cannot name this private member itself, so the methods below pass its
// address in.
bool CooperationRestClient::GetCooperationAppDataList(const nlohmann::json& data, AppList& out) {
  return ReadList(data, "appList", out);
}

void CooperationRestClient::Create(const std::string& userName, const std::string& passWord,
                                   std::function<void()> completed, std::function<void(int32_t)> onError) {
  // The reply body is ignored here: arriving without an error is the whole result.
  RestClient::Subscribe(
      Api::CooperationApi::Create(UserId(), userName, passWord),
      [completed](const ResultData&) {
        if (completed) completed();
      },
      ErrorAction(onError));
}

void CooperationRestClient::Login(std::function<void()> completed, std::function<void(int32_t)> onError) {
  // The short form is a foreground login.
  Login(false, std::move(completed), std::move(onError));
}

void CooperationRestClient::Login(bool isBackground, std::function<void()> completed,
                                  std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::CooperationApi::Login(UserId(), isBackground),
      [completed](const ResultData&) {
        if (completed) completed();
      },
      ErrorAction(onError));
}

void CooperationRestClient::GetUserName(int32_t appId, const std::string& userId,
                                        std::function<void(bool, const std::string&)> completed,
                                        std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::CooperationApi::GetUserName(Records::CooperationAppData(appId, userId)),
      [completed](const ResultData& r) {
        // The text of the value read as a boolean, in any letter case.
        std::string exists = ReplyText::TextOf(r.JsonObject, "exists");
        // The cast to unsigned char is required: std::tolower has undefined behaviour for a
        // negative char, which a byte outside ASCII can be.
        for (char& ch : exists) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // The comparison is against the whole text, so "True" matches after lowering, while "1" or
        // an empty text does not. A user who is not found is a normal answer through completed,
        // not an error.
        const bool found = exists == "true";
        if (!completed) return;
        if (found)
          completed(true, ReplyText::TextOf(r.JsonObject, "name"));
        else
          completed(false, std::string());
      },
      ErrorAction(onError));
}

void CooperationRestClient::UpdateUserName(const std::string& name, std::function<void()> completed,
                                           std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::CooperationApi::UpdateUserName(name),
      [completed](const ResultData&) {
        if (completed) completed();
      },
      ErrorAction(onError));
}

void CooperationRestClient::GetAppData(std::function<void(const Records::CooperationData&)> completed,
                                       std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::CooperationApi::GetAppData(),
      [completed](const ResultData& r) {
        // The record is read from the root of the reply, not from under a key, so there is no list
        // to check and MissingList plays no part.
        if (completed) completed(Records::Fields::FromJson<Records::CooperationData>(r.JsonObject));
      },
      ErrorAction(onError));
}

namespace {

// The shared ending of the operations that answer the player's links.
void AnswerAppList(const Stream& stream, std::function<void(const CooperationRestClient::AppList&)> completed,
                   std::function<void(int32_t)> onError,
                   bool (*read)(const nlohmann::json&, CooperationRestClient::AppList&)) {
  // onError is needed on two paths, for a reply without its list and for a failed request. It is
  // therefore copied into the lambda and not moved, which could leave ErrorAction below with an
  // empty function.
  RestClient::Subscribe(
      stream,
      [completed, onError, read](const ResultData& r) {
        CooperationRestClient::AppList list;
        // Returning here keeps completed from being called with an empty list, which a caller
        // would take for a player without links.
        if (!read(r.JsonObject, list)) return MissingList("appList", onError);
        if (completed) completed(list);
      },
      ErrorAction(onError));
}

}  // namespace

void CooperationRestClient::GetAppList(bool isBackground, std::function<void(const AppList&)> completed,
                                       std::function<void(int32_t)> onError) {
  AnswerAppList(Api::CooperationApi::GetAppList(isBackground), std::move(completed), std::move(onError),
                &GetCooperationAppDataList);
}

void CooperationRestClient::GetAppApply(int32_t appId, const std::string& userId,
                                        std::function<void(const AppList&)> completed,
                                        std::function<void(int32_t)> onError) {
  // Apply, reject, release and accept differ only in the path their builder uses. The two ids are
  // packed into a record just so that Target can read them, and the list in the reply arrives
  // through the same callback type as GetAppList.
  AnswerAppList(Api::CooperationApi::GetAppApply(Records::CooperationAppData(appId, userId)), std::move(completed),
                std::move(onError), &GetCooperationAppDataList);
}

void CooperationRestClient::GetAppReject(int32_t appId, const std::string& userId,
                                         std::function<void(const AppList&)> completed,
                                         std::function<void(int32_t)> onError) {
  AnswerAppList(Api::CooperationApi::GetAppReject(Records::CooperationAppData(appId, userId)), std::move(completed),
                std::move(onError), &GetCooperationAppDataList);
}

void CooperationRestClient::GetAppRelease(int32_t appId, const std::string& userId,
                                          std::function<void(const AppList&)> completed,
                                          std::function<void(int32_t)> onError) {
  AnswerAppList(Api::CooperationApi::GetAppRelease(Records::CooperationAppData(appId, userId)), std::move(completed),
                std::move(onError), &GetCooperationAppDataList);
}

void CooperationRestClient::GetAppAccept(int32_t appId, const std::string& userId,
                                         std::function<void(const AppList&)> completed,
                                         std::function<void(int32_t)> onError) {
  AnswerAppList(Api::CooperationApi::GetAppAccept(Records::CooperationAppData(appId, userId)), std::move(completed),
                std::move(onError), &GetCooperationAppDataList);
}

void CooperationRestClient::MissionUpdate(const Records::CooperationMissionData& missionData, bool isBackground,
                                          std::function<void()> completed, std::function<void(int32_t)> onError) {
  // Naming the vector type selects the other overload, so one mission travels as a list of one and
  // there is a single sending path to maintain.
  MissionUpdate(std::vector<Records::CooperationMissionData>{missionData}, isBackground, std::move(completed),
                std::move(onError));
}

void CooperationRestClient::MissionUpdate(const std::vector<Records::CooperationMissionData>& missionData,
                                          bool isBackground, std::function<void()> completed,
                                          std::function<void(int32_t)> onError) {
  // The missions are turned into JSON before the builder returns its stream, so the caller's
  // vector need not outlive this call.
  RestClient::Subscribe(
      Api::CooperationApi::MissionUpdate(missionData, isBackground),
      [completed](const ResultData&) {
        if (completed) completed();
      },
      ErrorAction(onError));
}

void CooperationRestClient::GetAchievementList(bool isBackground, std::function<void(const MissionList&)> completed,
                                               std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::CooperationApi::GetAchievementList(isBackground),
      [completed, onError](const ResultData& r) {
        MissionList list;
        // Same rule as AnswerAppList, written out because the record type and key differ. The
        // lambda sits inside a member function and so may call the private ReadList directly.
        if (!ReadList(r.JsonObject, "achievementList", list)) return MissingList("achievementList", onError);
        if (completed) completed(list);
      },
      ErrorAction(onError));
}

void CooperationRestClient::GetReward(int32_t appId, const std::vector<Records::CooperationMissionData>& missionList,
                                      std::function<void(const MissionList&)> completed,
                                      std::function<void(int32_t)> onError) {
  // Takes missions of one app; rewards from two apps need two calls.
  RestClient::Subscribe(
      Api::CooperationApi::GetReward(Records::CooperationAppMissionData(appId, missionList)),
      [completed, onError](const ResultData& r) {
        MissionList list;
        // The request and the reply use the same key, "receivedList". An empty array counts as
        // success and reaches completed as an empty list; only an absent or non-array value
        // becomes an error.
        if (!ReadList(r.JsonObject, "receivedList", list)) return MissingList("receivedList", onError);
        if (completed) completed(list);
      },
      ErrorAction(onError));
}

}  // namespace Orvane::Network
