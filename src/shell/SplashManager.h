#pragma once
// The Splash scene: the logo is revealed from black, held, hidden again, then the title
// scene loads; a tap skips ahead through the app root's fade. The reveal and hide run
// in game time, so a paused game holds the logo while fades still run.
#include <cstdint>
#include <functional>

#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphics.h"

namespace Orvane::Splash {

// Feeds start..end to onUpdate once a frame over `time` seconds of game time, after
// `delay` seconds; `end` itself last, then onComplete.
platform::async::Sequence LinearSequence(float start, float end, float delay, float time,
                                         std::function<void(float)> onUpdate, std::function<void()> onComplete = nullptr);

// A byte from 0..255, the nearest whole number with halves to the even neighbour.
uint8_t RoundToByte(float value);

class SplashManager : public platform::engine::Behaviour {
 public:
  static constexpr float WhiteInTime = 1.0f;
  static constexpr float WhiteOutTime = 0.4f;
  static constexpr float LogoViewTime = 0.4f;

  void SetFadePanel(platform::ui::Image* panel) { imgFadePanel_ = panel; }
  platform::ui::Image* FadePanel() const { return imgFadePanel_.Get(); }

  // The tap on the splash screen.
  void OnClick();
  void SetFadePanelAlpha(float alpha);
  void SetFadePanelColor(float rgb);
  void SetFadePanelInit(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

 protected:
  void Awake() override;
  void Start() override;

 private:
  platform::async::Sequence Run();
  void SetPanelColor(float r, float g, float b, float a);
  static void LoadTitle();
  platform::engine::Handle<platform::ui::Image> imgFadePanel_;
  uint8_t r_ = 0;
  uint8_t g_ = 0;
  uint8_t b_ = 0;
};

// Builds the scene: the game's name in large text under a full-screen panel that
// takes the tap.
void BuildScene(platform::engine::Scene& scene);

}  // namespace Orvane::Splash
