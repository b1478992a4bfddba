#pragma once
// The user area of the game server client: account, name, favourite character, mailbox,
// summon log, device transfer, the cloud copy of the save and the player summary. Each
// call reports through its completion action and its error action by the client rule:
// an error's code to the error action, or without one the error dialog and Splash.
// A reply that lacks a key the call reads is one without usable data (50013).
//
// A settable transport takes the save schedule's posts (upload, summary, favourite
// character) instead: the state tools and their tests record them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/NumeralEx.h"
#include "net/records/UserRecords.h"

namespace Orvane::Network {

class UserRestClient {
 public:
  // One POST: the path, the body's keys and whether it runs in the background.
  struct Request {
    std::string path;
    nlohmann::ordered_json body;  // keys in the order the server reads them
    bool isBackGround = false;
  };
  // How the exchange ended: success, or a failure with its error code.
  using Deliver = std::function<void(bool success, int32_t errorCode)>;
  using Transport = std::function<void(const Request& request, Deliver deliver)>;
  using OnError = std::function<void(int32_t)>;

  // nullptr: the request layer again.
  static void SetTransport(Transport transport);

  static void CreateUser(const std::string& userName, std::function<void(const Data::Network::UserCreateData&)> onSuccess,
                         OnError onError);
  static void ChangeUserName(const std::string& userName, std::function<void()> onSuccess, OnError onError);
  // Tells the server the favourite character and its evolution count ("ci", "ce").
  static void UpdateFavoriteCharacter(int32_t id, int32_t evolutionCount, std::function<void()> onSuccess,
                                      OnError onError, bool isBackground);
  static void GetMessageList(std::function<void(const std::vector<Data::Network::MessageData>&)> completed,
                             OnError onError);
  static void ReceiveMessage(const std::vector<std::string>& idList, std::function<void()> completed,
                             OnError onError);
  static void SaveGachaResult(const std::string& gachaId, const std::vector<std::string>& idList,
                              std::function<void()> completed, OnError onError, bool isBackground);
  static void CreateTransferId(std::function<void(const std::string&)> completed, OnError onError);
  static void VerifyTransferId(const std::string& transferId, std::function<void()> completed, OnError onError);
  // The completion receives the account's password on this device.
  static void MigrateData(const std::string& userId, const std::string& transferId,
                          std::function<void(const std::string&)> completed, OnError onError);
  static void CompleteMigration(const std::string& userId, const std::string& transferId,
                                std::function<void()> completed, OnError onError);
  static void CancelMigration(const std::string& userId, const std::string& transferId,
                              std::function<void()> completed, OnError onError);
  // Packs the whole save store, hashes it and posts both ("savedata", "md5").
  static void UploadSaveData(std::function<void()> completed, OnError onError, bool isBackGround);
  // The cloud copy and its tag, the tag without its surrounding quotes.
  static void DownloadSaveData(std::function<void(const Data::Network::SaveData&)> completed, OnError onError);
  // Posts the player's progress as the JSON text under "data".
  static void UserUpdate(int32_t maxLevel, int32_t level, int32_t reincarnation, const Utility::NumeralEx& combat,
                         int32_t stageId, std::function<void()> completed, OnError onError, bool isBackGround);

  // The summary dictionary, its keys in the order the server reads them.
  static nlohmann::ordered_json UserUpdateDictionary(int32_t maxLevel, int32_t level, int32_t reincarnation,
                                                     const Utility::NumeralEx& combat, int32_t stageId);
  static std::string UserUpdateData(int32_t maxLevel, int32_t level, int32_t reincarnation,
                                    const Utility::NumeralEx& combat, int32_t stageId) {
    return UserUpdateDictionary(maxLevel, level, reincarnation, combat, stageId).dump();
  }
  // "etag" with the double quotes at either end removed.
  static std::string StripQuotes(const std::string& etag);
};

}  // namespace Orvane::Network
