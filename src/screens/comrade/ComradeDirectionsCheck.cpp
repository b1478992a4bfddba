/*
 * Plays a comrade's acquisition animation and then its evolution animation in a scene of their
 * own, working on a temporary copy of the saved data. BuildScene creates the canvas and calls
 * Build, which loads the master tables, redirects the data store to the copy and starts the first
 * animation. Its end callback leads to StartEvolution, and the state text moves from "Acquisition"
 * through "Evolution" to "Done". OnDestroy puts the data path back and deletes the copy.
 */
#include "screens/comrade/ComradeDirectionsCheck.h"

#include <string>
#include <system_error>
#include <unistd.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "screens/comrade/ComradeStepDirections.h"
#include "shell/TextEx.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/ScopedMasterData.h"
#include "state/progression/ReincarnationController.h"
#include "store/DataStore.h"
#include "store/master/MasterDataManager.h"

namespace Orvane::ComradeDirectionsCheck {

using platform::engine::GameObject;
using namespace MainGame::UIComradeStatus;

void ComradeDirectionsCheckManager::Build() {
  // The game reads its master tables on the title scene; this scene may be opened first.
  master_ = std::make_unique<ScopedMasterData>(
      [](const Utility::MasterDataManager& m) { return !m.ComradeStatusMasterDataList().empty(); });
  // The state is read from a copy: opening it writes some records back.
  namespace fs = std::filesystem;
  // Kept so that OnDestroy can set the data path back.
  savedPath_ = Data::DataStore::PersistentDataPath();
  // The process id in the name keeps two runs at the same time from sharing a directory.
  copyPath_ = fs::temp_directory_path() / ("orvane-comrade-directions-" + std::to_string(::getpid()));
  std::error_code error;
  // Clears what an earlier run with the same process id may have left, so no old records mix with
  // the fresh copy.
  fs::remove_all(copyPath_, error);
  fs::create_directories(copyPath_, error);
  // Copies the top level only: subdirectories and files whose names start with a dot are left out.
  // If the saved directory cannot be opened, the loop has nothing to visit and the copy stays
  // empty.
  for (const fs::directory_entry& entry : fs::directory_iterator(savedPath_, error))
    if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
      fs::copy_file(entry.path(), copyPath_ / entry.path().filename(), error);
  // Must come before the player data is created and initialized, or that would work on the real
  // directory.
  Data::DataStore::SetPersistentDataPath(copyPath_);
  player_ = std::make_unique<PlayerDataManager>();
  player_->Initialize(nullptr, nullptr);

  GameObject& root = GetGameObject();
  auto* back = GameObject::Create("Background", &root)->AddComponent<platform::ui::Image>();
  platform::ui::Stretch(back->GetRectTransform());
  back->SetColor({0.12f, 0.14f, 0.2f, 1});
  back->SetRaycastTarget(false);
  auto* state = GameObject::Create("StateText", &root)->AddComponent<TextEx>();
  state->LabelRect().SetSizeDelta({900, 80});
  state->LabelRect().SetAnchoredPosition({0, 880});
  state->GetTextLabelEx().SetRaycastTarget(false);
  state->SetFontSize(40);
  state_ = state;

  ComradeStatusData* comrade = player_->GetComradeStatusController().GetComrade(ComradeId);
  if (comrade == nullptr) {
    platform::engine::Log::Error("the comrade " + std::to_string(ComradeId) + " is not in the master data");
    // The same text as after a full run, so the scene reaches its end state here too.
    state->SetText("Done");
    return;
  }
  comrade->Open();
  const bool reincarnated = player_->GetReincarnationController().IsReincarnation();
  GetComradeAnimation* acquisition = GetComradeAnimation::Create(&root);
  acquisition->Initialize(player_->GetCostumeStatusController(), reincarnated);
  acquisition_ = acquisition;
  ComradeEvolutionAnimation* evolution = ComradeEvolutionAnimation::Create(&root);
  evolution->Initialize(player_->GetCostumeStatusController(), reincarnated);
  // Stays hidden while the acquisition plays.
  evolution->GetGameObject().SetActive(false);
  evolution_ = evolution;

  state->SetText("Acquisition");
  // The callback holds a handle instead of this, because the animation may end after the manager
  // is gone; it then does nothing.
  platform::engine::Handle<ComradeDirectionsCheckManager> self(this);
  acquisition->StartComradeAnimationAsync(*comrade, [self] {
    if (ComradeDirectionsCheckManager* manager = self.Get()) manager->StartEvolution();
  });
}

void ComradeDirectionsCheckManager::StartEvolution() {
  ComradeEvolutionAnimation* evolution = evolution_.Get();
  ComradeStatusData* comrade = player_ ? player_->GetComradeStatusController().GetComrade(ComradeId) : nullptr;
  if (evolution == nullptr || comrade == nullptr) return;
  if (TextEx* state = state_.Get()) state->SetText("Evolution");
  // Read before Evolution raises it. The animation gets the old count as a number and the new one
  // through the comrade, and needs both to show the step.
  const int32_t last = comrade->EvolutionCount();
  comrade->Evolution(last + EvolutionCount);
  platform::engine::Handle<TextEx> text = state_;
  evolution->StartComradeAnimation(last, *comrade, nullptr, [text] {
    if (TextEx* state = text.Get()) state->SetText("Done");
  });
}

void ComradeDirectionsCheckManager::OnDestroy() {
  // The player data goes first, while the master tables are still there and the data path still
  // points to the copy.
  player_.reset();
  master_.reset();
  // An empty path means that Build never redirected the store, so there is nothing to set back or
  // delete.
  if (copyPath_.empty()) return;
  Data::DataStore::SetPersistentDataPath(savedPath_);
  std::error_code error;
  std::filesystem::remove_all(copyPath_, error);
}

void BuildScene(platform::engine::Scene&) {
  GameObject* root = GameObject::Create("ComradeDirectionsCanvas");
  platform::ui::Stretch(*root->AddComponent<platform::ui::RectTransform>());
  root->AddComponent<platform::ui::Canvas>();
  // Build is called by hand once the component is attached, because it hangs its children on the
  // component's own object.
  root->AddComponent<ComradeDirectionsCheckManager>()->Build();
}

}  // namespace Orvane::ComradeDirectionsCheck
