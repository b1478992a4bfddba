/*
 * Reads and writes the debug save records through tables of key and member, one table per record
 * for both directions.
 */
#include "net/records/DebugRecords.h"

#include "core/FieldReader.h"

namespace Orvane::Data::Network {
namespace {

using Fields::Key;

constexpr auto kDebugSaveData = Fields::Keys(Key("id", &DebugSaveData::id), Key("cdate", &DebugSaveData::cdate),
                                             Key("md5", &DebugSaveData::md5), Key("title", &DebugSaveData::title));
// sortKey and date have no entry here, so Read leaves them as they were and Write omits them;
// adding one would put it on the wire.
constexpr auto kDebugBackUpData = Fields::Keys(Key("key", &DebugBackUpData::key), Key("md5", &DebugBackUpData::md5),
                                               Key("savedata", &DebugBackUpData::savedata));

}  // namespace

void DebugSaveData::Read(const nlohmann::json& j) { kDebugSaveData.Read(j, *this); }
void DebugSaveData::Write(nlohmann::ordered_json& j) const { kDebugSaveData.Write(j, *this); }
void DebugBackUpData::Read(const nlohmann::json& j) { kDebugBackUpData.Read(j, *this); }
void DebugBackUpData::Write(nlohmann::ordered_json& j) const { kDebugBackUpData.Write(j, *this); }

}  // namespace Orvane::Data::Network
