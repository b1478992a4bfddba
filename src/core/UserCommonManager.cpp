/*
 * Runs the game clock from the last server time and hands the saved user settings to the font,
 * sound, reminder and tracking managers. A server reply goes through Synchronize, which fixes the
 * base time and the calendar boundaries; Update then moves the time and the countdowns when a new
 * second begins. Settings and managers are reached through the shared UserCommonHooks, whose
 * members may be empty and are tested before use. The component holds its boundaries on the Japan
 * clock, while GameCalendar gives them in Unix seconds, so 32400 is added or subtracted wherever
 * one becomes the other.
 */
#include "core/UserCommonManager.h"

#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/AppHooks.h"
#include "core/Define.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::Utility {
namespace {

const UserCommonHooks& Hooks() { return UserCommonHooks::Current(); }

UserCommonServices RootServices() {
  // Calling an empty std::function throws, so without the hook a set of null managers is returned,
  // and callers simply skip them.
  return Hooks().rootServices ? Hooks().rootServices() : UserCommonServices{};
}

constexpr int32_t AdSkipStatusId = 900001;
constexpr const char* UserIdParameter = "user_id";

// Headless, on a manual clock (the simulation's, which stands still inside a frame), a
// manager rests out of the update pass between whole seconds, where its update only
// finds the same second again. This frame-start service brings it back on the first
// frame whose clock reading is in another second, before any pass of that frame; so
// the update runs on exactly the frames where it would have found a new second.
class SecondWakes final : public platform::engine::EngineService {
 public:
  void OnFrameStart() override {
    if (waiting_.empty()) return;
    // nextWake_ is the earliest end and lastRest_ the latest start among the resting managers, so
    // two comparisons settle a frame in which nobody is due. With one rest over [5 s, 6 s), a
    // reading of 6 s or of 4 s calls WakeDue.
    const int64_t now = platform::engine::Engine::Require().Times().lastClockNanos;
    // A clock set back (before a rest began) may have changed any second too.
    if (now >= nextWake_ || now < lastRest_) WakeDue(now);
  }
  // Brings `manager` back once the clock reads outside [from, until).
  void Add(UserCommonManager* manager, int64_t from, int64_t until) {
    waiting_.push_back({manager, from, until});
    nextWake_ = std::min(nextWake_, until);
    lastRest_ = std::max(lastRest_, from);
  }

 private:
  struct Rest {
    platform::engine::Handle<UserCommonManager> manager;
    int64_t from, until;
  };
  void WakeDue(int64_t now) {
    std::vector<Rest> waiting;
    // The list is emptied and both limits are reset before the loop, because Add puts the managers
    // that must go on resting back into waiting_ and rebuilds the limits from them alone.
    waiting.swap(waiting_);
    nextWake_ = std::numeric_limits<int64_t>::max();
    lastRest_ = std::numeric_limits<int64_t>::min();
    for (Rest& r : waiting) {
      UserCommonManager* m = r.manager.Get();
      // The component was destroyed while it rested; its entry is dropped.
      if (m == nullptr) continue;
      if (now >= r.from && now < r.until)
        Add(m, r.from, r.until);
      else
        m->SetFrameHooks(m->FrameHooks() | platform::engine::kUpdateHook);
    }
  }
  std::vector<Rest> waiting_;
  int64_t nextWake_ = std::numeric_limits<int64_t>::max();
  int64_t lastRest_ = std::numeric_limits<int64_t>::min();
};
// The constant exists for its initialiser, which declares the service when the program's static
// objects are set up.
[[maybe_unused]] const bool kSecondWakesDeclared =
    platform::engine::DeclareService<SecondWakes>("core.user_common_seconds", 20, platform::engine::kFrameStart);

// Rounds towards negative infinity where C++ division rounds towards zero: -4 / 7 gives -1 and not
// 0. Days and weeks before their day 0 need this to get the right index.
int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Saturates at the 32-bit limits instead of wrapping, so a huge duration stays huge and keeps its
// sign.
int32_t ToInt32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// Keeps calendar arithmetic far from the 64-bit edge whatever the server sends.
int64_t ClampTime(int64_t t) {
  constexpr int64_t limit = int64_t{1} << 50;
  return t > limit ? limit : (t < -limit ? -limit : t);
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, which puts the leap day at the end: January and February belong
  // to the year before. For 1970-01-01, y is 1969, doy 306 and doe 135080, and 4 * 146097 + 135080
  // - 719468 gives 0.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes the leap days out of the day of the 400-year era before dividing by 365. For day 0, doe
  // is 135080, yoe 369 and doy 306, so mp is 10, which stands for January, and the year goes up by
  // one again to 1970.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = yoe + era * 400 + (m <= 2);
}

// C#'s "D2": at least two digits, the sign in front.
std::string D2(int64_t v) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return (v < 0 ? "-" : "") + digits;
}

}  // namespace

UserCommonManager::UserCommonManager() = default;

// Each manager falls back on its own: one set through SetServices wins, and a missing one is
// looked up at the app root on every call. The result may still be null.
IFontTarget* UserCommonManager::Font() const { return services_.font ? services_.font : RootServices().font; }
IVolumeTarget* UserCommonManager::Sound() const { return services_.sound ? services_.sound : RootServices().sound; }
INoticeTarget* UserCommonManager::Notification() const {
  return services_.notification ? services_.notification : RootServices().notification;
}
IUserTracking* UserCommonManager::Tracking() const {
  return services_.tracking ? services_.tracking : RootServices().tracking;
}

void UserCommonManager::Initialize(std::function<void()> completed) {
  // Runs before the time request, so the ad skip check here uses the clock as it stands before the
  // reply.
  StatusUpdate();
  UpdateServerTime(std::move(completed));
}

void UserCommonManager::StatusUpdate() {
  localize_ = Hooks().loadLocalizeType ? Hooks().loadLocalizeType() : LocalizeType::Japanese;
  if (IFontTarget* font = Font()) font->SetFont(localize_);
  UpdateAdSkip();
  if (IUserTracking* tracking = Tracking()) {
    // The old id is removed first because UpdateUserId adds the parameters only for a non-empty
    // id; otherwise a former user's id would remain after the id became empty.
    tracking->RemoveSessionCallbackParameter(UserIdParameter);
    tracking->RemoveSessionPartnerParameter(UserIdParameter);
  }
  UpdateUserId();
  UpdateSound();
  if (INoticeTarget* notification = Notification(); notification && Hooks().loadActiveNotice) {
    // Switching off deletes every reminder.
    notification->SetActiveNotice(Hooks().loadActiveNotice());
  }
}

void UserCommonManager::UpdateServerTime(std::function<void()> completed, std::function<void(int32_t)> failed) {
  // The reply may come after this component is gone (the app ending): check it first.
  platform::engine::Handle<UserCommonManager> self(this);
  std::function<void(int32_t)> onError;
  // An empty failed leaves onError empty, so the receiver can tell that nobody listens. Wrapping
  // it regardless would give a function that looks usable and throws when called.
  if (failed) onError = [failed = std::move(failed)](int32_t code) { failed(code); };
  if (!Hooks().getServerTime) return;
  Hooks().getServerTime(
      [self, completed = std::move(completed)](int64_t serverTime) {
        UserCommonManager* clock = self.Get();
        if (clock == nullptr) return;
        // Synchronises before calling completed, so the callback already sees the new time,
        // counters and boundaries.
        clock->Synchronize(serverTime);
        if (completed) completed();
      },
      std::move(onError));
}

int64_t UserCommonManager::RealSecondsSinceStartUp() {
  return platform::engine::Time::RealtimeNanos() / platform::engine::kNanosPerSecond;
}

GameCalendar GameCalendar::At(int64_t unixTime) {
  constexpr int64_t Day = UserCommonManager::Day;
  constexpr int64_t GameUnixDateTime = UserCommonManager::GameUnixDateTime;
  constexpr int64_t UnixDateTimeJapan = UserCommonManager::UnixDateTimeJapan;
  // Shifts to the Japan clock once, so that the divisions below fall on Japanese dates. For Unix
  // time 0 this is 32400, or 09:00: game day 0, week -1 and two-week period -1.
  const int64_t japan = ClampTime(unixTime) + UnixDateTimeJapan;
  GameCalendar c;
  c.dayCount = ToInt32(FloorDiv(japan - GameUnixDateTime, Day));
  // 1970-01-05 (game day 4) is the first Monday.
  c.weekCount = ToInt32(FloorDiv(static_cast<int64_t>(c.dayCount) - 4, UserCommonManager::WeekDayCount));
  c.week2Count = ToInt32(FloorDiv(c.weekCount, 2));

  // Japan-clock date-times first, Unix seconds at the end.
  const int64_t japanDay = FloorDiv(japan, Day);
  int64_t nextDay = japanDay * Day + GameUnixDateTime;
  // The candidate is 03:00 of the current date. At 02:59 it still lies ahead; at exactly 03:00 it
  // counts as passed and the next day's is taken.
  if (nextDay <= japan) nextDay += Day;
  // Monday 03:00 that begins the next week (two-week period): day 4 plus 7 (14) per step.
  const int64_t nextWeek = GameUnixDateTime + (4 + int64_t{UserCommonManager::WeekDayCount} * (c.weekCount + int64_t{1})) * Day;
  const int64_t nextWeek2 =
      GameUnixDateTime + (4 + 2 * int64_t{UserCommonManager::WeekDayCount} * (c.week2Count + int64_t{1})) * Day;
  int64_t y = 0, m = 0, d = 0;
  CivilFromDays(japanDay, y, m, d);
  int64_t nextMonth = DaysFromCivil(y, m, 1) * Day + GameUnixDateTime;
  // Works like the day: on the 1st before 03:00 the boundary is still that morning's. On 31
  // December at noon the month passes 12 and becomes January of the next year.
  if (nextMonth <= japan) {
    if (++m > 12) {
      m = 1;
      ++y;
    }
    nextMonth = DaysFromCivil(y, m, 1) * Day + GameUnixDateTime;
  }
  c.nextDayTime = nextDay - UnixDateTimeJapan;
  c.nextWeekTime = nextWeek - UnixDateTimeJapan;
  c.nextWeek2Time = nextWeek2 - UnixDateTimeJapan;
  c.nextMonthTime = nextMonth - UnixDateTimeJapan;
  return c;
}

std::string GameCalendar::JapanDateTimeText(int64_t unixTime) {
  const int64_t japan = ClampTime(unixTime) + UserCommonManager::UnixDateTimeJapan;
  // Rounding down keeps the second of the day between 0 and 86399 for times before 1970 as well.
  // Unix time 0 gives "1970-01-01 09:00:00".
  const int64_t day = FloorDiv(japan, UserCommonManager::Day);
  const int64_t second = japan - day * UserCommonManager::Day;
  int64_t y = 0, m = 0, d = 0;
  CivilFromDays(day, y, m, d);
  return fmt::format("{:04d}-{:02d}-{:02d} {:02d}:{:02d}:{:02d}", y, m, d, second / 3600, second % 3600 / 60, second % 60);
}

void UserCommonManager::Synchronize(int64_t serverTime) {
  baseTime_ = serverTime;
  // Pairs with baseTime_: Update derives the time from the real seconds passed since this reading,
  // so the two must be replaced together.
  differenceTime_ = RealSecondsSinceStartUp();
  countTimer_ = RealSecondsSinceStartUp();
  nowTime_.SetValue(baseTime_);

  const GameCalendar c = GameCalendar::At(NowTimeValue());
  dayCount_ = c.dayCount;
  weekCount_ = c.weekCount;
  week2Count_ = c.week2Count;
  // The accessors subtract the same shift again, so callers get Unix seconds back.
  nextDayTime_ = c.nextDayTime + UnixDateTimeJapan;
  nextWeekTime_ = c.nextWeekTime + UnixDateTimeJapan;
  nextWeek2Time_ = c.nextWeek2Time + UnixDateTimeJapan;
  nextMonthTime_ = c.nextMonthTime + UnixDateTimeJapan;
}

void UserCommonManager::Update() {
  const int64_t c = RealSecondsSinceStartUp();
  if (c == countTimer_) {
    RestUntilNextSecond();
    return;
  }
  countTimer_ = c;
  // Computed from the synchronisation point rather than counted up, so a long frame loses no
  // seconds. With base 1000 taken at second 50, a reading of 53 gives 1003 even if 51 and 52 were
  // never seen.
  nowTime_.SetValue(c + baseTime_ - differenceTime_);
  RefreshRemainingTimes();
  // Raised on every whole second while the boundary has passed without a new
  // synchronisation; listeners guard against the repeats.
  if (nextDayRemainingTime_.Value() == 0) onNextDay_.Emit();
}

void UserCommonManager::RestUntilNextSecond() {
  platform::engine::Engine* e = platform::engine::Engine::Current();
  if (e == nullptr || !e->IsHeadless() || dynamic_cast<const platform::engine::ManualClock*>(&e->Clock()) == nullptr)
    return;
  SecondWakes* wakes = e->TryGetService<SecondWakes>();
  // Without the service nothing would restore the update hook, so the manager stays in the update
  // pass.
  if (wakes == nullptr) return;
  // The clock readings whose whole second since start-up is countTimer_.
  const int64_t start = e->Times().startNanos;
  const int64_t now = e->Clock().NowNanos();
  const int64_t from = start + countTimer_ * platform::engine::kNanosPerSecond;
  const int64_t until = from + platform::engine::kNanosPerSecond;
  // Rests only if the clock reading lies inside the second already handled. With the start at 0
  // and countTimer_ at 5, that is from 5 s up to but not including 6 s.
  if (countTimer_ < 0 || now < from || now >= until) return;
  wakes->Add(this, from, until);
  // Clears the update bit alone and leaves the other frame hooks as they are; WakeDue sets the
  // same bit again.
  SetFrameHooks(FrameHooks() & ~platform::engine::kUpdateHook);
}

void UserCommonManager::RefreshRemainingTimes() {
  const int64_t japan = ClampTime(NowTimeValue()) + UnixDateTimeJapan;
  // A boundary that has passed counts as 0, never negative. The boundaries are still 0 before the
  // first synchronisation, so the remaining times come out as 0 then too.
  auto remaining = [japan](int64_t boundary) { return ToInt32(boundary - japan > 0 ? boundary - japan : 0); };
  nextWeekRemainingTime_.SetValue(remaining(nextWeekTime_));
  nextWeek2RemainingTime_.SetValue(remaining(nextWeek2Time_));
  nextDayRemainingTime_.SetValue(remaining(nextDayTime_));
}

void UserCommonManager::UpdateUserId() {
  userId_ = Hooks().loadUserId ? Hooks().loadUserId().value_or(std::string()) : std::string();
  IUserTracking* tracking = Tracking();
  if (tracking && !userId_.empty()) {
    tracking->AddSessionCallbackParameter(UserIdParameter, userId_);
    tracking->AddSessionPartnerParameter(UserIdParameter, userId_);
  }
  // Unlike the session parameters, the analytics id is also set when it is empty, which replaces
  // the id given before.
  if (tracking) tracking->SetAnalyticsUserId(userId_);
}

std::string UserCommonManager::GetFormattedId(const std::string& id) {
  std::string out;
  // Stops at the end of a short id, so substr never starts beyond it: "12345" becomes "123.45" and
  // an empty id stays empty.
  for (size_t start = 0; start < 9 && start < id.size(); start += 3) {
    if (!out.empty()) out += '.';
    out += id.substr(start, 3);
  }
  return out;
}

Data::Network::LoginInfo UserCommonManager::GetLoginInfo() const {
  std::string userId = userId_;
  // The app root's clock decides the user id when there is one; this component's own copy serves
  // only without a root. The password is loaded anew on each call and not stored here.
  if (UserCommonManager* root = AppHooks::RootClock()) userId = root->UserId();
  std::string passWord = Hooks().loadPassWord ? Hooks().loadPassWord().value_or(std::string()) : std::string();
  return Data::Network::LoginInfo(userId, std::move(passWord));
}

void UserCommonManager::SetLocalize(LocalizeType localizeType) {
  localize_ = localizeType;
  if (IFontTarget* font = Font()) font->SetFont(localizeType);
  // Without the save hook the choice lasts only until StatusUpdate loads the language again.
  if (Hooks().saveLocalizeType) Hooks().saveLocalizeType(localizeType);
}

void UserCommonManager::SetActiveNotice(bool isActive) {
  if (INoticeTarget* notification = Notification()) notification->SetActiveNotice(isActive);
  if (Hooks().saveActiveNotice) Hooks().saveActiveNotice(isActive);
}

void UserCommonManager::UpdateAdSkip() {
  // With no hook the result is false. The event follows every check, changed or not, so listeners
  // must accept a repeated value.
  isAdSkip_ = Hooks().isSpecialStatusActive && Hooks().isSpecialStatusActive(AdSkipStatusId, NowTimeValue());
  onAdSkipCallback_.Emit();
}

// Changes the flag in memory without saving it, so the next UpdateAdSkip replaces it with the
// saved status.
void UserCommonManager::SetAdSkip(bool isAd) {
  isAdSkip_ = isAd;
  onAdSkipCallback_.Emit();
}

void UserCommonManager::UpdateSound() {
  IVolumeTarget* sound = Sound();
  if (sound == nullptr) return;
  const UserCommonHooks& hooks = Hooks();
  // Each volume stands alone: a missing loader leaves that one volume of the target untouched.
  if (hooks.loadBgmVolume) sound->SetBgmVolume(hooks.loadBgmVolume());
  if (hooks.loadBattleSeVolume) sound->SetBattleSeVolume(hooks.loadBattleSeVolume());
  if (hooks.loadUISeVolume) sound->SetUISeVolume(hooks.loadUISeVolume());
}

void UserCommonManager::CallbackReflesh() {
  onAdSkipCallback_.Clear();
  onNextDay_.Clear();
}

void UserCommonManager::OnDestroy() {
  // The app is ending: a failed write is reported, never thrown out of the shutdown.
  try {
    if (Hooks().syncSettings) Hooks().syncSettings();
  } catch (const std::exception& e) {
    platform::engine::Log::Error(std::string("user settings not written: ") + e.what());
  }
}

// Shows the largest unit that reaches 1 and drops the rest: 7199 gives 1 with the hour word, 59
// gives 59 with the second word. Zero and negative times give an empty text. A size above 0 is
// applied to the number, not to the unit.
std::string UserCommonManager::GetTimeText(int64_t time, int32_t size) {
  if (time <= 0) return {};
  int32_t number = 0;
  std::string unit;
  if (const int32_t days = ToInt32(time / Day); days >= 1) {
    number = days;
    unit = ScriptLocalization::Common::Day();
  } else if (const int32_t hours = ToInt32(time % Day / Hour); hours >= 1) {
    number = hours;
    unit = ScriptLocalization::Common::Hour();
  } else if (const int32_t minutes = ToInt32(time % Hour / Minute); minutes >= 1) {
    number = minutes;
    unit = ScriptLocalization::Common::Minute();
  } else {
    number = ToInt32(time % Minute);
    unit = ScriptLocalization::Common::Second();
  }
  std::string text = std::to_string(number);
  if (size > 0) text = Define::SizeHtmlText(text, size);
  return text + unit;
}

// Leaves out units that are zero and has no days, so hours run on: 90000 gives 25 hours, 3605
// gives 1 hour 5 seconds. Zero or a negative time is shown as 0 seconds.
std::string UserCommonManager::GetTimeFormat(int64_t time) {
  const int32_t hours = ToInt32(time / Hour);
  const int32_t minutes = ToInt32(time % Hour / Minute);
  const int32_t seconds = ToInt32(time % Minute);
  std::string text;
  if (hours > 0) text += std::to_string(hours) + ScriptLocalization::Common::Hour();
  if (minutes > 0) text += std::to_string(minutes) + ScriptLocalization::Common::Minute();
  if (seconds > 0) text += std::to_string(seconds) + ScriptLocalization::Common::Second();
  if (hours <= 0 && minutes <= 0 && seconds <= 0) text = "0" + ScriptLocalization::Common::Second();
  return text;
}

// Minutes are not cut at 60: 3725 gives "62:05".
std::string UserCommonManager::GetTimeFormatMinute(int64_t time) {
  return D2(ToInt32(time / Minute)) + ":" + D2(ToInt32(time % Minute));
}

std::string UserCommonManager::GetTimeFormatHour(int64_t time) {
  return D2(ToInt32(time / Hour)) + ":" + D2(ToInt32(time % Hour / Minute)) + ":" + D2(ToInt32(time % Minute));
}

std::string UserCommonManager::GetTimeFormatHourOrMinute(int64_t time) {
  // Exactly one hour still takes the minute form, "60:00". Above that the seconds are dropped and
  // the two fields are hours and minutes, so 3725 gives "01:02".
  if (time <= Hour) return GetTimeFormatMinute(time);
  return D2(ToInt32(time / Hour)) + ":" + D2(ToInt32(time % Hour / Minute));
}

}  // namespace Orvane::Utility
