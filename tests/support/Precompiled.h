#pragma once
// The headers most test sources include, parsed once per build into a precompiled header
// that every test program's sources load first (ORVANE_PCH in tests/CMakeLists.txt).
// The test sources still include what they use: without it they compile the same.
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/ui/TestDriver.h"
#include "shell/Director.h"
#include "state/player/StateFixture.h"
#include "support/TestBed.h"
