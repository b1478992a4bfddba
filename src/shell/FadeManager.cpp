/*
 * Builds a black full-screen image and a loading icon under the manager's own object, then drives
 * the image's alpha with coroutines. FadeIn and FadeOut share one coroutine and differ in the
 * target alpha, the icon and whether the image stays active afterwards. A fade starts from the
 * alpha it finds, so one begun halfway goes on without a jump.
 */
#include "shell/FadeManager.h"

#include <algorithm>

#include "platform/async/Waits.h"
#include "platform/engine/Time.h"

namespace Orvane {

using platform::engine::GameObject;

void FadeManager::Awake() {
  GameObject* canvasObject = GameObject::Create("FadeCanvas", &GetGameObject());
  canvasObject->AddComponent<platform::ui::RectTransform>();
  canvasObject->AddComponent<platform::ui::Canvas>()->SetSortingOrder(FadeSortingOrder);
  auto* image = GameObject::Create("FadeImage", canvasObject)->AddComponent<platform::ui::Image>();
  auto& rect = image->GetRectTransform();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  image->SetColor({0, 0, 0, 0});
  image->GetGameObject().SetActive(false);
  auto* icon = GameObject::Create("LoadingIcon", canvasObject)->AddComponent<platform::ui::Image>();
  icon->GetRectTransform().SetSizeDelta({120, 120});
  icon->GetRectTransform().SetAnchorMin({1, 0});
  icon->GetRectTransform().SetAnchorMax({1, 0});
  icon->GetRectTransform().SetAnchoredPosition({-100, 100});
  icon->SetRaycastTarget(false);
  icon->GetGameObject().SetActive(false);
  fadeImage_ = image;
  loadingIcon_ = &icon->GetGameObject();
}

void FadeManager::FadeIn(std::function<void()> callback, float time) {
  // On an inactive or disabled manager no coroutine starts and the callback is dropped; the icon
  // is hidden all the same.
  if (IsActiveAndEnabled()) platform::async::StartCoroutine(*this, FadeEnumerator(0, time, std::move(callback), false));
  if (GameObject* icon = loadingIcon_.Get()) icon->SetActive(false);
}

void FadeManager::FadeOut(std::function<void()> callback, float time, bool isIcon) {
  if (GameObject* icon = loadingIcon_.Get()) icon->SetActive(isIcon);
  if (IsActiveAndEnabled()) platform::async::StartCoroutine(*this, FadeEnumerator(1, time, std::move(callback), true));
}

platform::async::Sequence FadeManager::FadeEnumerator(float end, float time, std::function<void()> callback,
                                                      bool showAtEnd) {
  platform::ui::Image* image = fadeImage_.Get();
  // Without an image the fade ends here and the callback is not run.
  if (image == nullptr) co_return;
  image->GetGameObject().SetActive(true);
  const float start = image->GetColor().a;
  auto setAlpha = [this](float a) {
    if (platform::ui::Image* i = fadeImage_.Get()) {
      platform::engine::Color c = i->GetColor();
      c.a = a;
      i->SetColor(c);
    }
  };
  // Real time: a paused game still fades.
  for (float elapsed = 0; elapsed < time; elapsed += platform::engine::Time::UnscaledDeltaTime()) {
    // With time 1 and frames of 0.25 s, a fade from 0 to 1 writes 0, 0.25, 0.5 and 0.75 here, and
    // 1 after the loop. A time of 0 skips the loop, so there is no division by zero.
    setAlpha(start + (end - start) * std::clamp(elapsed / time, 0.0f, 1.0f));
    co_await platform::async::NextFrame();
  }
  setAlpha(end);
  co_await platform::async::NextFrame();
  if (callback) callback();
  // Looked up again, as the image may be gone after the waits and the callback.
  if (platform::ui::Image* i = fadeImage_.Get()) i->GetGameObject().SetActive(showAtEnd);
}

}  // namespace Orvane
