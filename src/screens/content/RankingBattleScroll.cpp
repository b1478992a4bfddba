/*
 * Shows ranking rows in a pooled, scrolling list and binds each visible cell to a player's place,
 * name, score, icon, zone and rewards. A load starts with SetDataReservation, which stores term
 * and class, empties the list and shows the loading icon; SetData then takes the reply and looks
 * up the class data for the reserved class, so it has to come second. Both go through Rebuild, and
 * the base list calls Fill for a row whenever a cell has to show it. Fill works out zone and
 * rewards and hands them to the cell, which requests its character icon asynchronously and checks
 * on arrival that it still wants it.
 */
#include "screens/content/RankingBattleScroll.h"

#include <algorithm>
#include <utility>

#include "core/ColorDefine.h"
#include "core/NumberUnit.h"
#include "core/UserCommonManager.h"
#include "core/types/CostumeType.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "shell/kit/Presets.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/CostumeStatusData.h"
#include "state/player/IItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/RankingBattleDataController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame::RankingBattle {

using platform::engine::GameObject;
using platform::ui::Node;
using Utility::NumeralEx;

namespace {

// One loader shared by all cells, created on first use. While it is empty, LoadCharacterIcon goes
// to the resource manager.
RankingBattleUserContent::IconLoader& Loader() {
  static RankingBattleUserContent::IconLoader loader;
  return loader;
}

// Id 0 and unknown items give an empty key, which hides the reward slot. A known item without a
// sprite still gets a key made from its id, such as "item/12", so its slot and count stay visible.
std::string IconKey(PlayerDataManager* player, int32_t id) {
  if (player == nullptr || id == 0) return {};
  IItemStatusData* item = player->GetItemStatusData(id);
  if (item == nullptr) return {};
  const auto sprite = item->IconSprite();
  return sprite ? sprite->Key() : std::string("item/") + std::to_string(id);
}

}  // namespace

void RankingBattleUserContent::SetIconLoader(IconLoader loader) { Loader() = std::move(loader); }

// The list creates its cells from this template by name, so Create registers it before it sets
// cellTemplate.
void RankingBattleUserContent::RegisterTemplate() {
  Node::RegisterTemplate(TemplateName, [](Node& root) {
    root.Size({RankingBattleScroll::CellWidth, RankingBattleScroll::CellHeight})
        .AddImage(OtherDataFrameSprite, {0.95f, 0.9f, 0.95f, 1});
    auto* cell = root.Object().AddComponent<RankingBattleUserContent>();
    cell->frameImage_ = root.Object().GetComponent<platform::ui::Image>();
    Node my = Node::Under(root, "MyColorFrame");
    my.Fill().AddImage("", {1, 0.85f, 0.3f, 0.35f});
    cell->myColorFrame_ = &my.Object();
    Node::Under(root, "RankingOrderImage")
        .Box({90, 90}, {-390, 0})
        .AddImage(RankingOrderSprites[3])
        .Into(cell->rankingOrderImage_);
    Kit::Label(Node::Under(root, "RankingOrderText").Box({90, 90}, {-390, 0}), "").Into(cell->rankingOrderText_);
    // The icon and the loading placeholder share the same box; LoadCharacterIcon keeps just one of
    // them active at a time.
    Node icon = Node::Under(root, "CharacterIcon");
    icon.Box({96, 96}, {-280, 0}).AddImage("");
    cell->characterIconImage_ = icon.Object().GetComponent<platform::ui::Image>();
    Node loading = Node::Under(root, "LoadingObject");
    loading.Box({96, 96}, {-280, 0}).AddImage("", {0.5f, 0.5f, 0.5f, 1});
    cell->loadingObject_ = &loading.Object();
    Kit::Label(Node::Under(root, "NameText").Box({300, 44}, {-60, 24}), "", Kit::TextStyle::Body,
               Kit::TextAnchor::MiddleLeft)
        .Into(cell->nameText_);
    Kit::Label(Node::Under(root, "LevelText").Box({300, 36}, {-60, -28}), "", Kit::TextStyle::Body,
               Kit::TextAnchor::MiddleLeft)
        .Into(cell->levelText_);
    Kit::Label(Node::Under(root, "ScoreText").Box({200, 44}, {160, 24}), "").Into(cell->scoreText_);
    Node status = Node::Under(root, "StatusBack");
    status.Box({160, 36}, {160, -28}).AddImage("", ColorDefine::Red);
    cell->statusBack_ = &status.Object();
    cell->statusBackImage_ = status.Object().GetComponent<platform::ui::Image>();
    Kit::Label(Node::Under(status, "StatusText").Fill(), "").Into(cell->statusText_);
    // Builds one reward slot and stores its handles in the cell members passed by reference. Image
    // and text are children of the slot object, so switching that object off hides both.
    auto slot = [&](const char* objectName, float x, platform::engine::Handle<GameObject>& object,
                    platform::engine::Handle<platform::ui::Image>& image, platform::engine::Handle<TextEx>& text) {
      Node item = Node::Under(root, objectName);
      item.Box({80, 100}, {x, 0});
      object = &item.Object();
      Node::Under(item, "Image").Box({64, 64}, {0, 12}).AddImage("").Into(image);
      Kit::Label(Node::Under(item, "Text").Box({80, 30}, {0, -36}), "").Into(text);
    };
    slot("Item1Object", 320, cell->item1Object_, cell->item1Image_, cell->item1Text_);
    slot("Item2Object", 400, cell->item2Object_, cell->item2Image_, cell->item2Text_);
  });
}

// Cells are reused for other rows, so every visible part is written on each call, including the
// ones that end up hidden. A part left out would keep showing the previous player's value.
void RankingBattleUserContent::SetData(const Data::Network::RankingOtherUserData& row, bool isMyData, int rankingUp,
                                       const std::string& item1Sprite, const NumeralEx& item1Count,
                                       const std::string& item2Sprite, const NumeralEx& item2Count) {
  isMyData_ = isMyData;
  zone_ = rankingUp;
  if (GameObject* o = myColorFrame_.Get()) o->SetActive(isMyData);
  if (auto* f = frameImage_.Get()) f->SetSprite(isMyData ? MyDataFrameSprite : OtherDataFrameSprite);
  const int32_t order = row.ClassOrder();
  if (TextEx* t = rankingOrderText_.Get()) t->SetText(std::to_string(order));
  // Places 1 to 3 have their own sprite at index order - 1, so place 2 uses index 1. Anything
  // else, including 0 and negative places, takes the common sprite at index 3.
  if (auto* image = rankingOrderImage_.Get())
    image->SetSprite(RankingOrderSprites[order >= 1 && order <= 3 ? order - 1 : 3]);
  if (TextEx* t = nameText_.Get()) t->SetText(row.UserName());
  LoadCharacterIcon(row.CharacterId(), row.ComradeEvolution());
  if (TextEx* t = levelText_.Get()) t->SetText(ScriptLocalization::Common::Lv() + std::to_string(row.Level()));
  if (TextEx* t = scoreText_.Get()) t->SetText(NumberUnit::ToReadableString(row.Score()));
  // The plate shows for 1 and -1 only. For zone 0 the lines below still set the demotion colour
  // and text, but they stay unseen because the text is a child of the hidden plate.
  if (GameObject* o = statusBack_.Get()) o->SetActive(rankingUp == 1 || rankingUp == -1);
  if (auto* image = statusBackImage_.Get()) image->SetColor(rankingUp == 1 ? ColorDefine::Red : ColorDefine::Blue1);
  if (TextEx* t = statusText_.Get())
    t->SetText(rankingUp == 1 ? ScriptLocalization::Common::Promotion() : ScriptLocalization::Common::Demotion());
  auto fill = [](GameObject* object, platform::ui::Image* image, TextEx* text, const std::string& sprite,
                 const NumeralEx& count) {
    if (object != nullptr) object->SetActive(!sprite.empty());
    if (image != nullptr) image->SetSprite(sprite);
    if (text != nullptr) text->SetText(NumberUnit::ToReadableString(count));
  };
  fill(item1Object_.Get(), item1Image_.Get(), item1Text_.Get(), item1Sprite, item1Count);
  fill(item2Object_.Get(), item2Image_.Get(), item2Text_.Get(), item2Sprite, item2Count);
}

// Shows the placeholder first and swaps in the icon once a sprite key arrives. With no costume
// data, no file name or a failed load, the placeholder simply stays.
void RankingBattleUserContent::LoadCharacterIcon(int32_t costumeType, int32_t evolution) {
  if (GameObject* o = loadingObject_.Get()) o->SetActive(true);
  if (auto* icon = characterIconImage_.Get()) icon->GetGameObject().SetActive(false);
  // Recorded before the request goes out, because the callback compares them with its own captured
  // pair. If the cell was rebound from character 5 to 8, the late reply for 5 no longer matches
  // and is dropped.
  comradeId_ = costumeType;
  comradeEvolution_ = evolution;
  std::string fileName;
  if (costumeStatusController_ != nullptr)
    if (SingleCostumeStatusData* look =
            costumeStatusController_->GetEvolutionData(evolution, static_cast<CostumeType>(costumeType)))
      fileName = look->IconFileName();
  if (fileName.empty()) return;
  std::weak_ptr<bool> alive = alive_;
  auto done = [this, alive, costumeType, evolution](std::string key) {
    // A cell rebound to another character meanwhile keeps what it shows now.
    if (alive.expired() || key.empty() || comradeId_ != costumeType || comradeEvolution_ != evolution) return;
    if (GameObject* o = loadingObject_.Get()) o->SetActive(false);
    if (auto* icon = characterIconImage_.Get()) {
      icon->SetSprite(key);
      icon->GetGameObject().SetActive(true);
    }
  };
  // A loader that was set takes precedence, and the resource manager is then not asked. done is
  // moved into one of the two paths only, since the function returns here.
  if (Loader()) {
    Loader()(fileName, std::move(done));
    return;
  }
  if (ResourceManager* resources = AppRootResource())
    resources->LoadIconCharacter(fileName, [done = std::move(done)](std::shared_ptr<ResourceManager::Sprite> sprite) {
      // A null sprite becomes an empty key, which done ignores.
      done(sprite ? sprite->Key() : std::string());
    });
}

RankingBattleScroll* RankingBattleScroll::Create(GameObject* parent, const std::string& name) {
  RankingBattleUserContent::RegisterTemplate();
  Node root = Node::Under(parent, name);
  root.Box({920, 900}).AddImage("", {0, 0, 0, 0.08f});
  Node viewport = Node::Under(root, "Viewport");
  viewport.Fill().AddMask();
  Node content = Node::Under(viewport, "Content");
  // Anchored and pivoted at the top left, so position 0 corresponds to the top of the list.
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({920, 0}).At({0, 0});
  viewport.AddScrollView(&content.Rect(), false, true);
  auto* list = root.Object().AddComponent<RankingBattleScroll>();
  list->scroll = viewport.Object().GetComponent<platform::ui::ScrollRect>();
  list->cellTemplate = RankingBattleUserContent::TemplateName;
  list->cellSize = {CellWidth, CellHeight};
  list->spacing = {20, 4};
  Node load = Node::Under(root, "LoadIcon");
  load.Box({120, 120}).AddImage("ui/common/loading");
  list->loadIcon_ = &load.Object();
  Node none = Node::Under(root, "NoneUserText");
  Kit::Label(none.Box({800, 60}), "-");
  list->noneUserText_ = &none.Object();
  // Hidden until SetData has a reply without rows; while loading, an empty list does not yet mean
  // that nobody is ranked.
  none.Object().SetActive(false);
  return list;
}

// The first call sets up the base list with its callbacks; later calls only change the row count.
// shown_ is updated first, and a negative count is stored as 0, because Cell and Cells use it as
// their upper bound.
void RankingBattleScroll::Rebuild(int count) {
  shown_ = static_cast<size_t>(std::max(count, 0));
  if (IsInitialize()) {
    ResetCount(count);
    return;
  }
  Initialize(
      count, [this](RankingBattleUserContent* cell, int index) { Fill(*cell, index); },
      [this](const std::vector<RankingBattleUserContent*>& cells) {
        // Read when the base list hands over its new cells, so the player data must have been set
        // before the first Rebuild. Otherwise the cells get no costume data and their icons stay
        // on the placeholder.
        CostumeStatusController* costumes =
            playerDataManager_ != nullptr ? &playerDataManager_->GetCostumeStatusController() : nullptr;
        for (RankingBattleUserContent* cell : cells) cell->Initialize(costumes);
      });
}

// Promotion is tested first and wins if the ranges overlap; a limit below 1 switches its zone off.
// With limits 5 and 15, place 5 gives 1, place 10 gives 0 and place 15 gives -1. A negative place
// counts as demotion, while place 0 belongs to no zone.
int RankingBattleScroll::Zone(const RankingBattleData* row, int32_t order) {
  if (row == nullptr) return 0;
  if (row->ClassUpOrder() >= 1 && order >= 1 && order <= row->ClassUpOrder()) return 1;
  if (row->ClassDownOrder() >= 1 && (order >= row->ClassDownOrder() || order < 0)) return -1;
  return 0;
}

void RankingBattleScroll::SetDataReservation(bool isLast, RankingClass scrollRanking) {
  isLastRanking_ = isLast;
  scrollRankingClass_ = scrollRanking;
  if (GameObject* o = loadIcon_.Get()) o->SetActive(true);
  if (GameObject* o = noneUserText_.Get()) o->SetActive(false);
  // Dropped before the rebuild, so that a Fill during the loading phase finds no data and returns
  // without binding old rows.
  rankingData_.reset();
  Rebuild(0);
  // Comes after Rebuild, because the position can only be set on an initialized list.
  CenterRow(std::nullopt);
}

void RankingBattleScroll::SetData(const Data::Network::RankingData& rankingData) {
  // The reply and the class data are both stored before Rebuild, as binding the cells reads them
  // through Fill. The reply is kept as a copy, so the caller's object need not outlive this call.
  rankingData_ = rankingData;
  nowRankingBattleData_ = playerDataManager_ != nullptr
                              ? playerDataManager_->GetRankingBattleDataController().GetData(scrollRankingClass_)
                              : nullptr;
  Rebuild(static_cast<int>(rankingData.ListUser().size()));
  if (GameObject* o = loadIcon_.Get()) o->SetActive(false);
  if (GameObject* o = noneUserText_.Get()) o->SetActive(shown_ == 0);
}

// An index outside the current reply, or any index while loading, leaves the cell as it is.
void RankingBattleScroll::Fill(RankingBattleUserContent& cell, int index) {
  if (!rankingData_ || index < 0 || static_cast<size_t>(index) >= rankingData_->ListUser().size()) return;
  const Data::Network::RankingOtherUserData& row = rankingData_->ListUser()[static_cast<size_t>(index)];
  const Utility::UserCommonManager* clock = AppRootUserCommon();
  // An empty user id never counts as a match, so rows are not marked as the player's own before
  // the id is known.
  const bool own = clock != nullptr && !clock->UserId().empty() && row.UserId() == clock->UserId();
  // A finished term shows neither zones nor rewards: zone 0 hides the status plate and the empty
  // sprites hide both slots.
  if (isLastRanking_) {
    cell.SetData(row, own, 0, {}, NumeralEx(0), {}, NumeralEx(0));
    return;
  }
  // The ids stay 0 when there is no class data, and IconKey turns 0 into an empty key, so both
  // slots are hidden.
  int32_t id1 = 0, count1 = 0, id2 = 0, count2 = 0;
  if (nowRankingBattleData_ != nullptr)
    nowRankingBattleData_->RankingOrderReward(row.ClassOrder(), id1, count1, id2, count2);
  cell.SetData(row, own, Zone(nowRankingBattleData_, row.ClassOrder()), IconKey(playerDataManager_, id1),
               NumeralEx(count1), IconKey(playerDataManager_, id2), NumeralEx(count2));
}

// The request is remembered even if the list is not initialized yet, but scrolling is skipped in
// that case. With no index, or at most one row, the list goes to the top, as there is nothing to
// centre.
void RankingBattleScroll::CenterRow(std::optional<int> index) {
  centeredRow_ = index;
  if (!IsInitialize()) return;
  if (!index || shown_ <= 1) {
    SetPosition(0);
    return;
  }
  SetCenter(*index);
}

std::vector<RankingBattleUserContent*> RankingBattleScroll::Cells() const {
  std::vector<RankingBattleUserContent*> out;
  // Bounded by shown_ as well as the pool's range, since the pool can reach past the last row of a
  // short list.
  for (int i = FirstIndex(); i <= LastIndex() && i < static_cast<int>(shown_); ++i)
    if (RankingBattleUserContent* cell = Cell(i)) out.push_back(cell);
  return out;
}

// The pool covers a window of rows starting at FirstIndex, so the slot is the distance from it:
// with a first index of 12, row 14 sits in slot 2. Rows before the window, past its end or beyond
// shown_ give null.
RankingBattleUserContent* RankingBattleScroll::Cell(int index) const {
  const int at = index - FirstIndex();
  const auto& cells = ItemList();
  if (index < 0 || static_cast<size_t>(index) >= shown_ || at < 0 || static_cast<size_t>(at) >= cells.size())
    return nullptr;
  return cells[static_cast<size_t>(at)];
}

}  // namespace Orvane::MainGame::RankingBattle
