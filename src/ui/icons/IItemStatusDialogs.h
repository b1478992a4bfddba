#pragma once
// How the item icons and lists of the UI kit open an item's status dialog and ask whether
// an item's button may be pressed. The UI kit owns this; the item status dialogs' manager
// of the hero screens implements it, so no icon includes a screen.
#include <cstdint>

namespace Orvane {

class IItemStatusData;

class IItemStatusDialogs {
 public:
  virtual ~IItemStatusDialogs();

  // Opens the status dialog for the item's kind.
  virtual void OpenDialog(const IItemStatusData& item) = 0;
  // Whether the button of the item with this id is enabled (its dialog may open).
  virtual bool IsButtonEnable(int32_t id) const = 0;
};

}  // namespace Orvane
