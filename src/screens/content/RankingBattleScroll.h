#pragma once
// The ranked players of one class and term. The list remembers what it was asked for
// (term and class) before the request goes out, so the dialog can drop a reply that
// arrives after the player switched to another list. Cells are pooled and rebound as the
// list scrolls; a character icon that arrives after its cell moved on to another player
// is dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "core/types/RankingClass.h"
#include "net/records/RankingRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/TextEx.h"
#include "ui/lists/CommonInfinityScroll.h"
#include "ui/lists/InfinityScrollChild.h"

namespace Orvane {
class CostumeStatusController;
class PlayerDataManager;
class RankingBattleData;
}  // namespace Orvane

namespace Orvane::MainGame::RankingBattle {

class RankingBattleUserContent : public platform::engine::Behaviour, public IInfinityScrollChild {
 public:
  // Loads a character icon by file name; the callback gets the sprite key, or empty.
  using IconLoader = std::function<void(const std::string& fileName, std::function<void(std::string)> done)>;

  static constexpr const char* TemplateName = "RankingBattleUserContent";
  static void RegisterTemplate();
  platform::ui::RectTransform* GetRectTransform() override {
    return GetGameObject().GetComponent<platform::ui::RectTransform>();
  }
  void Initialize(CostumeStatusController* costumeStatusController) { costumeStatusController_ = costumeStatusController; }
  // rankingUp: 1 promotion, 0 none, -1 demotion. An empty sprite leaves its slot hidden.
  void SetData(const Data::Network::RankingOtherUserData& row, bool isMyData, int rankingUp,
               const std::string& item1Sprite, const Utility::NumeralEx& item1Count, const std::string& item2Sprite,
               const Utility::NumeralEx& item2Count);

  bool IsMyData() const { return isMyData_; }
  int Zone() const { return zone_; }
  TextEx* OrderText() const { return rankingOrderText_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* ScoreText() const { return scoreText_.Get(); }
  TextEx* StatusText() const { return statusText_.Get(); }
  platform::engine::GameObject* StatusObject() const { return statusBack_.Get(); }
  platform::ui::Image* OrderImage() const { return rankingOrderImage_.Get(); }
  platform::ui::Image* CharacterIcon() const { return characterIconImage_.Get(); }
  platform::engine::GameObject* LoadingObject() const { return loadingObject_.Get(); }
  platform::engine::GameObject* Item1Object() const { return item1Object_.Get(); }
  platform::engine::GameObject* Item2Object() const { return item2Object_.Get(); }

  // The icon loader of every cell; the resource manager's when none is set.
  static void SetIconLoader(IconLoader loader);

  static constexpr const char* MyDataFrameSprite = "ui/ranking/my-frame";
  static constexpr const char* OtherDataFrameSprite = "ui/ranking/other-frame";
  static constexpr const char* RankingOrderSprites[4] = {"ui/ranking/order-1", "ui/ranking/order-2",
                                                         "ui/ranking/order-3", "ui/ranking/order-other"};

 private:
  void LoadCharacterIcon(int32_t costumeType, int32_t evolution);

  CostumeStatusController* costumeStatusController_ = nullptr;
  bool isMyData_ = false;
  int zone_ = 0;
  int32_t comradeId_ = -1;
  int32_t comradeEvolution_ = -1;
  platform::engine::Handle<platform::engine::GameObject> myColorFrame_, loadingObject_, statusBack_, item1Object_,
      item2Object_;
  platform::engine::Handle<platform::ui::Image> frameImage_, rankingOrderImage_, characterIconImage_, item1Image_,
      item2Image_, statusBackImage_;
  platform::engine::Handle<TextEx> rankingOrderText_, nameText_, levelText_, scoreText_, statusText_, item1Text_,
      item2Text_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 protected:
  void OnDestroy() override { *alive_ = false; }
};

class RankingBattleScroll : public Utility::CommonInfinityScroll<RankingBattleUserContent> {
 public:
  static constexpr float CellWidth = 900;
  static constexpr float CellHeight = 120;

  static RankingBattleScroll* Create(platform::engine::GameObject* parent, const std::string& name);
  void Initialize(PlayerDataManager* playerDataManager) { playerDataManager_ = playerDataManager; }

  // The zone of a place in the current term: 1 promotion, -1 demotion, 0 none.
  static int Zone(const RankingBattleData* row, int32_t order);

  void SetDataReservation(bool isLast, RankingClass scrollRanking);
  bool IsReservation(bool isLast, RankingClass scrollRanking) const {
    return isLast == isLastRanking_ && scrollRanking == scrollRankingClass_;
  }
  void SetData(const Data::Network::RankingData& rankingData);
  // The row shown in the middle; none: the list starts at the top.
  void CenterRow(std::optional<int> index);

  bool IsLastRanking() const { return isLastRanking_; }
  RankingClass ScrollRankingClass() const { return scrollRankingClass_; }
  const std::optional<Data::Network::RankingData>& GetRankingData() const { return rankingData_; }
  std::optional<int> CenteredRow() const { return centeredRow_; }
  // The pooled cells that show a row, in row order, and the one showing a row (none
  // while that row is out of the pool).
  std::vector<RankingBattleUserContent*> Cells() const;
  RankingBattleUserContent* Cell(int index) const;
  int RowCount() const { return static_cast<int>(shown_); }
  platform::engine::GameObject* LoadIcon() const { return loadIcon_.Get(); }
  platform::engine::GameObject* NoneUserText() const { return noneUserText_.Get(); }

 private:
  using Utility::CommonInfinityScroll<RankingBattleUserContent>::Initialize;
  void Fill(RankingBattleUserContent& cell, int index);
  void Rebuild(int count);

  PlayerDataManager* playerDataManager_ = nullptr;
  bool isLastRanking_ = false;
  RankingClass scrollRankingClass_ = RankingClass::None;
  std::optional<Data::Network::RankingData> rankingData_;
  const RankingBattleData* nowRankingBattleData_ = nullptr;
  std::optional<int> centeredRow_;
  size_t shown_ = 0;
  platform::engine::Handle<platform::engine::GameObject> loadIcon_, noneUserText_;
};

}  // namespace Orvane::MainGame::RankingBattle
