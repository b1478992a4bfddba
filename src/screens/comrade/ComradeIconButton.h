/*
 * Declares two components that show a comrade from status objects they point to but do not own.
 * ComradeIcon gets its costume controller through Initialize and its comrade through SetData,
 * while ComradeIconButton takes the controller, the comrade and the two item records in a single
 * Initialize. The update methods take no data of their own, so they depend on those stored
 * pointers being set first. Child widgets sit behind Handles, and the accessors pass on whatever
 * the Handle yields.
 */
#pragma once
// The comrade list's icons: the small display-only icon other screens show, and the
// list's button with its level, evolution count, slotted knowledge, buy hint and one
// badge. Both draw a comrade that is not open greyed, its figure as a silhouette.
#include <array>
#include <memory>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"

namespace Orvane {

// Forward declarations are enough here because the header only uses these types through pointers
// and references; a source file that reads their members needs the full headers.
class ComradeStatusData;
class CostumeStatusController;
class ItemStatusData;

class ComradeIcon : public platform::engine::Behaviour {
 public:
  static ComradeIcon* Create(const std::string& name, platform::engine::GameObject* parent, float side = 120);
  // Keeps only the address, so the controller has to outlive the icon. Nothing is redrawn by this
  // call.
  void Initialize(CostumeStatusController& costumeStatusController) { costumeStatusController_ = &costumeStatusController; }
  void SetData(ComradeStatusData& data);
  // Null until a comrade has been given, so callers must check before dereferencing.
  ComradeStatusData* StatusData() const { return statusData_; }
  platform::ui::Image* BackImage() const { return backImage_.Get(); }
  platform::ui::Image* IconImage() const { return iconImage_.Get(); }

 private:
  platform::engine::Handle<platform::ui::Image> backImage_;
  platform::engine::Handle<platform::ui::Image> iconImage_;
  CostumeStatusController* costumeStatusController_ = nullptr;
  ComradeStatusData* statusData_ = nullptr;
};

class ComradeIconButton : public CommonButton {
 public:
  static constexpr float Side = 150;
  // This name and the two state names below are looked up as text, so a rename in the animator's
  // assets has to be repeated here.
  static constexpr const char* UnlockController = "ComradeUnlock";
  static constexpr const char* VibrationState = "Vibration";
  static constexpr const char* StayState = "Stay";
  // One knowledge picture per slot; at most this many are slotted.
  static constexpr int KnowledgeImageCount = 2;
  // The knowledge kinds' colours, by KnowledgeType value - 1.
  static constexpr int KnowledgeKinds = 6;

  static ComradeIconButton* Create(const std::string& name, platform::engine::GameObject* parent);

  // The references have matching pointer members below, so the comrade, both items and the
  // controller must stay alive as long as the button may use them.
  void Initialize(CostumeStatusController& costumeStatusController, ComradeStatusData& data, ItemStatusData& gold,
                  ItemStatusData& matatabi);
  void UpdateComradeIcon();
  void UpdateData();
  void UnlockUpdate();
  void UpdateIcon();
  void Select(bool isSelect);

  ComradeStatusData* StatusData() const { return statusData_; }
  platform::engine::GameObject* UnlockObject() const { return unlockObject_.Get(); }
  platform::engine::GameObject* LockImage() const { return lockImage_.Get(); }
  platform::engine::GameObject* PossibleLevelUpObject() const { return possibleLevelUpObject_.Get(); }
  platform::engine::GameObject* PossibleEvolutionObject() const { return possibleEvolutionObject_.Get(); }
  platform::engine::GameObject* SelectKnowledge() const { return selectKnowledge_.Get(); }
  platform::engine::GameObject* SelectCover() const { return selectCover_.Get(); }
  platform::ui::Image* IconImage() const { return iconImage_.Get(); }
  platform::ui::Image* BackImage() const { return backImage_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  platform::ui::Animator* UnlockAnimator() const { return unlockAnimator_.Get(); }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Build();
  bool Shown() const;

  platform::engine::Handle<platform::ui::Image> backImage_;
  platform::engine::Handle<platform::ui::Image> iconImage_;
  platform::engine::Handle<TextEx> levelText_;
  platform::engine::Handle<platform::engine::GameObject> evolutionBadge_;
  platform::engine::Handle<TextEx> evolutionText_;
  platform::engine::Handle<platform::engine::GameObject> unlockObject_;
  platform::engine::Handle<platform::ui::Animator> unlockAnimator_;
  platform::engine::Handle<platform::engine::GameObject> lockImage_;
  platform::engine::Handle<platform::engine::GameObject> knowledgeGroup_;
  // Sized by KnowledgeImageCount, so the valid slot indexes are 0 and 1; code that fills the slots
  // must stay within that range.
  std::array<platform::engine::Handle<platform::ui::Image>, KnowledgeImageCount> knowledgeImages_;
  platform::engine::Handle<platform::engine::GameObject> possibleLevelUpObject_;
  platform::engine::Handle<platform::engine::GameObject> possibleEvolutionObject_;
  platform::engine::Handle<platform::engine::GameObject> selectKnowledge_;
  platform::engine::Handle<platform::engine::GameObject> selectCover_;

  // These four are borrowed and start as null, which marks a button that has been created but not
  // yet initialised.
  ComradeStatusData* statusData_ = nullptr;
  ItemStatusData* gold_ = nullptr;
  ItemStatusData* matatabi_ = nullptr;
  CostumeStatusController* costumeStatusController_ = nullptr;
  // This button's own copy of its icon sprite.
  std::shared_ptr<platform::assets::SpriteAsset> iconSprite_;
};

}  // namespace Orvane
