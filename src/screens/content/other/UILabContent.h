#pragma once
// The lab tab, as far as the channel needs it: a content that opens and closes. The
// research screens that fill it stand on the special move status dialog.
#include "platform/engine/Component.h"
#include "ui/channels/IChannelManager.h"

namespace Orvane::MainGame::UIOther::UILab {

class UILabContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  void Open(int) override { GetGameObject().SetActive(true); }
  void Close() override { GetGameObject().SetActive(false); }
};

}  // namespace Orvane::MainGame::UIOther::UILab
