#include "core/CurrentLocalize.h"

#include "core/UserCommonManager.h"
#include "shell/Director.h"

namespace Orvane {

LocalizeType CurrentLocalize() {
  if (Utility::SingletonBehaviour<Director>::IsNull()) return LocalizeType::None;
  Utility::UserCommonManager* clock = Director::I()->UserCommon();
  return clock ? clock->Localize() : LocalizeType::None;
}

}  // namespace Orvane
