#pragma once
#include <cstdint>

namespace Orvane {

// Whether a grant was paid for; only gems keep the difference.
enum class PaymentType : int32_t { Free = 0, Paid = 1 };

// The daily free-gem offers whose received flags the shop state keeps.
enum class FreeGemKind : int32_t { Shop = 0, Special = 1, Limited = 2 };

}  // namespace Orvane
