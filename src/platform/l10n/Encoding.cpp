/*
 * Measures a text by converting it into a scratch buffer and taking the distance the write pointer
 * moved; a failure on the way gives the UTF-8 length instead.
 */
#include "platform/l10n/Encoding.h"

#include <unicode/ucnv.h>

#include <memory>
#include <vector>

namespace platform::l10n {

std::size_t EncodedByteCount(std::string_view utf8, const std::string& encoding) {
  if (utf8.empty()) return 0;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, decltype(&ucnv_close)> target(ucnv_open(encoding.c_str(), &status), &ucnv_close);
  if (U_FAILURE(status) || target == nullptr) return utf8.size();
  // One byte for what the encoding lacks, whatever the converter's own substitute is.
  const char substitute = '?';
  // A converter that refuses this one-byte substitute leaves its failure in status, which the
  // check after the next open catches.
  ucnv_setSubstChars(target.get(), &substitute, 1, &status);
  std::unique_ptr<UConverter, decltype(&ucnv_close)> source(ucnv_open("UTF-8", &status), &ucnv_close);
  if (U_FAILURE(status) || source == nullptr) return utf8.size();
  std::vector<char> out(utf8.size() * 4 + 16);
  char* written = out.data();
  const char* read = utf8.data();
  // Reset and flush are both true because the whole text goes through in one call, which ICU also
  // requires when no pivot buffer is passed.
  ucnv_convertEx(target.get(), source.get(), &written, out.data() + out.size(), &read, utf8.data() + utf8.size(),
                 nullptr, nullptr, nullptr, nullptr, true, true, &status);
  if (U_FAILURE(status)) return utf8.size();
  return static_cast<std::size_t>(written - out.data());
}

}  // namespace platform::l10n
