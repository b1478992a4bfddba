#pragma once
// An item's icon on its rarity frame. It keeps only the item it was last given, so
// lists recycle it freely. Special moves sit on round frames, everything else on square
// ones; both frame sets are sprite keys indexed by rarity.
#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"
#include "ui/lists/InfinityScrollChild.h"

namespace Orvane {

class IItemStatusData;

class ItemIcon : public platform::engine::Behaviour, public IInfinityScrollChild {
 public:
  static constexpr int RarityCount = 8;
  using FrameSprites = std::array<std::string, RarityCount>;

  // The placeholder frames the scene gives when it has no art of its own.
  static const FrameSprites& DefaultRaritySprite();
  static const FrameSprites& DefaultRarityCircleSprite();

  // The template: the frame with the icon inside, both not catching touches.
  template <typename T = ItemIcon>
  static T* Create(const std::string& name, platform::engine::GameObject* parent, float size = 100) {
    return BuildOn<T>(*platform::engine::GameObject::Create(name, parent), size);
  }
  // The same on an object made elsewhere (a registered template's root).
  template <typename T = ItemIcon>
  static T* BuildOn(platform::engine::GameObject& go, float size = 100) {
    BuildParts(go, size);
    T* icon = go.AddComponent<T>();
    icon->WireTemplate();
    return icon;
  }

  platform::ui::RectTransform* GetRectTransform() override;
  virtual void SetData(const IItemStatusData* statusData);

  // The sprite on the frame now.
  const std::string& BackFrame() const;
  // Tints the icon only: black for an item not owned yet, white otherwise.
  void SetIconColor(platform::engine::Color color);
  void SetMaterial(const std::string& material);

  const IItemStatusData* StatusData() const { return statusData_; }
  void SetStatusData(const IItemStatusData* statusData) { statusData_ = statusData; }

  platform::ui::Image* BackRarityFrame() const { return backRarityFrame_.Get(); }
  platform::ui::Image* ItemIconImage() const { return itemIcon_.Get(); }
  void SetImages(platform::ui::Image* backRarityFrame, platform::ui::Image* itemIcon) {
    backRarityFrame_ = backRarityFrame;
    itemIcon_ = itemIcon;
  }
  const FrameSprites& RaritySprite() const { return raritySprite_; }
  const FrameSprites& RarityCircleSprite() const { return rarityCircleSprite_; }
  void SetRaritySprites(FrameSprites raritySprite, FrameSprites rarityCircleSprite) {
    raritySprite_ = std::move(raritySprite);
    rarityCircleSprite_ = std::move(rarityCircleSprite);
  }

 private:
  static void BuildParts(platform::engine::GameObject& go, float size);
  void WireTemplate();

  platform::engine::Handle<platform::ui::Image> backRarityFrame_;
  platform::engine::Handle<platform::ui::Image> itemIcon_;
  FrameSprites raritySprite_ = DefaultRaritySprite();
  FrameSprites rarityCircleSprite_ = DefaultRarityCircleSprite();
  const IItemStatusData* statusData_ = nullptr;
};

}  // namespace Orvane
