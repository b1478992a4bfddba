#include "ui/icons/IItemStatusDialogs.h"

namespace Orvane {

// Out of line, so the interface's vtable has one home.
IItemStatusDialogs::~IItemStatusDialogs() = default;

}  // namespace Orvane
