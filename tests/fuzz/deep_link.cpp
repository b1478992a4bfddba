// Deep links as the app's URL scheme hands them over: a text is an absolute address or
// refused, and a kept host is in lower case.
#include <cctype>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "services/SchemeManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Orvane::Utility::SchemeManager;
  const auto link = SchemeManager::Parse(fuzz::Text(data, size));
  if (!link) return 0;
  for (char c : link->host) {
    if (std::isupper(static_cast<unsigned char>(c))) fuzz::Fail("a host kept upper case");
  }
  (void)SchemeManager::GetHost(link->host);
  if (link->query.size() > size) fuzz::Fail("the query grew past the link");
  return 0;
}
