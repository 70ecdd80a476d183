/*
 * Turns a painting's payload and two box colours into a link's query text, and reads such a link
 * back. Build escapes the values and joins them in a fixed order. Read splits the query, compares
 * the versions first and parses the colours last, so a link from a newer game is answered with
 * NeedsUpdate before its colours matter. Malformed input leaves Read as an exception, while
 * TryParseColor reports it by returning false.
 */
#include "social/gifts/gift_link.h"

#include <algorithm>
#include <cmath>

#include "engine/core/failure.h"
#include "foundation/core/version.h"
#include "foundation/legacy/game_utils_query.h"
#include "ui/share/check_platform_defined.h"

namespace Tessary::GiftLink {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

int HexValue(char letter) {
  if (letter >= '0' && letter <= '9') return letter - '0';
  if (letter >= 'a' && letter <= 'f') return letter - 'a' + 10;
  if (letter >= 'A' && letter <= 'F') return letter - 'A' + 10;
  return -1;
}

void AppendChannel(std::string& out, float value) {
  const int byte = static_cast<int>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
  out += HexDigits[byte >> 4];
  out += HexDigits[byte & 15];
}

// The reference points into `query` and lasts only as long as that entry. A key with an empty
// value counts as present.
const std::string& Required(const std::map<std::string, std::string>& query, const std::string& key) {
  const auto found = query.find(key);
  if (found == query.end()) throw Engine::ArgumentError("The gift link has no \"" + key + "\"");
  return found->second;
}

Kelvorin::Version ReadVersion(const std::map<std::string, std::string>& query, const std::string& key) {
  const std::string& text = Required(query, key);
  const auto version = Kelvorin::Version::TryParse(text);
  if (!version) throw Engine::ArgumentError("The gift link's \"" + key + "\" is no version: " + text);
  return *version;
}

// Links carry the digits without "#", so it is added here for the parser.
Engine::Color ReadColor(const std::map<std::string, std::string>& query, const std::string& key) {
  const std::string& text = Required(query, key);
  Engine::Color color;
  if (!TryParseColor("#" + text, color)) throw Engine::ArgumentError("Unable to parse " + key + ": " + text);
  return color;
}

}  // namespace

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char letter : text) {
    // Where char is signed, a byte above 127 would be negative and its shift would index before
    // the digit table.
    const auto byte = static_cast<unsigned char>(letter);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                       byte == '-' || byte == '_' || byte == '.' || byte == '~';
    if (plain) {
      out += letter;
      continue;
    }
    out += '%';
    out += HexDigits[byte >> 4];
    out += HexDigits[byte & 15];
  }
  return out;
}

std::string ColorText(Engine::Color color) {
  std::string out;
  AppendChannel(out, color.r);
  AppendChannel(out, color.g);
  AppendChannel(out, color.b);
  return out;
}

bool TryParseColor(std::string_view text, Engine::Color& color) {
  if (text.empty() || text.front() != '#') return false;
  text.remove_prefix(1);
  const std::size_t size = text.size();
  if (size != 3 && size != 4 && size != 6 && size != 8) return false;
  const bool shortForm = size <= 4;
  float channels[4] = {0, 0, 0, 1};
  for (std::size_t channel = 0; channel < (size == 3 || size == 6 ? 3U : 4U); ++channel) {
    int value = 0;
    if (shortForm) {
      const int digit = HexValue(text[channel]);
      if (digit < 0) return false;
      // Times 17 repeats the digit, as the short form means: 8 becomes 136, which is hex 88.
      value = digit * 17;
    } else {
      const int high = HexValue(text[channel * 2]), low = HexValue(text[channel * 2 + 1]);
      if (high < 0 || low < 0) return false;
      value = high * 16 + low;
    }
    channels[channel] = static_cast<float>(value) / 255.0F;
  }
  // Written only once every digit has passed, so a refused text leaves the caller's colour
  // untouched.
  color = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::string Build(std::string_view giftPage, Engine::Color box, Engine::Color ribbon, std::string_view payload) {
  std::string link(giftPage);
  // These versions are spelled out apart from `FormatVersion` and `MinAppVersion`; change them
  // together, since Read compares "v" with the constant.
  link += "v=1.0.1&imv=1.15&t=gift&m=";
  link += Escape("");
  link += "&cb=" + Escape(ColorText(box));
  link += "&cr=" + Escape(ColorText(ribbon));
  // Base64 may hold "+", "/" and "=", which have meanings of their own in a query.
  link += "&d=" + Escape(payload);
  return link;
}

std::string MessengerMessage(std::string_view shortLink) {
  if (!CheckPlatformDefined::IsAndroid()) return std::string(shortLink);
  return "Click here to receive my gift: " + std::string(shortLink);
}

Verdict Read(std::string_view link, const Kelvorin::Version& appVersion, Received& into) {
  into.Label.clear();
  if (link.size() > MaxLinkLength)
    throw Engine::ArgumentError("The gift link is longer than " + std::to_string(MaxLinkLength) + " characters");
  into.Query = GameUtils::GetUriQueryParams(link);
  if (ReadVersion(into.Query, "v") > Kelvorin::Version::Parse(FormatVersion)) return Verdict::NeedsUpdate;
  if (ReadVersion(into.Query, "imv") > appVersion) return Verdict::NeedsUpdate;
  if (const auto label = into.Query.find("l"); label != into.Query.end()) into.Label = label->second;
  into.Box = ReadColor(into.Query, "cb");
  into.Ribbon = ReadColor(into.Query, "cr");
  return Verdict::Offer;
}

}  // namespace Tessary::GiftLink
