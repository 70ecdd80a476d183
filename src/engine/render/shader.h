#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gpu_handle.h"
#include "engine/render/vertex_attribute.h"

namespace Engine {

/// Uniforms that Graphics fills on every draw when the program declares them. World space is left-handed.
///   u_Model, u_View, u_Projection, u_ModelViewProjection   mat4
///   u_NormalMatrix         mat3, inverse transpose of the model's upper 3x3
///   u_CameraPosition       vec3, world position of the eye (from the view matrix)
///   u_LightDirection       vec3, unit, world space, pointing from surfaces towards the directional light
///   u_LightColor           vec4, (colour.rgb, 1) times intensity: zero when the light is off
///   u_AmbientColor         vec4
///   u_ReflectionColor      vec4, colour as given; u_ReflectionIntensity float
///   u_BlitRect             vec4, blits only: the destination area in destination uv, (x, y, width, height)
/// A material's texture `T` also sets `T_ST` (vec4 scale.xy, offset.xy) and `T_TexelSize` (1/w, 1/h, w, h).
enum class BuiltinUniform {
  Model,
  View,
  Projection,
  ModelViewProjection,
  NormalMatrix,
  CameraPosition,
  LightDirection,
  LightColor,
  AmbientColor,
  ReflectionColor,
  ReflectionIntensity,
  BlitRect,
  Count
};

/// One active uniform. `Type` is the GL type enum; `Size` the array length (1 for a plain value).
struct UniformInfo {
  int Location = -1;
  uint32_t Type = 0;
  int Size = 0;
};

/// One stage's GLSL ES 3.00 text and the name that error messages give it (usually its file name).
struct ShaderStageSource {
  std::string_view Name;
  std::string_view Text;
};

/// A linked GLSL ES 3.00 program. Immutable once made; materials share it.
class Shader {
 public:
  /// Compiles and links. Throws FormatError "Shader <stage name>: <first error line of the log>", or for a link
  /// failure "Shader <vertex> + <fragment> does not link: <line>". Needs a current GL context.
  static std::shared_ptr<Shader> Compile(ShaderStageSource vertex, ShaderStageSource fragment);

  Shader(Shader&&) noexcept = default;
  Shader& operator=(Shader&&) noexcept = default;

  /// "<vertex name> + <fragment name>".
  const std::string& Name() const { return name_; }
  /// The active uniform of that name ("u_Tint", or "u_Weights" / "u_Weights[0]" for an array, "u_Weights[3]" for a
  /// later element), or null. No GL call.
  const UniformInfo* FindUniform(std::string_view name) const;
  /// -1 when the program has no active uniform of that name. No GL call.
  int UniformLocation(std::string_view name) const;
  int BuiltinLocation(BuiltinUniform uniform) const { return builtins_[static_cast<size_t>(uniform)]; }

  uint32_t Program() const { return program_.Name(); }
  /// Unique for the process's lifetime, unlike the GL name.
  uint64_t Serial() const { return serial_; }

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  Shader() = default;
  void ReadUniforms();

  std::string name_;
  GpuHandle program_;
  uint64_t serial_ = 0;
  std::unordered_map<std::string, UniformInfo, NameHash, std::equal_to<>> uniforms_;
  std::array<int, static_cast<size_t>(BuiltinUniform::Count)> builtins_{};
};

}  // namespace Engine
