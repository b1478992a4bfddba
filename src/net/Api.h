#pragma once
// The one request layer every server call of the game passes: it picks the server and
// the credential, builds the request, runs one exchange through the HTTP client, reads
// the reply envelope and turns every failure into an exception of the RestException
// family, then applies the failure policy of the kind of send.
//
// Every send returns a reply stream: one ResultData and completion, completion without
// a value (the layer dealt with the failure, as a rule by a dialog), or an error. The
// request starts at the first subscription; the stream is shared, so a second
// subscriber hears the same outcome, and when the last one leaves early the request is
// cancelled.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CooperationDefine.h"
#include "net/ResultData.h"
#include "net/records/UserRecords.h"
#include "net/ServerConfig.h"
#include "net/WebRequest.h"
#include "platform/async/Reactive.h"

namespace Orvane {
enum class RankingClass : int32_t;
}
namespace Orvane::Utility {
class NumeralEx;
}
namespace Orvane::Data::Network {
struct PostData;
struct CooperationAppData;
struct CooperationMissionData;
struct CooperationAppMissionData;
}  // namespace Orvane::Data::Network

namespace Orvane::Network {

class Api {
 public:
  // A request body in its key order; null sends none (GET: no query).
  using Body = nlohmann::ordered_json;
  using Stream = platform::async::IObservable<ResultData>;
  // A POST body already written as JSON text, sent as it stands: a large one is written
  // on a worker, so the frame the request leaves in only hands the text over. Resends
  // share the one text.
  struct WrittenBody {
    explicit WrittenBody(std::string json) : text(std::make_shared<const std::string>(std::move(json))) {}
    explicit WrittenBody(const Body& body) : WrittenBody(body.dump()) {}
    std::shared_ptr<const std::string> text;
  };

  // Memory only; the process-state reset brings back these values. TimeOut (seconds)
  // of 0 stands for the setting server.timeout_seconds.
  static inline float TimeOut = 0;
  static inline int RetryLimit = 3;
  static inline std::string jwt;
  static inline std::string cooperationJwt;
  static inline std::string authToken;
  static inline bool isShowRetry = false;
  static inline bool isActiveLoadingDialog = false;

  // Seconds a request may take, reply and all: TimeOut, else the setting. One value is
  // both the stream's time-out and the transfer's deadline.
  static float CurrentTimeOut();
  // The most reply bytes a path may send: the save download's copy is larger than the
  // rest.
  static size_t ReplyLimit(const std::string& resourcePath);
  static constexpr size_t kSaveReplyLimit = 48u << 20;

  static const std::string& GetJWT(JwtType jwtType);
  static bool ExistJWT(JwtType jwtType);

  // "ApiKey", the loading cover, the foreground policy.
  static Stream ObservableSendRequestWithApiKey(RequestType type, const std::string& resourcePath, Body body,
                                                int retryCount);
  static Stream ObservableSendRequestWithApiKey(RequestType type, ApiType apiType, const std::string& resourcePath,
                                                Body body, int retryCount);
  // "ApiKey", no cover, the background policy.
  static Stream ObservableSendRequestBackgroundWithApiKey(RequestType type, const std::string& resourcePath, Body body,
                                                          int retryCount);
  static Stream ObservableSendRequestBackgroundWithApiKey(RequestType type, ApiType apiType,
                                                          const std::string& resourcePath, Body body, int retryCount);
  // "Auth" with the login token, the cover, the foreground policy with re-login. Without
  // a token nothing is sent: the SessionReload dialog opens.
  static Stream ObservableSendRequestWithJWT(RequestType type, const std::string& resourcePath, Body body,
                                             int retryCount);
  static Stream ObservableSendRequestWithJWT(RequestType type, JwtType jwtType, const std::string& resourcePath,
                                             Body body, int retryCount);
  // "Auth" with the login token, no cover, the background policy.
  static Stream ObservableSendRequestBackgroundWithJWT(RequestType type, const std::string& resourcePath, Body body,
                                                       int retryCount);
  static Stream ObservableSendRequestBackgroundWithJWT(RequestType type, JwtType jwtType,
                                                       const std::string& resourcePath, Body body, int retryCount);
  // The same two sends as a POST of the game server with a written body.
  static Stream ObservablePostWithJWT(const std::string& resourcePath, WrittenBody body, int retryCount);
  static Stream ObservablePostBackgroundWithJWT(const std::string& resourcePath, WrittenBody body, int retryCount);
  // The game API with "Authorization" = the identity server's id token.
  static Stream ObservableSendRequestWithAuthToken(RequestType type, const std::string& resourcePath, Body body,
                                                   int retryCount, bool isHideLoading);
  // The identity server: no credential, the body as the query (POST too), its own
  // envelope.
  static Stream ObservableSendRequestToCognito(RequestType type, const std::string& resourcePath, Body body,
                                               int retryCount);
  // The identity server's POST with the body form-encoded as the request body, where
  // proxies and server logs do not keep it as they keep addresses.
  static Stream ObservableSendFormToCognito(const std::string& resourcePath, Body body, int retryCount);
  // The debug save server: a JSON POST with its key; the finished request as it came,
  // without time-out, envelope or policy.
  static platform::async::IObservable<WebRequestPtr> ObservableSendRequestDebug(const std::string& resourcePath,
                                                                                Body body);

  // One exchange with the game or cooperation server, and with the identity server.
  static Stream WebRequestWithErrorHandling(WebRequestPtr request);
  static Stream CogniteWebRequestWithErrorHandling(WebRequestPtr request);
  // Raises the exception of an error status (400, 401, 403, 404, 500); false otherwise.
  static bool ThrowException(long responseCode, const std::string& errorCode);

  // The retry dialog over the stream of a resend: "No" (the first button, also the back
  // key) sends again, "Yes" gives up with RetryCancelException. At the retry limit the
  // network dialog instead. A failure that meets an open retry dialog waits for the
  // player's answer and takes it too.
  static Stream RetryObservable(Stream retryObservable, int retryCount);
  // The network dialog, then Splash; the stream completes at once without a value.
  static Stream ReturnTop();
  // The area clients' rule for a player who gave up in the retry dialog: ReturnTop
  // instead of the failure.
  static Stream ReturnTopOnRetryCancel(Stream stream);
  // The error dialog with bodyText, or with the text of the code (and the code), then
  // Splash; the stream completes at once without a value.
  static Stream ErrorReturnTop(std::optional<std::string> bodyText, std::optional<std::string> errorCodeStr);
  // The body ErrorReturnTop shows without a body text.
  static std::string ErrorBodyText(const std::optional<std::string>& errorCodeStr);

  // The app-level paths used by the request layer itself.
  class AppApi {
   public:
    // POST "/users/login" with "id" and "passwd", sent at the subscription. From the
    // payload: "token" becomes jwt, "lcnt" the login count, "rw" the weekly flag; with
    // isLoginUpdate both are saved. A payload without them, or a null token, fails with
    // InvalidJWTException "50016" and saves nothing (a null token is cleared).
    static Stream Login(const Data::Network::LoginInfo& info, bool isLoginUpdate, bool isBackGround);
    // GET "/time" with the API key.
    static Stream GetServerTime(bool isBackGround);
    // Sent as "did" with the account deletion and its state query.
    static inline const std::string DataDeleteDid = "default";
    static Stream GetAppData();                       // GET "/appdata", API key
    static Stream StartUserSaveDataDeleting();        // POST "/account/delete", login token
    static Stream GetUserSaveDataDeletingStatus();    // POST "/account/state", API key
    static Stream GetPassHeldData();                  // POST "/pass/season", login token
    static Stream GetNextPassHeldData();              // POST "/pass/season/next", login token
    static Stream GetNoticeInfo();                    // POST "/webview", login token
    static Stream GetCostumeMissionHeldData();        // POST "/costume/event", login token
  };
  class OAuth2Api;
  // The shop area: POSTs with the login token; a declined retry ends through ReturnTop.
  class ShopApi {
   public:
    static Stream GetItemShopData();                                       // "/shop"
    static Stream CheckReceipt(const Data::Network::PostData& postData);  // "/users/receipt"
  };
  class FriendInvitationApi {
   public:
    static Stream Invitation(const std::string& id);  // "/users/invite"
    static Stream GetInvitationCount();                // "/users/invite/count"
  };
  // The ranking battle: POSTs with the login token; the league request may go in the
  // background. Scores travel as {"va", "di"}.
  class RankingBattleApi {
   public:
    static Stream GetRankingBattleDefaultClass();                                      // "/rb/rc"
    static Stream GetRankingLeagueData(RankingClass rankingClass, bool isBackground);  // "/rb/stage"
    static Stream GetRankingData(RankingClass rankingClass, bool isPrev);              // "/rb/ranking"
    static Stream EntryRankingBattle(const std::string& name, int32_t level, const std::string& combat,
                                     const Utility::NumeralEx& score, RankingClass rankingClass,
                                     int64_t serverTime);  // "/rb/entry"
    static Stream GetRankingBattleOwnData();               // "/rb/user"
    static Stream UpdateRankingBattleOwnData(RankingClass rankingClass, const Utility::NumeralEx& score,
                                             bool isReflesh);  // "/rb/user/update"
    static Stream GetRankingBattleMaintenance();               // "/rb/maintenance"
  };
  // The maker's cooperation server, with its own key and login token. Every foreground
  // operation but Login ends a declined retry through ReturnTop.
  class CooperationApi {
   public:
    static inline int32_t AppId = CooperationDefine::CooperationAppId;
    // POST "/login" to the cooperation server: "appId", "userId" and the stored
    // cooperation password; "token" becomes cooperationJwt. A payload without a
    // token, or a null one, fails with InvalidJWTException "50016".
    static Stream Login(const std::string& userId, bool isBackground);
    static Stream Create(const std::string& userId, const std::string& userName, const std::string& password);
    static Stream GetUserName(const Data::Network::CooperationAppData& data);  // "/user/name/v2"
    static Stream UpdateUserName(const std::string& name);                     // "/user/name/update"
    static Stream GetAppData();                                                // "/cooperation", key
    static Stream GetAppList(bool isBackground);                               // "/cooperation/app/list"
    static Stream GetAppApply(const Data::Network::CooperationAppData& data);
    static Stream GetAppReject(const Data::Network::CooperationAppData& data);
    static Stream GetAppRelease(const Data::Network::CooperationAppData& data);
    static Stream GetAppAccept(const Data::Network::CooperationAppData& data);
    static Stream MissionUpdate(const std::vector<Data::Network::CooperationMissionData>& dataList, bool isBackground);
    static Stream GetAchievementList(bool isBackground);
    static Stream GetReward(const Data::Network::CooperationAppMissionData& appData);

   private:
    static Stream ObservableSendRequestWithApiKey(RequestType type, const std::string& resourcePath, Body body,
                                                  int retryCount);
    static Stream ObservableSendRequestBackgroundWithApiKey(RequestType type, const std::string& resourcePath,
                                                            Body body, int retryCount);
    static Stream ObservableSendRequestWithJWT(RequestType type, const std::string& resourcePath, Body body,
                                               int retryCount);
    static Stream ObservableSendRequestBackgroundWithJWT(RequestType type, const std::string& resourcePath,
                                                         Body body, int retryCount);
  };

  // The user area. Every foreground send but "/users/update" gives up through ReturnTop
  // when the player declines the retry dialog.
  class UserApi {
   public:
    static Stream CreateUser(const std::string& userName);      // "/users/create", API key, the name cleaned
    static Stream ChangeUserName(const std::string& userName);  // "/users/name/update", the name cleaned
    static Stream UpdateFavoriteCharacter(int32_t id, int32_t evolutionCount, bool isBackground);
    static Stream GetMessageList();
    static Stream ReceiveMessage(const std::vector<std::string>& idList);
    static Stream SaveGachaResult(const std::string& gachaId, const std::vector<std::string>& idList,
                                  bool isBackground);
    static Stream CreateTransferId();
    static Stream VerifyTransferId(const std::string& transferId);
    static Stream MigrateData(const std::string& userId, const std::string& transferId);        // API key
    static Stream CompleteMigration(const std::string& userId, const std::string& transferId);  // API key
    static Stream CancelMigration(const std::string& userId, const std::string& transferId);    // API key
    static Stream UploadSaveData(const std::string& savedata, const std::string& md5, bool isBackGround);
    static Stream UploadSaveData(WrittenBody body, bool isBackGround);
    // The upload's body, {"savedata", "md5"}, as JSON text: pure, so a worker may write it.
    static std::string UploadSaveDataBody(const std::string& savedata, const std::string& md5);
    static Stream DownloadSaveData();
    // "data": the summary written as JSON text.
    static Stream UserUpdate(const Body& saveData, bool isBackGround);
    // What the name fields send: line breaks removed, backslashes and quotes escaped.
    static std::string CleanName(const std::string& userName);
  };

  // The debug save server: the finished request as it came.
  class DebugApi {
   public:
    using Request = platform::async::IObservable<WebRequestPtr>;
    static Request DownloadData(int32_t id);                                                      // "/sd/download"
    static Request UploadData(int32_t id, const std::string& title, const std::string& saveData,
                              const std::string& md5);                                            // "/sd/upload"
    static Request UpdateDataList(int32_t index);                                                 // "/sd/list"
    static Request SearchBackUpData(const std::string& id, const std::string& env);              // "/bk/list"
    static Request DownloadBackUpData(const std::string& id, const std::string& key, const std::string& env);
  };

  // Who logs in again when a token is refused: the player's login info and user id.
  static Data::Network::LoginInfo CurrentLoginInfo();

  // The address a send goes to: base, path and, for a GET (and every identity-server
  // request), the body as the query.
  static std::string RequestUrl(const std::string& base, const std::string& resourcePath, const Body& body,
                                bool bodyAsQuery);
};

}  // namespace Orvane::Network
