/*
 * Plays the boss's entrance over the battle. Create builds the hidden tree of rigs, treasure boxes
 * and animator, and Initialize ties it to the player's state. StartDirection then resets all of
 * it, shows the tree and waits until the main rig's animation ends, hiding the tree again
 * afterwards. Meanwhile the timeline's colour arrives through SetAnimatedColor and its events
 * through OnAnimationEvent. The colour is shared through color_, which the waiting loop puts on
 * the boss each frame.
 */
#include "maingame/hud/BattleBossAppearanceDirection.h"

#include <algorithm>
#include <string>

#include "battle/core/HeroUnit.h"
#include "battle/core/PreviousLifeEnemyAttachment.h"
#include "maingame/hud/HudSound.h"
#include "platform/async/Waits.h"
#include "platform/engine/Log.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/BattleHudRigCheck.h"
#include "store/master/MasterDataManager.h"

namespace Orvane::MainGame {

namespace async = platform::async;
using platform::engine::Color;

namespace {
constexpr const char* kSpriteShader = "Sprites/Default";
// The open field's centre from the screen's: between the level-up channel's top (1090
// from the bottom) and the counters' band (330 from the top).
constexpr float FieldCentreY = 380;
}

// The main rig is made first because the boss root and the boxes follow its bones. The tree is
// left inactive until StartDirection shows it.
BattleBossAppearanceDirection* BattleBossAppearanceDirection::Create(platform::engine::GameObject* parent) {
  using platform::ui::Node;
  Node root = Node::Under(parent, "BossAppearanceDirection").Fill();
  References refs;
  // Centred on the battle area that the level-up channel leaves open above it.
  root.Child("AppearanceDirection").Box({1080, 800}, {0, FieldCentreY}).AddRig(Data::BattleHudRig::BossDirectionRig).Into(refs.appearanceDirection);
  Node boss = root.Child("EnemyRoot").Box({400, 400});
  refs.rigBoneFollower = boss.Object().AddComponent<platform::rig::BoneFollowerGraphic>();
  refs.rigBoneFollower->SetSkeletonGraphic(refs.appearanceDirection);
  refs.rigBoneFollower->SetBone(Data::BattleHudRig::BossDirectionBossBone);
  boss.Child("EnemyRigShadow").Box({400, 400}, {12, -12}).With<platform::rig::SkeletonGraphic>().Into(refs.enemyRigShadow);
  boss.Child("EnemyRig").Box({400, 400}).With<platform::rig::SkeletonGraphic>().Into(refs.enemyRig);
  for (int i = 0; i < Data::BattleHudRig::BossDirectionBoxCount; ++i) {
    platform::ui::Image* image = nullptr;
    Node box = root.Child("SacredTreasureBox" + std::to_string(i)).Box({96, 96}).AddImage().Into(image);
    auto* follower = box.Object().AddComponent<platform::rig::BoneFollowerGraphic>();
    follower->SetSkeletonGraphic(refs.appearanceDirection);
    follower->SetBone(Data::BattleHudRig::BossDirectionBoxBone(i));
    // Both lists grow together, so index i names a box and its own follower; StartDirection relies
    // on that.
    refs.sacredTreasureBoxList.push_back(image);
    refs.sacredTreasureBoneList.push_back(follower);
  }
  root.AddAnimator(Data::BattleHudRig::BossDirectionController).Into(refs.timeline);
  auto* direction = root.Object().AddComponent<BattleBossAppearanceDirection>();
  direction->SetReferences(std::move(refs));
  root.Object().SetActive(false);
  return direction;
}

void BattleBossAppearanceDirection::Initialize(PlayerDataManager& playerDataManager) {
  playerDataManager_ = &playerDataManager;
  // A source that is already set is kept. The default one reads the save when it is called, not
  // here, so it sees the dungeon save of that moment; the player must outlive it.
  if (!previousLifeWeaponId_) {
    PlayerDataManager* player = &playerDataManager;
    previousLifeWeaponId_ = [player]() -> std::optional<int32_t> {
      const auto& save = player->GetReincarnationController().PreviousLifeDungeonSaveData();
      if (!save) return std::nullopt;
      return save->WeaponId();
    };
  }
  if (refs_.appearanceDirection) refs_.appearanceDirection->Initialize(true);
  if (refs_.enemyRig) refs_.enemyRig->SetAllowMultipleCanvasRenderers(true);
  if (refs_.enemyRigShadow) refs_.enemyRigShadow->SetAllowMultipleCanvasRenderers(true);
}

// A coroutine that spans many frames. Its arguments come by value, so the coroutine holds its own
// copies instead of references to a caller's data that may be gone.
async::Sequence BattleBossAppearanceDirection::StartDirection(EnemyType enemyType,
                                                              std::shared_ptr<platform::rig::RigDataAsset> enemyRigData,
                                                              std::vector<RarityType> rarityTypeList,
                                                              std::function<void()> onStartBackgroundFade) {
  // Stays null when the main rig has no animation state; the wait then returns at once and the
  // direction is hidden again.
  platform::rig::TrackEntry* entry = nullptr;
  if (auto* rig = refs_.appearanceDirection) {
    // Covers a rig that has its asset but is not valid yet; without this there might be no state
    // to play on.
    if (!rig->Valid() && rig->SkeletonDataAsset()) rig->Initialize(true);
    if (auto* state = rig->GetAnimationState()) {
      // Tracks and pose are reset so that nothing of an earlier entrance shows, and the
      // zero-length update applies the first frame before the tree becomes visible.
      state->ClearTracks();
      entry = state->SetAnimation(0, Data::BattleHudRig::BossDirectionAnimation, false);
      if (auto* skeleton = rig->GetSkeleton()) skeleton->SetToSetupPose();
      rig->Update(0);
    }
  }
  if (refs_.rigBoneFollower) refs_.rigBoneFollower->Initialize();

  // Opaque black makes the boss a silhouette until the timeline sends another colour; multiplied
  // with black, the tint has no effect yet.
  color_ = Color{0, 0, 0, 1};
  // Stored before the timeline plays, because its fade event calls this.
  onStartBackgroundFade_ = std::move(onStartBackgroundFade);
  // Must come before the wait, whose loop ends as soon as the object is inactive.
  GetGameObject().SetActive(true);
  if (refs_.timeline) {
    refs_.timeline->Play(Data::BattleHudRig::BossDirectionState, 0, 0);
    refs_.timeline->Update(0);
  }
  // The boss and its shadow get the same asset and the same looping run, started together so that
  // the two stay in step.
  for (auto* rig : {refs_.enemyRig, refs_.enemyRigShadow}) {
    if (!rig) continue;
    rig->SetSkeletonDataAsset(enemyRigData);
    if (auto* state = rig->GetAnimationState()) {
      state->ClearTracks();
      state->SetAnimation(0, Run, true);
    }
    if (auto* skeleton = rig->GetSkeleton()) skeleton->SetToSetupPose();
    rig->Update(0);
  }

  // Boxes from an earlier entrance would otherwise stay on when this one has fewer.
  for (auto* image : refs_.sacredTreasureBoxList)
    if (image) image->GetGameObject().SetActive(false);
  // Lower rarity values take the first boxes. Rarities beyond the number of boxes are not shown:
  // with 5 rarities and 3 boxes, the three lowest appear.
  std::sort(rarityTypeList.begin(), rarityTypeList.end());
  const size_t count = std::min(rarityTypeList.size(), refs_.sacredTreasureBoxList.size());
  for (size_t i = 0; i < count; ++i) {
    // A rarity absent from the list counts as grade 0 and gets the normal box; 1 is epic and 2
    // ultimate.
    auto grade = SacredTreasureStatusController::TreasureBoxList.find(rarityTypeList[i]);
    const int32_t box = grade == SacredTreasureStatusController::TreasureBoxList.end() ? 0 : grade->second;
    platform::ui::Image* image = refs_.sacredTreasureBoxList[i];
    if (!image) continue;
    image->SetSprite(box == 1 ? refs_.epicBox : box == 2 ? refs_.ultimateBox : refs_.normalBox);
    image->GetGameObject().SetActive(true);
    if (i < refs_.sacredTreasureBoneList.size() && refs_.sacredTreasureBoneList[i]) {
      // Places the box on its bone right away, so it does not wait for a later update to leave its
      // old position.
      refs_.sacredTreasureBoneList[i]->Initialize();
      refs_.sacredTreasureBoneList[i]->FollowNow();
    }
  }

  // White leaves the timeline's colour unchanged, since the two are multiplied.
  Color tint{1, 1, 1, 1};
  if (enemyType == EnemyType::PreviousLife) {
    // Follows the asset change above, because the weapon goes into a slot of the skeleton set
    // there.
    PutPreviousLifeWeapon();
    tint = PreviousLifeEnemyAttachment::UnitColor;
  }
  HudSound::PlayBattleSe(SeDefine::EnemyBossDirection, 0.2f);
  co_await WaitForAnimationTrackComplete(entry, tint);
  GetGameObject().SetActive(false);
}

// Finds the saved weapon's row, loads its battle picture and puts it in the weapon slot of both
// rigs. A failure at any step leaves the boss with the weapon of its own rig.
void BattleBossAppearanceDirection::PutPreviousLifeWeapon() {
  const std::optional<int32_t> weaponId = previousLifeWeaponId_ ? previousLifeWeaponId_() : std::nullopt;
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  const Data::WeaponStatusMasterData* row = nullptr;
  if (weaponId && master)
    for (const auto& r : master->WeaponStatusMasterDataList())
      if (r.Id() == *weaponId) row = &r;
  if (row == nullptr) {
    // The boss keeps its own look, only tinted.
    platform::engine::Log::Error("boss entrance: no weapon row for the previous life's weapon " +
                                 (weaponId ? std::to_string(*weaponId) : std::string("(none saved)")));
    return;
  }
  // A loader that was set beforehand takes precedence; the app's resource manager is the fallback.
  WeaponLoader loader = weaponLoader_;
  if (!loader) {
    if (AppRootResource() == nullptr) return;
    loader = [](const std::string& file, std::function<void(SpritePtr)> done) {
      if (ResourceManager* resources = AppRootResource()) resources->LoadBattleWeapon(file, std::move(done));
    };
  }
  // The picture may arrive after the direction is destroyed, so the callback holds a handle and
  // checks it instead of capturing this.
  platform::engine::Handle<BattleBossAppearanceDirection> self = this;
  loader(row->BattleFileName(), [self](SpritePtr sprite) {
    BattleBossAppearanceDirection* direction = self.Get();
    if (direction == nullptr || sprite == nullptr) return;
    if (!direction->weaponMaterial_) direction->weaponMaterial_ = std::make_shared<platform::assets::Material>(kSpriteShader);
    direction->weaponMaterial_->SetMainTexture(sprite->GetTexture());
    const auto& texture = sprite->GetTexture();
    // A sprite without a texture still needs a size for the slot, so 100 by 100 stands in.
    const platform::engine::Vector2 size = texture ? platform::engine::Vector2{static_cast<float>(texture->Width()),
                                                                                static_cast<float>(texture->Height())}
                                                   : platform::engine::Vector2{100, 100};
    for (auto* rig : {direction->refs_.enemyRig, direction->refs_.enemyRigShadow}) {
      if (!rig) continue;
      // Shadow and boss get the same picture, so their outlines match; the mesh is then rebuilt
      // with the new slot content.
      rig->SetSlotPicture(HeroUnit::WeaponSlotName, sprite->Key(), size);
      rig->UpdateMesh();
    }
  });
}

// Waits frame by frame and colours the boss as it goes. The shadow rig is left out and keeps its
// own colour.
async::Sequence BattleBossAppearanceDirection::WaitForAnimationTrackComplete(platform::rig::TrackEntry* trackEntry,
                                                                             Color rigColor) {
  if (trackEntry == nullptr) co_return;
  // A changed generation means the entry now stands for another animation; the wait ends there
  // instead of following that one's time.
  const uint64_t generation = trackEntry->Generation();
  // A hidden direction (a cover came first) no longer advances its rig: the wait ends.
  while (trackEntry->Generation() == generation && trackEntry->TrackTime() <= trackEntry->AnimationEnd() &&
         GetGameObject().ActiveInHierarchy()) {
    // Per channel, a tint of 0.8 under a timeline value of 0.5 gives 0.4. Reading color_ anew each
    // frame is what makes the timeline's changes visible.
    if (refs_.enemyRig)
      refs_.enemyRig->SetColor({rigColor.r * color_.r, rigColor.g * color_.g, rigColor.b * color_.b, rigColor.a * color_.a});
    co_await async::NextFrame();
  }
}

// Plays the attack once on boss and shadow, each going back to the looping run when its own attack
// completes.
void BattleBossAppearanceDirection::EnemyAttackAnimation() {
  for (auto* rig : {refs_.enemyRig, refs_.enemyRigShadow}) {
    auto* state = rig ? rig->GetAnimationState() : nullptr;
    if (!state) continue;
    platform::rig::TrackEntry* entry = state->SetAnimation(0, Attack, false);
    if (!entry) continue;
    // Completion comes frames later, when the rig may be gone, hence a handle and a second check
    // of the state.
    platform::engine::Handle<platform::rig::SkeletonGraphic> handle = rig;
    entry->Complete().Connect([handle](platform::rig::TrackEntry&) {
      if (auto* r = handle.Get(); r && r->GetAnimationState()) r->GetAnimationState()->SetAnimation(0, Run, true);
    });
  }
}

void BattleBossAppearanceDirection::StartBackgroundFade() {
  // The callback is optional, and calling an empty std::function would throw.
  if (onStartBackgroundFade_) onStartBackgroundFade_();
}

// Only stores the colour; the waiting loop applies it. False tells the caller that the name is not
// handled here.
bool BattleBossAppearanceDirection::SetAnimatedColor(const std::string& name, Color value) {
  if (name != ColorProperty) return false;
  color_ = value;
  return true;
}

// Returns true only for the two events it acts on, so the caller can tell that any other name was
// left alone.
bool BattleBossAppearanceDirection::OnAnimationEvent(const std::string& functionName, int /*intParameter*/) {
  if (functionName == Data::BattleHudRig::EnemyAttackAnimationEvent) {
    EnemyAttackAnimation();
    return true;
  }
  if (functionName == Data::BattleHudRig::StartBackgroundFadeEvent) {
    StartBackgroundFade();
    return true;
  }
  return false;
}

}  // namespace Orvane::MainGame
