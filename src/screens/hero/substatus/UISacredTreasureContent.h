#pragma once
// The sacred treasure tab in its least form: an empty page that opens and closes; the
// treasure grid and the box show grow here.
#include "platform/engine/Component.h"
#include "ui/channels/IChannelManager.h"

namespace Orvane {

class SacredTreasureStatusController;

class UISacredTreasureContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  void Initialize(SacredTreasureStatusController& controller) { controller_ = &controller; }
  void Open(int) override { GetGameObject().SetActive(true); }
  void Close() override { GetGameObject().SetActive(false); }
  // The tutorial waits while boxes are being opened.
  bool IsBoxAnimation() const { return false; }

 private:
  SacredTreasureStatusController* controller_ = nullptr;
};

}  // namespace Orvane
