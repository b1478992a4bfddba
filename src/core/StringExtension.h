#pragma once
// String helpers for server requests.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvane::StringExtension {

// Free text made safe for a JSON string value: CR LF, then lone CR, then lone LF become
// replaceString; then backslashes are doubled; then double quotes are escaped.
std::string ConvertJsonString(std::string_view str, std::string_view replaceString);

// The text cut into pieces of count characters (UTF-8 code points, so no character is
// split), the last one shorter. Empty text or count <= 0 gives no pieces.
std::vector<std::string> SubstringAtCount(std::string_view str, int count);

// Form encoding in UTF-8: letters, digits and "-_.!*()" stay, a space becomes "+",
// every other byte "%xx" in lower-case hexadecimal.
std::string UrlEncode(std::string_view text);

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

// path + "?" + key=value pairs joined by "&", in the body's order, values form-encoded
// and keys left as they are. No body: the path unchanged; an empty body: path + "?".
std::string AddQuerieParameter(const std::string& path, const QueryParameters* body);
// The same for a JSON object body; values are written in their text form (strings
// as they are, numbers in decimal, booleans "True"/"False", null as nothing). A body
// that is not an object throws std::invalid_argument.
std::string AddQuerieParameter(const std::string& path, const nlohmann::ordered_json* body);
std::string AddQuerieParameter(const std::string& path, const nlohmann::json* body);

}  // namespace Orvane::StringExtension
