#pragma once
// A badge on a button. While locked it is hidden, whatever it would show otherwise.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Orvane {

class NoticeIcon : public platform::engine::Behaviour {
 public:
  void SetLock(bool isLock) {
    isLock_ = isLock;
    GetGameObject().SetActive(!isLock);
  }
  bool IsLock() const { return isLock_; }

 private:
  bool isLock_ = false;
};

}  // namespace Orvane
