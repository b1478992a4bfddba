#pragma once
// Ways of playing a state of an animator component.
#include <functional>
#include <string>

#include "platform/async/Sequence.h"
#include "platform/ui/Animator.h"

namespace Orvane::AnimatorExtension {

using platform::ui::Animator;

// Plays the looping clip in phase with the clock (every element playing it shows the
// same frame), now and again at the end of the next frame while the animator is active
// and enabled. A name that no clip of the animator has throws std::invalid_argument.
void PlayUnification(Animator& animator, const std::string& name, int layer = 0);

// Plays the state (from normalize when it is above 0) and calls callback once, in the
// first frame update after this one in which layer 0 has reached the state's end or
// shows another state. The callback is dropped when the animator's object is disabled
// or destroyed first.
void PlayCallback(Animator& animator, const std::string& name, std::function<void()> callback, float normalize = 0);

// A sequence step that plays like PlayCallback and ends when the state has finished;
// it also ends when the watch is dropped (the object disabled or destroyed), so a
// waiting sequence elsewhere is never stuck.
platform::async::Sequence PlaySequence(Animator& animator, std::string name, float normalize = 0);

}  // namespace Orvane::AnimatorExtension
