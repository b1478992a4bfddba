#pragma once
// The whole async library in one include.
#include "platform/async/Cancellation.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Runtime.h"
#include "platform/async/Sequence.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/async/Disposable.h"
#include "platform/async/Reactive.h"
