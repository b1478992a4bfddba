#pragma once
// The mailbox.
#include "state/player/StateOrderLog.h"

namespace Orvane {

class MessageDataManager {
 public:
  MessageDataManager() { StateOrderLog::Record(StateOrderLog::Step::Create, "MessageDataManager"); }
  void Initialize() {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "MessageDataManager");
  }
  void SaveMessageData() { StateOrderLog::Record(StateOrderLog::Step::Save, "MessageDataManager"); }
};

}  // namespace Orvane
