/*
 * Plays a flash over a gauge through an animator, and adds dust pictures when the animation raises
 * its event. Each dust picture is run by its own coroutine and moves between two lists: waiting in
 * poolList_ or showing in animationList_. Clear stops the coroutines and gathers the pictures
 * back, and runs whenever the component is enabled.
 */
#include "ui/widgets/GaugeAnimation.h"

#include <algorithm>

#include "platform/async/Waits.h"
#include "platform/config/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"
#include "platform/random/Random.h"

namespace Orvane {

using platform::engine::GameObject;

namespace {
// One controller is shared by the flashes created here; the registered reset drops this reference.
std::shared_ptr<const platform::ui::AnimatorController> flashController;
const bool kResetRegistered =
    platform::engine::ProcessState::Register("ui.gauge_flash_controller", [] { flashController.reset(); });
}  // namespace

std::shared_ptr<const platform::ui::AnimatorController> GaugeAnimation::FlashController() {
  (void)kResetRegistered;
  // A failed load leaves the pointer null, so the next call tries again.
  if (!flashController) {
    std::string error;
    flashController = platform::ui::AnimatorController::LoadFile(
        platform::config::PackagedDataDir() / "ui" / "animators" / "GaugeAnimation.json", &error);
    if (!flashController) platform::engine::Log::Error("the gauge flash animator does not load: " + error);
  }
  return flashController;
}

GaugeAnimation* GaugeAnimation::Create(const std::string& name, GameObject* parent, platform::engine::Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* flash = go->AddComponent<platform::ui::Image>();
  flash->GetRectTransform().SetSizeDelta(size);
  flash->SetColor({1, 1, 0.85f, 0});
  flash->SetRaycastTarget(false);
  auto* animator = go->AddComponent<platform::ui::Animator>();
  animator->SetController(FlashController());
  auto* dust = GameObject::Create("Dust", go)->AddComponent<platform::ui::RawImage>();
  // The dust is twice as high as the gauge: a 300 by 24 gauge gets 300 by 48.
  dust->GetRectTransform().SetSizeDelta({size.x, size.y * 2});
  dust->SetTexture("Effect/Dust");
  dust->SetRaycastTarget(false);
  dust->GetGameObject().SetActive(false);
  auto* gauge = go->AddComponent<GaugeAnimation>();
  gauge->SetParts(animator, dust);
  return gauge;
}

// Puts the original dust at the front of the pool. PlayDust takes from the back, so the original
// is the last to be used.
void GaugeAnimation::Start() {
  if (platform::ui::RawImage* dust = dust_.Get();
      dust != nullptr && std::find(poolList_.begin(), poolList_.end(), dust) == poolList_.end())
    poolList_.insert(poolList_.begin(), dust);
}

void GaugeAnimation::OnEnable() { Clear(); }

void GaugeAnimation::PlayAnimation() {
  ++playCount_;
  if (platform::ui::Animator* a = gaugeAnimator_.Get()) a->Play(AnimationName, 0, 0);
}

void GaugeAnimation::Clear() {
  // The coroutines must stop before the lists change. One that went on would add its picture to
  // the pool a second time, and two runs could then share it.
  platform::async::StopAllCoroutines(*this);
  if (IsActiveAndEnabled())
    if (platform::ui::Animator* a = gaugeAnimator_.Get()) a->Play(StayAnimationName, 0, 0);
  for (platform::ui::RawImage* dust : animationList_) poolList_.push_back(dust);
  animationList_.clear();
  for (platform::ui::RawImage* dust : poolList_) dust->GetGameObject().SetActive(false);
}

// Returns true only for the event it handles.
bool GaugeAnimation::OnAnimationEvent(const std::string& functionName, int /*intParameter*/) {
  if (functionName != "PlayDust") return false;
  PlayDust();
  return true;
}

// Reuses a waiting picture, or copies the original when the pool is empty, so overlapping bursts
// each get their own. The pool grows to the largest number shown at once.
void GaugeAnimation::PlayDust() {
  if (!IsActiveAndEnabled()) return;
  platform::ui::RawImage* dust = nullptr;
  if (!poolList_.empty()) {
    dust = poolList_.back();
    poolList_.pop_back();
  } else if (platform::ui::RawImage* original = dust_.Get()) {
    GameObject* parent = original->GetGameObject().Parent();
    dust = GameObject::Create("Dust", parent)->AddComponent<platform::ui::RawImage>();
    dust->GetRectTransform().SetSizeDelta(original->GetRectTransform().SizeDelta());
    dust->GetRectTransform().SetAnchoredPosition(original->GetRectTransform().AnchoredPosition());
    dust->SetTexture(original->Texture());
    dust->SetRaycastTarget(false);
  }
  if (dust == nullptr) return;
  animationList_.push_back(dust);
  dust->GetGameObject().SetActive(true);
  platform::engine::Rect uv = dust->UvRect();
  // A random horizontal texture offset makes the bursts look different.
  uv.x = platform::random::App().Range(0.0f, 1.0f);
  dust->SetUvRect(uv);
  platform::async::StartCoroutine(*this, DustSequence(dust));
}

platform::async::Sequence GaugeAnimation::DustSequence(platform::ui::RawImage* dust) {
  float timer = 0;
  while (timer < DustTime) {
    timer += platform::engine::Time::DeltaTime();
    // The height grows from half to full: 0.75 at half of DustTime.
    dust->GetTransform().SetLocalScale({1, 0.5f + 0.5f * timer / DustTime, 1});
    // Rises from 0 to 1 during the fade-in, then falls to 0 at DustTime. The last step can
    // overshoot and give a negative value, hence the clamp.
    const float alpha =
        timer < DustFadeInTime ? timer / DustFadeInTime : 1 - (timer - DustFadeInTime) / (DustTime - DustFadeInTime);
    dust->SetColor({1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)});
    co_await platform::async::NextFrame();
  }
  dust->GetGameObject().SetActive(false);
  std::erase(animationList_, dust);
  poolList_.push_back(dust);
}

}  // namespace Orvane
