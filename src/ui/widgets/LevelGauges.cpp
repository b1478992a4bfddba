/*
 * Draws two kinds of level bar and rolls them from the points last shown to a new total. Both
 * build their parts through LevelGaugeParts and keep level_, lastTotalPoint_ and roll_ between
 * calls. GaugeUpdate stops a running roll, then either draws the end state or starts Roll, which
 * redraws frame by frame. One gauge finds its level in a list of entry totals and steps level_ up
 * as the roll passes them; the other reads the level from its controller, so it shows the new
 * level from the roll's first frame. Initialize comes first, as GaugeUpdate needs the list or the
 * controller.
 */
#include "ui/widgets/LevelGauges.h"

#include <algorithm>

#include "core/ColorDefine.h"
#include "core/SoundDefine.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "shell/AppRootAccess.h"
#include "state/player/ItemPointController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::engine::GameObject;
namespace Common = ScriptLocalization::Common;

namespace {

TextEx* Label(GameObject& root, const char* name, platform::engine::Vector2 size, platform::engine::Vector2 at) {
  auto* text = GameObject::Create(name, &root)->AddComponent<TextEx>();
  text->LabelRect().SetSizeDelta(size);
  text->LabelRect().SetAnchoredPosition(at);
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  text->SetFontSize(28);
  return text;
}

std::string PointsText(int64_t points, int64_t request) {
  return std::to_string(points) + Common::USlash() + std::to_string(request);
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

LevelGaugeParts LevelGaugeParts::Build(GameObject& root, float width) {
  LevelGaugeParts parts;
  // For a width of 600 the label's x is -360: half the bar plus 60, which puts it to the left of
  // the bar.
  parts.levelText = Label(root, "LevelText", {110, 50}, {-width / 2 - 60, 0});
  auto* back = GameObject::Create("GaugeBack", &root)->AddComponent<platform::ui::Image>();
  back->GetRectTransform().SetSizeDelta({width, 36});
  back->SetColor({0.15f, 0.1f, 0.2f, 1});
  back->SetRaycastTarget(false);
  auto* gauge = GameObject::Create("Gauge", &root)->AddComponent<platform::ui::Image>();
  gauge->GetRectTransform().SetSizeDelta({width, 36});
  // The fill amounts set by the gauges cut the bar across its width through this type and method.
  gauge->SetType(platform::ui::Image::Type::Filled);
  gauge->SetFillMethod(platform::ui::Image::FillMethod::Horizontal);
  gauge->SetColor({1, 1, 1, 1});
  gauge->SetRaycastTarget(false);
  parts.gauge = gauge;
  parts.gaugeGradation = gauge->GetGameObject().AddComponent<GradationController>();
  parts.pointText = Label(root, "PointText", {width, 36}, {0, 0});
  parts.gaugeAnimation = GaugeAnimation::Create("GaugeAnimation", &root, {width, 36});
  return parts;
}

// ---- PointLevelGauge ----

PointLevelGauge* PointLevelGauge::Create(const std::string& name, GameObject* parent, float width) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({width + 120, 50});
  auto* gauge = go->AddComponent<PointLevelGauge>();
  gauge->parts_ = LevelGaugeParts::Build(*go, width);
  return gauge;
}

// Two parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875. Without the bounds the
// second one would fall again past 1.
float PointLevelGauge::ValueRate(float value) {
  if (value >= 1) return 1;
  if (value <= 0) return 0;
  const float x = 2 * value;
  return x < 1 ? x * x / 2 : 1 - (x - 2) * (x - 2) / 2;
}

void PointLevelGauge::Initialize(int64_t totalPoint, std::vector<int64_t> requestPointList, int addLevel,
                                 bool isMaxAdd, Action onLevelUp) {
  requestPointList_ = std::move(requestPointList);
  addLevel_ = addLevel;
  isMaxAdd_ = isMaxAdd;
  onLevelUp_ = std::move(onLevelUp);
  // Set before the update, so that Immediate finds no level change and the first display makes no
  // level-up call.
  level_ = LevelOf(totalPoint);
  GaugeUpdate(false, totalPoint, nullptr);
}

// The last index whose entry is not above the total: with entries 0, 100, 250 a total of 120 gives
// 1. A total below the first entry gives 0.
int PointLevelGauge::LevelOf(int64_t totalPoint) const {
  int level = 0;
  for (size_t i = 0; i < requestPointList_.size(); ++i)
    if (requestPointList_[i] <= totalPoint) level = static_cast<int>(i);
  return level;
}

void PointLevelGauge::SetPointTextColor(platform::engine::Color color) {
  if (TextEx* text = parts_.pointText.Get()) text->SetColor(color);
}

void PointLevelGauge::SetGaugeGradation(platform::engine::Color color1, std::optional<platform::engine::Color> color2) {
  // Without a second colour both ends get the first, which makes the bar one flat colour.
  if (GradationController* g = parts_.gaugeGradation.Get()) g->SetColor(color1, color2.value_or(color1));
}

void PointLevelGauge::ShowLevel(float fill, int64_t points, int64_t request) {
  isMax_ = false;
  // Despite the name, this gauge keeps the points within the level here, not the total; Roll adds
  // the level's entry back to find its start.
  lastTotalPoint_ = points;
  if (TextEx* text = parts_.levelText.Get()) text->SetText(std::to_string(Level()));
  if (platform::ui::Image* gauge = parts_.gauge.Get()) gauge->SetFillAmount(fill);
  if (TextEx* text = parts_.pointText.Get()) text->SetText(PointsText(points, request));
}

void PointLevelGauge::ShowMax(int64_t points) {
  // Set before the text, because Level() adds one at the maximum when isMaxAdd_ is set: a level_
  // of 2 then reads 3, with addLevel_ 0.
  isMax_ = true;
  lastTotalPoint_ = points;
  if (TextEx* text = parts_.levelText.Get()) text->SetText(std::to_string(Level()));
  if (platform::ui::Image* gauge = parts_.gauge.Get()) gauge->SetFillAmount(1);
  if (TextEx* text = parts_.pointText.Get()) text->SetText(Common::MAX());
}

// A stopped roll never reaches its onComplete. level_ and lastTotalPoint_ stay as last drawn, so
// the next roll goes on from there.
void PointLevelGauge::StopRoll() {
  if (roll_.IsRunning()) platform::async::StopCoroutine(roll_);
  roll_ = {};
}

void PointLevelGauge::GaugeUpdate(bool isAnimation, int64_t totalPoint, Action onComplete) {
  // Entry would read past the end of an empty list. This way out does not call onComplete.
  if (requestPointList_.empty()) {
    platform::engine::Log::Error(GetGameObject().Name() + ": a level gauge without levels");
    return;
  }
  StopRoll();
  // An inactive or disabled gauge goes straight to the end state, and the caller still gets its
  // level-up and completion calls.
  if (!isAnimation || !IsActiveAndEnabled()) {
    Immediate(totalPoint, onComplete);
    return;
  }
  roll_ = platform::async::StartCoroutine(*this, Roll(totalPoint, std::move(onComplete)));
}

// Draws the end state without flash or sound. With entries 0, 100, 250 and a total of 120, the
// level's entry is 100 and its request 150, so the bar shows 20 of 150, a fill of about 0.13.
void PointLevelGauge::Immediate(int64_t totalPoint, const Action& onComplete) {
  const int old = level_;
  level_ = LevelOf(totalPoint);
  const int64_t entry = Entry(level_);
  if (!IsLast(level_)) {
    const int64_t request = Entry(level_ + 1) - entry;
    ShowLevel(static_cast<float>(totalPoint - entry) / static_cast<float>(request), totalPoint - entry, request);
  } else {
    ShowMax(totalPoint - entry);
  }
  // One call however many levels were crossed.
  if (level_ != old && onLevelUp_) onLevelUp_();
  if (onComplete) onComplete();
}

// The sound plays even when the flash part is absent.
void PointLevelGauge::Flash() {
  if (GaugeAnimation* flash = parts_.gaugeAnimation.Get()) flash->PlayAnimation();
  PlayUISound(SeDefine::Reinforce2);
}

platform::async::Sequence PointLevelGauge::Roll(int64_t totalPoint, Action onComplete) {
  int64_t last = Entry(level_);
  bool atMax = IsLast(level_);
  // On the last level there is no next entry, so now equals last and request becomes 0; atMax
  // guards the divisions and comparisons that use it.
  int64_t now = atMax ? last : Entry(level_ + 1);
  const int64_t start = last + lastTotalPoint_;
  int64_t request = now - last;
  float baseRate = 1, moveRate = 0;
  // Makes baseRate + moveRate * e the fill for the current level at eased time e. From 80 to 130
  // with entries 0, 100, 250 the rates start as 0.8 and 0.5. After the crossing at e = 0.4 they
  // are about -0.133 and 0.333, so the bar restarts at 0 and ends at 0.2.
  auto rates = [&] {
    if (atMax) {
      baseRate = 1;
      moveRate = 0;
    } else {
      baseRate = static_cast<float>(start - last) / static_cast<float>(request);
      moveRate = static_cast<float>(totalPoint - last) / static_cast<float>(request) - baseRate;
    }
  };
  // One level up: the next level's entries and rates.
  auto cross = [&] {
    ++level_;
    atMax = IsLast(level_);
    last = Entry(level_);
    now = atMax ? last : Entry(level_ + 1);
    request = now - last;
    rates();
  };
  rates();
  float timer = 0;
  bool flashed = false;
  for (;;) {
    timer += platform::engine::Time::DeltaTime();
    const float e = Clamp01(ValueRate(timer / Duration));
    // The product is taken in double, since a float cannot hold every whole number above 2^24. At
    // e = 1 this gives the total itself.
    const int64_t p = start + static_cast<int64_t>(e * static_cast<double>(totalPoint - start));
    // Keeps only the latest frame's answer, which decides after the loop whether another flash is
    // due.
    flashed = !atMax && p - last >= request;
    if (flashed) {
      // At most one crossing a frame.
      cross();
      Flash();
      // Called after cross, so that the listener sees the raised level_.
      if (onLevelUp_) onLevelUp_();
    }
    if (atMax)
      ShowMax(p - last);
    else
      ShowLevel(baseRate + moveRate * e, p - last, request);
    // Tested after drawing, so the frame that completes the second is still shown, with e = 1.
    if (timer >= Duration) break;
    co_await platform::async::NextFrame();
  }
  // Crossings the second left owed are made now, under one flash and one sound (the
  // last frame's, when it crossed too).
  int owed = 0;
  // From 0 to 35 with entries 0, 10, 20, 30, a single long frame crosses only to level 1. This
  // loop makes the other two crossings, with a level-up call for each.
  while (!atMax && totalPoint - last >= request) {
    cross();
    ++owed;
    if (onLevelUp_) onLevelUp_();
  }
  if (owed > 0 && !flashed) Flash();
  // Drawn again because the owed crossings moved last and request after the loop's final drawing.
  if (atMax)
    ShowMax(totalPoint - last);
  else
    ShowLevel(baseRate + moveRate, totalPoint - last, request);
  // Cleared before onComplete; done afterwards, it would wipe the handle of a new roll begun
  // inside that call.
  roll_ = {};
  if (onComplete) onComplete();
}

// ---- PointControllerLevelGauge ----

PointControllerLevelGauge* PointControllerLevelGauge::Create(const std::string& name, GameObject* parent, float width) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({width + 120, 50});
  auto* gauge = go->AddComponent<PointControllerLevelGauge>();
  gauge->parts_ = LevelGaugeParts::Build(*go, width);
  return gauge;
}

// Takes values from 0 to 1. Roll leaves its loop before timer / Duration reaches 1, so it stays
// within them.
float PointControllerLevelGauge::ValueRate(float value) {
  const float x = 2 * value;
  return x < 1 ? x * x / 2 : 1 - (x - 2) * (x - 2) / 2;
}

void PointControllerLevelGauge::Initialize(IPointController* pointController) {
  pointController_ = pointController;
  if (pointController_ == nullptr) return;
  // Taken over first, so that the first Show sees no change of level and plays no flash.
  level_ = pointController_->Level();
  GaugeUpdate(false);
}

// Draws one state and records it. The level is compared with the controller's, so a level gained
// before a roll flashes on the roll's first drawing, and once only, since level_ is then brought
// up to date. At the maximum the word goes into the level label and the point label is hidden,
// which is why the other branch switches it on again.
void PointControllerLevelGauge::Show(float fill, int64_t total, int64_t points, int64_t request) {
  GaugeAnimation* flash = parts_.gaugeAnimation.Get();
  if (level_ != pointController_->Level() && flash != nullptr && flash->IsActiveAndEnabled()) flash->PlayAnimation();
  level_ = pointController_->Level();
  // Here it is the full total, unlike in PointLevelGauge; a roll that is stopped midway leaves the
  // point from which the next one starts.
  lastTotalPoint_ = total;
  GradationController* gradation = parts_.gaugeGradation.Get();
  TextEx* levelText = parts_.levelText.Get();
  TextEx* pointText = parts_.pointText.Get();
  platform::ui::Image* gauge = parts_.gauge.Get();
  if (pointController_->IsMaxLevel()) {
    if (gradation) gradation->SetColor(ColorDefine::Yellow1, ColorDefine::Orange2);
    if (levelText) levelText->SetText(Common::MAX());
    if (pointText) pointText->GetGameObject().SetActive(false);
    if (gauge) gauge->SetFillAmount(1);
    return;
  }
  if (gradation) gradation->SetColor(ColorDefine::LightBlue1, ColorDefine::Blue2);
  if (levelText) levelText->SetText(std::to_string(level_));
  if (pointText) {
    pointText->GetGameObject().SetActive(true);
    pointText->SetText(PointsText(points, request));
  }
  if (gauge) gauge->SetFillAmount(fill);
}

void PointControllerLevelGauge::GaugeUpdate(bool isAnimation) {
  if (pointController_ == nullptr) return;
  int64_t last = 0, now = 0;
  pointController_->RequestLevelUpTotalPoint(last, now);
  const int64_t total = pointController_->TotalPoint();
  if (roll_.IsRunning()) platform::async::StopCoroutine(roll_);
  roll_ = {};
  if (!isAnimation || !IsActiveAndEnabled()) {
    const int64_t request = now - last;
    // A request of 0 or less gives a full bar instead of a division by zero.
    Show(request > 0 ? static_cast<float>(total - last) / static_cast<float>(request) : 1, total, total - last, request);
    return;
  }
  roll_ = platform::async::StartCoroutine(*this, Roll(last, now, total));
}

// The level's bounds stay fixed for the whole roll. With last 100, now 250, start 130 and total
// 175 the base is 0.2 and the move 0.3, so the bar ends at 0.5.
platform::async::Sequence PointControllerLevelGauge::Roll(int64_t last, int64_t now, int64_t total) {
  const int64_t start = lastTotalPoint_;
  const int64_t request = now - last;
  const float moveRate = request > 0 ? static_cast<float>(total - start) / static_cast<float>(request) : 0;
  const float baseRate = request > 0 ? static_cast<float>(start - last) / static_cast<float>(request) : 1;
  float timer = 0;
  for (;;) {
    timer += platform::engine::Time::DeltaTime();
    // Leaves before drawing; the Show after the loop draws the end from the exact total.
    if (timer >= Duration) break;
    const float e = Clamp01(ValueRate(timer / Duration));
    const int64_t p = start + static_cast<int64_t>(e * static_cast<double>(total - start));
    Show(baseRate + moveRate * e, p, p - last, request);
    co_await platform::async::NextFrame();
  }
  Show(baseRate + moveRate, total, total - last, request);
  roll_ = {};
}

}  // namespace Orvane
