#include "shell/NumberText.h"

#include <vector>

#include "core/HoledList.h"
#include "platform/async/Waits.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Orvane {

using platform::async::Sequence;
using platform::engine::Time;

// ---- IntegerText ----

void IntegerText::Show() { SetText(isNormalString_ ? nowInteger_.ToNormalString() : nowInteger_.ToString()); }

void IntegerText::StopAnimation() {
  if (sequence_.IsRunning()) platform::async::StopCoroutine(sequence_);
  sequence_ = {};
  pending_ = false;
}

void IntegerText::SetInteger(IntegerEx value) {
  StopAnimation();
  nowInteger_ = value;
  integer_ = value;
  Show();
}

void IntegerText::SetIntegerAnimation(IntegerEx value, float animationTime, float delay) {
  StopAnimation();
  integer_ = value;
  pending_ = true;
  // A hidden text runs no count-up; it shows the target when it is enabled.
  if (IsActiveAndEnabled()) sequence_ = platform::async::StartCoroutine(*this, CountUp(nowInteger_, value, animationTime, delay));
}

Sequence IntegerText::CountUp(IntegerEx start, IntegerEx end, float animationTime, float delay) {
  if (delay > 0) co_await platform::async::WaitForSecondsRealtime(delay);
  for (float timer = 0; timer < animationTime; timer += Time::DeltaTime()) {
    nowInteger_ = IntegerEx::Lerp(start, end, timer / animationTime);
    Show();
    co_await platform::async::NextFrame();
  }
  nowInteger_ = end;
  integer_ = end;
  Show();
  sequence_ = {};
  pending_ = false;
}

void IntegerText::OnEnable() {
  TextEx::OnEnable();
  if (pending_) {
    sequence_ = {};
    pending_ = false;
    nowInteger_ = integer_;
    Show();
  }
}

// ---- NumeralText ----

// Headless nobody sees a count on its way: a count without a delay is only its time,
// summed frame by frame right after the async runtime's frame (where its sequence
// would wake), and its end. Much cheaper than a sequence waking every frame.
class HeadlessCounts final : public platform::engine::EngineService {
 public:
  static int64_t& PlaceOf(NumeralText& text) { return text.countSlot_; }
  // In start order; an ended count leaves a hole until the end of the pass.
  HoledList<NumeralText, &HeadlessCounts::PlaceOf> counts;

  static HeadlessCounts* Of() {
    auto* engine = platform::engine::Engine::Current();
    return engine != nullptr ? engine->TryGetService<HeadlessCounts>() : nullptr;
  }
  void Add(NumeralText& text) {
    counts.Add(text);
    Wake(platform::engine::kFrameUpdate);
  }
  void OnFrameUpdate() override {
    const float dt = Time::DeltaTime();
    const int64_t frame = Time::FrameCount();
    // One started during this pass takes its first step next frame.
    const size_t n = counts.Size();
    for (size_t i = 0; i < n; ++i) {
      NumeralText* text = counts[i];
      if (text == nullptr || text->countFrame_ >= frame) continue;
      if (!text->CountStep(dt)) {
        counts.Remove(*text);
        text->pending_ = false;
        text->SetNumeral(text->numeral_);
      }
    }
    counts.Compact();
    if (counts.Empty()) Rest(platform::engine::kFrameUpdate);
  }
  void OnShutdown() override { counts.Clear(); }
};

namespace {
[[maybe_unused]] const bool kCountsDeclared =
    platform::engine::DeclareService<HeadlessCounts>("shell.headless_counts", 201, platform::engine::kFrameUpdate);
}  // namespace

bool NumeralText::CountStep(float deltaTime) {
  countTimer_ += deltaTime;
  if (!(countTimer_ < countTime_)) return false;
  countShare_ = countTimer_ / countTime_;
  countPending_ = true;
  return true;
}

void NumeralText::LeaveCounts() {
  if (countSlot_ < 0) return;
  if (HeadlessCounts* counts = HeadlessCounts::Of())
    counts->counts.Remove(*this);
  else
    countSlot_ = -1;
}

void NumeralText::StopAnimation() {
  if (sequence_.IsRunning()) platform::async::StopCoroutine(sequence_);
  sequence_ = {};
  LeaveCounts();
  pending_ = false;
}

const NumeralEx& NumeralText::NowNumeral() const {
  if (countPending_) {
    nowNumeral_ = NumeralEx::Floor(NumeralEx::Lerp(countFrom_, countTo_, countShare_));
    countPending_ = false;
  }
  return nowNumeral_;
}

void NumeralText::SetNumeral(NumeralEx value) {
  StopAnimation();
  countPending_ = false;
  nowNumeral_ = NumeralEx::Floor(value);
  numeral_ = nowNumeral_;
  SetText(value.ToString());
}

void NumeralText::SetNumeralAnimation(NumeralEx value, float animationTime, float delay) {
  StopAnimation();
  if (!GetGameObject().ActiveInHierarchy() || !IsActiveAndEnabled()) {
    SetNumeral(value);
    return;
  }
  numeral_ = value;
  pending_ = true;
  if (delay <= 0 && platform::engine::IsHeadless()) {
    if (HeadlessCounts* counts = HeadlessCounts::Of()) {
      // The count-up's first pass, then a step each later frame (HeadlessCounts).
      countFrom_ = NowNumeral();
      countTo_ = value;
      countTimer_ = 0;
      countTime_ = animationTime;
      countFrame_ = Time::FrameCount();
      if (!(countTimer_ < countTime_)) {
        pending_ = false;
        SetNumeral(value);
        return;
      }
      countShare_ = countTimer_ / countTime_;
      countPending_ = true;
      counts->Add(*this);
      return;
    }
  }
  sequence_ = platform::async::StartCoroutine(*this, CountUp(NowNumeral(), value, animationTime, delay));
}

Sequence NumeralText::CountUp(NumeralEx start, NumeralEx end, float animationTime, float delay) {
  if (delay > 0) co_await platform::async::WaitForSecondsRealtime(delay);
  // Headless nobody sees the counting: the end value is written all the same, and the
  // value on the way is only worked out if something reads it.
  const bool headless = platform::engine::IsHeadless();
  if (headless) {
    countFrom_ = start;
    countTo_ = end;
  }
  for (float timer = 0; timer < animationTime; timer += Time::DeltaTime()) {
    if (headless) {
      countShare_ = timer / animationTime;
      countPending_ = true;
    } else {
      nowNumeral_ = NumeralEx::Floor(NumeralEx::Lerp(start, end, timer / animationTime));
      SetText(nowNumeral_.ToString());
    }
    co_await platform::async::NextFrame();
  }
  sequence_ = {};
  pending_ = false;
  SetNumeral(end);
}

void NumeralText::OnEnable() {
  TextEx::OnEnable();
  if (pending_) {
    pending_ = false;
    sequence_ = {};
    SetNumeral(numeral_);
  }
}

// A count's sequence would end here with its owner; the count stays pending.
void NumeralText::OnDisable() {
  TextEx::OnDisable();
  LeaveCounts();
}

void NumeralText::OnDestroy() {
  LeaveCounts();
  TextEx::OnDestroy();
}

}  // namespace Orvane
