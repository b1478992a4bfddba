#pragma once
// Account deletion as the title needs it so far: whether a deletion is pending, and the
// status notice the player cannot close while it is.
#include "platform/engine/Component.h"

namespace Orvane::Utility {

class UserDataDeleteDialog : public platform::engine::Behaviour {
 public:
  // The saved "UserDataDeleteFlag": a deletion was asked for and has not finished.
  bool Initialize();
  // The status notice ("Common/DataDelete", "Common/UserDataDeleteNow"), without a way
  // to close it.
  void OpenDialog();
  bool IsOpened() const { return opened_; }

 private:
  bool opened_ = false;
};

}  // namespace Orvane::Utility
