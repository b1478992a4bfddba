#include "tutorial/TutorialHud.h"

namespace Orvane {

// Out of line, so the interface's vtable has one home.
TutorialHud::~TutorialHud() = default;

}  // namespace Orvane
