/*
 * Passes a field's name and the failure text to the platform's error report; it changes no value
 * itself.
 */
#include "store/records/RecordJson.h"

#include "platform/savefile/SaveFile.h"

namespace Orvane::Data::record_json {

void ReportField(const char* field, const std::string& what) {
  platform::savefile::ReportError(std::string("save record field ") + field + " kept at zero: " + what);
}

}  // namespace Orvane::Data::record_json
