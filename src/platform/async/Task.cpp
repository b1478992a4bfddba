#include "platform/async/Task.h"

#include "platform/engine/Log.h"

namespace platform::async::detail {

void LogUnobserved(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    engine::Log::Exception(std::string("unobserved task failure: ") + ex.what());
  } catch (...) {
    engine::Log::Exception("unobserved task failure");
  }
}

}  // namespace platform::async::detail
