#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/serializer.h"

namespace Engine {

/// A set of the 32 object layers, one bit each. Layers have names in one table for the whole program:
/// "Default" 0, "UI" 5, "Rock" 8, "Icon" 9 from the start; `SetLayerName` adds more.
struct LayerMask {
  static constexpr int kLayerCount = 32;

  uint32_t Value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t value) : Value(value) {}
  static constexpr LayerMask Everything() { return LayerMask(~0U); }
  static constexpr LayerMask Nothing() { return LayerMask(0U); }

  /// The layer of that name, or -1.
  static int NameToLayer(std::string_view name);
  /// The layer's name, or "" for an unnamed one. Throws RangeError outside 0..31.
  static const std::string& LayerToName(int layer);
  /// Names a layer; an empty name unnames it. Throws RangeError outside 0..31, ArgumentError when another layer
  /// already has the name.
  static void SetLayerName(int layer, std::string name);

  /// The mask of the named layers. Throws ArgumentError for a name no layer has.
  template <class... Names>
  static LayerMask GetMask(const Names&... names) {
    LayerMask mask;
    (mask.Add(Required(names)), ...);
    return mask;
  }

  /// Throws RangeError outside 0..31.
  void Add(int layer);
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (Value >> layer & 1U); }
  constexpr bool operator==(const LayerMask&) const = default;

 private:
  static int Required(std::string_view name);
};

/// Reads a number (the bits) or a list of layer names; writes the bits.
template <>
struct Serializer<LayerMask> {
  static void Read(const Json& json, LayerMask& value, LoadContext& context);
  static Json Write(const LayerMask& value) { return value.Value; }
  static void Remap(LayerMask&, const CloneMap&) {}
};

}  // namespace Engine
