#pragma once
#include "core/GameTypes.h"

namespace Orvane {

// The interface language of the app root's clock component (Director::I()->UserCommon());
// None while there is no app root.
LocalizeType CurrentLocalize();

}  // namespace Orvane
