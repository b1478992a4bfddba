#pragma once
// The partner list of the cross-app cooperation: one row per link of the player
// (applying, awaiting the player's answer, linked) and one placeholder row for every
// offered title without a link, each with its banner, the buttons of its state and the
// badges of a waiting application and of claimable missions. The rows only call back
// into the cooperation dialog; the list changes nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CooperationDefine.h"
#include "core/GameTypes.h"
#include "net/records/CooperationRecords.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/lists/CommonInfinityScroll.h"
#include "ui/lists/InfinityScrollChild.h"

namespace Orvane {
class CommonButton;
class CommonScrollButton;
class CooperationDataController;
class NoticeIcon;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame::Menu {

using CooperationDefine::CooperationAppTitle;
using Data::Network::CooperationAppData;
using Data::Network::CooperationAppMissionData;

// The partner title's cross-promotion page: Fernpaw by the edition's app id; empty for
// an id of no title.
std::string CooperationPromotionLink(int32_t appId);
// The partner title's store page; empty for an id of no title.
std::string CooperationStorePage(int32_t appId);
// The placeholder banner of a title in a language: "Cooperation/Banner_<title>_<code>"
// (the data has no art), empty for no title. Fernpaw has no Simplified Chinese one.
std::string CooperationBanner(CooperationAppTitle title, LocalizeType language);
// The player's language (English without an app root).
LocalizeType CooperationLanguage();

class AppCooperationPanel : public platform::engine::Behaviour, public IInfinityScrollChild {
 public:
  using Action = std::function<void(const CooperationAppData&)>;
  static constexpr const char* TemplateName = "AppCooperationPanel";
  static constexpr platform::engine::Vector2 CellSize{900, 250};
  static constexpr platform::engine::Color WhiteColor{1, 1, 1, 1};
  static constexpr platform::engine::Color YellowColor{1, 0.92f, 0.45f, 1};

  static void RegisterTemplate();
  platform::ui::RectTransform* GetRectTransform() override;

  void Initialize(Action onClickButton, Action onClickInstall, Action onClickMission, platform::ui::ScrollRect* scroll);
  // The mission data may be none.
  void SetData(const CooperationAppData& cooperationAppData, const CooperationAppMissionData* missionData,
               const std::string& banner);

  const CooperationAppData& GetCooperationAppData() const { return data_; }
  // The entry index the row shows now.
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  const std::string& Banner() const { return banner_; }
  TextEx* TitleText() const { return titleText_.Get(); }
  TextEx* CancelText() const { return cancelText_.Get(); }
  CommonScrollButton* BannerButton() const { return bannerButton_.Get(); }
  CommonScrollButton* InstallButton() const { return installButton_.Get(); }
  CommonScrollButton* MissionCheckButton() const { return missionCheckButton_.Get(); }
  CommonScrollButton* ApplicationButton() const { return applicationButton_.Get(); }
  CommonScrollButton* StartConnectButton() const { return startConnectButton_.Get(); }
  CommonScrollButton* CancelButton() const { return cancelButton_.Get(); }
  CommonScrollButton* MissionButton() const { return missionButton_.Get(); }
  NoticeIcon* StartConnectNoticeIcon() const { return startConnectNoticeIcon_.Get(); }
  NoticeIcon* MissionNoticeIcon() const { return missionNoticeIcon_.Get(); }
  platform::engine::Color BackPanelColor() const;

 private:
  static void BuildParts(platform::ui::Node& n, AppCooperationPanel& panel);

  CooperationAppData data_;
  int index_ = -1;
  std::string banner_;
  platform::engine::Handle<TextEx> titleText_, cancelText_, bannerText_;
  platform::engine::Handle<platform::ui::Image> bannerImage_, backPanelImage_;
  platform::engine::Handle<CommonScrollButton> bannerButton_, installButton_, missionCheckButton_, applicationButton_,
      startConnectButton_, cancelButton_, missionButton_;
  platform::engine::Handle<NoticeIcon> startConnectNoticeIcon_, missionNoticeIcon_;
};

class AppCooperationPanelScroll : public Utility::CommonInfinityScroll<AppCooperationPanel> {
 public:
  using Action = AppCooperationPanel::Action;

  static AppCooperationPanelScroll* Create(platform::engine::GameObject* parent, platform::engine::Vector2 viewSize);

  void Initialize(CooperationDataController& cooperationDataController, Action onClickButton, Action onClickMission);
  // The app ids the settings offer, in reply order.
  void SetCooperationData(std::vector<int32_t> activeIdList);
  void UpdateList();
  std::string GetBanner(const CooperationAppData& appData) const;
  void OnClickInstallButton(const CooperationAppData& data);

  const std::vector<CooperationAppData>& Rows() const { return cooperationAppDataList_; }
  // The shown row of an entry index, or none.
  AppCooperationPanel* PanelOf(int index) const;

 protected:
  void OnDestroy() override;

 private:
  using Utility::CommonInfinityScroll<AppCooperationPanel>::Initialize;
  void InitializePanel(const std::vector<AppCooperationPanel*>& panelList);
  void ChangePanel(AppCooperationPanel* panel, int index);
  void Unsubscribe();

  CooperationDataController* cooperationDataController_ = nullptr;
  Action onClickButton_, onClickMission_;
  std::vector<CooperationAppData> cooperationAppDataList_;
  std::vector<int32_t> activeIdList_;
  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Orvane::MainGame::Menu
