#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Services {

/// The short links of the stand-in carry their long link within themselves, so that one made on this machine opens
/// on any other installation with no server to ask:
///
///   tessary://link?t=<the long link's "t">&z=<the long link, raw DEFLATE, URL-safe Base64 without padding>
///
/// "t" is left out when the long link has none. It stays readable in the short link so that a damaged one still
/// reaches the handler of its kind, which reports it, rather than vanishing.
namespace ShortLink {

inline constexpr std::string_view Prefix = "tessary://link?";
/// The longest long link a short one may unfold to; more is taken as damage (or a bomb), not a link.
inline constexpr std::size_t MaxLongLinkBytes = 2u << 20;

std::string Make(std::string_view longLink);
/// Whether `link` has the short form, whole or damaged.
bool IsShort(std::string_view link);
/// The long link within `link`; none when it is not whole.
std::optional<std::string> Expand(std::string_view link);

}  // namespace ShortLink
}  // namespace Services
