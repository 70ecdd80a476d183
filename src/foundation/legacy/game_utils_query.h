#pragma once

#include <map>
#include <string>
#include <string_view>

namespace GameUtils {

/// The parameters of a link's query, from the link's text as received. Without "?" there are none. The text after
/// the first "?" splits at every "&", each piece at "=" into key and value (empty without "="; text after a second
/// "=" is dropped). Both are percent-decoded, then every "+" becomes a space. A later key replaces an earlier one;
/// an empty piece adds the empty key. A bad escape, or escapes that are no UTF-8, throw FormatError.
std::map<std::string, std::string> GetUriQueryParams(std::string_view link);

/// Percent-decoding of one component; throws FormatError as above.
std::string PercentDecode(std::string_view text);

}  // namespace GameUtils
