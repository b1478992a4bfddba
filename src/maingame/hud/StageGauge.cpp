/*
 * Builds the wave bar and moves it as a run advances. SetBattleStatusData shows or hides the bar,
 * stops the coroutines of the previous stage, puts marker and fill at the current wave and starts
 * StageGaugeSequence. That coroutine polls the run's index and slides both parts to the new wave
 * through Place; once the run no longer passes IsActiveCheck it also starts FadeOut. The run is
 * held as a raw pointer, so it must outlive the coroutine.
 */
#include "maingame/hud/StageGauge.h"

#include <algorithm>
#include <string>

#include "platform/async/Waits.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "state/progression/BattleStageData.h"

namespace Orvane::MainGame {

namespace async = platform::async;

StageGauge* StageGauge::Create(platform::engine::GameObject* parent) {
  using platform::ui::Node;
  Node root = Node::Under(parent, "StageGauge").Box({600, 60}, {0, 700}).AddCanvasGroup(1, false);
  auto* gauge = root.Object().AddComponent<StageGauge>();
  platform::ui::Image* fill = nullptr;
  root.Child("Gauge").Fill().AddFilledImage({}, platform::ui::Image::FillMethod::Horizontal, 0, GaugeAmountList[0])
      .Into(fill);
  std::vector<platform::engine::GameObject*> anchors;
  for (int i = 0; i < 5; ++i) {
    platform::engine::GameObject* anchor = nullptr;
    // Maps a fill fraction onto the 600-unit bar centred on zero, so an anchor stands where the
    // fill ends: 0.318 gives -300 + 190.8 = -109.2, and 1.0 gives 300.
    const float x = -300.0f + 600.0f * GaugeAmountList[static_cast<size_t>(i)];
    root.Child("Position" + std::to_string(i)).Box({1, 1}, {x, 0}).Into(anchor);
    anchors.push_back(anchor);
  }
  platform::ui::Image* icon = nullptr;
  root.Child("PlayerIcon").Box({60, 60}).AddImage("Icon/PlayerIcon").Into(icon);
  gauge->SetGaugeImage(fill);
  gauge->SetPlayerIconPositionList(std::move(anchors));
  gauge->SetPlayerIcon(icon);
  gauge->SetCanvasGroup(root.Object().GetComponent<platform::ui::CanvasGroup>());
  return gauge;
}

bool StageGauge::IsActiveCheck(NormalBattleStageData* data) {
  return data != nullptr && data->Type() == StageType::Normal && !data->IsBoss() &&
         data->DataType() == NormalBattleStageData::StageDataType::Normal;
}

std::pair<float, float> StageGauge::GetPositionAndAmount(int index) const {
  // Runs longer than five waves stay on the last entry.
  const int last = static_cast<int>(GaugeAmountList.size()) - 1;
  const size_t i = static_cast<size_t>(std::clamp(index, 0, last));
  const float x = i < playerIconPositionList_.size() && playerIconPositionList_[i]
                      ? playerIconPositionList_[i]->GetTransform().Position().x
                      : 0.0f;
  return {x, GaugeAmountList[i]};
}

float StageGauge::MarkerX() const { return playerIcon_ ? playerIcon_->GetGameObject().GetTransform().Position().x : 0; }

void StageGauge::Place(float x, float amount) {
  if (playerIcon_) {
    auto& t = playerIcon_->GetGameObject().GetTransform();
    auto p = t.Position();
    p.x = x;
    t.SetPosition(p);
  }
  if (gaugeImage_) gaugeImage_->SetFillAmount(amount);
}

void StageGauge::SetBattleStatusData(BattleStageData& battleStageData) {
  auto* run = dynamic_cast<NormalBattleStageData*>(&battleStageData);
  const bool active = IsActiveCheck(run);
  GetGameObject().SetActive(active);
  // Both handles are stopped before the early return, so a fade or slide left from the last stage
  // cannot move a bar that was just placed or hidden.
  async::StopCoroutine(gaugeSequence_);
  async::StopCoroutine(fadeSequence_);
  if (!active) return;
  if (canvasGroup_) canvasGroup_->SetAlpha(1);
  const auto [x, amount] = GetPositionAndAmount(run->Index());
  Place(x, amount);
  gaugeSequence_ = async::StartCoroutine(*this, StageGaugeSequence(run, run->Index()));
}

async::Sequence StageGauge::StageGaugeSequence(NormalBattleStageData* run, int index) {
  // One move per wave change, for as long as the stage runs.
  for (;;) {
    const auto from = GetPositionAndAmount(index);
    while (run->Index() == index) co_await async::NextFrame();
    // Started beside the slide, not awaited, so the marker still travels to the last wave while
    // the bar fades.
    if (!IsActiveCheck(run)) fadeSequence_ = async::StartCoroutine(*this, FadeOut());
    const auto to = GetPositionAndAmount(run->Index());
    // If the index changes again during the slide, the wait above ends at once on the next pass
    // and the marker moves on from here.
    index = run->Index();
    float p = 0;
    for (;;) {
      const float k = std::clamp(p, 0.0f, 1.0f);
      Place(from.first + (to.first - from.first) * k, from.second + (to.second - from.second) * k);
      co_await async::NextFrame();
      // Two units per second make the slide last half a second; Place below then sets the exact
      // end, which the loop leaves undrawn.
      p += 2.0f * platform::engine::Time::DeltaTime();
      if (p >= 1.0f) break;
    }
    Place(to.first, to.second);
  }
}

async::Sequence StageGauge::FadeOut() {
  float t = 0;
  if (canvasGroup_) canvasGroup_->SetAlpha(1);
  co_await async::NextFrame();
  for (;;) {
    // Half a unit per second: the fade takes two seconds, and alpha is 0.75 after half a second.
    t += 0.5f * platform::engine::Time::DeltaTime();
    if (t >= 1.0f) break;
    if (canvasGroup_) canvasGroup_->SetAlpha(1.0f - t);
    co_await async::NextFrame();
  }
  if (canvasGroup_) canvasGroup_->SetAlpha(0);
  GetGameObject().SetActive(false);
}

}  // namespace Orvane::MainGame
