// Every key of every save file: its file, its key string letter for letter, the shape
// of what storage holds under it, the value a fresh installation loads, and that a
// saved value comes back from storage through the group's own load.
#include <functional>
#include <map>
#include <set>

#include "SaveFixture.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/records/RecordDump.h"
#include "platform/engine/Log.h"

namespace savetest {
namespace {

using namespace Orvane;
using namespace Orvane::Data;
using Json = nlohmann::json;

// Groups the JSON value types a key may hold in storage. The numeric type behind an Int is left
// out on purpose, so int32_t, int64_t and enum values all count as Int, while Float stays apart so
// that a volume or scale written as an integer is noticed.
enum class Shape { Int, Float, Bool, Text, List, Record };

// Maps the parsed JSON type to a Shape and looks at the top value alone. The elements of a List
// and the fields of a Record are not inspected here; their content is compared later, when
// loadsSample runs.
Shape ShapeOf(const Json& j) {
  switch (j.type()) {
    // The JSON library keeps integers in two types, and its parser reads a number without a minus
    // sign as unsigned. A stored 12 comes back as number_unsigned and a stored -1 as
    // number_integer, so both labels must lead to Int or plain counters would fail the shape
    // check.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return Shape::Int;
    case Json::value_t::number_float: return Shape::Float;
    case Json::value_t::boolean: return Shape::Bool;
    case Json::value_t::string: return Shape::Text;
    case Json::value_t::array: return Shape::List;
    // Objects end up here, together with the types that have no label above, such as null. Record
    // therefore means none of the other five shapes, and loadsSample is what shows that the
    // content can be read back.
    default: return Shape::Record;
  }
}

// One line of the table, with the value type hidden behind the three functions so that an int, a
// list and an optional record fit in the same vector. The tests loop over rows without knowing the
// type; Row is the place where it is still known.
struct KeyRow {
  // Used in failure messages alone. It is not compared with the stored key, and in some rows the
  // two differ: UserSetting.eUISeVolume is stored as OtherSE.
  std::string name;
  K kind;
  // The exact text expected in storage. It has to be unique within its file but not across files:
  // StatusList and EquipmentId appear under several kinds.
  std::string key;
  Shape shape;
  // Meaningful only while nothing has been saved under this key; after saveSample it would compare
  // the sample with the default and return false.
  std::function<bool()> loadsDefault;
  std::function<void()> saveSample;
  // Meaningful only after saveSample of the same row. It calls the group's own load and compares
  // the result with the sample kept in the row.
  std::function<bool()> loadsSample;
};

// The same stored form means the same value, masked fields and seeds included.
template <typename T>
bool SameStored(const T& x, const T& y) {
  // Comparing the JSON forms needs no operator== on the save types. It also looks through
  // pointers: a reloaded gacha list holds new shared_ptr objects, so comparing the pointers would
  // fail although the records are the same.
  return Json(x) == Json(y);
}

// Turns typed load and save functions into an untyped KeyRow. T can't be deduced from a plain
// function passed as std::function, so callers spell it out, as in Row<I>. The sample should
// differ from the default, otherwise loadsSample could not tell a stored value from the fallback.
template <typename T>
KeyRow Row(std::string name, K kind, std::string key, Shape shape, std::function<T()> load,
           std::function<void(T)> save, std::function<bool(const T&)> isDefault, T sample) {
  // The lambdas hold copies, so a row stays usable after Row returns. load goes into two of them
  // and sample into two, which means that what is saved and what is later expected start from the
  // same object, seeds included. No load or save runs at this point.
  return KeyRow{std::move(name), kind, std::move(key), shape,
                [load, isDefault] { return isDefault(load()); },
                [save, sample] { save(sample); },
                [load, sample] { return SameStored(load(), sample); }};
}

// Builds the check for a default that is one fixed value. T is deduced from the argument, so some
// callers must name it: Is<L>(0) keeps the comparison at 64 bits, whereas Is(0) would narrow the
// loaded value to int first, and 4,294,967,296 would then pass as 0.
template <typename T>
std::function<bool(const T&)> Is(T expected) {
  // The expected value is copied into the lambda, because the parameter is gone by the time a test
  // runs the check.
  return [expected](const T& v) { return SameStored(v, expected); };
}
// The default check for list keys. It asks for no elements at all, so a load that returned one
// default-built record would be reported.
template <typename T>
std::function<bool(const std::vector<T>&)> Empty() {
  return [](const std::vector<T>& v) { return v.empty(); };
}

// Makes a list sample of exactly one record. The caller names R and the setter types are deduced;
// R must be default constructible. Fields that no setter touches keep the values of the default
// constructor and are still part of the later comparison.
template <typename R, typename... Set>
std::vector<R> One(Set... set) {
  // The fold over the comma operator runs the setters from left to right on the same record, so a
  // later one would win if two set the same field. With no setter the untouched default record is
  // used.
  R r;
  (set(r), ...);
  // The braces make a vector with one copy of r.
  return {r};
}

// The table that the tests loop over. Expected values and samples are built anew on each call, but
// saving and loading wait until a test invokes a row's functions. A new key needs a row here, or
// the exact key comparison in the save test fails as soon as something writes it in these tests.
std::vector<KeyRow> AllKeys() {
  using Text = std::optional<std::string>;
  using I = int32_t;
  using L = int64_t;
  std::vector<KeyRow> rows;
  // Takes the row by value and moves it in, so the strings and the stored functions are not copied
  // a second time.
  auto add = [&](KeyRow r) { rows.push_back(std::move(r)); };

  // UserData and UserIdBackUp.
  add(Row<Text>("User.Id", K::UserData, "Id", Shape::Text, DS::User::LoadUserId, DS::User::SaveUserId,
                Is<Text>(std::nullopt), Text("u-100")));
  // The Text rows expect nullopt on a fresh installation: the load reports that there is no value
  // instead of making one up. UserSetting.UserName works the other way and returns a plain string
  // with a real default.
  add(Row<Text>("User.PassWord", K::UserData, "PassWord", Shape::Text, DS::User::LoadPassWord,
                DS::User::SavePassWord, Is<Text>(std::nullopt), Text("pw")));
  add(Row<Text>("User.TransferId", K::UserData, "TransferId", Shape::Text, DS::User::LoadTransferId,
                DS::User::SaveTransferId, Is<Text>(std::nullopt), Text("t-1")));
  add(Row<bool>("User.AccountLock", K::UserData, "AccountLock", Shape::Bool, DS::User::LoadAccountLock,
                DS::User::SaveAccountLock, Is(false), true));
  add(Row<bool>("User.CreateComplete", K::UserData, "CreateComplete", Shape::Bool, DS::User::LoadCreateComplete,
                DS::User::SaveCreateComplete, Is(false), true));
  add(Row<bool>("User.UserDataDeleteFlag", K::UserData, "UserDataDeleteFlag", Shape::Bool,
                DS::User::LoadUserDataDeleteFlag, DS::User::SaveUserDataDeleteFlag, Is(false), true));
  // The key text Id is used in UserData as well. The two rows don't clash, since duplicates are
  // looked for per file.
  add(Row<Text>("UserIdBackUp.Id", K::UserIdBackUp, "Id", Shape::Text, DS::UserIdBackUp::LoadUserId,
                DS::UserIdBackUp::SaveUserId, Is<Text>(std::nullopt), Text("u-100")));

  // UserStatus.
  add(Row<I>("Login.LoginCount", K::UserStatus, "LoginCount", Shape::Int, DS::Login::LoadLoginCount,
             DS::Login::SaveLoginCount, Is(0), 12));
  add(Row<I>("Login.LoginBonusCount", K::UserStatus, "LoginBonusCount", Shape::Int, DS::Login::LoadLoginBonusCount,
             DS::Login::SaveLoginBonusCount, Is(0), 4));
  // The spelling Receave is part of the stored key. Correcting it in the store would leave a value
  // that was already saved under this text out of reach, and this row would fail because it looks
  // for the old letters.
  add(Row<bool>("Login.IsPossibleReceaveLoginBonus", K::UserStatus, "IsPossibleReceaveLoginBonus", Shape::Bool,
                DS::Login::LoadPossibleReceaveLoginBonusFlag, DS::Login::SavePossibleReceaveLoginBonusFlag, Is(false),
                true));
  add(Row<bool>("Login.IsCompleteLoginBonus", K::UserStatus, "IsCompleteLoginBonus", Shape::Bool,
                DS::Login::LoadCompleteLoginBonusFlag, DS::Login::SaveCompleteLoginBonusFlag, Is(false), true));
  add(Row<bool>("Login.NormalFirstLogin", K::UserStatus, "NormalFirstLogin", Shape::Bool,
                DS::Login::LoadNormalFirstLogin, DS::Login::SaveNormalFirstLogin, Is(false), true));
  add(Row<bool>("Login.ReincarnationFirstLogin", K::UserStatus, "ReincarnationFirstLogin", Shape::Bool,
                DS::Login::LoadReincarnationFirstLogin, DS::Login::SaveReincarnationFirstLogin, Is(false), true));
  add(Row<bool>("Login.ResetWeekly", K::UserStatus, "ResetWeekly", Shape::Bool, DS::Login::LoadResetWeekly,
                DS::Login::SaveResetWeekly, Is(false), true));
  // The one record gets both a type and a level, so the comparison covers an enum field and a
  // number field of the same record.
  add(Row<std::vector<LevelUpStatusSaveData>>(
      "LevelUpStatus.LevelUpStatusList", K::UserStatus, "LevelUpStatusList", Shape::List,
      DS::LevelUpStatus::LoadLevelUpStatusData, DS::LevelUpStatus::SaveLevelUpStatusData,
      Empty<LevelUpStatusSaveData>(), One<LevelUpStatusSaveData>([](auto& r) {
        r.SetStatusType(HeroStatusType::Attack);
        r.SetLevel(40);
      })));
  add(Row<I>("LevelUpStatus.BrillianceAttackLevel", K::UserStatus, "BrillianceAttackLevel", Shape::Int,
             DS::LevelUpStatus::LoadBrillianceAttackLevel, DS::LevelUpStatus::SaveBrillianceAttackLevel, Is(0), 3));
  add(Row<bool>("LevelUpStatus.OpenBrillianceAttackFlag", K::UserStatus, "OpenBrillianceAttackFlag", Shape::Bool,
                DS::LevelUpStatus::LoadOpenBrillianceAttackFlag, DS::LevelUpStatus::SaveOpenBrillianceAttackFlag,
                Is(false), true));
  add(Row<I>("LevelUpStatus.HeroMaxLevel", K::UserStatus, "HeroMaxLevel", Shape::Int,
             DS::LevelUpStatus::LoadHeroMaxLevel, DS::LevelUpStatus::SaveHeroMaxLevel, Is(0), 250));
  // The list holds shared_ptr elements, and the element here is built as NormalGachaSaveData. The
  // dump test reads this sample again and expects that type name under $type, so changing the
  // class here means changing it there.
  add(Row<GachaSaveDataList>("Gacha.GachaSaveData", K::UserStatus, "GachaSaveData", Shape::List,
                             DS::Gacha::LoadGachaDataList, DS::Gacha::SaveGachaDataList,
                             [](const GachaSaveDataList& v) { return v.empty(); },
                             GachaSaveDataList{std::make_shared<NormalGachaSaveData>(GachaType::WeaponArmor)}));
  // The neighbouring time rows use samples that differ by at least one: 1'700'000'000 here and
  // 1'700'000'001 in the next. A load that read its neighbour's key would thus return a wrong
  // number instead of passing by chance.
  add(Row<L>("Other.OfflineRewardTime", K::UserStatus, "OfflineRewardTime", Shape::Int,
             DS::Other::LoadOfflineRewardTime, DS::Other::SaveOfflineRewardTime, Is<L>(0), 1'700'000'000));
  add(Row<L>("Other.AdOfflineRewardTime", K::UserStatus, "AdOfflineRewardTime", Shape::Int,
             DS::Other::LoadAdOfflineRewardTime, DS::Other::SaveAdOfflineRewardTime, Is<L>(0), 1'700'000'001));
  add(Row<std::vector<CanningSaveData>>("Other.CanningList", K::UserStatus, "CanningList", Shape::List,
                                        DS::Other::LoadCanningDataList, DS::Other::SaveCanningDataList,
                                        Empty<CanningSaveData>(), One<CanningSaveData>([](auto& r) {
                                          r.SetCanningType(CanningType::GoldMatatabiUp);
                                          r.SetEndTime(1'700'000'900);
                                        })));
  add(Row<std::vector<CollectionSaveData>>("Collection.CollectionLevelList", K::UserStatus, "CollectionLevelList",
                                           Shape::List, DS::Collection::LoadCollectionDataList,
                                           DS::Collection::SaveCollectionDataList, Empty<CollectionSaveData>(),
                                           One<CollectionSaveData>([](auto& r) { r.SetId(9); })));
  add(Row<bool>("Other.SpeedUp", K::UserStatus, "SpeedUp", Shape::Bool, DS::Other::LoadSpeedUpFlag,
                DS::Other::SaveSpeedUpFlag, Is(false), true));
  add(Row<L>("Other.SpeedUpEndTime", K::UserStatus, "SpeedUpEndTime", Shape::Int, DS::Other::LoadSpeedUpEndTime,
             DS::Other::SaveSpeedUpEndTime, Is<L>(0), 1'700'003'600));
  // The negative id checks that the sign survives the trip through storage.
  add(Row<std::vector<ShopSaveData>>("Shop.ShopData", K::UserStatus, "ShopData", Shape::List,
                                     DS::Shop::LoadShopSaveDataList, DS::Shop::SaveShopSaveDataList,
                                     Empty<ShopSaveData>(), One<ShopSaveData>([](auto& r) { r.SetSaleId(-1); })));
  // The three tutorial masks get different samples: 0b1010 is 10, 0b10 is 2 and the last is 1. If
  // one of the loads read the key of another, its number would not match.
  add(Row<L>("Tutorial.Tutorial", K::UserStatus, "Tutorial", Shape::Int, DS::Tutorial::LoadTutorial,
             DS::Tutorial::SaveTutorial, Is<L>(0), 0b1010));
  add(Row<L>("Tutorial.NotResetTutorial", K::UserStatus, "NotResetTutorial", Shape::Int,
             DS::Tutorial::LoadNotResetTutorial, DS::Tutorial::SaveNotResetTutorial, Is<L>(0), 0b10));
  add(Row<L>("Tutorial.AlwaysResetTutorial", K::UserStatus, "AlwaysResetTutorial", Shape::Int,
             DS::Tutorial::LoadAlwaysResetTutorial, DS::Tutorial::SaveAlwaysResetTutorial, Is<L>(0), 1));
  // Two entries in a fixed order, so the comparison notices a list that comes back shortened or
  // rearranged.
  add(Row<std::vector<TutorialType>>("Tutorial.TutorialList", K::UserStatus, "TutorialList", Shape::List,
                                     DS::Tutorial::LoadTutorialList, DS::Tutorial::SaveTutorialList,
                                     Empty<TutorialType>(),
                                     std::vector<TutorialType>{TutorialType::StartTutorial, TutorialType::Reincarnation}));
  // The default is true, so the sample has to be false. A load that fell back on a plain false for
  // a missing key would fail the fresh install test. The other flags with Is(true) follow the same
  // pattern.
  add(Row<bool>("Tutorial.TutorialFlag", K::UserStatus, "TutorialFlag", Shape::Bool, DS::Tutorial::LoadTutorialFlag,
                DS::Tutorial::SaveTutorialFlag, Is(true), false));

  // UserStatus2. The two seeds' defaults come from the device clock, fixed at
  // xx:34:56.789 by the test.
  add(Row<I>("Other.OfflineRewardSeed", K::UserStatus2, "OfflineRewardSeed", Shape::Int,
             DS::Other::LoadOfflineRewardSeed, DS::Other::SaveOfflineRewardSeed, Is(3'456'789), 77));
  // Both seed rows work out their default when the load runs, so loadsDefault holds only after the
  // test has fixed the clock. The first expected value reads as the clock's figures side by side:
  // 34 * 100000 + 56 * 1000 + 789 = 3'456'789. This second seed has a different value for the same
  // time, so a mix-up of the two would show.
  add(Row<I>("Other.AdOfflineRewardSeed", K::UserStatus2, "AdOfflineRewardSeed", Shape::Int,
             DS::Other::LoadAdOfflineRewardSeed, DS::Other::SaveAdOfflineRewardSeed, Is(33'636'297), 78));
  add(Row<I>("Other.AdCount", K::UserStatus2, "AdCount", Shape::Int, DS::Other::LoadAdCount, DS::Other::SaveAdCount,
             Is(0), 5));
  // One true and one false entry check both the length and the position of the flags; a list of
  // equal flags would not reveal a changed order.
  add(Row<std::vector<bool>>("Shop.FreeGemReceaveList", K::UserStatus2, "FreeGemReceaveList", Shape::List,
                             DS::Shop::LoadFreeGemReceaveList, DS::Shop::SaveFreeGemReceaveList,
                             [](const std::vector<bool>& v) { return v.empty(); }, std::vector<bool>{true, false}));
  add(Row<bool>("Other.GemProvidedDaily", K::UserStatus2, "GemProvidedDaily", Shape::Bool,
                DS::Other::LoadGemProvidedDailyFlag, DS::Other::SaveGemProvidedDailyFlag, Is(false), true));
  // An enum whose stored form is a number, hence Shape::Int. If its JSON conversion were changed
  // to write names, the shape check would fail with Text.
  add(Row<AccountLinkRewardStatus>("Other.AccountLinkRewardStatus", K::UserStatus2, "AccountLinkRewardStatus",
                                   Shape::Int, DS::Other::LoadAccountLinkRewardStatus,
                                   DS::Other::SaveAccountLinkRewardStatus, Is(AccountLinkRewardStatus::None),
                                   AccountLinkRewardStatus::Link));
  add(Row<bool>("FriendInvitation.FriendInvitationIdInputFlag", K::UserStatus2, "FriendInvitationIdInputFlag",
                Shape::Bool, DS::FriendInvitation::LoadFriendInvitationIdInputFlag,
                DS::FriendInvitation::SaveFriendInvitationIdInputFlag, Is(false), true));
  add(Row<I>("FriendInvitation.FriendInvitationRewardCount", K::UserStatus2, "FriendInvitationRewardCount",
             Shape::Int, DS::FriendInvitation::LoadFriendInvitationRewardCount,
             DS::FriendInvitation::SaveFriendInvitationRewardCount, Is(0), 2));
  add(Row<std::vector<ReviewKind>>("Other.ReviewKindList", K::UserStatus2, "ReviewKindList", Shape::List,
                                   DS::Other::LoadReviewList, DS::Other::SaveReviewList, Empty<ReviewKind>(),
                                   std::vector<ReviewKind>{ReviewKind::BeginnerQuest3}));
  add(Row<bool>("Other.IsReview", K::UserStatus2, "IsReview", Shape::Bool, DS::Other::LoadReviewFlag,
                DS::Other::SaveReviewFlag, Is(false), true));
  add(Row<bool>("Other.CanReceaveBoiledMackerel", K::UserStatus2, "CanReceaveBoiledMackerel", Shape::Bool,
                DS::Other::LoadReceaveBoiledMackerelFlag, DS::Other::SaveReceaveBoiledMackerelFlag, Is(false), true));
  add(Row<bool>("Gacha.CanGachaReconstruction", K::UserStatus2, "CanGachaReconstruction", Shape::Bool,
                DS::Gacha::LoadGachaReconstructionFlag, DS::Gacha::SaveGachaReconstructionFlag, Is(false), true));
  // The sample is larger than 32 bits can hold. Cut down to 32 bits, 5'000'000'000 would come back
  // as 705'032'704, so this row fails if the ids are narrowed anywhere between save and load.
  add(Row<std::vector<L>>("Other.AlreadyNoticeInfoIdList", K::UserStatus2, "AlreadyNoticeInfoIdList", Shape::List,
                          DS::Other::LoadAlreadyNoticeInfoIdList, DS::Other::SaveAlreadyNoticeInfoIdList, Empty<L>(),
                          std::vector<L>{5'000'000'000LL}));
  add(Row<bool>("Other.XFollowReward", K::UserStatus2, "XFollowReward", Shape::Bool, DS::Other::LoadXFollowRewardFlag,
                DS::Other::SaveXFollowRewardFlag, Is(true), false));
  // The fresh value is Notice, not the None that AccountLinkRewardStatus starts with. Is compares
  // stored numbers, so the row also fails if the load returns another member.
  add(Row<SnsGameShareStatus>("Other.SnsGameShareStatus", K::UserStatus2, "SnsGameShareStatus", Shape::Int,
                              DS::Other::LoadSnsGameShareStatus, DS::Other::SaveSnsGameShareStatus,
                              Is(SnsGameShareStatus::Notice), SnsGameShareStatus::GetReward));
  add(Row<L>("Other.LoginTime", K::UserStatus2, "LoginTime", Shape::Int, DS::Other::LoadLoginTime,
             DS::Other::SaveLoginTime, Is<L>(0), 1'700'000'000));
  // The stored key carries the prefix "2." that the row's name lacks, and the value lives in
  // UserStatus2 while the other LevelUpStatus rows use UserStatus. Dropping the prefix or moving
  // the key to the group's usual file would make the save test fail. The default is 1, not 0.
  add(Row<I>("LevelUpStatus.LevelUpSpeed", K::UserStatus2, "2.LevelUpSpeed", Shape::Int,
             DS::LevelUpStatus::LoadLevelUpSpeed, DS::LevelUpStatus::SaveLevelUpSpeed, Is(1), 10));
  add(Row<bool>("Other.DayUniquePurchase", K::UserStatus2, "DayUniquePurchase", Shape::Bool,
                DS::Other::LoadDayUniquePurchaseFlag, DS::Other::SaveDayUniquePurchaseFlag, Is(false), true));

  // UserSetting.
  add(Row<std::string>("UserSetting.UserName", K::UserSetting, "UserName", Shape::Text, DS::UserSetting::LoadUserName,
                       DS::UserSetting::SaveUserName, Is<std::string>("プレイヤー"), "Mike"));
  add(Row<I>("UserSetting.FavoriteNya", K::UserSetting, "FavoriteNya", Shape::Int,
             DS::UserSetting::LoadFavoriteCharacter, DS::UserSetting::SaveFavoriteCharacter, Is(0), 3));
  // Another enum kept as a number. The sample is a member other than the default, so a load that
  // ignored the stored value would return Japanese and fail.
  add(Row<LocalizeType>("UserSetting.Localize", K::UserSetting, "Localize", Shape::Int,
                        DS::UserSetting::LoadLocalizeType, DS::UserSetting::SaveLocalizeType,
                        Is(LocalizeType::Japanese), LocalizeType::Korean));
  // The f suffix matters. JSON keeps numbers as double, and 0.7f widens to about 0.69999999, which
  // is not the double 0.7. With float on both sides the widened values are identical; with Is(0.7)
  // they would differ.
  add(Row<float>("UserSetting.BGM", K::UserSetting, "BGM", Shape::Float, DS::UserSetting::LoadBgmVolume,
                 DS::UserSetting::SaveBgmVolume, Is(0.7f), 0.25f));
  // The volume samples 0.25, 0.5 and 0.125 are exact in binary, so no rounding can blur the
  // comparison, and they differ from one another, so a volume read from the wrong key is noticed.
  add(Row<float>("UserSetting.BattleSE", K::UserSetting, "BattleSE", Shape::Float, DS::UserSetting::LoadBattleSeVolume,
                 DS::UserSetting::SaveBattleSeVolume, Is(1.0f), 0.5f));
  // The stored key is OtherSE, which neither the row's name nor the function names suggest. The
  // key text is what ties the setting to its saved value, so it can't be brought in line with the
  // names without losing that value.
  add(Row<float>("UserSetting.eUISeVolume", K::UserSetting, "OtherSE", Shape::Float, DS::UserSetting::LoadUISeVolume,
                 DS::UserSetting::SaveUISeVolume, Is(1.0f), 0.125f));
  add(Row<I>("UserSetting.SelectBGM", K::UserSetting, "SelectBGM", Shape::Int, DS::UserSetting::LoadSelectBgm,
             DS::UserSetting::SaveSelectBgm, Is(0), 2));
  add(Row<bool>("UserSetting.ActiveNotice", K::UserSetting, "ActiveNotice", Shape::Bool,
                DS::UserSetting::LoadActiveNotice, DS::UserSetting::SaveActiveNotice, Is(true), false));
  add(Row<bool>("UserSetting.ShakeScreen", K::UserSetting, "ShakeScreen", Shape::Bool,
                DS::UserSetting::LoadShakeScreenFlag, DS::UserSetting::SaveShakeScreenFlag, Is(true), false));
  add(Row<bool>("UserSetting.AutoEnergyConservation", K::UserSetting, "AutoEnergyConservation", Shape::Bool,
                DS::UserSetting::LoadAutoEnergyConservationFlag, DS::UserSetting::SaveAutoEnergyConservationFlag,
                Is(true), false));
  add(Row<bool>("UserSetting.HighSpeedLevelUp", K::UserSetting, "HighSpeedLevelUp", Shape::Bool,
                DS::UserSetting::LoadHighSpeedLevelUpFlag, DS::UserSetting::SaveHighSpeedLevelUpFlag, Is(true),
                false));
  // Here too the key differs from the name: storage holds NoticeSaveData, without the word Icon.
  add(Row<std::vector<NoticeIconSaveData>>(
      "UserSetting.NoticeIconSaveData", K::UserSetting, "NoticeSaveData", Shape::List,
      DS::UserSetting::LoadNoticeIconDataList, DS::UserSetting::SaveNoticeIconDataList, Empty<NoticeIconSaveData>(),
      One<NoticeIconSaveData>([](auto& r) {
        r.SetNoticeSetting(NoticeIconSetting::Bgm);
        r.SetNoticeStatus(NoticeIconStatus::Display);
      })));

  // Items, equipment and characters.
  add(Row<std::vector<ItemStatusSaveData>>("Item.ItemStatusList", K::ItemStatus, "ItemStatusList", Shape::List,
                                           DS::Item::LoadItemStatusData, DS::Item::SaveItemStatusData,
                                           Empty<ItemStatusSaveData>(), One<ItemStatusSaveData>([](auto& r) {
                                             r.SetId(300002);
                                             r.SetInfQuantity(Utility::NumeralEx(123456789, 4));
                                           })));
  // A single amount, yet its shape is Record, because IntegerEx is stored as an object and not as
  // a bare number. The default is checked through Value(), so the check does not depend on how
  // that object is laid out.
  add(Row<Utility::IntegerEx>("Item.PaidGem", K::ItemStatus, "PaidGem", Shape::Record, DS::Item::LoadPaidGem,
                              DS::Item::SavePaidGem, [](const Utility::IntegerEx& v) { return v.Value() == 0; },
                              Utility::IntegerEx(int64_t{980})));
  // StatusList is the key in several equipment files. What keeps the weapon list apart from the
  // armor list is the file, which is why the tests use kind and key together. The dump test
  // expects the id 100002 set here.
  add(Row<std::vector<WeaponStatusSaveData>>("Weapon.StatusList", K::WeaponStatus, "StatusList", Shape::List,
                                             DS::Weapon::LoadWeaponStatusData, DS::Weapon::SaveWeaponStatusData,
                                             Empty<WeaponStatusSaveData>(),
                                             One<WeaponStatusSaveData>([](auto& r) { r.SetId(100002); })));
  add(Row<I>("Weapon.AssaultLevel", K::WeaponStatus, "AssaultLevel", Shape::Int, DS::Weapon::LoadAssaultLevel,
             DS::Weapon::SaveAssaultLevel, Is(0), 6));
  // A fresh installation has an equipped weapon id, 100001, not 0. The armor row does the same
  // with 200001. The dump test reads the sample 100005 again, so the two places must change
  // together.
  add(Row<I>("Weapon.EquipmentId", K::WeaponStatus, "EquipmentId", Shape::Int, DS::Weapon::LoadEquipmentId,
             DS::Weapon::SaveEquipmentId, Is(100001), 100005));
  add(Row<std::vector<ArmorStatusSaveData>>("Armor.StatusList", K::ArmorStatus, "StatusList", Shape::List,
                                            DS::Armor::LoadArmorStatusData, DS::Armor::SaveArmorStatusData,
                                            Empty<ArmorStatusSaveData>(),
                                            One<ArmorStatusSaveData>([](auto& r) { r.SetId(200002); })));
  add(Row<I>("Armor.HeartLevel", K::ArmorStatus, "HeartLevel", Shape::Int, DS::Armor::LoadHeartLevel,
             DS::Armor::SaveHeartLevel, Is(0), 6));
  add(Row<I>("Armor.EquipmentId", K::ArmorStatus, "EquipmentId", Shape::Int, DS::Armor::LoadEquipmentId,
             DS::Armor::SaveEquipmentId, Is(200001), 200004));
  add(Row<std::vector<SpecialMoveStatusSaveData>>(
      "SpecialMove.StatusList", K::SpecialMoveStatus, "StatusList", Shape::List,
      DS::SpecialMove::LoadSpecialMoveStatusData, DS::SpecialMove::SaveSpecialMoveStatusData,
      Empty<SpecialMoveStatusSaveData>(), One<SpecialMoveStatusSaveData>([](auto& r) { r.SetResearchLevel(2); })));
  add(Row<bool>("SpecialMove.AutoFlag", K::SpecialMoveStatus, "AutoFlag", Shape::Bool, DS::SpecialMove::LoadAutoFlag,
                DS::SpecialMove::SaveAutoFlag, Is(true), false));
  add(Row<I>("SpecialMove.SmashLevel", K::SpecialMoveStatus, "SmashLevel", Shape::Int, DS::SpecialMove::LoadSmashLevel,
             DS::SpecialMove::SaveSmashLevel, Is(0), 4));
  // The zero between two ids must keep its place. If a save or load left out zeros, the list would
  // come back as two entries and 400003 would move from the third position to the second.
  add(Row<std::vector<I>>("SpecialMove.EquipmentIdList", K::SpecialMoveStatus, "EquipmentIdList", Shape::List,
                          DS::SpecialMove::LoadEquipmentIdList, DS::SpecialMove::SaveEquipmentIdList, Empty<I>(),
                          std::vector<I>{400001, 0, 400003}));
  add(Row<bool>("SpecialMove.OpenLabFlag", K::SpecialMoveStatus, "OpenLabFlag", Shape::Bool,
                DS::SpecialMove::LoadOpenLabFlag, DS::SpecialMove::SaveOpenLabFlag, Is(false), true));
  add(Row<I>("SpecialMove.ResearchLevel", K::SpecialMoveStatus, "ResearchLevel", Shape::Int,
             DS::SpecialMove::LoadResearchLevel, DS::SpecialMove::SaveResearchLevel, Is(0), 8));
  add(Row<std::vector<TacticsStatusSaveData>>("Tactics.StatusList", K::TacticsStatus, "StatusList", Shape::List,
                                              DS::Tactics::LoadTacticsStatusData, DS::Tactics::SaveTacticsStatusData,
                                              Empty<TacticsStatusSaveData>(),
                                              One<TacticsStatusSaveData>([](auto& r) { r.SetLevel(3); })));
  add(Row<I>("Tactics.StrategyLevel", K::TacticsStatus, "StrategyLevel", Shape::Int, DS::Tactics::LoadStrategyLevel,
             DS::Tactics::SaveStrategyLevel, Is(0), 2));
  add(Row<std::vector<I>>("Tactics.EquipmentIdList", K::TacticsStatus, "EquipmentIdList", Shape::List,
                          DS::Tactics::LoadEquipmentIdList, DS::Tactics::SaveEquipmentIdList, Empty<I>(),
                          std::vector<I>{500002}));
  add(Row<std::vector<GuardianStatusSaveData>>("Guardian.StatusList", K::GuardianStatus, "StatusList", Shape::List,
                                               DS::Guardian::LoadGuardianStatusData,
                                               DS::Guardian::SaveGuardianStatusData, Empty<GuardianStatusSaveData>(),
                                               One<GuardianStatusSaveData>([](auto& r) { r.SetId(600001); })));
  add(Row<I>("Guardian.SpiritLevel", K::GuardianStatus, "SpiritLevel", Shape::Int, DS::Guardian::LoadSpiritLevel,
             DS::Guardian::SaveSpiritLevel, Is(0), 1));
  // The key reads EquipmentId in the singular but holds a list. Under the same text the weapon and
  // armor files hold a single integer, so the shape must be judged for each file.
  add(Row<std::vector<I>>("Guardian.EquipmentId", K::GuardianStatus, "EquipmentId", Shape::List,
                          DS::Guardian::LoadEquipmentIdList, DS::Guardian::SaveEquipmentIdList, Empty<I>(),
                          std::vector<I>{600001, 600002}));
  add(Row<std::vector<SacredTreasureStatusSaveData>>(
      "SacredTreasure.StatusList", K::SacredStatus, "StatusList", Shape::List,
      DS::SacredTreasure::LoadSacredTreasureStatusData, DS::SacredTreasure::SaveSacredTreasureStatusData,
      Empty<SacredTreasureStatusSaveData>(), One<SacredTreasureStatusSaveData>([](auto& r) { r.SetQuantity(2); })));
  // The ids are in descending order on purpose for this check: a store that sorted the list would
  // return 700001 first and fail. The HiddenTreasure.EquipmentList sample, 3 then 1, works the
  // same way.
  add(Row<std::vector<I>>("SacredTreasure.BoxList", K::SacredStatus, "BoxList", Shape::List,
                          DS::SacredTreasure::LoadSacredTreasureBoxData, DS::SacredTreasure::SaveSacredTreasureBoxData,
                          Empty<I>(), std::vector<I>{700003, 700001}));
  add(Row<I>("SacredTreasure.BoxDropSeed", K::SacredStatus, "BoxDropSeed", Shape::Int,
             DS::SacredTreasure::LoadBoxDropSeed, DS::SacredTreasure::SaveBoxDropSeed, Is(0), 4'321'000));
  add(Row<std::vector<SpecialStatusSaveData>>("SpecialStatus.StatusList", K::SpecialStatus, "StatusList", Shape::List,
                                              DS::SpecialStatus::LoadSpecialStatusData,
                                              DS::SpecialStatus::SaveSpecialStatusData, Empty<SpecialStatusSaveData>(),
                                              One<SpecialStatusSaveData>([](auto& r) {
                                                r.SetId(900001);
                                                r.SetLimitTime(1'700'086'400);
                                              })));
  add(Row<std::vector<ComradeStatusSaveData>>("Comrade.ComradeStatusSaveData", K::ComradeStatus,
                                              "ComradeStatusSaveData", Shape::List, DS::Comrade::LoadComradeStatusData,
                                              DS::Comrade::SaveComradeStatusData, Empty<ComradeStatusSaveData>(),
                                              One<ComradeStatusSaveData>([](auto& r) { r.SetType(ComradeType::Comrade4); })));
  add(Row<std::vector<KizunaBoostSaveData>>("Comrade.KizunaBoostSaveData", K::ComradeStatus, "KizunaBoostSaveData",
                                            Shape::List, DS::Comrade::LoadKizunaBoostData,
                                            DS::Comrade::SaveKizunaBoostData, Empty<KizunaBoostSaveData>(),
                                            One<KizunaBoostSaveData>([](auto& r) { r.SetLevel(5); })));
  // A Comrade value that is kept in the TrainingData file, not in ComradeStatus. If it moved to
  // the group's own file, the save test would miss it in one file and find an unexpected key in
  // the other.
  add(Row<float>("Comrade.KizunaBoostScrollScale", K::TrainingData, "KizunaBoostScrollScale", Shape::Float,
                 DS::Comrade::LoadKizunaBoostScrollScale, DS::Comrade::SaveKizunaBoostScrollScale, Is(1.0f), 0.75f));
  // The record carries a list of its own, so the comparison reaches an enum list nested in a list
  // element.
  add(Row<std::vector<CostumeStatusSaveData>>("Costume.StatusList", K::CostumeStatus, "StatusList", Shape::List,
                                              DS::Costume::LoadCostumeStatusData, DS::Costume::SaveCostumeStatusData,
                                              Empty<CostumeStatusSaveData>(), One<CostumeStatusSaveData>([](auto& r) {
                                                r.SetId(800001);
                                                r.SetHasList({CostumeType::All});
                                              })));
  add(Row<I>("Costume.FashionLevel", K::CostumeStatus, "FashionLevel", Shape::Int, DS::Costume::LoadFashionLevel,
             DS::Costume::SaveFashionLevel, Is(0), 3));
  add(Row<std::vector<CostumeEquipSaveData>>("Costume.EquipmentList", K::CostumeStatus, "EquipmentList", Shape::List,
                                             DS::Costume::LoadEquipmentList, DS::Costume::SaveEquipmentList,
                                             Empty<CostumeEquipSaveData>(), One<CostumeEquipSaveData>([](auto& r) {
                                               r.SetCostumeType(CostumeType::Hero);
                                               r.SetCostumeId(800001);
                                             })));
  add(Row<bool>("Costume.IsOpen", K::CostumeStatus, "IsOpen", Shape::Bool, DS::Costume::LoadOpenFlag,
                DS::Costume::SaveOpenFlag, Is(false), true));
  // One record instead of a list. The default check goes through the three accessors and so names
  // the values that a fresh installation must show. The sample comes from a lambda that is called
  // on the spot, because a record filled by setters can't be written as a single expression.
  add(Row<CostumeMissionSaveData>(
      "Costume.CostumeMission", K::CostumeStatus, "CostumeMission", Shape::Record, DS::Costume::LoadCostumeMissionData,
      DS::Costume::SaveCostumeMissionData,
      [](const CostumeMissionSaveData& v) { return v.Token() == 0 && v.Progress() == 0 && !v.IsRecieve(); },
      [] {
        CostumeMissionSaveData r;
        r.SetToken(17);
        r.SetProgress(30);
        return r;
      }()));
  add(Row<bool>("Costume.ShopNotice", K::CostumeStatus, "ShopNotice", Shape::Bool, DS::Costume::LoadShopNoticeFlag,
                DS::Costume::SaveShopNoticeFlag, Is(false), true));
  add(Row<std::vector<HiddenTreasureStatusSaveData>>(
      "HiddenTreasure.StatusList", K::HiddenTreasureStatus, "StatusList", Shape::List,
      DS::HiddenTreasure::LoadHiddenTreasureStatusData, DS::HiddenTreasure::SaveHiddenTreasureStatusData,
      Empty<HiddenTreasureStatusSaveData>(), One<HiddenTreasureStatusSaveData>([](auto& r) { r.SetLimitBreak(1); })));
  add(Row<I>("HiddenTreasure.CollectorLevel", K::HiddenTreasureStatus, "CollectorLevel", Shape::Int,
             DS::HiddenTreasure::LoadCollectorLevel, DS::HiddenTreasure::SaveCollectorLevel, Is(0), 2));
  add(Row<std::vector<I>>("HiddenTreasure.EquipmentList", K::HiddenTreasureStatus, "EquipmentList", Shape::List,
                          DS::HiddenTreasure::LoadEquipmentId, DS::HiddenTreasure::SaveEquipmentId, Empty<I>(),
                          std::vector<I>{3, 1}));

  // Stages, quests and timed content.
  add(Row<StageSaveData>("Stage.NormalStage", K::StageData, "NormalStage", Shape::Record, DS::Stage::LoadStageSaveData,
                         DS::Stage::SaveStageSaveData,
                         [](const StageSaveData& v) { return v.Cycle() == 1 && v.Stage() == 1 && !v.IsLoop(); },
                         [] {
                           StageSaveData r;
                           r.SetCycle(3);
                           r.SetStage(25);
                           return r;
                         }()));
  add(Row<I>("Stage.MaxStageId", K::StageData, "MaxStageId", Shape::Int, DS::Stage::LoadMaxStageId,
             DS::Stage::SaveMaxStageId, Is(0), 124));
  add(Row<std::vector<DungeonSaveData>>("Stage.DungeonDataList", K::StageData, "DungeonDataList", Shape::List,
                                        DS::Stage::LoadDungeonDataList, DS::Stage::SaveDungeonDataList,
                                        Empty<DungeonSaveData>(), One<DungeonSaveData>([](auto& r) {
                                          r.SetType(DungeonType::ChallengeDungeon);
                                          r.SetClearMaxLevel(9);
                                        })));
  // The default is -1, unlike BoxDropSeed, which starts at 0. A missing seed can thus be told from
  // a stored 0, and a load that fell back on 0 would fail here.
  add(Row<I>("Stage.ChallengeLotSeed", K::StageData, "ChallengeLotSeed", Shape::Int, DS::Stage::LoadChallengeLotSeed,
             DS::Stage::SaveChallengeLotSeed, Is(-1), 1'234'567));
  // The int64_t and int16_t casts fix the argument types of the NumeralEx constructor. The default
  // check asks for Value() alone, while the sample comparison takes in the complete stored form.
  add(Row<Utility::NumeralEx>("Stage.ChallengeHighestDamage", K::StageData, "ChallengeHighestDamage", Shape::Record,
                              DS::Stage::LoadChallengeHighestDamage, DS::Stage::SaveChallengeHighestDamage,
                              [](const Utility::NumeralEx& v) { return v.Value() == 0; },
                              Utility::NumeralEx(int64_t{314159265}, int16_t{40})));
  add(Row<I>("Stage.ChallengeHighestLevel", K::StageData, "ChallengeHighestLevel", Shape::Int,
             DS::Stage::LoadChallengeHighestLevel, DS::Stage::SaveChallengeHighestLevel, Is(0), 15));
  add(Row<bool>("Stage.DungeonNoticeIcon", K::StageData, "DungeonNoticeIcon", Shape::Bool,
                DS::Stage::LoadDungeonNoticeIcon, DS::Stage::SaveDungeonNoticeIcon, Is(false), true));
  add(Row<std::vector<DailyQuestSaveData>>("Quest.DailyQuest", K::QuestData, "DailyQuest", Shape::List,
                                           DS::Quest::LoadDailyQuestStatusData, DS::Quest::SaveDailyQuestStatusData,
                                           Empty<DailyQuestSaveData>(),
                                           One<DailyQuestSaveData>([](auto& r) { r.SetValue(3); })));
  add(Row<std::vector<RepeatQuestSaveData>>("Quest.RepeatQuest", K::QuestData, "RepeatQuest", Shape::List,
                                            DS::Quest::LoadRepeatQuestStatusData, DS::Quest::SaveRepeatQuestStatusData,
                                            Empty<RepeatQuestSaveData>(),
                                            One<RepeatQuestSaveData>([](auto& r) { r.SetCount(4); })));
  // Mission numbers start at 1, while the value in the next row starts at 0. Each default is
  // tested on its own, so swapping the two would fail both rows.
  add(Row<I>("Quest.MissionNumber", K::QuestData, "MissionNumber", Shape::Int, DS::Quest::LoadMissionNumber,
             DS::Quest::SaveMissionNumber, Is(1), 42));
  add(Row<I>("Quest.MissionValue", K::QuestData, "MissionValue", Shape::Int, DS::Quest::LoadMissionValue,
             DS::Quest::SaveMissionValue, Is(0), 7));
  add(Row<std::vector<BeginnerQuestSaveData>>("Quest.BeginnerQuest", K::QuestData, "BeginnerQuest", Shape::List,
                                              DS::Quest::LoadBeginnerQuestDataList,
                                              DS::Quest::SaveBeginnerQuestDataList, Empty<BeginnerQuestSaveData>(),
                                              One<BeginnerQuestSaveData>([](auto& r) { r.SetIsReceive(true); })));
  add(Row<L>("Quest.BeginnerQuestEndTime", K::QuestData, "BeginnerQuestEndTime", Shape::Int,
             DS::Quest::LoadBeginnerQuestEndTime, DS::Quest::SaveBeginnerQuestEndTime, Is<L>(0), 1'701'728'000));
  add(Row<bool>("Quest.BeginnerQuestComplete", K::QuestData, "BeginnerQuestComplete", Shape::Bool,
                DS::Quest::LoadBeginnerQuestComplete, DS::Quest::SaveBeginnerQuestComplete, Is(false), true));
  // The stored key is plain SaveData, shorter than the row's name. The default is compared as a
  // whole with a newly built record, so a change to any stored field of a fresh record is noticed
  // without listing the fields here.
  add(Row<RankingBattleSaveData>(
      "RankingBattle.RankingSaveData", K::RankingBattleData, "SaveData", Shape::Record,
      DS::RankingBattle::LoadRankingBattleData, DS::RankingBattle::SaveRankingBattleData,
      Is(RankingBattleSaveData()), [] {
        RankingBattleSaveData r;
        r.SetNowRankingClass(RankingClass::Gold2);
        r.SetScore(Utility::NumeralEx(int64_t{5}, int16_t{3}));
        return r;
      }()));
  add(Row<std::vector<RankingBattleShopSaveData>>(
      "RankingBattle.ShopSaveData", K::RankingBattleData, "ShopSaveData", Shape::List,
      DS::RankingBattle::LoadRankingBattleShopDataList, DS::RankingBattle::SaveRankingBattleShopDataList,
      Empty<RankingBattleShopSaveData>(), std::vector<RankingBattleShopSaveData>{RankingBattleShopSaveData(12)}));
  add(Row<L>("RankingBattle.DopingEffectEndTime", K::RankingBattleData, "DopingEffectEndTime", Shape::Int,
             DS::RankingBattle::LoadDopingEffectEndTime, DS::RankingBattle::SaveDopingEffectEndTime, Is<L>(0),
             1'700'000'300));
  add(Row<L>("RankingBattle.UpdateLineupTime", K::RankingBattleData, "UpdateLineupTime", Shape::Int,
             DS::RankingBattle::LoadUpdateLineupUpdateTime, DS::RankingBattle::SaveUpdateLineupUpdateTime, Is<L>(0),
             1'700'000'400));
  add(Row<I>("RankingBattle.ConsecutivePlayBonusCount", K::RankingBattleData, "ConsecutivePlayBonusCount", Shape::Int,
             DS::RankingBattle::LoadConsecutivePlayBonusCount, DS::RankingBattle::SaveConsecutivePlayBonusCount, Is(0),
             3));
  // The key repeats the name of the enum type in full. Renaming the type in code must leave this
  // text as it is, because the stored value is found by it.
  add(Row<RankingBattleChallengeBonusStatus>(
      "RankingBattle.RankingBattleChallengeBonusStatus", K::RankingBattleData, "RankingBattleChallengeBonusStatus",
      Shape::Int, DS::RankingBattle::LoadRankingBattleChallengeBonusStatus,
      DS::RankingBattle::SaveRankingBattleChallengeBonusStatus, Is(RankingBattleChallengeBonusStatus::None),
      RankingBattleChallengeBonusStatus::Play));
  add(Row<bool>("Training.IsOpenTraining", K::TrainingData, "IsOpenTraining", Shape::Bool,
                DS::Training::LoadOpenTrainingFlag, DS::Training::SaveOpenTrainingFlag, Is(false), true));
  add(Row<std::vector<TrainingSaveData>>("Training.TrainingSaveData", K::TrainingData, "TrainingSaveData", Shape::List,
                                         DS::Training::LoadTrainingData, DS::Training::SaveTrainingData,
                                         Empty<TrainingSaveData>(),
                                         One<TrainingSaveData>([](auto& r) { r.SetIsForceOpen(true); })));
  add(Row<std::vector<TrainingTimeSaveData>>(
      "Training.TrainingTimeSaveDataList", K::TrainingData, "TrainingTimeSaveDataList", Shape::List,
      DS::Training::LoadTrainingTimeDataList, DS::Training::SaveTrainingTimeData, Empty<TrainingTimeSaveData>(),
      One<TrainingTimeSaveData>([](auto& r) { r.SetTrainingTime(3600); })));
  add(Row<I>("Training.TrainingShortCount", K::TrainingData, "TrainingShortCount", Shape::Int,
             DS::Training::LoadTrainingShortCount, DS::Training::SaveTrainingShortCount, Is(0), 2));
  add(Row<float>("Training.TrainingScrollScale", K::TrainingData, "TrainingScrollScale", Shape::Float,
                 DS::Training::LoadTrainingScrollScale, DS::Training::SaveTrainingScrollScale, Is(1.0f), 0.5f));
  add(Row<std::vector<AdventureSaveData>>("Adventure.DataList", K::Adventure, "DataList", Shape::List,
                                          DS::Adventure::LoadAdventureData, DS::Adventure::SaveAdventureData,
                                          Empty<AdventureSaveData>(),
                                          One<AdventureSaveData>([](auto& r) { r.SetIsAdventure(true); })));
  add(Row<I>("Adventure.TotalItemCount", K::Adventure, "TotalItemCount", Shape::Int, DS::Adventure::LoadTotalItemCount,
             DS::Adventure::SaveTotalItemCount, Is(0), 55));
  // The message is built through its constructor and holds an item record in its own list, so the
  // row covers a record inside a list inside a record, along with a negative id.
  add(Row<std::vector<MessageSaveData>>(
      "Message.MessageList", K::Message, "MessageList", Shape::List, DS::Message::LoadMessageList,
      DS::Message::SaveMessageList, Empty<MessageSaveData>(),
      std::vector<MessageSaveData>{MessageSaveData(-1, MessageType::Local, {MessageItemSaveData(300001, 300)}, false)}));
  add(Row<std::vector<PassQuestSaveData>>("Pass.PassQuest", K::Pass, "PassQuest", Shape::List,
                                          DS::Pass::LoadPassQuestDataList, DS::Pass::SavePassQuestDataList,
                                          Empty<PassQuestSaveData>(),
                                          One<PassQuestSaveData>([](auto& r) { r.SetIsActive(true); })));
  add(Row<I>("Pass.SeasonPoint", K::Pass, "SeasonPoint", Shape::Int, DS::Pass::LoadSeasonPoint,
             DS::Pass::SaveSeasonPoint, Is(0), 1500));
  add(Row<I>("Pass.SeasonRank", K::Pass, "SeasonRank", Shape::Int, DS::Pass::LoadSeasonRank, DS::Pass::SaveSeasonRank,
             Is(0), 12));
  add(Row<std::vector<PassReceaveSaveData>>("Pass.PassReceave", K::Pass, "PassReceave", Shape::List,
                                            DS::Pass::LoadPassReceaveSaveDataList,
                                            DS::Pass::SavePassReceaveSaveDataList, Empty<PassReceaveSaveData>(),
                                            One<PassReceaveSaveData>([](auto& r) { r.SetRank(5); })));
  add(Row<std::string>("Pass.PassToken", K::Pass, "PassToken", Shape::Text, DS::Pass::LoadPassTokenTime,
                       DS::Pass::SavePassTokenTime, Is<std::string>(""), "season-7"));
  add(Row<I>("Reincarnation.ReincarnationCount", K::Reincarnation, "ReincarnationCount", Shape::Int,
             DS::Reincarnation::LoadReincarnationCount, DS::Reincarnation::SaveReincarnationCount, Is(0), 2));
  // The default is again compared with a newly built record as a whole. The sample adds a single
  // default weapon entry to the record's list.
  add(Row<PreviousLifeSaveData>("Reincarnation.ItemData", K::Reincarnation, "ItemData", Shape::Record,
                                DS::Reincarnation::LoadPreviousLifeData, DS::Reincarnation::SavePreviousLifeData,
                                Is(PreviousLifeSaveData()), [] {
                                  PreviousLifeSaveData r;
                                  r.WeaponDataList().emplace_back();
                                  return r;
                                }()));
  add(Row<bool>("Reincarnation.ClearPreviousLifeDungeon", K::Reincarnation, "ClearPreviousLifeDungeon", Shape::Bool,
                DS::Reincarnation::LoadClearPreviousLifeDungeon, DS::Reincarnation::SaveClearPreviousLifeDungeon,
                Is(false), true));
  // The load can report that there is no dungeon at all, so the default is the absence of a value
  // and not a zeroed record. The sample is wrapped in an optional to match T, and its stored form
  // is the record itself, hence Shape::Record.
  add(Row<std::optional<PreviousLifeDungeonSaveData>>(
      "Reincarnation.PreviousLifeDungeonData", K::Reincarnation, "PreviousLifeDungeonData", Shape::Record,
      DS::Reincarnation::LoadPreviousLifeDungeonData, DS::Reincarnation::SavePreviousLifeDungeonData,
      [](const std::optional<PreviousLifeDungeonSaveData>& v) { return !v.has_value(); }, [] {
        PreviousLifeDungeonSaveData r;
        r.SetWeaponId(100003);
        return std::optional<PreviousLifeDungeonSaveData>(r);
      }()));
  add(Row<bool>("Reincarnation.ReincarnationReset", K::Reincarnation, "ReincarnationReset", Shape::Bool,
                DS::Reincarnation::LoadReincarnationReset, DS::Reincarnation::SaveReincarnationReset, Is(false), true));
  add(Row<std::string>("Cooperation.Password", K::Cooperation, "Password", Shape::Text,
                       DS::Cooperation::LoadPassword, DS::Cooperation::SavePassword, Is<std::string>(""), "abcDEF1234"));
  // A list of enum values with no record around them. T has to name the element type, as for the
  // other enum lists, so that the stored numbers are read back as members.
  add(Row<std::vector<CooperationMissionType>>(
      "Cooperation.ClearMissionList", K::Cooperation, "ClearMissionList", Shape::List,
      DS::Cooperation::LoadClearMissionList, DS::Cooperation::SaveClearMissionListList,
      Empty<CooperationMissionType>(), std::vector<CooperationMissionType>{CooperationMissionType::Install}));
  add(Row<bool>("Cooperation.NoticeIconFlag", K::Cooperation, "NoticeIconFlag", Shape::Bool,
                DS::Cooperation::LoadNoticeIconFlag, DS::Cooperation::SaveNoticeIconFlag, Is(true), false));
  return rows;
}

// Adds nothing to the shared fixture; its name becomes the suite name. The tests need it to start
// each of them with empty storage, since the first expects defaults and the save test compares the
// complete set of stored keys.
class GroupKeysTest : public SaveFixture {};

// Loads each key once without saving. A load that wrote its default back would be more than a side
// effect: for the clock-based seeds it would fix the first value it happened to compute.
TEST_F(GroupKeysTest, FreshInstallLoadsEveryDefaultAndWritesNothing) {
  // Must come before the loop, because the two reward seeds take their defaults from the clock at
  // the moment of loading. Without it their expected constants would match only by chance.
  FixDeviceClock(34, 56, 789);
  for (const KeyRow& row : AllKeys()) {
    EXPECT_TRUE(row.loadsDefault()) << row.name;
    // Checked right after the load of the same row, so a stored default is blamed on the key whose
    // load caused it and not found later with no hint of the source.
    EXPECT_FALSE(DS::IsExistData(row.kind, row.key)) << row.name << ": a load stored its default";
  }
  // The sync comes before the look at the files, so that the check describes the storage after
  // pending work is done. A file found here means that some load caused a write, even if it left
  // no listed key behind.
  DS::Sync();
  for (K kind : DS::kAllSaveFileKinds) EXPECT_FALSE(DS::IsExistFile(kind)) << DS::FileName(kind);
}

// Saves the whole table first and reopens once. The keys of one file are therefore stored side by
// side, and a save that replaced the file instead of adding its key would wipe out its neighbours
// and be caught.
TEST_F(GroupKeysTest, EverySaveLandsUnderItsKeyInItsFileAndComesBackFromStorage) {
  // The table is kept for the whole test instead of being built again for the checks. SameStored
  // compares seeds too, so the value expected after reopening has to be a copy of the very sample
  // that was saved.
  const std::vector<KeyRow> rows = AllKeys();
  for (const KeyRow& row : rows) row.saveSample();
  // Without reopening, the loads below could be answered from values still held in memory and
  // would prove nothing about storage.
  SyncAndReopen();
  for (const KeyRow& row : rows) {
    const Json stored = Stored(row.kind);
    // This one has to stop the test: at() throws for a missing key, so the next line could not
    // run. The price is that rows after the first missing key are not reported in that run.
    ASSERT_TRUE(stored.contains(row.key)) << row.name << " not stored under \"" << row.key << "\"";
    EXPECT_EQ(ShapeOf(stored.at(row.key)), row.shape) << row.name << ": " << stored.at(row.key).dump();
    // Runs after the raw check, so a failure here alone means that the key and shape are right but
    // the content or the load is not.
    EXPECT_TRUE(row.loadsSample()) << row.name;
  }
  // Nothing but the listed keys was written, and each file holds exactly its own.
  std::map<K, std::set<std::string>> expected;
  // Collects the expected keys for each file. insert() reports false when the key is already in
  // the set, which catches two rows that claim the same key of the same file; the same text under
  // another kind goes into another set and is fine.
  for (const KeyRow& row : rows) {
    EXPECT_TRUE(expected[row.kind].insert(row.key).second) << "key listed twice: " << row.name;
  }
  // Goes through the list of file kinds, not through the rows, so a file that no row mentions is
  // examined too.
  for (K kind : DS::kAllSaveFileKinds) {
    std::set<std::string> actual;
    const Json stored = Stored(kind);
    for (const auto& [key, value] : stored.items()) actual.insert(key);
    // Equality works in both directions: a missing key and an extra one both fail. The Pass file,
    // for example, must hold exactly five keys, so a stray PassId would show. For a kind without
    // rows, operator[] creates an empty set, and any stored key is then a failure.
    EXPECT_EQ(actual, expected[kind]) << DS::FileName(kind);
  }
}

// Searches a JSON tree for a field name, depth first, and stops at the first hit. The name must
// match exactly, so keys such as OfflineRewardSeed or BoxDropSeed don't count as "seed", and a
// text value that happens to read "seed" doesn't either.
bool HoldsStoredField(const Json& j, const std::string& name) {
  if (j.is_object() && j.contains(name)) return true;
  // Structured means object or array. Looping over an object yields its values, so
  // {"StatusList":[{"seed":5}]} is searched from the object to the array to the record, where the
  // name is found. Numbers, texts and null end the search on their branch.
  if (j.is_structured()) {
    for (const Json& child : j) {
      if (HoldsStoredField(child, name)) return true;
    }
  }
  return false;
}

// The save tool's dump: every record of every file shown by its accessors, unmasked.
TEST_F(GroupKeysTest, TheReadableDumpUnmasksEveryStoredRecord) {
  // Uses the samples of the table so that each file has something to dump; on empty storage the
  // two negative checks below would pass without testing anything.
  for (const KeyRow& row : AllKeys()) row.saveSample();
  SyncAndReopen();
  for (K kind : DS::kAllSaveFileKinds) {
    const Json readable = RecordDump::ReadableValues(kind, Stored(kind));
    // A leftover "seed" field means that a record was passed through in its stored form instead of
    // being read through its accessors. The dump is added to the message, because the search tells
    // only that the field exists, not where.
    EXPECT_FALSE(HoldsStoredField(readable, "seed")) << DS::FileName(kind) << ": " << readable.dump();
    EXPECT_FALSE(HoldsStoredField(readable, "unreadable")) << DS::FileName(kind);
  }
  const Json weapons = RecordDump::ReadableValues(K::WeaponStatus, Stored(K::WeaponStatus));
  // These numbers are the samples of Weapon.StatusList and Weapon.EquipmentId. The first sits
  // inside a record and the second is a bare integer, so both ways of showing a value are covered.
  EXPECT_EQ(weapons.at("StatusList").at(0).at("Id"), 100002);
  EXPECT_EQ(weapons.at("EquipmentId"), 100005);
  const Json status = RecordDump::ReadableValues(K::UserStatus, Stored(K::UserStatus));
  EXPECT_EQ(status.at("GachaSaveData").at(0).at("$type"), "NormalGachaSaveData");
  // The sample was built from a gacha type alone, so this count is the one its constructor sets.
  // Comparing with the constant keeps the test valid if the number of draws changes.
  EXPECT_EQ(status.at("GachaSaveData").at(0).at("AdRemainingCount"), DS::Gacha::AdGachaLotteryCount);
  // A value that does not read as its record is shown as stored, with a note.
  const Json broken = RecordDump::ReadableValues(K::StageData, Json{{"NormalStage", "garbage"}});
  // The text stands where a stage record belongs, and the dump must hand it back instead of
  // throwing. The input is built in place, so storage plays no part. The inner braces make a pair
  // of key and value, which gives an object and not an array.
  EXPECT_EQ(broken.at("NormalStage").at("stored"), "garbage");
}

// Covers numbers outside the enums, for which the key functions must still return a text and log
// an error. It swaps the log's sink to see those errors.
TEST_F(GroupKeysTest, KeyFunctionsGiveTheDecimalTextForANumberThatIsNoMember) {
  std::vector<std::string> errors;
  // The sink refers to the local vector, so it must not stay installed after this test returns.
  // The earlier sink is kept in order to put it back.
  auto previous = platform::engine::Log::SetSink([&](platform::engine::LogLevel level, std::string_view line) {
    // Lines of other levels are dropped, so additional information in the log does not disturb the
    // exact comparison below.
    if (level == platform::engine::LogLevel::Error) errors.emplace_back(line);
  });
  // The calls use EXPECT, which lets the test go on after a mismatch. An ASSERT in this stretch
  // would return early, skip the restoring of the sink and leave it pointing at a destroyed
  // vector.
  EXPECT_EQ(DS::Weapon::KeyName(static_cast<DS::Weapon::SaveType>(99)), "99");
  // A negative number keeps its sign in the text, and the function here is called GetKey instead
  // of KeyName but follows the same rule.
  EXPECT_EQ(DS::Comrade::GetKey(static_cast<DS::Comrade::SaveType>(-3)), "-3");
  EXPECT_EQ(DS::Training::GetKey(static_cast<DS::Training::SaveType>(7)), "7");
  EXPECT_EQ(DS::KeyName(static_cast<DS::UserStatusSaveDataType>(99)), "99");
  EXPECT_EQ(DS::KeyName(static_cast<DS::UserStatus2SaveDataType>(18)), "18");
  // Put back before the result is compared, so nothing logged from here on can reach the vector.
  platform::engine::Log::SetSink(previous);
  // Five calls must give exactly five errors in the order of the calls, each ending with its
  // number. The wording differs by function: the first three share one message, and the two
  // overloads for the user status files share another.
  EXPECT_EQ(errors, (std::vector<std::string>{"キー名が設定されていません 99", "キー名が設定されていません -3",
                                              "キー名が設定されていません 7", "ファイル名未設定 99",
                                              "ファイル名未設定 18"}));
  // Members without an operation still have their key strings.
  EXPECT_EQ(DS::Pass::KeyName(DS::Pass::SaveType::PassId), "PassId");
  // This member has no row in the table, so its key must not appear in the Reincarnation file
  // after the save test. The name function knows it all the same and returns its text instead of a
  // number.
  EXPECT_EQ(DS::Reincarnation::KeyName(DS::Reincarnation::SaveType::AfterReincarnationTutorial),
            "AfterReincarnationTutorial");
}

}  // namespace
}  // namespace savetest
