/*
 * Holds a shader together with flat lists of named values, keywords and tags, each searched by
 * linear scan. Set and Slot change an entry in place or append one, so names stay unique and keep
 * the order of first setting, which is the order Graphics walks them in. Getters fall back to a
 * default when a name is absent or holds another type.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/failure.h"

namespace Engine {
namespace {

// Matches the exact held type and converts nothing: an int 3 read through GetFloat gives 0.
template <class T>
T Read(const Material::Value* value, T fallback) {
  const T* typed = value ? std::get_if<T>(value) : nullptr;
  return typed ? *typed : fallback;
}

const TextureSlot* ReadSlot(const Material::Value* value) { return value ? std::get_if<TextureSlot>(value) : nullptr; }

}  // namespace

Material::Material(std::shared_ptr<Engine::Shader> shader) { SetShader(std::move(shader)); }

void Material::SetShader(std::shared_ptr<Engine::Shader> shader) {
  // Checked before shader_ is replaced, so a failed call leaves the old shader in place, and
  // drawing code can dereference Shader() without a null test.
  if (!shader) throw NullError("A material needs a shader");
  shader_ = std::move(shader);
}

const Material::Value* Material::Find(std::string_view name) const {
  const auto found = std::ranges::find(properties_, name, &Property::Name);
  // Points into properties_, so it must not be kept across a call that may add a property.
  return found == properties_.end() ? nullptr : &found->Value;
}

void Material::Set(std::string_view name, Value value) {
  const auto found = std::ranges::find(properties_, name, &Property::Name);
  if (found != properties_.end()) {
    // The new value may be of another type; the property keeps its position.
    found->Value = std::move(value);
  } else {
    properties_.push_back({std::string(name), std::move(value)});
  }
}

TextureSlot& Material::Slot(std::string_view name) {
  auto found = std::ranges::find(properties_, name, &Property::Name);
  if (found == properties_.end() || !std::holds_alternative<TextureSlot>(found->Value)) {
    // A missing name, or one holding another type such as a float, becomes a fresh slot here.
    Set(name, TextureSlot{});
    // Set may have grown the list and invalidated `found`, hence the second search.
    found = std::ranges::find(properties_, name, &Property::Name);
  }
  return std::get<TextureSlot>(found->Value);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Engine::Texture> texture) {
  Slot(name).Texture = std::move(texture);
}

// Works before any texture is set: Slot creates the entry, and a later SetTexture replaces only
// its Texture.
void Material::SetTextureScale(std::string_view name, Vector2 scale) { Slot(name).Scale = scale; }
void Material::SetTextureOffset(std::string_view name, Vector2 offset) { Slot(name).Offset = offset; }

float Material::GetFloat(std::string_view name) const { return Read(Find(name), 0.0F); }
int Material::GetInt(std::string_view name) const { return Read(Find(name), 0); }
Color Material::GetColor(std::string_view name) const { return Read(Find(name), Color::Clear()); }
Vector4 Material::GetVector(std::string_view name) const { return Read(Find(name), Vector4(0)); }
// Matrix4(1) is the identity, so an unset matrix transforms nothing.
Matrix4 Material::GetMatrix(std::string_view name) const { return Read(Find(name), Matrix4(1)); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const TextureSlot* slot = ReadSlot(Find(name));
  return slot ? slot->Texture : nullptr;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  const TextureSlot* slot = ReadSlot(Find(name));
  return slot ? slot->Scale : Vector2(1);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const TextureSlot* slot = ReadSlot(Find(name));
  return slot ? slot->Offset : Vector2(0);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  const auto found = std::find(keywords_.begin(), keywords_.end(), keyword);
  // Adding only when absent keeps each keyword single, so one erase is enough to disable it.
  if (enabled && found == keywords_.end()) keywords_.emplace_back(keyword);
  if (!enabled && found != keywords_.end()) keywords_.erase(found);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
  const auto found = std::find_if(tags_.begin(), tags_.end(), [&](const auto& entry) { return entry.first == tag; });
  if (found != tags_.end()) {
    found->second = value;
  } else {
    tags_.emplace_back(tag, value);
  }
}

std::string Material::GetTag(std::string_view tag) const {
  const auto found = std::find_if(tags_.begin(), tags_.end(), [&](const auto& entry) { return entry.first == tag; });
  // A tag that was never set and one set to an empty string give the same result.
  return found != tags_.end() ? found->second : std::string();
}

}  // namespace Engine
