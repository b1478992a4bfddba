/*
 * Keeps the lists of special-move controllers in step with the player's equipment and skills, and
 * ticks them in battle. Initialize stores the sources, builds the lists and then subscribes to
 * changes; an update drops controllers whose data is gone, makes those that are new and leaves the
 * rest untouched. Equipped, skill and random candidate controllers pass through
 * GetActionController, which hands them the shared sources and managers and counts their firings.
 * The summon manager is handed over at that point, so it belongs in place before Initialize.
 */
#include "battle/specialmoves/BattleSpecialMoveManager.h"

#include <algorithm>

#include "battle/core/AllyUnitManager.h"
#include "battle/specialmoves/SpecialMoveSummonUnitManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/SkillContent.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/PlayerDataManager.h"

namespace Orvane::MainGame {

// Hero level, open comrade count and gold are closures, so each call reads the current value. They
// hold raw pointers into the player's data, which must outlive this result and its copies.
SpecialMoveSources SpecialMoveSources::Of(PlayerDataManager& player) {
  SpecialMoveSources s;
  s.specialMoves = &player.GetSpecialMoveStatusController();
  s.skills = &player.GetMainSkillManager();
  HeroStatusController* hero = &player.GetHeroStatusController();
  s.specialMoveDamage = hero->GetNormalData(HeroStatusType::SpecialMoveDamage);
  s.specialMoveCoolTime = hero->GetNormalData(HeroStatusType::SpecialMoveCoolTime);
  s.heroLevel = [hero] { return hero->HeroLevel(); };
  ComradeStatusController* comrades = &player.GetComradeStatusController();
  s.openComradeCount = [comrades] {
    int32_t n = 0;
    for (const auto& c : comrades->ComradeStatusDataList()) n += c.IsOpen() ? 1 : 0;
    return n;
  };
  ItemStatusController* items = &player.GetItemStatusController();
  s.goldHeld = [items] {
    const ItemStatusData* gold = items->GoldStatusData();
    // Missing gold data counts as holding 0.
    return gold != nullptr ? gold->RealQuantity() : Utility::NumeralEx(0);
  };
  return s;
}

// The subscribed callbacks capture this, so they must go before the object does; the sources
// therefore have to be still alive here.
BattleSpecialMoveManager::~BattleSpecialMoveManager() { Unsubscribe(); }

void BattleSpecialMoveManager::Unsubscribe() {
  if (sources_.specialMoves != nullptr && equipSubscription_ != 0)
    sources_.specialMoves->OnChangeEquipment.Remove(equipSubscription_);
  if (sources_.skills != nullptr) {
    if (skillSubscription_ != 0) sources_.skills->OnSkillUpdateCallback.Remove(skillSubscription_);
    if (statusSubscription_ != 0) sources_.skills->OnSkillUpdateCallback.Remove(statusSubscription_);
  }
  // Zero marks no subscription, so a repeated call removes nothing twice.
  equipSubscription_ = skillSubscription_ = statusSubscription_ = 0;
}

void BattleSpecialMoveManager::Initialize(PlayerDataManager& playerDataManager, AllyUnitManager* allyUnitManager,
                                          ISoldierUnitManager* enemyUnitManager) {
  Initialize(SpecialMoveSources::Of(playerDataManager), allyUnitManager, enemyUnitManager);
}

void BattleSpecialMoveManager::Initialize(const SpecialMoveSources& sources, AllyUnitManager* allyUnitManager,
                                          ISoldierUnitManager* enemyUnitManager) {
  // Must come before sources_ is replaced: the ids belong to the old sources' callbacks and mean
  // nothing to the new ones.
  Unsubscribe();
  sources_ = sources;
  allyUnitManager_ = allyUnitManager;
  enemyUnitManager_ = enemyUnitManager;
  SpecialMoveStatusController* moves = sources_.specialMoves;
  // Read afresh through the status controller, and true when there is none. It is set before
  // SetEquipOperator, which passes it to each controller it makes.
  isAuto_ = Reference<bool>([moves] { return moves == nullptr || moves->IsAuto(); });
  SetEquipOperator();
  SetSkillOperator();
  StatusUpdate();
  if (moves != nullptr) equipSubscription_ = moves->OnChangeEquipment.Add([this] { SetEquipOperator(); });
  if (sources_.skills != nullptr) {
    skillSubscription_ = sources_.skills->OnSkillUpdateCallback.Add([this] { SetSkillOperator(); });
    statusSubscription_ = sources_.skills->OnSkillUpdateCallback.Add([this] { StatusUpdate(); });
  }
}

void BattleSpecialMoveManager::SetEquipOperator() {
  static const std::vector<SpecialMoveStatusData*> kNone;
  const std::vector<SpecialMoveStatusData*>& equipped =
      sources_.specialMoves != nullptr ? sources_.specialMoves->EquipmentSpecialMoveDataList() : kNone;
  // Walks backwards so that an erase shifts only entries already checked. With [A, B, C] and B no
  // longer equipped, C is kept, B at index 1 goes and C moves to 1, then A is checked at 0.
  for (size_t i = equipList_.size(); i-- > 0;) {
    const bool kept = std::any_of(equipped.begin(), equipped.end(),
                                  [&](SpecialMoveStatusData* data) { return equipList_[i]->EqualData(data); });
    if (kept) continue;
    // Taken out of the list before Clear, so anything Clear sets off finds the list without it;
    // the local keeps it alive until then.
    std::unique_ptr<EquipSpecialMoveActionController> removed = std::move(equipList_[i]);
    equipList_.erase(equipList_.begin() + static_cast<std::ptrdiff_t>(i));
    removed->Clear();
  }
  // New controllers go to the end, so the list need not follow equipment order: when [A, B]
  // changes to [C, B], the list becomes [B, C]. A move listed twice gets one controller, since the
  // check also sees those just added. Entries must not be null.
  for (SpecialMoveStatusData* data : equipped) {
    const bool present =
        std::any_of(equipList_.begin(), equipList_.end(), [&](const auto& c) { return c->EqualData(data); });
    if (present) continue;
    auto controller = std::make_unique<EquipSpecialMoveActionController>(*data, isAuto_);
    GetActionController(controller.get());
    equipList_.push_back(std::move(controller));
  }
  // Invoked on every call, even when nothing changed, and also during Initialize.
  OnChangeEquipSpecialMoveOperator.Invoke();
}

void BattleSpecialMoveManager::SetSkillOperator() {
  MainSkillManager* skills = sources_.skills;
  // Without a skill source both skill lists stay as they are, whereas missing equipment data
  // counts as nothing equipped.
  if (skills == nullptr) return;
  const MainSkillManager::ContentList contents = skills->GetSpecialMoveInvocationList();
  for (size_t i = skillList_.size(); i-- > 0;) {
    const bool kept = std::any_of(contents.begin(), contents.end(),
                                  [&](const auto& c) { return skillList_[i]->EqualData(&*c); });
    if (kept) continue;
    std::unique_ptr<SpecialMoveActionControllerBase> removed = std::move(skillList_[i]);
    skillList_.erase(skillList_.begin() + static_cast<std::ptrdiff_t>(i));
    removed->Clear();
  }
  for (const auto& content : contents) {
    // The address of the content itself is the identity; the list element is local to this call
    // and could not be matched at the next one.
    const SkillContent* c = &*content;
    if (std::any_of(skillList_.begin(), skillList_.end(), [&](const auto& k) { return k->EqualData(c); })) continue;
    // Stays null without a status source, and the controller is made all the same.
    const ISpecialMoveStatusData* statusData =
        sources_.specialMoves != nullptr
            ? sources_.specialMoves->GetSpecialMoveStatusData(static_cast<int32_t>(c->SkillSpecialMove()))
            : nullptr;
    std::unique_ptr<SpecialMoveActionControllerBase> controller;
    if (c->GetSkillType() == Orvane::SkillType::SpecialMoveComradeAttackInvocation)
      controller = std::make_unique<ComradeAttackSpecialMoveActionController>(content, statusData);
    else
      controller = std::make_unique<SkillSpecialMoveActionController>(content, statusData);
    GetActionController(controller.get());
    skillList_.push_back(std::move(controller));
  }

  const MainSkillManager::ContentList randomContents = skills->GetRandomSpecialMoveInvocationList();
  for (size_t i = randomList_.size(); i-- > 0;) {
    const bool kept = std::any_of(randomContents.begin(), randomContents.end(),
                                  [&](const auto& c) { return randomList_[i]->EqualData(&*c); });
    if (kept) continue;
    std::unique_ptr<RandomSpecialMoveActionController> removed = std::move(randomList_[i]);
    randomList_.erase(randomList_.begin() + static_cast<std::ptrdiff_t>(i));
    removed->Clear();
  }
  for (const auto& content : randomContents) {
    const SkillContent* c = &*content;
    if (std::any_of(randomList_.begin(), randomList_.end(), [&](const auto& k) { return k->EqualData(c); }))
      continue;
    // The skill's type decides the rarity, and every move of that rarity becomes a candidate,
    // whether equipped or not. The candidates are gathered once, when the skill first appears, and
    // may be none.
    const RarityType rarity = MainSkillManager::GetRarity(c->GetSkillType());
    std::vector<std::unique_ptr<SkillRandomSpecialMoveActionController>> candidates;
    if (sources_.specialMoves != nullptr)
      for (const auto& move : sources_.specialMoves->SpecialMoveStatusDataList()) {
        if (move->Rarity() != rarity) continue;
        auto candidate = std::make_unique<SkillRandomSpecialMoveActionController>(*move);
        GetActionController(candidate.get());
        candidates.push_back(std::move(candidate));
      }
    // This controller skips GetActionController, as its candidates have been through it: firings
    // are counted under each candidate's own move type.
    randomList_.push_back(std::make_unique<RandomSpecialMoveActionController>(*skills, content, std::move(candidates)));
  }
}

void BattleSpecialMoveManager::StatusUpdate() {
  for (auto& c : equipList_) c->StatusUpdate();
  for (auto& c : skillList_) c->StatusUpdate();
  for (auto& c : randomList_) c->StatusUpdate();
}

void BattleSpecialMoveManager::ObjectUpdate() {
  // An index with the size read each round still works if an update makes the list grow or shrink,
  // where a range-for's iterators would be invalidated.
  for (size_t i = 0; i < equipList_.size(); ++i) equipList_[i]->Update();
  for (size_t i = 0; i < skillList_.size(); ++i) skillList_[i]->Update();
  for (size_t i = 0; i < randomList_.size(); ++i) randomList_[i]->SpecialMoveUpdate();
  if (specialMoveSummonUnitManager != nullptr) specialMoveSummonUnitManager->ObjectUpdate();
}

void BattleSpecialMoveManager::Reflesh() {
  for (auto& c : equipList_) c->Reset();
  for (auto& c : skillList_) c->Reset();
  for (auto& c : randomList_) c->Reset();
  // Comes after the resets, so a unit summoned up to that point is returned as well.
  if (specialMoveSummonUnitManager != nullptr) specialMoveSummonUnitManager->AllReturnUnit();
}

// False both for a move that is not equipped and for an equipped one that is not running.
bool BattleSpecialMoveManager::IsEquipAction(const SpecialMoveStatusData* specialMoveStatusData) const {
  for (const auto& c : equipList_)
    if (c->EqualData(specialMoveStatusData)) return c->IsAction();
  return false;
}

}  // namespace Orvane::MainGame
