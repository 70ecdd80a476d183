/*
 * Turns a paint colour into short texts and numbers and builds a colour from them again. Channels
 * become hex pairs, smoothness becomes decimal text, and the pattern is kept by name and looked up
 * in the catalogue's atlas on the way back. Rebuilding gives a whole colour or none. Copies of an
 * older version have to pass through OnAfterRead first, because their smoothness text has another
 * meaning.
 */
#include "data/paintings/plonket_color_saver.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "data/catalogue/create_element_plonket_color.h"
#include "data/catalogue/plonket_create_data.h"
#include "engine/core/math.h"

namespace Tessary {
namespace {

// Alpha is left out. A channel of 0.5 gives 127.5, rounded to 128 and written as 80; 1.2 gives
// 306, which is cut to 255 and written as FF.
std::string HexChannels(Engine::Color color) {
  auto channel = [](float value) {
    // Halves round to even, as the current rounding mode does.
    return static_cast<int>(Engine::Clamp(std::nearbyint(value * 255.0F), 0.0F, 255.0F));
  };
  return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

/// The whole text as a float; nothing for any other text.
std::optional<float> ParseFloat(const std::string& text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that doesn't fit, so "0.5x" ends before the end of the
  // text and is refused.
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Engine::Color> ParseHtmlColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  // The length is taken without the "#"; 3, 4, 6 and 8 digits are accepted.
  const bool shortForm = text.size() == 3 || text.size() == 4;
  if (!shortForm && text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha stays 1 for the forms without it, so the six digits this class writes come back opaque.
  float channels[4] = {1, 1, 1, 1};
  const std::size_t count = shortForm ? text.size() : text.size() / 2;
  for (std::size_t i = 0; i < count; ++i) {
    int value = 0;
    if (shortForm) {
      const int digit = HexDigit(text[i]);
      if (digit < 0) return std::nullopt;
      // Times 17 doubles the digit: A is 10, and 170 is AA.
      value = digit * 17;
    } else {
      const int high = HexDigit(text[2 * i]), low = HexDigit(text[2 * i + 1]);
      if (high < 0 || low < 0) return std::nullopt;
      value = high * 16 + low;
    }
    channels[i] = static_cast<float>(value) / 255.0F;
  }
  return Engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::string SmoothnessText(float value) { return fmt::format("{:.3f}", value); }

PlonketColorSaver::PlonketColorSaver(const CreateElementPlonketColor& color)
    : c(HexChannels(color.color)),
      c2(HexChannels(color.color2)),
      p(color.pattern ? color.pattern->Name : std::string()),
      s(SmoothnessText(color.smoothness)),
      s2(SmoothnessText(color.smoothness2)),
      sm(static_cast<int>(color.smoothnessMode)) {}

std::shared_ptr<CreateElementPlonketColor> PlonketColorSaver::GetCreateElement() const {
  auto element = std::make_shared<CreateElementPlonketColor>();
  const auto color = ParseHtmlColor("#" + c);
  const auto color2 = ParseHtmlColor("#" + c2);
  const auto smoothness = ParseFloat(s);
  const auto smoothness2 = ParseFloat(s2);
  // All four texts must parse before the element is filled, so a caller never gets a partly
  // restored colour.
  if (!color || !color2 || !smoothness || !smoothness2) return nullptr;
  element->color = *color;
  element->color2 = *color2;
  element->smoothness = *smoothness;
  element->smoothness2 = *smoothness2;
  element->smoothnessMode = static_cast<ColorSmoothnessMode>(sm);
  // An empty name is a colour without a pattern. A name that can't be found discards the whole
  // element instead of giving the colour without its pattern.
  if (!p.empty()) {
    const PlonketCreateData* catalogue = PlonketCreateData::Instance();
    auto pattern = catalogue && catalogue->patternsAtlas ? catalogue->patternsAtlas->Find(p) : nullptr;
    if (!pattern) return nullptr;
    element->pattern = std::move(pattern);
  }
  return element;
}

void PlonketColorSaver::OnAfterRead() {
  // The version isn't raised here but in OnBeforeWrite, so this may run only once per read: a
  // second run would convert the converted value again.
  if (v > 1) return;
  const auto parsed = ParseFloat(s);
  // Text that isn't a number leaves both s and sm as they were read.
  if (!parsed) return;
  float value = *parsed;
  // The old range is split at 0.9. A stored 0.950 becomes sm 1 with "0.050", a stored 0.450
  // becomes sm 0 with "0.500", and 0.900 itself falls in the lower part and becomes "1.000".
  if (value > 0.9F) {
    sm = 1;
    value -= 0.9F;
  } else {
    sm = 0;
    value /= 0.9F;
  }
  s = SmoothnessText(value);
}

}  // namespace Tessary
