/*
 * Keeps the program's layer names in one table and turns them into the bits of a mask. `GetMask`
 * and the scene data reader both resolve names through `NameToLayer`, so a layer must be named
 * before a mask that mentions it is built or read.
 */
#include "engine/render/components/layer_mask.h"

#include <array>

#include <fmt/format.h>

namespace Engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> made;
    made[0] = "Default";
    made[5] = "UI";
    made[8] = "Rock";
    made[9] = "Icon";
    return made;
  }();
  return names;
}

void CheckLayer(int layer) {
  if (layer < 0 || layer >= LayerMask::kLayerCount)
    throw RangeError(fmt::format("A layer is 0 to {}, not {}", LayerMask::kLayerCount - 1, layer));
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so without this test an empty name would match layer 1 at
  // the start.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int layer = 0; layer < kLayerCount; ++layer)
    if (names[layer] == name) return layer;
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  CheckLayer(layer);
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  CheckLayer(layer);
  // An empty name finds no holder, so several layers can be unnamed. Giving a layer the name it
  // already has passes too.
  if (const int holder = NameToLayer(name); holder >= 0 && holder != layer)
    throw ArgumentError(fmt::format("Layer {} is already named {}", holder, name));
  Names()[layer] = std::move(name);
}

void LayerMask::Add(int layer) {
  CheckLayer(layer);
  Value |= 1U << layer;
}

int LayerMask::Required(std::string_view name) {
  const int layer = NameToLayer(name);
  if (layer < 0) throw ArgumentError(fmt::format("No layer is named {}", name));
  return layer;
}

void Serializer<LayerMask>::Read(const Json& json, LayerMask& value, LoadContext& context) {
  if (json.is_number_unsigned() || json.is_number_integer()) {
    // Going through a signed 64-bit value lets both 4294967295 and -1 stand for all 32 layers.
    value = LayerMask(static_cast<uint32_t>(json.get<int64_t>()));
    return;
  }
  if (!json.is_array()) ThrowFieldFormat(context, "a layer mask or a list of layer names", json);
  // Built aside, so `value` keeps its old bits when a later name is rejected. An empty list gives
  // an empty mask.
  LayerMask mask;
  for (const Json& name : json) {
    const int layer = name.is_string() ? LayerMask::NameToLayer(name.get<std::string>()) : -1;
    if (layer < 0) ThrowFieldFormat(context, "a layer name", name);
    mask.Add(layer);
  }
  value = mask;
}

}  // namespace Engine
