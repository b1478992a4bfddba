// The timed content played the way its screens will: each step checks what the screen
// checks, then calls the controller; time passes with the script's `advance` step.
#include "TimedSteps.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>

#include "platform/random/Random.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "state/progression/AdventureData.h"
#include "state/progression/AdventureDataController.h"
#include "state/progression/CanningController.h"
#include "state/progression/CanningData.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/RankingBattleDataController.h"
#include "state/progression/ResearchDataController.h"
#include "state/progression/TrainingDataController.h"

namespace statetool {
namespace {

using Orvane::PlayerDataManager;

// Accepts a word only if all of it is a number that fits. "12" and "-3" pass. "12x" stops before
// its end, "+5" and an empty word do not parse, and 99999999999 is out of range, so these give
// nothing.
std::optional<int32_t> Int(const std::string& text) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Orvane::DungeonType> Dungeon(const std::string& name) {
  // A name's position is the numeric value of its DungeonType, so the order must follow the enum:
  // "treasure" gives 3. Slot 0 only fills the place, and the loop starts at 1 so that an empty
  // word matches nothing.
  constexpr const char* kNames[] = {"", "gold", "matatabi", "treasure", "bossrush", "challenge"};
  for (int32_t i = 1; i < 6; ++i)
    if (name == kNames[i]) return static_cast<Orvane::DungeonType>(i);
  return std::nullopt;
}

// Serves both training steps, which share the lookups. Like the other handlers here, it prints a
// result itself and returns an empty string, or returns the reason for a refusal and leaves it to
// RunTimedStep to print it or stop the script.
std::string Training(PlayerDataManager& player, const std::vector<std::string>& words) {
  const bool start = words[0] == "training-start";
  const auto id = words.size() == 2 ? Int(words[1]) : std::nullopt;
  if (!id) return fmt::format("usage: {} ID", words[0]);
  Orvane::TrainingDataController& trainings = player.GetTrainingDataController();
  Orvane::TrainingData* row = trainings.GetTrainingData(*id);
  if (row == nullptr) return fmt::format("no training {}", *id);
  // Null while this training is not running. Both branches below rest on that.
  Orvane::TrainingTimeData* running = trainings.GetRunningTraining(*id);
  if (start) {
    if (running != nullptr) return fmt::format("training {} runs already", *id);
    if (!row->IsActive()) return fmt::format("training {} is not open", *id);
    if (row->IsMaxLevel()) return fmt::format("training {} is at its top level", *id);
    Orvane::ItemStatusData* protein =
        player.GetItemStatusController().GetItemStatusData(static_cast<int32_t>(Orvane::ItemType::Protein));
    // Use both tests and spends, so it comes after the other checks: a training that is running,
    // closed or at its top level costs no protein.
    if (protein == nullptr || !protein->Use(Orvane::Utility::IntegerEx(row->ProteinCount())))
      return fmt::format("training {}: {} protein needed", *id, row->ProteinCount());
    trainings.StartTraining(*id);
    // Looked up again, because the earlier pointer was null and the record exists only after the
    // start.
    running = trainings.GetRunningTraining(*id);
    std::printf("training %d: level %d, %lld s to go\n", *id, row->Level(),
                static_cast<long long>(running != nullptr ? running->TrainingRemainingTime() : 0));
    return {};
  }
  // Finishing too early, or with nothing running, is printed as a state and is no error, so a
  // script can ask at any time and go on.
  if (running == nullptr) {
    std::printf("training %d: not running, level %d\n", *id, row->Level());
  } else if (!running->IsEndTraining()) {
    std::printf("training %d: %lld s to go\n", *id, static_cast<long long>(running->TrainingRemainingTime()));
  } else {
    // Reached only when the time is over. The level is read after this call, so the line shows the
    // one just gained.
    trainings.TrainingComplete(*id);
    std::printf("training %d: finished, level %d\n", *id, row->Level());
  }
  return {};
}

std::string Can(PlayerDataManager& player, const std::vector<std::string>& words) {
  const auto type = words.size() == 2 ? Int(words[1]) : std::nullopt;
  // The range test makes the cast to CanningType below valid. Anything but 1, 2 or 3 counts as a
  // malformed step.
  if (!type || *type < 1 || *type > 3) return fmt::format("usage: {} TYPE (1-3)", words[0]);
  Orvane::CanningData* can = player.GetCanningController().GetCanningData(static_cast<Orvane::CanningType>(*type));
  if (can == nullptr) return fmt::format("no can {}", *type);
  const int64_t now = Orvane::StateServices::Now();
  if (words[0] == "can-start") {
    // Refused before StartBuff, so a can that is still running is not started a second time.
    if (can->IsValidity()) return fmt::format("can {} runs already", *type);
    can->StartBuff();
  }
  // Both steps end here. After can-start the line therefore shows the state the start has
  // produced, and plain can only reads.
  if (can->IsValidity())
    std::printf("can %d: level %d, uses %d, free %d, %lld s to go\n", *type, can->Level(), can->Count(),
                can->FreeCount(), static_cast<long long>(can->EndTime() - now));
  else
    std::printf("can %d: level %d, uses %d, free %d, not running\n", *type, can->Level(), can->Count(),
                can->FreeCount());
  return {};
}

std::string Expedition(PlayerDataManager& player, const std::vector<std::string>& words) {
  const bool start = words[0] == "expedition-start";
  // A start needs the step, the ID and a full team, so with two comrades four words. A finish
  // needs just two. Any other count leaves id empty and gives the usage text.
  const std::size_t want = start ? 2 + Orvane::AdventureData::MaxComradeCount : 2;
  const auto id = words.size() == want ? Int(words[1]) : std::nullopt;
  if (!id) return start ? "usage: expedition-start ID COMRADE COMRADE" : "usage: expedition-finish ID";
  Orvane::AdventureDataController& expeditions = player.GetAdventureDataController();
  Orvane::AdventureData* trip = expeditions.GetAdventureData(*id);
  if (trip == nullptr) return fmt::format("no expedition {}", *id);
  if (start) {
    if (!trip->IsOpen()) return fmt::format("expedition {} is not open", *id);
    // A start time above zero marks a trip that has not been brought home, even if its load is
    // ready. It must be finished before it can start again.
    if (trip->StartTime() > 0) return fmt::format("expedition {} is under way", *id);
    std::vector<int32_t> members;
    // All members are parsed before the trip is touched, so a bad third or fourth word leaves it
    // unchanged.
    for (std::size_t i = 2; i < words.size(); ++i) {
      const auto member = Int(words[i]);
      if (!member) return "not a comrade id: " + words[i];
      members.push_back(*member);
    }
    // The team is set before the start, so the trip begins with its members in place.
    trip->SetMember(members);
    trip->StartAdventure();
    std::printf("expedition %d: under way\n", *id);
    return {};
  }
  // Asking too early changes nothing: the trip goes on and the time left is printed.
  if (!trip->IsPossibleGetReward()) {
    std::printf("expedition %d: nothing to bring back yet, %lld s to go\n", *id,
                static_cast<long long>(trip->PossibleGetRewardRemainingTime()));
    return {};
  }
  // Ends the trip and hands over its load. The value is kept because it is needed three times: for
  // the inventory, the total and the printed line.
  const Orvane::Utility::NumeralEx load = trip->EndAdventure();
  Orvane::ItemStatusData* item = player.GetItemStatusController().GetItemStatusData(trip->GetItemId());
  if (item != nullptr) item->Add(load, Orvane::PaymentType::Free);
  // The expedition total is a whole number, so the load goes through double to int32_t and loses
  // any fraction: 12.7 counts as 12. The level printed below is read after this.
  expeditions.AddItemCount(static_cast<int32_t>(static_cast<double>(load)));
  std::printf("expedition %d: back with %s of item %d; expedition level %d\n", *id, load.ToNormalString().c_str(),
              trip->GetItemId(), expeditions.AdventureLevel());
  return {};
}

// Raises the expedition total to N, as collections would: the levels it reaches open
// their areas. A total already at or past N stays.
std::string ExpeditionTotal(PlayerDataManager& player, const std::vector<std::string>& words) {
  const auto total = words.size() == 2 ? Int(words[1]) : std::nullopt;
  if (!total || *total < 0) return "usage: expedition-total N";
  Orvane::AdventureDataController& expeditions = player.GetAdventureDataController();
  // AddItemCount takes an increase, not a target, so the difference is passed. From a total of
  // 100, N = 120 adds 20 and N = 80 adds nothing.
  if (*total > expeditions.TotalItemCount()) expeditions.AddItemCount(*total - expeditions.TotalItemCount());
  std::printf("expedition total %d; expedition level %d\n", expeditions.TotalItemCount(), expeditions.AdventureLevel());
  return {};
}

std::string DungeonSkip(PlayerDataManager& player, const std::vector<std::string>& words) {
  const auto type = words.size() == 3 ? Dungeon(words[1]) : std::nullopt;
  const auto tickets = words.size() == 3 ? Int(words[2]) : std::nullopt;
  // Rejects an unknown kind, a ticket count that is no number, and zero or negative tickets, so
  // the dereferences below are valid.
  if (!type || !tickets || *tickets < 1) return "usage: dungeon-skip KIND TICKETS";
  Orvane::DungeonDataController& dungeons = player.GetDungeonDataController();
  Orvane::DungeonData* dungeon = dungeons.GetStatusData(*type);
  if (dungeon == nullptr) return "no dungeon " + words[1];
  // Read once, so that the check, the reward call and the printed line all speak of the same
  // level.
  const int32_t level = dungeon->SelectLevel();
  // Only a level once cleared is skipped.
  if (level > dungeon->ClearMaxLevel()) return fmt::format("{} level {} is not cleared yet", words[1], level);
  // Filled in by GetDungeonReward and used only after it has returned true.
  Orvane::ItemStatusData *consum = nullptr, *reward = nullptr;
  Orvane::Utility::NumeralEx count;
  std::vector<Orvane::AddedItemData> added;
  if (!dungeons.GetDungeonReward(player, Orvane::Utility::NumeralEx(0), true, *type, level, *tickets, false, consum,
                                 reward, count, added))
    return fmt::format("{} tickets are not held", *tickets);
  std::printf("%s level %d skipped: %s of item %d granted, %d tickets spent\n", words[1].c_str(), level,
              count.ToNormalString().c_str(), reward != nullptr ? reward->Id() : 0, *tickets);
  // Starts at 1 because the main grant already has its own line above. Three entries print two
  // more lines, and an empty or single-entry list prints none.
  for (std::size_t i = 1; i < added.size(); ++i)
    std::printf("  item %d x%s\n", added[i].Id(), Orvane::Utility::NumeralEx(added[i].Count()).ToNormalString().c_str());
  return {};
}

// The selected level won, as the dungeon battle's end records it (no reward: the battle's
// own settlement pays that).
std::string DungeonClear(PlayerDataManager& player, const std::vector<std::string>& words) {
  const auto type = words.size() == 2 ? Dungeon(words[1]) : std::nullopt;
  // An unknown kind and a wrong word count both end here, which stops the script.
  if (!type) return "usage: dungeon-clear KIND";
  Orvane::DungeonData* dungeon = player.GetDungeonDataController().GetStatusData(*type);
  if (dungeon == nullptr) return "no dungeon " + words[1];
  dungeon->DungeonClear(1);
  // Printed from the record after the win, so the highest cleared level already includes it.
  std::printf("%s level %d won, highest cleared %d\n", words[1].c_str(), dungeon->SelectLevel(),
              dungeon->ClearMaxLevel());
  return {};
}

// Checks everything first, then pays, then rolls. The materials are spent whether the attempt
// succeeds or fails, and a refusal costs nothing.
std::string Research(PlayerDataManager& player, const std::vector<std::string>& words) {
  const auto id = words.size() == 2 ? Int(words[1]) : std::nullopt;
  if (!id) return "usage: research ID";
  Orvane::ResearchDataController& lab = player.GetResearchDataController();
  Orvane::ResearchData* research = lab.GetResearchData(*id);
  if (research == nullptr) return fmt::format("no research {}", *id);
  if (!lab.IsOpenLab()) return "the lab is not open";
  if (!research->Has()) return fmt::format("special move {} is not held", *id);
  const Orvane::Data::ResearchDetailData* detail = research->GetResearchDetailData();
  // A level without detail data has no next step to pay for, so it is refused like the top level,
  // and the loops below can rely on detail.
  if (detail == nullptr || research->Level() >= research->MaxLevel())
    return fmt::format("research {} is at its top level", *id);
  Orvane::ItemStatusController& items = player.GetItemStatusController();
  // This pass only looks. If 10 of one item and 5 of another are needed and 10 and 3 are held, the
  // step is refused with both stocks untouched, which a single check-and-spend loop could not
  // promise.
  for (const auto& material : detail->ResearchMaterialDataList()) {
    const Orvane::ItemStatusData* item = items.GetItemStatusData(material.ItemId());
    if (item == nullptr || !(item->Quantity() >= Orvane::Utility::NumeralEx(material.ItemCount())))
      return fmt::format("research {}: {} of item {} needed", *id, material.ItemCount(), material.ItemId());
  }
  // The lookup needs no null test here, since the pass above has returned for any material without
  // a record.
  for (const auto& material : detail->ResearchMaterialDataList())
    items.GetItemStatusData(material.ItemId())->Use(material.ItemCount());
  // Kept from before the roll, because the outcome may change the rate and the printed line must
  // show the one that was used.
  const float chance = research->GetSuccessRate();
  // The attempt succeeds when the roll lies below the chance: at 0.25 a roll of 0.1 wins and 0.6
  // loses. With a chance of 0 no roll can win.
  if (platform::random::App().Range(0.0f, 1.0f) < chance) {
    research->ResearchLevelUp();
    std::printf("research %d: success at %.0f%%, level %d\n", *id, chance * 100.0f, research->Level());
  } else {
    // Recorded before the rate is read again, so the line shows the old chance and the one the
    // next attempt will have.
    research->ResearchFailure();
    std::printf("research %d: failed at %.0f%%, now %.0f%%\n", *id, chance * 100.0f,
                research->GetSuccessRate() * 100.0f);
  }
  return {};
}

void LeagueShop(PlayerDataManager& player) {
  Orvane::RankingBattleDataController& league = player.GetRankingBattleDataController();
  // Draws the lineup again on each call, so the ids are read only afterwards and running the step
  // twice may print different rows.
  league.UpdateShopItems();
  std::string rows;
  for (const auto& row : league.RankingBattleShopSaveDataList()) rows += fmt::format(" {}", row.Id());
  std::printf("league shop:%s\n", rows.c_str());
}

}  // namespace

// The result has three meanings. Nothing means the words are not a timed step, so the caller can
// look further. A non-empty string is an error that stops the script. An empty string means the
// step was handled, including a refusal that was printed.
std::optional<std::string> RunTimedStep(PlayerDataManager& player, const std::vector<std::string>& words) {
  // The caller must pass at least one word, as an empty list has no first element.
  const std::string& step = words[0];
  // Stays empty unless a handler refuses. lab-open and league-shop take no arguments, so with
  // extra words they fall through to the unknown-step result instead of a usage text.
  std::string why;
  if (step == "training-start" || step == "training-finish")
    why = Training(player, words);
  else if (step == "can-start" || step == "can")
    why = Can(player, words);
  else if (step == "expedition-start" || step == "expedition-finish")
    why = Expedition(player, words);
  else if (step == "expedition-total")
    why = ExpeditionTotal(player, words);
  else if (step == "dungeon-skip")
    why = DungeonSkip(player, words);
  else if (step == "dungeon-clear")
    why = DungeonClear(player, words);
  else if (step == "research")
    why = Research(player, words);
  else if (step == "lab-open" && words.size() == 1)
    player.GetResearchDataController().OpenLab();
  else if (step == "league-shop" && words.size() == 1)
    LeagueShop(player);
  else
    return std::nullopt;
  // A malformed step stops the script; a refusal the screen would show is printed.
  if (why.rfind("usage:", 0) == 0 || why.rfind("no ", 0) == 0 || why.rfind("not a ", 0) == 0) return why;
  // The test above goes by how a message begins, so its wording decides what happens: "no training
  // 7" stops the script, while "training 7 is not open" is printed here and the script goes on. A
  // new refusal must be worded with that in mind.
  if (!why.empty()) std::printf("%s\n", why.c_str());
  // An empty string, not an empty optional, which would tell the caller that the step is unknown.
  return std::string();
}

}  // namespace statetool
