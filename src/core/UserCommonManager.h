#pragma once
// The game clock and a few per-user settings. The clock is the game server's Unix time
// at the last synchronisation plus the whole seconds of real time since, advanced once
// per whole second. The game day turns at 03:00 Japan time (UTC+9, no daylight saving),
// weeks start on Monday, two-week periods pair weeks from week 0 (the week beginning
// Monday 1970-01-05 03:00 Japan time). Counters and boundaries move only at a
// synchronisation; between them only NowTime and the remaining times move.
#include <cstdint>
#include <functional>
#include <string>

#include "core/GameTypes.h"
#include "core/LoginInfo.h"
#include "core/UserCommonHooks.h"
#include "platform/async/Reactive.h"
#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

namespace Orvane::Utility {

// The game's calendar at one Unix time: the index of the game day (day 0 begins
// 1970-01-01 03:00 Japan time), of the week (week 0 begins Monday 1970-01-05 03:00) and
// of the two-week period, and the next boundaries, all strictly later, in Unix seconds.
struct GameCalendar {
  int32_t dayCount = 0;
  int32_t weekCount = 0;
  int32_t week2Count = 0;
  int64_t nextDayTime = 0;
  int64_t nextWeekTime = 0;
  int64_t nextWeek2Time = 0;
  int64_t nextMonthTime = 0;

  static GameCalendar At(int64_t unixTime);
  // "2026-12-27 23:59:59": a Unix time read on a Japan clock.
  static std::string JapanDateTimeText(int64_t unixTime);
};

class UserCommonManager : public platform::engine::Behaviour {
 public:
  static constexpr int32_t GameResetHour = 3;
  static constexpr int32_t TimeDifferenceHourUTCAndJapan = 9;
  static constexpr int64_t Minute = 60;
  static constexpr int64_t Hour = 3600;
  static constexpr int64_t Day = 86400;
  static constexpr int32_t WeekDayCount = 7;
  // Date-times are whole seconds since 1970-01-01 00:00 of the clock they are read on.
  static constexpr int64_t UnixDateTime = 0;
  // The Unix epoch read on a Japan clock (1970-01-01 09:00).
  static constexpr int64_t UnixDateTimeJapan = TimeDifferenceHourUTCAndJapan * Hour;
  // The first game-day boundary read on a Japan clock (1970-01-01 03:00).
  static constexpr int64_t GameUnixDateTime = GameResetHour * Hour;

  // The managers the settings go to; by default those of the app root.
  using Services = UserCommonServices;

  UserCommonManager();

  void SetServices(Services services) { services_ = services; }

  // StatusUpdate, then UpdateServerTime(completed).
  void Initialize(std::function<void()> completed = {});
  // Reloads the per-user state from the save store: language (and font), ad skip, the
  // attribution user id, sound volumes, the notification switch.
  void StatusUpdate();
  // Asks the server for its time in the background and synchronises when it answers,
  // then calls completed. When the request fails there is no synchronisation: failed
  // hears of every failure when it is given; without it a time-out, a lost network or a
  // bad result passes silently and a server error gets the standard error handling.
  void UpdateServerTime(std::function<void()> completed = {}, std::function<void(int32_t)> failed = {});

  platform::async::ReactiveProperty<int64_t>& NowTime() { return nowTime_; }
  int64_t NowTimeValue() const { return nowTime_.Value(); }
  int64_t NextDayTime() const { return nextDayTime_ - UnixDateTimeJapan; }
  int64_t NextWeekTime() const { return nextWeekTime_ - UnixDateTimeJapan; }
  int64_t NextWeek2Time() const { return nextWeek2Time_ - UnixDateTimeJapan; }
  int64_t NextMonthTime() const { return nextMonthTime_ - UnixDateTimeJapan; }
  platform::async::ReactiveProperty<int32_t>& NextDayRemainingTime() { return nextDayRemainingTime_; }
  platform::async::ReactiveProperty<int32_t>& NextWeekRemainingTime() { return nextWeekRemainingTime_; }
  platform::async::ReactiveProperty<int32_t>& NextWeek2RemainingTime() { return nextWeek2RemainingTime_; }
  int32_t DayCount() const { return dayCount_; }
  int32_t WeekCount() const { return weekCount_; }
  int32_t Week2Count() const { return week2Count_; }
  // NowTimeValue shifted to the Japan clock.
  int64_t GetNowJapanTime() const { return NowTimeValue() + TimeDifferenceHourUTCAndJapan * Hour; }

  const std::string& UserId() const { return userId_; }
  void UpdateUserId();
  // "123.456.789": characters 1-3, 4-6 and 7-9; later ones are not shown. A shorter id
  // shows the groups it has.
  static std::string GetFormattedId(const std::string& id);
  Data::Network::LoginInfo GetLoginInfo() const;

  LocalizeType Localize() const { return localize_; }
  void SetLocalize(LocalizeType localizeType);
  void SetActiveNotice(bool isActive);

  bool IsAdSkip() const { return isAdSkip_; }
  void UpdateAdSkip();
  void SetAdSkip(bool isAd);
  void UpdateSound();

  platform::engine::Signal<>& OnAdSkipCallback() { return onAdSkipCallback_; }
  platform::engine::Signal<>& OnNextDay() { return onNextDay_; }
  // Drops every listener of both events (the game scene's, when it ends).
  void CallbackReflesh();

  // Durations in whole seconds as texts, with the unit words of the term table.
  static std::string GetTimeText(int64_t time, int32_t size = 0);
  static std::string GetTimeFormat(int64_t time);
  static std::string GetTimeFormatMinute(int64_t time);
  static std::string GetTimeFormatHour(int64_t time);
  static std::string GetTimeFormatHourOrMinute(int64_t time);

  // The synchronisation step with the server time s (what a time reply does).
  void Synchronize(int64_t serverTime);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  IFontTarget* Font() const;
  IVolumeTarget* Sound() const;
  INoticeTarget* Notification() const;
  IUserTracking* Tracking() const;
  static int64_t RealSecondsSinceStartUp();
  void RefreshRemainingTimes();
  // Headless on a manual clock: out of the update pass until the clock reaches the
  // next whole second (see SecondWakes).
  void RestUntilNextSecond();

  Services services_;
  int64_t baseTime_ = 0;
  int64_t differenceTime_ = 0;
  int64_t countTimer_ = 0;
  // Japan-clock date-times of the next boundaries.
  int64_t nextDayTime_ = 0;
  int64_t nextWeekTime_ = 0;
  int64_t nextWeek2Time_ = 0;
  int64_t nextMonthTime_ = 0;
  platform::async::ReactiveProperty<int64_t> nowTime_{0};
  platform::async::ReactiveProperty<int32_t> nextDayRemainingTime_{0};
  platform::async::ReactiveProperty<int32_t> nextWeekRemainingTime_{0};
  platform::async::ReactiveProperty<int32_t> nextWeek2RemainingTime_{0};
  int32_t dayCount_ = 0;
  int32_t weekCount_ = 0;
  int32_t week2Count_ = 0;
  std::string userId_;
  LocalizeType localize_ = LocalizeType::Japanese;
  bool isAdSkip_ = false;
  platform::engine::Signal<> onAdSkipCallback_;
  platform::engine::Signal<> onNextDay_;
};

}  // namespace Orvane::Utility
