#pragma once
// What the masked save records share: the reading and writing of seed and masked fields.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/MemoryProtector.h"
#include "store/records/RecordJson.h"

namespace Orvane::Data::detail {

inline void WriteSeed(const Utility::MemoryProtector& record, nlohmann::json& out) { out["seed"] = record.seed; }

inline void ReadSeed(Utility::MemoryProtector& record, const nlohmann::json& in) {
  record_json::Read(in, "seed", record.seed);
}

// Reads a masked field as stored. An absent field reads as 0 (stored as 0 masked with
// the record's seed), so the seed must have been read first.
template <typename T>
void ReadMasked(const Utility::MemoryProtector& record, const nlohmann::json& in, const char* field, T& out) {
  out = record.Mask(T{});
  record_json::Read(in, field, out);
}

}  // namespace Orvane::Data::detail
