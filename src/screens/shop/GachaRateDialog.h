#pragma once
// The rate table of a summon at one level: the share of each rarity from Common to God,
// with buttons to the level below and above.
#include <array>
#include <cstdint>

#include "core/types/GachaType.h"
#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {

class GachaDataController;
class TextEx;

// One row of the table: its value, and the change to a second value when one is shown.
class StatusChange : public platform::engine::Behaviour {
 public:
  static StatusChange* Create(const std::string& name, platform::engine::GameObject* parent);
  // The value alone: arrow, second value and up mark hidden.
  void SetValue(const std::string& value);

  TextEx* ValueText1() const { return valueText1_.Get(); }
  TextEx* ArrowText() const { return arrowText_.Get(); }
  TextEx* ValueText2() const { return valueText2_.Get(); }
  platform::engine::GameObject* UpImageObject() const { return upImageObject_.Get(); }

 private:
  platform::engine::Handle<TextEx> valueText1_;
  platform::engine::Handle<TextEx> arrowText_;
  platform::engine::Handle<TextEx> valueText2_;
  platform::engine::Handle<platform::engine::GameObject> upImageObject_;
};

class GachaRateDialog : public PlaceholderDialog {
 public:
  static constexpr platform::engine::Color WeaponArmorTitleColor{255 / 255.0f, 64 / 255.0f, 96 / 255.0f, 1};
  static constexpr platform::engine::Color SpecialMoveTitleColor{23 / 255.0f, 126 / 255.0f, 229 / 255.0f, 1};
  static constexpr platform::engine::Color TacticsTitleColor{195 / 255.0f, 87 / 255.0f, 217 / 255.0f, 1};
  static constexpr platform::engine::Color GuardianTitleColor{0, 191 / 255.0f, 191 / 255.0f, 1};
  static constexpr size_t RarityCount = 7;
  static constexpr float BottomMargin = 34;

  static GachaRateDialog* Create(platform::engine::GameObject* parent);
  // The row's text: rate ÷ total × 100 with four decimals and the percent term.
  static std::string RateText(float rate, float totalRate);
  static std::string TitleOf(GachaType gachaType);

  void Initialize(GachaDataController& gachaDataController);
  void OpenDialog(GachaType gachaType, int32_t level);
  using PlaceholderDialog::OpenDialog;

  GachaType GetGachaType() const { return gachaType_; }
  int32_t Level() const { return level_; }
  StatusChange* RateRow(size_t rarity) const { return rateStatusList_[rarity].Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* TypeTitleText() const { return typeTitleText_.Get(); }
  platform::ui::Image* TypeTitleImage() const { return typeTitleImage_.Get(); }
  CommonButton* LevelDownButton() const { return levelDownButton_.Get(); }
  CommonButton* LevelUpButton() const { return levelUpButton_.Get(); }
  CommonButton* CloseButton() const { return Button(); }
  platform::engine::GameObject* IconGroup(GachaType gachaType) const;

 private:
  GachaDataController* gachaDataController_ = nullptr;
  GachaType gachaType_ = GachaType::WeaponArmor;
  int32_t level_ = 1;
  std::array<platform::engine::Handle<StatusChange>, RarityCount> rateStatusList_;
  platform::engine::Handle<TextEx> levelText_;
  platform::engine::Handle<TextEx> typeTitleText_;
  platform::engine::Handle<platform::ui::Image> typeTitleImage_;
  platform::engine::Handle<platform::engine::GameObject> titleObject_;
  platform::engine::Handle<platform::engine::GameObject> levelUpObject_;
  platform::engine::Handle<platform::engine::GameObject> rateDetailObject_;
  platform::engine::Handle<platform::engine::GameObject> levelChangeObject_;
  platform::engine::Handle<CommonButton> levelDownButton_;
  platform::engine::Handle<CommonButton> levelUpButton_;
  platform::engine::Handle<platform::ui::VerticalLayoutGroup> verticalLayoutGroup_;
  std::array<platform::engine::Handle<platform::engine::GameObject>, 4> iconGroups_;
};

}  // namespace Orvane
