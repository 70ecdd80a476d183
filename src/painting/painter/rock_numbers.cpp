/*
 * Gives the rock's material an area map, two 256 x 1 tables with one texel per area, and a flag
 * that shows or hides the numbers. Waking finds the material, builds the textures and binds them.
 * Later number changes go into a byte array first and from there into the number table in one
 * upload. Before waking, the setters only fill the array and the flag; waking then applies the
 * flag, but a numbering found on the painter replaces the array.
 */
#include "painting/painter/rock_numbers.h"

#include <string>

#include "data/rocks/load_resource.h"
#include "engine/core/failure.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "painting/painter/mesh_painter.h"
#include "platform/log.h"

namespace Tessary {
namespace {

// Neighbouring texels belong to unrelated areas, so filtering between them would blend one area's
// number or label into the next.
constexpr Engine::TextureSettings kTableSettings{.Filter = Engine::FilterMode::Point};

void CheckRange(int value, const char* what) {
  if (value < 0 || value >= RockNumbers::AreaCount)
    throw Engine::RangeError(std::string(what) + " out of 0..255: " + std::to_string(value));
}

}  // namespace

RockNumbers::RockNumbers() = default;
RockNumbers::~RockNumbers() = default;

void RockNumbers::Describe(Engine::Fields<RockNumbers>&) {}

void RockNumbers::Awake() {
  auto* renderer = GetObject().GetComponentInChildren<Engine::MeshRenderer>(true);
  if (!renderer || !renderer->Material()) {
    Platform::Log::Error("RockNumbers: no surface material in " + GetObject().Name());
    return;
  }
  surface_ = renderer->Material();
  // Hidden numbers leave the surface's program for its variant without their code.
  if (Engine::SceneRenderer::HasCurrent()) {
    Engine::ShaderLibrary& shaders = Engine::SceneRenderer::Current().Graphics().Shaders();
    // Only this shader is swapped for a variant; a material with another one keeps its program and
    // relies on the flag alone.
    if (surface_->Shader() == shaders.Find("Plonket/RockSurface")) {
      withNumbers_ = surface_->Shader();
      withoutNumbers_ = shaders.Find("Plonket/RockSurfaceWithoutNumbers");
    }
  }
  const auto* painter = GetComponent<MeshPainter>();
  if (painter && painter->ColorData) areas_ = LoadResource::RockColorTexture(painter->ColorData->Bytes);
  // The surface only samples it.
  if (areas_) areas_->ReleasePixels();

  labels_ = Engine::Texture::Create(AreaCount, 1,
                                    {.Format = Engine::TextureFormat::RGBA16F, .Filter = kTableSettings.Filter});
  // Areas without a label keep the clear colour, and labels with an index outside the table are
  // skipped.
  std::vector<Engine::Color> labels(AreaCount, Engine::Color::Clear());
  const IndexedColoringData* numbering = painter ? painter->GetIndexedColoringData() : nullptr;
  if (numbering)
    for (const AreaLabel& label : numbering->Labels)
      if (label.AreaIndex >= 0 && label.AreaIndex < AreaCount)
        labels[label.AreaIndex] = {label.UV.x, label.UV.y, label.Radius, 0};
  labels_->SetPixels(labels);
  labels_->Apply();
  numberTexture_ = Engine::Texture::Create(AreaCount, 1, kTableSettings);

  surface_->SetTexture("_RefTexture", areas_);
  surface_->SetTexture("_LabelTex", labels_);
  surface_->SetTexture("_NumberTex", numberTexture_);
  // Applies the flag as it stands, because a call made before the material was known could only
  // store it.
  SetShown(shown_);
  if (numbering)
    SetNumbers(*numbering);
  else
    UploadNumbers();
}

void RockNumbers::SetShown(bool shown) {
  shown_ = shown;
  if (!surface_) return;
  surface_->SetFloat("_NumbersShown", shown ? 1.0F : 0.0F);
  // Both programs must have been found; otherwise the current one stays.
  if (withNumbers_ && withoutNumbers_) surface_->SetShader(shown ? withNumbers_ : withoutNumbers_);
}

void RockNumbers::SetNumbers(const IndexedColoringData& numbering) {
  numbers_.fill(0);
  // The limit keeps position + 1 within a byte: position 0 gives 1 and position 254 gives 255,
  // while position 255 would wrap to 0, which means no number. An area listed under two colours
  // keeps the later one's number.
  for (size_t position = 0; position < numbering.Colors.size() && position < 255; ++position)
    for (const AreaIndex area : numbering.Colors[position].ColorRefId)
      if (area >= 0 && area < AreaCount) numbers_[area] = static_cast<uint8_t>(position + 1);
  UploadNumbers();
}

void RockNumbers::SetAreaNumber(int area, int number) {
  CheckRange(area, "area");
  CheckRange(number, "number");
  // The range check makes this cast lossless, since 0..255 is both the area range and that of a
  // byte.
  numbers_[area] = static_cast<uint8_t>(number);
  UploadNumbers();
}

int RockNumbers::AreaNumber(int area) const {
  CheckRange(area, "area");
  return numbers_[area];
}

void RockNumbers::UploadNumbers() {
  // Without a texture the array alone holds the numbers until waking uploads them.
  if (!numberTexture_) return;
  for (int area = 0; area < AreaCount; ++area)
    numberTexture_->SetPixel(area, 0, Engine::Color32{numbers_[area], 0, 0, 255});
  numberTexture_->Apply();
}

}  // namespace Tessary
