#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/render_state.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {

/// A texture property: what to sample and how its uv is scaled and offset (sent as `<name>_ST`).
struct TextureSlot {
  std::shared_ptr<Engine::Texture> Texture;
  Vector2 Scale{1, 1};
  Vector2 Offset{0, 0};
};

/// Named uniform values and render state over a shared shader. Copying makes a per-instance material: values
/// are copied, the shader and textures stay shared. A property is sent to the uniform of the same name, so names
/// the shader lacks are kept and ignored at draw; so is a value whose type can't fill its uniform. Floats fill
/// int uniforms (rounded), ints fill float ones, colours and vectors fill vec2/vec3/vec4, a matrix fills mat3/mat4.
/// Uniform values live in the program: one the material doesn't set keeps what the last draw with this shader left.
class Material {
 public:
  using Value = std::variant<float, int, Color, Vector4, Matrix4, TextureSlot>;
  struct Property {
    std::string Name;
    Material::Value Value;
  };

  /// Throws NullError without a shader.
  explicit Material(std::shared_ptr<Engine::Shader> shader);

  const std::shared_ptr<Engine::Shader>& Shader() const { return shader_; }
  void SetShader(std::shared_ptr<Engine::Shader> shader);
  const RenderState& State() const { return state_; }
  void SetState(const RenderState& state) { state_ = state; }

  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetInt(std::string_view name, int value) { Set(name, value); }
  void SetColor(std::string_view name, Color value) { Set(name, value); }
  void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
  void SetMatrix(std::string_view name, const Matrix4& value) { Set(name, value); }
  /// Keeps the slot's scale and offset when it already holds a texture.
  void SetTexture(std::string_view name, std::shared_ptr<Engine::Texture> texture);
  void SetTextureScale(std::string_view name, Vector2 scale);
  void SetTextureOffset(std::string_view name, Vector2 offset);

  // Missing or differently typed properties read as zero (identity for a matrix, no texture, unit scale).
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Vector4 GetVector(std::string_view name) const;
  Matrix4 GetMatrix(std::string_view name) const;
  std::shared_ptr<Engine::Texture> GetTexture(std::string_view name) const;
  Vector2 GetTextureScale(std::string_view name) const;
  Vector2 GetTextureOffset(std::string_view name) const;

  bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
  const Value* Find(std::string_view name) const;
  /// In the order first set.
  const std::vector<Property>& Properties() const { return properties_; }

  /// Named switches of the shader's variants, for code that picks a way of drawing by name.
  void SetKeyword(std::string_view keyword, bool enabled);
  bool IsKeywordEnabled(std::string_view keyword) const;
  /// A label the material carries on top of its shader's own, such as "RenderType"; empty when unset.
  void SetOverrideTag(std::string_view tag, std::string_view value);
  std::string GetTag(std::string_view tag) const;
  /// Drawing order among materials; -1 keeps the shader's own.
  int RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

 private:
  void Set(std::string_view name, Value value);
  TextureSlot& Slot(std::string_view name);

  std::shared_ptr<Engine::Shader> shader_;
  RenderState state_;
  std::vector<Property> properties_;
  std::vector<std::string> keywords_;
  std::vector<std::pair<std::string, std::string>> tags_;
  int renderQueue_ = -1;
};

}  // namespace Engine
