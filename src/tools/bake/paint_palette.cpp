/*
 * Reads named colours out of a JSON tree of unknown shape and answers lookups by name or by
 * likeness. Load parses the file and lets Gather walk the whole tree, with ReadColor and
 * IsPlaceholder deciding what becomes an entry. The list is never empty once constructed, which
 * Nearest relies on.
 */
#include "tools/bake/paint_palette.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <cmath>
#include <fstream>

#include "engine/core/failure.h"

namespace Tessary {
namespace {

// Undoes the sRGB curve, mixes the linear channels into three cone-like responses, takes cube
// roots and mixes again into lightness and two colour axes. The matrices expect linear input, so
// the curve must go first.
std::array<float, 3> OkLab(Rgb color) {
  const auto linear = [](uint8_t channel) {
    const float c = channel / 255.0F;
    return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
  };
  const float r = linear(color.R), g = linear(color.G), b = linear(color.B);
  const float l = std::cbrt(0.4122214708F * r + 0.5363325363F * g + 0.0514459929F * b);
  const float m = std::cbrt(0.2119034982F * r + 0.6806995451F * g + 0.1073969566F * b);
  const float s = std::cbrt(0.0883024619F * r + 0.2817188376F * g + 0.6299787005F * b);
  return {0.2104542553F * l + 0.7936177850F * m - 0.0040720468F * s,
          1.9779984951F * l - 2.4285922050F * m + 0.4505937099F * s,
          0.0259040371F * l + 0.7827717662F * m - 0.8086757660F * s};
}

// True when no lowercase letter occurs, so "BASE 1" is left out and "Base 1" stays; an empty name
// or one of digits alone is left out too. The cast matters because `islower` is undefined for
// negative char values.
bool IsPlaceholder(const std::string& name) {
  for (char c : name)
    if (std::islower(static_cast<unsigned char>(c))) return false;
  return true;
}

bool ReadColor(const nlohmann::json& value, Rgb& color) {
  if (value.is_string()) return ParseSvgColor(value.get<std::string>(), color);
  if (!value.is_array() || value.size() < 3) return false;
  uint8_t channels[3];
  for (int i = 0; i < 3; ++i) {
    if (!value[i].is_number()) return false;
    // Clamping first keeps the result within a byte: 0.5 becomes 128, and 1.7 becomes 255.
    channels[i] = static_cast<uint8_t>(std::lround(std::clamp(value[i].get<double>(), 0.0, 1.0) * 255));
  }
  color = {channels[0], channels[1], channels[2]};
  return true;
}

// Appends entries depth first, an object before its members. This JSON type keeps object members
// sorted by key, so the order of entries, which settles duplicates and ties, follows keys rather
// than the file's text; arrays keep their order.
void Gather(const nlohmann::json& json, std::vector<PaintPalette::Entry>& entries) {
  if (json.is_object()) {
    const auto name = json.find("name");
    const auto color = json.find("color");
    Rgb value;
    if (name != json.end() && name->is_string() && color != json.end() && ReadColor(*color, value) &&
        !IsPlaceholder(name->get<std::string>()))
      entries.push_back({name->get<std::string>(), value});
    // An object that gave an entry is still searched for nested ones; only its colour value is
    // skipped.
    for (const auto& [key, member] : json.items())
      if (key != "color") Gather(member, entries);
  } else if (json.is_array()) {
    for (const auto& item : json) Gather(item, entries);
  }
}

}  // namespace

PaintPalette PaintPalette::Load(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw Engine::FormatError(file.string() + ": cannot be read");
  // With exceptions turned off, bad syntax comes back as a discarded value, which the next line
  // turns into an error naming the file.
  const nlohmann::json json = nlohmann::json::parse(stream, nullptr, false);
  if (json.is_discarded()) throw Engine::FormatError(file.string() + ": not JSON");
  std::vector<Entry> entries;
  Gather(json, entries);
  if (entries.empty()) throw Engine::FormatError(file.string() + ": holds no colour with a name");
  return PaintPalette(std::move(entries));
}

PaintPalette::PaintPalette(std::vector<Entry> entries) : entries_(std::move(entries)) {
  if (entries_.empty()) throw Engine::ArgumentError("a palette needs a colour");
}

// Matches exactly, case included, and the first of duplicate names wins. The pointer leads into
// the palette's own list, so it must not outlive it.
const PaintPalette::Entry* PaintPalette::Find(const std::string& name) const {
  for (const Entry& entry : entries_)
    if (entry.Name == name) return &entry;
  return nullptr;
}

const PaintPalette::Entry& PaintPalette::Nearest(Rgb color) const {
  const auto lab = OkLab(color);
  const Entry* best = &entries_.front();
  float bestDistance = INFINITY;
  for (const Entry& entry : entries_) {
    const auto other = OkLab(entry.Color);
    const float distance = (lab[0] - other[0]) * (lab[0] - other[0]) + (lab[1] - other[1]) * (lab[1] - other[1]) +
                           (lab[2] - other[2]) * (lab[2] - other[2]);
    // Squared distances rank the same as true ones, so no root is needed; the strict comparison
    // keeps the earlier entry.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &entry;
    }
  }
  return *best;
}

}  // namespace Tessary
