#pragma once
// What the clock needs from the floors above the core: the saved user settings (the
// store), the server's time (the game client), and the managers its settings go to (the
// font, the sound, the reminders and tracking, which implement the small interfaces
// below). Each floor fills its part as soon as it is part of the program; the app root
// adds its own managers as the default ones.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/GameTypes.h"

namespace Orvane::Utility {

class IFontTarget {
 public:
  virtual void SetFont(LocalizeType localizeType) = 0;

 protected:
  ~IFontTarget() = default;
};

class IVolumeTarget {
 public:
  virtual void SetBgmVolume(float volume) = 0;
  virtual void SetBattleSeVolume(float volume) = 0;
  virtual void SetUISeVolume(float volume) = 0;

 protected:
  ~IVolumeTarget() = default;
};

class INoticeTarget {
 public:
  virtual void SetActiveNotice(bool isActiveNotice) = 0;

 protected:
  ~INoticeTarget() = default;
};

class IUserTracking {
 public:
  virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
  virtual void RemoveSessionCallbackParameter(const std::string& key) = 0;
  virtual void AddSessionPartnerParameter(const std::string& key, const std::string& value) = 0;
  virtual void RemoveSessionPartnerParameter(const std::string& key) = 0;
  virtual void SetAnalyticsUserId(const std::string& userId) = 0;

 protected:
  ~IUserTracking() = default;
};

// The managers the clock's settings go to; any may be missing.
struct UserCommonServices {
  IFontTarget* font = nullptr;
  IVolumeTarget* sound = nullptr;
  INoticeTarget* notification = nullptr;
  IUserTracking* tracking = nullptr;
};

struct UserCommonHooks {
  // The saved settings.
  std::function<LocalizeType()> loadLocalizeType;
  std::function<void(LocalizeType)> saveLocalizeType;
  std::function<bool()> loadActiveNotice;
  std::function<void(bool)> saveActiveNotice;
  std::function<float()> loadBgmVolume;
  std::function<float()> loadBattleSeVolume;
  std::function<float()> loadUISeVolume;
  // Writes the marked settings now.
  std::function<void()> syncSettings;
  std::function<std::optional<std::string>()> loadUserId;
  std::function<std::optional<std::string>()> loadPassWord;
  // True while the special status `id` is saved as unlimited or running past `now`.
  std::function<bool(int32_t id, int64_t now)> isSpecialStatusActive;
  // Asks the server for its time in the background: completed with it, or onError
  // (which may be empty) with the failure's code.
  std::function<void(std::function<void(int64_t)> completed, std::function<void(int32_t)> onError)> getServerTime;
  // The app root's managers, looked up on every call; none without a root.
  std::function<UserCommonServices()> rootServices;

  // The one set of hooks; each floor fills its own members.
  static UserCommonHooks& Current();
};

}  // namespace Orvane::Utility
