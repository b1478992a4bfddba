#include "shell/NumberText.h"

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

void NumeralText::StopAnimation() {
  if (sequence_.IsRunning()) platform::async::StopCoroutine(sequence_);
  sequence_ = {};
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

}  // namespace Orvane
