/*
 * Builds one ICU collator in the constructor and reuses it for each Equal call. A failed creation
 * leaves impl_ null, which is what switches Equal to comparing raw bytes.
 */
#include "platform/l10n/Collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>

namespace platform::l10n {

struct TextCollator::Impl {
  std::unique_ptr<icu::Collator> collator;
};

TextCollator::TextCollator(const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale(locale.c_str()), status));
  if (U_FAILURE(status) || !collator) {
    createError_ = u_errorName(status);
    return;
  }
  collator->setStrength(icu::Collator::SECONDARY);
  // The options share one status, and ICU calls do nothing once it holds a failure, so the first
  // failing option is the one recorded.
  collator->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED, status);
  collator->setMaxVariable(UCOL_REORDER_CODE_SYMBOL, status);
  collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
  if (U_FAILURE(status)) optionsError_ = u_errorName(status);
  impl_ = std::make_unique<Impl>(Impl{std::move(collator)});
}

TextCollator::~TextCollator() = default;

// With punctuation ignored, "foo-bar" equals "foobar", and a text of punctuation alone equals an
// empty one. An ICU error during the comparison counts as not equal.
bool TextCollator::Equal(std::string_view a, std::string_view b) const {
  if (!impl_) return a == b;
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult r =
      impl_->collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                   icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  return U_SUCCESS(status) && r == UCOL_EQUAL;
}

}  // namespace platform::l10n
