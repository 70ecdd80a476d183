#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Kelvorin {
class Version;
}

/// The gift link: a web address whose query carries a painting and the two colours of the box it comes in.
///
///   <gift page>?v=1.0.1&imv=1.15&t=gift&m=&cb=RRGGBB&cr=RRGGBB&d=<payload>
///
/// "v" is the payload format, "imv" the oldest game that can open it, "cb" and "cr" the box and ribbon colours, "d"
/// the painting as its payload text; an optional "l" labels the gift. Pure text work, no scene: the handler and the
/// fuzzer share it.
namespace Tessary::GiftLink {

/// The payload format this game writes and the newest it reads.
inline constexpr std::string_view FormatVersion = "1.0.1";
/// The oldest game version able to open what this game writes.
inline constexpr std::string_view MinAppVersion = "1.15";
/// Links longer than this are refused before their query is read: a payload at its largest with room for the
/// rest.
inline constexpr std::size_t MaxLinkLength = (1U << 20) + 4096;

/// Every byte but letters, digits, "-", "_", "." and "~" as "%" and two upper-case hex digits.
std::string Escape(std::string_view text);
/// Six upper-case hex digits RRGGBB: each channel clamped to 0..1, times 255, rounded. Alpha is not written.
std::string ColorText(Engine::Color color);
/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (alpha 1 when not given); false for anything else.
bool TryParseColor(std::string_view text, Engine::Color& color);

/// The long link of `payload` in the fixed order, `giftPage` ending in "?".
std::string Build(std::string_view giftPage, Engine::Color box, Engine::Color ribbon, std::string_view payload);

/// The messenger's text of a short gift link: on Android "Click here to receive my gift: " and the link, elsewhere the
/// bare link. Not translated.
std::string MessengerMessage(std::string_view shortLink);

/// What a received link holds, filled as far as it was read.
struct Received {
  std::map<std::string, std::string> Query;
  /// "l", empty when there is none.
  std::string Label;
  Engine::Color Box, Ribbon;
};

enum class Verdict {
  /// The link can be offered; its colours are read.
  Offer,
  /// It needs a newer game: a newer payload format or a higher minimum version than `appVersion`.
  NeedsUpdate,
};

/// Reads `link` into `into`: the query, then the two versions against `appVersion`, then the label, then the
/// colours. Throws `ArgumentError` for a link too long, a missing key, a version that is no version or a colour
/// that is none ("Unable to parse cb: " + value), and `FormatError` for an escape that is no UTF-8. The label is set
/// before the colours are read, so that a bad colour can be reported with it.
Verdict Read(std::string_view link, const Kelvorin::Version& appVersion, Received& into);

}  // namespace Tessary::GiftLink
