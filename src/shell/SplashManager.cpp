/*
 * Plays the splash timeline by changing one full-screen panel's alpha over the logo, then asks the
 * scene manager for the next scene. Start launches Run, which awaits two LinearSequence passes;
 * each value goes through SetFadePanelAlpha to SetPanelColor. A tap takes a second path through
 * OnClick, and both paths end in LoadTitle. The panel's colour lives in r_, g_ and b_, so
 * SetFadePanelInit has to run before the alpha steps.
 */
#include "shell/SplashManager.h"

#include <algorithm>
#include <cmath>

#include "core/SceneManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/Stretch.h"
#include "shell/BackKeyManager.h"
#include "shell/AppRootAccess.h"
#include "shell/FadeManager.h"
#include "shell/OverlayManager.h"
#include "shell/TextEx.h"

namespace Orvane::Splash {

using platform::engine::GameObject;

platform::async::Sequence LinearSequence(float start, float end, float delay, float time,
                                         std::function<void(float)> onUpdate, std::function<void()> onComplete) {
  if (delay > 0) co_await platform::async::WaitForSeconds(delay);
  // The first pass sends start itself, since timer begins at 0. With a time of 0 or less the body
  // never runs, so the division is never reached and only end is sent. For 255 to 0 over 1 second,
  // a timer of 0.25 gives 191.25.
  for (float timer = 0; timer < time; timer += platform::engine::Time::DeltaTime()) {
    if (onUpdate) onUpdate(start + (end - start) * std::clamp(timer / time, 0.0f, 1.0f));
    co_await platform::async::NextFrame();
  }
  if (onUpdate) onUpdate(end);
  if (onComplete) onComplete();
}

uint8_t RoundToByte(float value) {
  // nearbyint follows the default rounding mode: to nearest, halves to even.
  return static_cast<uint8_t>(std::clamp(std::nearbyint(value), 0.0f, 255.0f));
}

void SplashManager::Awake() {
  // Clears at once whatever fade the previous scene left.
  if (FadeManager* fade = AppRootFade()) fade->FadeIn(nullptr, 0);
  if (BackKeyManager* backKey = AppRootBackkey()) backKey->Clear();
  if (OverlayManager* overlay = AppRootOverlay()) overlay->Clear();
}

void SplashManager::Start() { platform::async::StartCoroutine(*this, Run()); }

platform::async::Sequence SplashManager::Run() {
  SetFadePanelInit(0, 0, 0, 255);
  co_await platform::async::NextFrame();
  auto alpha = [this](float a) { SetFadePanelAlpha(a); };
  co_await LinearSequence(255, 0, 0, WhiteInTime, alpha);
  // The delay is the logo's hold: the panel stays at alpha 0 for LogoViewTime before it darkens
  // again.
  co_await LinearSequence(0, 255, LogoViewTime, WhiteOutTime, alpha);
  LoadTitle();
}

void SplashManager::OnClick() {
  if (FadeManager* fade = AppRootFade())
    fade->FadeOut(&SplashManager::LoadTitle, FadeManager::FadeTime, false);
  else
    LoadTitle();
}

void SplashManager::LoadTitle() {
  // A load while a change runs is ignored by the scene manager, so a tap and the
  // timeline's end load the title once.
  if (Utility::SceneManager* scenes = AppRootScene()) scenes->LoadScene(SceneName::GameLoading, nullptr);
}

void SplashManager::SetPanelColor(float r, float g, float b, float a) {
  // Without a panel the colour change is skipped and the timeline still runs on to its load.
  if (platform::ui::Image* panel = imgFadePanel_.Get()) panel->SetColor({r, g, b, a});
}

void SplashManager::SetFadePanelAlpha(float alpha) {
  SetPanelColor(r_ / 255.0f, g_ / 255.0f, b_ / 255.0f, RoundToByte(alpha) / 255.0f);
}

// Leaves r_, g_ and b_ as they are, so the next SetFadePanelAlpha brings back the colour given to
// SetFadePanelInit.
void SplashManager::SetFadePanelColor(float rgb) {
  const float v = RoundToByte(rgb) / 255.0f;
  SetPanelColor(v, v, v, 1);
}

void SplashManager::SetFadePanelInit(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  r_ = r;
  g_ = g;
  b_ = b;
  SetPanelColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

using platform::ui::Stretch;

void BuildScene(platform::engine::Scene&) {
  GameObject* root = GameObject::Create("SplashCanvas");
  Stretch(*root->AddComponent<platform::ui::RectTransform>());
  root->AddComponent<platform::ui::Canvas>();
  auto* background = GameObject::Create("Background", root)->AddComponent<platform::ui::Image>();
  Stretch(background->GetRectTransform());
  background->SetColor({1, 1, 1, 1});
  // Background and logo refuse raycasts, which leaves the tap to the panel's button.
  background->SetRaycastTarget(false);
  auto* logo = GameObject::Create("Logo", root)->AddComponent<TextEx>();
  logo->LabelRect().SetSizeDelta({900, 240});
  logo->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  logo->GetTextLabelEx().SetRaycastTarget(false);
  logo->GetTextLabelEx().SetWordWrapping(false);
  logo->SetFontSize(160);
  logo->SetColor({30 / 255.0f, 34 / 255.0f, 52 / 255.0f, 1});
  logo->SetText("Orvane");
  auto* panel = GameObject::Create("FadePanel", root)->AddComponent<platform::ui::Image>();
  Stretch(panel->GetRectTransform());
  // Opaque black from the start, the same colour Run sets first, so the logo does not show before
  // the reveal.
  panel->SetColor({0, 0, 0, 1});
  auto* button = panel->GetGameObject().AddComponent<platform::ui::Button>();
  auto* manager = root->AddComponent<SplashManager>();
  manager->SetFadePanel(panel);
  // The click handler holds a handle rather than a raw pointer and checks it on each tap, so a tap
  // without a live manager does nothing.
  platform::engine::Handle<SplashManager> handle = manager;
  button->OnClick().Connect([handle] {
    if (SplashManager* m = handle.Get()) m->OnClick();
  });
}

}  // namespace Orvane::Splash
