#pragma once
// The full-screen fade of the app root: FadeOut to opaque (optionally with the loading
// icon), FadeIn to clear, in real time. Fades do not stop each other: each writes the
// opacity every frame until it ends, then calls back one frame later.
#include <functional>

#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"

namespace Orvane {

class FadeManager : public platform::engine::Behaviour {
 public:
  static constexpr float FadeTime = 0.2f;
  // Above the dialogs, below the input cover.
  static constexpr int FadeSortingOrder = 30000;

  // From the current opacity to clear; the image is hidden at the end.
  void FadeIn(std::function<void()> callback = nullptr, float time = FadeTime);
  // From the current opacity to opaque, with the loading icon exactly when isIcon; the
  // image stays shown.
  void FadeOut(std::function<void()> callback = nullptr, float time = FadeTime, bool isIcon = false);

  platform::ui::Image* FadeImage() const { return fadeImage_.Get(); }
  platform::engine::GameObject* LoadingIcon() const { return loadingIcon_.Get(); }

 protected:
  void Awake() override;

 private:
  platform::async::Sequence FadeEnumerator(float end, float time, std::function<void()> callback, bool showAtEnd);
  platform::engine::Handle<platform::ui::Image> fadeImage_;
  platform::engine::Handle<platform::engine::GameObject> loadingIcon_;
};

}  // namespace Orvane
