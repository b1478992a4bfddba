#pragma once
// The attribution events' tokens: AttributionEventToken::IAP_01_Gem00600() and so on,
// each the build setting "secrets.attribution.<name in lower case>" (empty when unset:
// an empty token sends nothing).
#include <string>

#include "platform/config/AttributionTokenNames.h"

namespace Orvane::AttributionEventToken {

#define ORVANE_TOKEN_DECLARE(name) std::string name();
ORVANE_ATTRIBUTION_EVENT_TOKENS(ORVANE_TOKEN_DECLARE)
#undef ORVANE_TOKEN_DECLARE

// The token of a name as the constants spell it ("StageClear"); empty for an unknown one.
std::string ByName(const std::string& name);

}  // namespace Orvane::AttributionEventToken
