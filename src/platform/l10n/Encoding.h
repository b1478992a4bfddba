#pragma once
// Lengths of UTF-8 texts in a legacy encoding, by the platform's converter.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::l10n {

// The bytes `utf8` takes in `encoding` (an ICU converter name such as "Shift_JIS"). A
// character the encoding cannot hold counts as a one-byte substitute. Without such a
// converter, the UTF-8 length.
std::size_t EncodedByteCount(std::string_view utf8, const std::string& encoding);

}  // namespace platform::l10n
