/*
 * Builds a plain title screen and loads the master tables behind it. BuildTitleScene creates the
 * canvas, a backdrop and two labels, then attaches the behaviour whose Start clears the back key,
 * starts the music and calls LoadMasterData. When the load succeeds, the table manager goes to
 * PlayerDataManager and ReleaseContentDefine before the caller's callback runs.
 */
#include "startup/TitleStub.h"

#include "store/master/MasterDataManager.h"
#include "store/master/ReleaseContentDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphics.h"
#include "shell/BackKeyManager.h"
#include "shell/Director.h"
#include "shell/ResourceManager.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "state/player/PlayerDataManager.h"

namespace Orvane::Startup {

using platform::engine::GameObject;

void TitleStub::Start() {
  Director* director = Director::I();
  if (!director) return;
  if (BackKeyManager* backKey = director->Backkey()) backKey->Clear();
  if (SoundManager* sound = director->Sound()) sound->PlayBgm(BgmDefine::Bgm1);
  // Each start of the title reads the tables again.
  LoadMasterData();
}

// Without an app root, a table manager or a resource manager this returns at once, and done is not
// called.
void LoadMasterData(std::function<void()> done) {
  Director* director = Director::I();
  if (!director || !director->MasterData() || !director->Resource()) return;
  Utility::MasterDataManager* master = director->MasterData();
  master->LoadMasterData(
      *director->Resource(),
      [master, done = std::move(done)] {
        PlayerDataManager::SetMasterData(master);
        // This callback can run more than once in a process, because each title start loads again;
        // the derived conditions are reset before the tables are set.
        ReleaseContentDefine::ResetDerivedConditions();
        ReleaseContentDefine::SetMasterData(master);
        if (done) done();
      },
      [](const std::vector<Utility::MasterDataLoadError>& errors) {
        for (const auto& e : errors) platform::engine::Log::Error("master table " + e.tableName + ": " + e.message);
      });
}

namespace {
TextEx* Label(GameObject* parent, const char* name, const char* text, float size, platform::engine::Vector2 at) {
  // The box is half as high again as the font: 210 units for the 140 title, 84 for the 56 label.
  auto* label = GameObject::Create(name, parent)->AddComponent<TextEx>();
  label->LabelRect().SetSizeDelta({900, size * 1.5f});
  label->LabelRect().SetAnchoredPosition(at);
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->GetTextLabelEx().SetWordWrapping(false);
  label->SetFontSize(size);
  label->SetColor({1, 1, 1, 1});
  label->SetText(text);
  return label;
}
}  // namespace

void BuildTitleScene(platform::engine::Scene&) {
  GameObject* root = GameObject::Create("TitleCanvas");
  auto& rect = *root->AddComponent<platform::ui::RectTransform>();
  // Anchors at opposite corners with a zero size delta make the rectangle fill its parent.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  root->AddComponent<platform::ui::Canvas>();
  auto* background = GameObject::Create("Background", root)->AddComponent<platform::ui::Image>();
  background->GetRectTransform().SetAnchorMin({0, 0});
  background->GetRectTransform().SetAnchorMax({1, 1});
  background->GetRectTransform().SetSizeDelta({0, 0});
  background->SetColor({48 / 255.0f, 92 / 255.0f, 160 / 255.0f, 1});
  background->SetRaycastTarget(false);
  Label(root, "Title", "Orvane", 140, {0, 120});
  Label(root, "Tap", "tap", 56, {0, -260});
  root->AddComponent<TitleStub>();
}

}  // namespace Orvane::Startup
