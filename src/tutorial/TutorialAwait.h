#pragma once
// Awaits a sequence made by a call, named first: the call's temporaries (a lambda turned
// into a condition) then live outside the co_await expression and are destroyed once.
#define TUTORIAL_AWAIT(call)          \
  do {                                \
    auto tutorialAwaited_ = (call);   \
    co_await tutorialAwaited_;        \
  } while (false)
