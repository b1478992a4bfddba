#include "startup/account/UserDataDeleteDialog.h"

#include "shell/DialogManager.h"
#include "shell/Director.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::Utility {

bool UserDataDeleteDialog::Initialize() { return Data::DataStore::User::LoadUserDataDeleteFlag(); }

void UserDataDeleteDialog::OpenDialog() {
  if (opened_) return;
  Director* director = SingletonBehaviour<Director>::IsNull() ? nullptr : Director::I();
  DialogManager* dialogs = director ? director->Dialog() : nullptr;
  if (dialogs == nullptr) return;
  opened_ = true;
  // No callback and no close: the notice stays until the deletion's end changes scene.
  dialogs->OpenDialog0(ScriptLocalization::Common::DataDelete(), ScriptLocalization::Common::UserDataDeleteNow(),
                       nullptr, false);
}

}  // namespace Orvane::Utility
