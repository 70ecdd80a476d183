#pragma once

#include <cstdint>

namespace Engine {

/// Vertex inputs are bound to these locations before linking, by these names:
/// a_Position (vec3), a_Normal (vec3), a_UV (vec2), a_UV2 (vec2), a_Color (vec4, from bytes).
enum class VertexAttribute : uint32_t { Position = 0, Normal = 1, UV = 2, UV2 = 3, Color = 4 };

inline constexpr int kVertexAttributeCount = 5;

}  // namespace Engine
