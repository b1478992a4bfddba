#pragma once
// A short notice of the game scene that closes by itself 3 seconds (of game time) after
// it was last asked for. The same notice asked for again only stays longer.
#include <string>

#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "shell/TextEx.h"

namespace Orvane {

class NoticeDialog : public platform::engine::Behaviour {
 public:
  static constexpr const char* OpenFlagName = "isOpen";
  static constexpr const char* OpenAnimationName = "Open";
  static constexpr const char* CloseAnimationName = "Close";
  static constexpr float ShowTime = 3.0f;

  enum class NoticeDialogType {
    Close = 0,
    None = 1,
    GoldLacking = 2,
    MatatabiLacking = 3,
    HiddenTreasureFragmentLacking = 4,
    KizunaPointLacking = 5,
    GuardianOrbLacking = 6,
    BoiledMackerelLackingLacking = 7,
    SpecialMoveCantRemove = 8,
    AdventureComradeLimit = 9,
    CopyToUserId = 10,
    SelectExchangeSpecialMove = 11,
    SelectExchangeTactics = 12,
    SpecialMoveSlot = 13,
    SpecialMoveButton = 14,
    TacticsSlot = 15,
    LockContent = 16,
    AddTraining = 17,
    GuardianSlot = 18,
    SelectExchangeGuardian = 19,
  };

  // The notice's objects under the parent, hidden: its animator and its text.
  static NoticeDialog* Create(platform::engine::GameObject* parent);

  void OpenDialog(NoticeDialogType noticeDialogType, const std::string& message);
  void OpenDialog(NoticeDialogType dialogType);
  void OpenDialog(const std::string& message) { OpenDialog(NoticeDialogType::None, message); }
  // Closes only when that type is shown.
  void CloseDialog(NoticeDialogType dialogType);
  void CloseDialog();
  // The text a type shows when opened without a message.
  static std::string GetText(NoticeDialogType type);

  NoticeDialogType ShownType() const { return dialogType_; }
  TextEx* Text() const { return text_.Get(); }

 protected:
  void OnDisable() override;

 private:
  platform::async::Sequence CloseCountdown();
  platform::engine::Handle<platform::ui::Animator> animator_;
  platform::engine::Handle<TextEx> text_;
  platform::async::SequenceHandle closeSequence_;
  float closeDialogTimer_ = ShowTime;
  NoticeDialogType dialogType_ = NoticeDialogType::Close;
};

}  // namespace Orvane
