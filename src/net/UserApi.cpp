// The builders of the user area and of the debug save server.
#include "core/StringExtension.h"
#include "net/Api.h"

namespace Orvane::Network {

using Stream = Api::Stream;

namespace {

// Common path of the user calls sent with the JWT. A background call returns its stream bare; only
// a foreground call gets the handling of a declined retry dialog. The body is moved in whichever
// branch runs, so it must not be read afterwards.
Stream Jwt(const std::string& path, Api::Body body, bool isBackground) {
  if (isBackground) return Api::ObservableSendRequestBackgroundWithJWT(RequestType::Post, path, std::move(body), 0);
  return Api::ReturnTopOnRetryCancel(Api::ObservableSendRequestWithJWT(RequestType::Post, path, std::move(body), 0));
}

// For the calls that go out with the API key instead of the JWT. There is no background form, so a
// declined retry is handled the same way for each of them.
Stream ApiKey(const std::string& path, Api::Body body) {
  return Api::ReturnTopOnRetryCancel(Api::ObservableSendRequestWithApiKey(RequestType::Post, path, std::move(body), 0));
}

// Shared by the three migration calls that name the user in the body. "tid" is the transfer id
// here, while the receipt check uses the same key for a transaction id.
Api::Body IdAndTransferId(const std::string& userId, const std::string& transferId) {
  Api::Body body = Api::Body::object();
  body["id"] = userId;
  body["tid"] = transferId;
  return body;
}

// Starting from array() matters for an empty list: it is sent as [], where a default JSON value
// would be null.
Api::Body Texts(const std::vector<std::string>& list) {
  Api::Body array = Api::Body::array();
  for (const auto& text : list) array.push_back(text);
  return array;
}

}  // namespace

// Creating and renaming both pass the name through here, so the server gets it in the same form
// from either call. Callers hand in the name as typed.
std::string Api::UserApi::CleanName(const std::string& userName) {
  return StringExtension::ConvertJsonString(userName, "");
}

Stream Api::UserApi::CreateUser(const std::string& userName) {
  // The double braces make an object with one key. With single braces the same two strings would
  // become a two-element array.
  return ApiKey("/users/create", Body{{"name", CleanName(userName)}});
}

Stream Api::UserApi::ChangeUserName(const std::string& userName) {
  return Jwt("/users/name/update", Body{{"value", CleanName(userName)}}, false);
}

Stream Api::UserApi::UpdateFavoriteCharacter(int32_t id, int32_t evolutionCount, bool isBackground) {
  Body body = Body::object();
  body["ci"] = id;
  body["ce"] = evolutionCount;
  return Jwt("/users/ci/update", std::move(body), isBackground);
}

Stream Api::UserApi::GetMessageList() { return Jwt("/users/messages/list", Body::object(), false); }

Stream Api::UserApi::ReceiveMessage(const std::vector<std::string>& idList) {
  // For the ids "a" and "b" the body is {"items":["a","b"]}.
  return Jwt("/users/messages/receive", Body{{"items", Texts(idList)}}, false);
}

Stream Api::UserApi::SaveGachaResult(const std::string& gachaId, const std::vector<std::string>& idList,
                                     bool isBackground) {
  Body body = Body::object();
  body["gid"] = gachaId;
  body["data"] = Texts(idList);
  return Jwt("/users/gacha", std::move(body), isBackground);
}

Stream Api::UserApi::CreateTransferId() { return Jwt("/users/migrations/create", Body::object(), false); }

Stream Api::UserApi::VerifyTransferId(const std::string& transferId) {
  return Jwt("/users/migrations/verify", Body{{"tid", transferId}}, false);
}

Stream Api::UserApi::MigrateData(const std::string& userId, const std::string& transferId) {
  return ApiKey("/users/migrations/transfer", IdAndTransferId(userId, transferId));
}

Stream Api::UserApi::CompleteMigration(const std::string& userId, const std::string& transferId) {
  return ApiKey("/users/migrations/complete", IdAndTransferId(userId, transferId));
}

Stream Api::UserApi::CancelMigration(const std::string& userId, const std::string& transferId) {
  return ApiKey("/users/migrations/cancel", IdAndTransferId(userId, transferId));
}

// Kept apart from the sending so that UserRestClient can write this large text on a worker. dump
// throws when a string is not valid UTF-8, so a caller has to expect an exception.
std::string Api::UserApi::UploadSaveDataBody(const std::string& savedata, const std::string& md5) {
  Body body = Body::object();
  body["savedata"] = savedata;
  body["md5"] = md5;
  return body.dump();
}

// Writes the body on the calling thread, then joins the overload below, so both forms send the
// same text.
Stream Api::UserApi::UploadSaveData(const std::string& savedata, const std::string& md5, bool isBackGround) {
  return UploadSaveData(WrittenBody(UploadSaveDataBody(savedata, md5)), isBackGround);
}

// Repeats the choice made in Jwt, because that helper takes a JSON body and this one is already
// written text.
Stream Api::UserApi::UploadSaveData(WrittenBody body, bool isBackGround) {
  if (isBackGround) return ObservablePostBackgroundWithJWT("/users/savedata/upload", std::move(body), 0);
  return ReturnTopOnRetryCancel(ObservablePostWithJWT("/users/savedata/upload", std::move(body), 0));
}

Stream Api::UserApi::DownloadSaveData() { return Jwt("/users/savedata/download", Body::object(), false); }

// The summary travels as text inside the JSON, not as a nested object: {"Level":5} is sent as
// {"data":"{\"Level\":5}"}.
Stream Api::UserApi::UserUpdate(const Body& saveData, bool isBackGround) {
  // The player who declines the retry dialog reaches the caller's error action here.
  Body body{{"data", saveData.dump()}};
  if (isBackGround)
    return ObservableSendRequestBackgroundWithJWT(RequestType::Post, "/users/update", std::move(body), 0);
  // Left without ReturnTopOnRetryCancel on purpose, unlike the other foreground posts here;
  // wrapping it would keep a declined retry from the caller's error action.
  return ObservableSendRequestWithJWT(RequestType::Post, "/users/update", std::move(body), 0);
}

// The debug calls return a Request, not a Stream, and pass through neither Jwt nor ApiKey.
Api::DebugApi::Request Api::DebugApi::DownloadData(int32_t id) { return ObservableSendRequestDebug("/sd/download", Body{{"id", id}}); }

Api::DebugApi::Request Api::DebugApi::UploadData(int32_t id, const std::string& title, const std::string& saveData,
                                                 const std::string& md5) {
  Body body = Body::object();
  // The id goes under "no" here, while DownloadData sends its id under "id".
  body["no"] = id;
  body["title"] = title;
  body["savedata"] = saveData;
  body["md5"] = md5;
  return ObservableSendRequestDebug("/sd/upload", std::move(body));
}

Api::DebugApi::Request Api::DebugApi::UpdateDataList(int32_t index) {
  return ObservableSendRequestDebug("/sd/list", Body{{"startIdx", index}});
}

Api::DebugApi::Request Api::DebugApi::SearchBackUpData(const std::string& id, const std::string& env) {
  Body body = Body::object();
  body["id"] = id;
  body["env"] = env;
  return ObservableSendRequestDebug("/bk/list", std::move(body));
}

Api::DebugApi::Request Api::DebugApi::DownloadBackUpData(const std::string& id, const std::string& key,
                                                         const std::string& env) {
  Body body = Body::object();
  body["id"] = id;
  // The key argument is sent as "sid"; "id" and "env" match the keys of SearchBackUpData.
  body["sid"] = key;
  body["env"] = env;
  return ObservableSendRequestDebug("/bk/download", std::move(body));
}

}  // namespace Orvane::Network
