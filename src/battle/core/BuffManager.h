#pragma once
// A unit's status effects and, for the hero, the reinforcements of special-move
// categories. Paralysis, electric shock and fright stop or slow the unit, burn and
// poison hurt it through its own hit path, panic doubles the damage it takes; each
// tints it. Nothing here allocates once the manager is made, except a reinforcement
// from a new source.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "battle/core/AttackParameter.h"
#include "battle/core/BuffType.h"
#include "core/GameTypes.h"
#include "core/NumeralEx.h"
#include "platform/engine/Math.h"

namespace Orvane::MainGame {

class AttackRelay;
class BuffManager;

class BuffContent {
 public:
  virtual ~BuffContent() = default;
  virtual MainGame::BuffType GetBuffType() const = 0;
  virtual float ColorAmount() const { return 1; }
  virtual bool IsActive() const { return false; }
  virtual void StartBuff() { Timer = 0; }
  // Advances by the battle clock's step; ends the effect once it is no longer active.
  virtual void Update();
  virtual void Clear() {
    owner_ = nullptr;
    Timer = 0;
  }

  // The tint of a status type; none for a reinforcement.
  static std::optional<platform::engine::Color> Coloring(MainGame::BuffType type);

  // Seconds since the effect last started.
  float Timer = 0;

 private:
  friend class BuffManager;
  // Told when the effect ends (the end event of the one manager that runs it).
  BuffManager* owner_ = nullptr;
};

class UnitStopContent : public BuffContent {
 public:
  virtual float Time() const = 0;
  virtual float SpeedRate() const = 0;
  bool IsActive() const override { return time_ > 0; }
  void StartBuff() override {
    Timer = 0;
    time_ = Time();
  }
  void Update() override;
  void Clear() override {
    BuffContent::Clear();
    time_ = 0;
  }
  float TimeRate() const { return time_ / Time(); }
  float ColorAmount() const override { return TimeRate() * 0.2f + 0.2f; }

 private:
  float time_ = 0;
};

class ParalysisContent final : public UnitStopContent {
 public:
  MainGame::BuffType GetBuffType() const override { return MainGame::BuffType::Paralysis; }
  float Time() const override { return 1.0f; }
  float SpeedRate() const override { return 0.0f; }
};

class ElectricContent final : public UnitStopContent {
 public:
  MainGame::BuffType GetBuffType() const override { return MainGame::BuffType::Electric; }
  float Time() const override { return 0.5f; }
  float SpeedRate() const override { return 0.0f; }
};

class FrightContent final : public UnitStopContent {
 public:
  MainGame::BuffType GetBuffType() const override { return MainGame::BuffType::Fright; }
  float Time() const override { return 1.5f; }
  float SpeedRate() const override { return 0.5f; }
};

// Damage over time: Count ticks DamageSpan apart, each DamageRate of the starting
// hit's damage, delivered as a full hit on the unit.
class SpanDamageContent : public BuffContent {
 public:
  using DamageHandler = std::function<void(AttackRelay&)>;
  virtual float DamageRate() const = 0;
  virtual float DamageSpan() const = 0;
  virtual int32_t Count() const = 0;

  bool IsActive() const override { return remainingCount_ >= 1 && time_ > 0; }
  using BuffContent::StartBuff;
  // Started with the damage the hit just did.
  void StartBuff(const Utility::NumeralEx& damage);
  void Update() override;
  void Clear() override {
    BuffContent::Clear();
    time_ = 0;
    remainingCount_ = 0;
  }
  float DamageSpanRate() const { return time_ / DamageSpan(); }
  float ColorAmount() const override { return DamageSpanRate() * 0.2f + 0.2f; }
  void SetDamageRelay(const DamageHandler* onDamage) { onDamage_ = onDamage; }
  const AttackParameter& GetAttackParameter() const { return attackParameter_; }

 private:
  AttackParameter attackParameter_{MainGame::AttackType::Buff};
  float time_ = 0;
  int32_t remainingCount_ = 0;
  const DamageHandler* onDamage_ = nullptr;
};

class BurnContent final : public SpanDamageContent {
 public:
  MainGame::BuffType GetBuffType() const override { return MainGame::BuffType::Burn; }
  float DamageRate() const override { return 0.1f; }
  float DamageSpan() const override { return 0.5f; }
  int32_t Count() const override { return 5; }
};

class PoisonContent final : public SpanDamageContent {
 public:
  MainGame::BuffType GetBuffType() const override { return MainGame::BuffType::Poison; }
  float DamageRate() const override { return 0.4f; }
  float DamageSpan() const override { return 1.0f; }
  int32_t Count() const override { return 5; }
};

class SuffDamageRateContent : public BuffContent {
 public:
  virtual float SuffDamageRate() const = 0;
};

class PanicContent final : public SuffDamageRateContent {
 public:
  static constexpr float Time = 2.0f;
  MainGame::BuffType GetBuffType() const override { return MainGame::BuffType::Panic; }
  float SuffDamageRate() const override { return 2.0f; }
  bool IsActive() const override { return timer_ > 0; }
  void StartBuff() override {
    Timer = 0;
    timer_ = Time;
  }
  void Update() override;
  void Clear() override {
    BuffContent::Clear();
    timer_ = 0;
  }
  float ColorAmount() const override { return timer_ / Time * 0.4f + 0.2f; }

 private:
  float timer_ = 0;
};

// One special-move category's reinforcement: one entry per source (a special-move
// kind), each with its value and the seconds it has left.
class ReinforceContent final : public BuffContent {
 public:
  struct BuffData {
    Utility::NumeralEx value;
    float time = 0;
  };
  MainGame::BuffType GetBuffType() const override { return MainGame::BuffType::Reinforce; }
  bool IsActive() const override { return !buffDataList_.empty(); }
  using BuffContent::StartBuff;
  void StartBuff(SpecialMoveType source, const Utility::NumeralEx& value, float time);
  void EndBuff(SpecialMoveType source);
  // The product of (1 + value) over the entries; 1 for none.
  Utility::NumeralEx GetTotalValue() const;
  void Update() override;
  const std::vector<std::pair<SpecialMoveType, BuffData>>& BuffDataList() const { return buffDataList_; }

 private:
  std::vector<std::pair<SpecialMoveType, BuffData>> buffDataList_;
};

class BuffManager {
 public:
  using DamageHandler = SpanDamageContent::DamageHandler;

  BuffManager();
  BuffManager(const BuffManager&) = delete;
  BuffManager& operator=(const BuffManager&) = delete;

  // Burn and poison deliver their ticks to the handler (the unit's own hit path).
  void Initialize(DamageHandler onDamage);
  // Every running effect, from the last started to the first.
  void Update();
  // The hit's effects, in its list's order, started with the damage it did.
  void StartBuff(const AttackRelay& attackRelay);
  // Effects without a hit: damage over time has nothing to start from and is skipped.
  void StartBuff(std::span<const MainGame::BuffType> buffTypeList);
  void StartBuff(SpecialMoveCategory category, SpecialMoveType source, const Utility::NumeralEx& value, float time);
  void EndBuff(SpecialMoveCategory category, SpecialMoveType source);

  bool IsActive(MainGame::BuffType buffType) const;
  BuffContent* GetBuffContent(MainGame::BuffType buffType);
  const BuffContent* GetBuffContent(MainGame::BuffType buffType) const;
  // 2 while panicked, else 1.
  float GetSuffDamageRate() const;
  // 1, 0 while paralysed or shocked, times 0.5 while frightened.
  float GetUnitTimeRate() const;
  // The product of the listed categories' reinforcements (a category listed twice
  // counts twice; an inactive one counts 1).
  Utility::NumeralEx GetRate(std::span<const SpecialMoveCategory> specialMoveCategorieList) const;
  platform::engine::Color GetBuffColor() const;
  float GetBuffColorAmount() const;
  // An effect tints the unit (else the tint is white at amount 0).
  bool IsColoring() const { return coloringBuffContent_ != nullptr; }
  void Clear();

  std::span<BuffContent* const> BuffContentList() const { return buffContentList_; }
  const ReinforceContent* GetReinforceContent(SpecialMoveCategory category) const;

 private:
  friend class BuffContent;
  void Start(BuffContent& content, const Utility::NumeralEx* damage);
  void Hook(BuffContent& content);
  // The content's end event.
  void EndBuff(BuffContent& content);
  ReinforceContent* Reinforce(SpecialMoveCategory category);

  ParalysisContent paralysisContent_;
  ElectricContent electricContent_;
  FrightContent frightContent_;
  PoisonContent poisonContent_;
  BurnContent burnContent_;
  PanicContent panicContent_;
  // By category value; None has none.
  static constexpr std::size_t kCategories = 6;
  std::array<std::optional<ReinforceContent>, kCategories> specialMoveCategoryReinforceContentList_;
  std::vector<BuffContent*> buffContentList_;
  BuffContent* coloringBuffContent_ = nullptr;
  DamageHandler onDamage_;
};

}  // namespace Orvane::MainGame
