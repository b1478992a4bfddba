#pragma once
#include <cstdint>

// Texts that show a number and count up to a new one in game time: IntegerText for an
// IntegerEx, NumeralText for a NumeralEx (which keeps the value rounded down while it
// shows the unrounded one).
#include "core/IntegerEx.h"
#include "core/NumeralEx.h"
#include "shell/TextEx.h"

namespace Orvane {

using Utility::IntegerEx;
using Utility::NumeralEx;

class IntegerText : public TextEx {
 public:
  void SetNormalStringFlag(bool isNormalString) { isNormalString_ = isNormalString; }
  void SetInteger(IntegerEx value);
  // Counts from the value shown to `value` over animationTime seconds of game time,
  // after `delay` seconds of real time.
  void SetIntegerAnimation(IntegerEx value, float animationTime = 0.5f, float delay = 0.0f);
  void StopAnimation();
  const IntegerEx& NowInteger() const { return nowInteger_; }
  const IntegerEx& Integer() const { return integer_; }
  bool IsCounting() const { return pending_; }

 protected:
  void OnEnable() override;

 private:
  platform::async::Sequence CountUp(IntegerEx start, IntegerEx end, float animationTime, float delay);
  void Show();
  bool isNormalString_ = false;
  IntegerEx nowInteger_;
  IntegerEx integer_;
  platform::async::SequenceHandle sequence_;
  bool pending_ = false;  // a count-up runs or waits for the component to be shown
};

class NumeralText : public TextEx {
 public:
  void SetNumeral(NumeralEx value);
  void SetNumeralAnimation(NumeralEx value, float animationTime = 0.5f, float delay = 0.0f);
  void StopAnimation();
  const NumeralEx& NowNumeral() const;
  const NumeralEx& Numeral() const { return numeral_; }
  bool IsCounting() const { return pending_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class HeadlessCounts;
  platform::async::Sequence CountUp(NumeralEx start, NumeralEx end, float animationTime, float delay);
  // One frame of a headless count without a delay: its time goes on by the frame's
  // delta, as the count-up's own loop would add it; false once it has ended.
  bool CountStep(float deltaTime);
  void LeaveCounts();
  // Headless the counted value is worked out when it is read (NowNumeral), from the
  // count's ends and the share of its time the last frame reached.
  mutable NumeralEx nowNumeral_;
  mutable bool countPending_ = false;
  NumeralEx countFrom_, countTo_;
  float countShare_ = 0;
  NumeralEx numeral_;
  platform::async::SequenceHandle sequence_;
  bool pending_ = false;
  // A headless count stepped by the engine's list of counts instead of a sequence.
  float countTimer_ = 0, countTime_ = 0;
  int64_t countFrame_ = 0;   // the frame it started in: it takes its first step in a later one
  int64_t countSlot_ = -1;   // in that list, -1 when it is not there
};

}  // namespace Orvane
