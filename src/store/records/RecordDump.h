#pragma once
// A readable view of stored save-file values, for tools and support: every record under
// a known key is shown by its accessor names with masked values unmasked; seeds and
// everything else are shown as stored. Nothing here changes a file.
#include <nlohmann/json.hpp>

#include "store/SaveFileKind.h"

namespace Orvane::Data::RecordDump {

// The values of one file (as read from storage) with every known record made readable.
// A value that does not read as its record type is left as stored, under a note.
nlohmann::json ReadableValues(DataStore::SaveFileKind kind, const nlohmann::json& stored);

}  // namespace Orvane::Data::RecordDump
