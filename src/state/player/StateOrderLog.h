#pragma once
// Where the state's controllers report their construction, initialisation and save
// operation, so the root's three orders can be watched from outside. No sink: nothing.
#include <functional>
#include <string_view>

namespace Orvane::StateOrderLog {

enum class Step { Create, Initialize, Save };
using Sink = std::function<void(Step step, std::string_view controller)>;

void SetSink(Sink sink);
void Record(Step step, std::string_view controller);

}  // namespace Orvane::StateOrderLog
