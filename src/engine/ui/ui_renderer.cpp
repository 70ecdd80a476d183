/*
 * Turns the canvases into batched meshes and draws them. `Render` and `RenderBackdrop` follow the
 * same path: find the canvas's unit, let `Prepare` compare its graphics with the stored signature
 * and call `Rebuild` on a difference, upload glyph pages, then issue the draw calls in `Draw`. The
 * order matters: a pass prepares its units before it uploads pages, and uploads pages before its
 * first draw. Units live in `units_` across frames, which lets an unchanged canvas skip `Rebuild`;
 * `Render` removes those whose canvas has left the draw order.
 */
#include "engine/ui/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/components/camera.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/glyph_pages.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_shaders.h"

namespace Engine {
namespace {

// With depth off, later draws cover earlier ones, so submission order alone decides what is on
// top. Culling is off so that a graphic mirrored by a negative scale, which reverses its winding,
// still shows.
constexpr RenderState kUiState{
    .Blend = BlendMode::Alpha, .DepthTest = false, .DepthWrite = false, .Cull = CullMode::Off};
constexpr float kNoClip = 1e30F;

/// What a unit's vertices were built from, one entry per drawn graphic.
struct ElementKey {
  const Graphic* graphic;
  uint64_t revision;
  uint64_t version;
  float alpha;
  std::optional<Rect> clip;
  bool operator==(const ElementKey&) const = default;
};

struct Element {
  Graphic* graphic;
  Matrix4 toCanvas;
  float alpha;
  std::optional<Rect> clip;
  UiMeshContext context;
};

bool SameBatch(const UiTexture& texture, const Material* material, const std::optional<Rect>& clip,
               const UiTexture& otherTexture, const Material* otherMaterial, const std::optional<Rect>& otherClip) {
  return texture == otherTexture && material == otherMaterial && clip == otherClip;
}

}  // namespace

struct UiRenderer::Unit {
  Handle<Canvas> canvas;
  bool seen = false;
  bool built = false;
  std::vector<ElementKey> signature;
  uint64_t screenVersion = 0;
  bool pixelPerfect = false;
  std::vector<Element> elements;
  std::vector<Batch> batches;
  // Batches in use; `batches` never shrinks, so entries past this count are leftovers whose meshes
  // later rebuilds reuse.
  size_t batchCount = 0;
};

UiRenderer::UiRenderer(Graphics& graphics)
    : graphics_(graphics),
      imageShader_(Shader::Compile(UiShaders::Vertex(), UiShaders::ImageFragment())),
      textShader_(Shader::Compile(UiShaders::Vertex(), UiShaders::TextFragment())) {
  imageMaterial_.emplace(imageShader_);
  imageMaterial_->SetState(kUiState);
  textMaterial_.emplace(textShader_);
  textMaterial_->SetState(kUiState);
  white_ = Texture::Create(1, 1, {.Filter = FilterMode::Point});
  white_->SetPixels(std::vector<Color32>{{255, 255, 255, 255}});
  white_->Apply();
  current_ = this;
  SceneRenderer::Backdrop = [this](Camera& camera) { RenderBackdrop(camera); };
}

UiRenderer::~UiRenderer() {
  // A renderer made later has taken over both `current_` and the hook, so only the current one
  // clears them. The hook captures `this` and must not outlive it.
  if (current_ == this) {
    current_ = nullptr;
    SceneRenderer::Backdrop = {};
  }
}

void UiRenderer::Render() {
  stats_ = {};
  for (auto& unit : units_) unit->seen = false;
  // Raw pointers stay valid while `UnitFor` adds units, because `units_` holds each one by
  // unique_ptr; erasing waits until drawing is done.
  std::vector<Unit*> order;
  for (Canvas* canvas : Canvas::DrawOrder()) {
    Unit& unit = UnitFor(*canvas);
    unit.seen = true;
    // Marked as seen first, so the sweep below keeps the vertices that `RenderBackdrop` built.
    if (canvas->IsBackdrop()) continue;
    Prepare(unit);
    order.push_back(&unit);
  }
  // Text laid out while preparing may have added glyphs.
  UploadGlyphPages();
  for (Unit* unit : order) Draw(*unit);
  std::erase_if(units_, [](const auto& unit) { return !unit->seen; });
  stats_.Canvases = static_cast<int>(order.size());
}

void UiRenderer::RenderBackdrop(Camera& camera) {
  std::vector<Unit*> order;
  for (Canvas* canvas : Canvas::DrawOrder()) {
    if (canvas->RootCanvas().BackdropCamera.Get() != &camera) continue;
    Unit& unit = UnitFor(*canvas);
    unit.seen = true;
    Prepare(unit);
    order.push_back(&unit);
  }
  if (order.empty()) return;
  UploadGlyphPages();
  for (Unit* unit : order) Draw(*unit);
}

UiRenderer::Unit& UiRenderer::UnitFor(Canvas& canvas) {
  for (auto& unit : units_)
    if (unit->canvas.Get() == &canvas) return *unit;
  units_.push_back(std::make_unique<Unit>());
  units_.back()->canvas = &canvas;
  return *units_.back();
}

void UiRenderer::Prepare(Unit& unit) {
  const Canvas& canvas = *unit.canvas;
  const Canvas& root = canvas.RootCanvas();
  const float pixelScale = root.PixelScale();
  const Matrix4 canvasFromWorld = root.GetTransform().WorldToLocal();

  std::vector<ElementKey> signature;
  unit.elements.clear();
  WalkCanvas(canvas, [&](const CanvasElement& found) {
    Graphic& graphic = *found.Graphic;
    if (!found.Drawn || found.Group.Alpha <= 0 || graphic.Color().a <= 0) return;
    // Layout is brought up to date before the matrix, mesh and version are read, so that the key
    // describes the current layout.
    if (const RectTransform* rect = graphic.GetRectTransform()) rect->UpdateLayout();
    const Matrix4 toCanvas = canvasFromWorld * graphic.GetTransform().LocalToWorld();
    // Signed area that a unit square covers on the canvas. A scale of (2, 0) gives 0 and nothing
    // to draw; a mirrored graphic gives a negative value and is kept, hence the absolute value.
    const float area = toCanvas[0][0] * toCanvas[1][1] - toCanvas[0][1] * toCanvas[1][0];
    if (std::abs(area) < 1e-12F) return;
    // Column 1 is the graphic's y axis in canvas units, so only that axis counts: a pixel scale of
    // 3 and a y scale of 2 give 6 pixels per unit.
    const UiMeshContext context{.PixelsPerUnit = pixelScale * glm::length(Vector3(toCanvas[1]))};
    if (graphic.Mesh(context).Empty()) return;
    signature.push_back(
        {&graphic, graphic.Revision(), graphic.GetTransform().Version(), found.Group.Alpha, found.Clip});
    unit.elements.push_back({&graphic, toCanvas, found.Group.Alpha, found.Clip, context});
  });

  // The comparison covers order as well as content, so swapping two graphics rebuilds the unit.
  // Screen version and pixel snapping are compared apart because neither is part of a graphic's
  // key.
  const bool same = unit.built && signature == unit.signature && unit.screenVersion == UiScreen::Version() &&
                    unit.pixelPerfect == root.PixelPerfect();
  if (same) return;
  unit.signature = std::move(signature);
  unit.screenVersion = UiScreen::Version();
  unit.pixelPerfect = root.PixelPerfect();
  Rebuild(unit);
  unit.built = true;
  ++stats_.RebuiltCanvases;
}

void UiRenderer::Rebuild(Unit& unit) {
  const Canvas& root = unit.canvas->RootCanvas();
  const bool overlay = !unit.canvas->DrawsThroughCamera();
  const float pixelScale = root.PixelScale();
  const Matrix4 screenFromCanvas = root.GetTransform().LocalToWorld();
  const float density = UiScreen::Density();
  // Canvas point to drawable pixels: the root's matrix gives screen pixels, the density scales
  // them to the drawable. Used only for overlay canvases, as one drawn through a camera has no
  // such fixed mapping.
  const auto toDevice = [&](Vector3 canvasPoint) {
    return Vector2(screenFromCanvas * Vector4(canvasPoint, 1)) * density;
  };

  struct Building {
    UiTexture texture;
    const Material* custom;
    std::optional<Rect> clip;
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    std::vector<uint32_t> indices;
  };
  std::vector<Building> building;
  std::vector<Vector3> positions;

  for (const Element& element : unit.elements) {
    Graphic& graphic = *element.graphic;
    const UiMesh& mesh = graphic.Mesh(element.context);
    const auto& vertices = mesh.Vertices();
    positions.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
      positions[i] = Vector3(element.toCanvas * Vector4(vertices[i].Position, 1));

    if (overlay && !positions.empty()) {
      if (graphic.SnapsToPixels()) {
        // Whole glyphs on whole pixels: move everything by the origin's distance from the pixel grid.
        Vector2 origin(0);
        if (const RectTransform* rect = graphic.GetRectTransform()) origin = rect->Rect().Min();
        const Vector2 device = toDevice(Vector3(element.toCanvas * Vector4(origin, 0, 1)));
        const Vector3 shift((glm::round(device) - device) / pixelScale, 0);
        for (Vector3& position : positions) position += shift;
      } else if (unit.pixelPerfect) {
        for (Vector3& position : positions) {
          const Vector2 device = toDevice(position);
          position += Vector3((glm::round(device) - device) / pixelScale, 0);
        }
      }
    }

    if (element.clip) {
      Vector2 low(kNoClip), high(-kNoClip);
      for (const Vector3& position : positions) {
        low = glm::min(low, Vector2(position));
        high = glm::max(high, Vector2(position));
      }
      const Rect& clip = *element.clip;
      // Bounds that merely touch the clip count as outside, like the far edge in the shaders: with
      // a clip from 0 to 100, a graphic spanning 100 to 120 is dropped.
      if (high.x <= clip.x || high.y <= clip.y || low.x >= clip.Max().x || low.y >= clip.Max().y) continue;
    }

    const Material* custom = graphic.Material().get();
    for (const UiMesh::Part& part : mesh.Parts()) {
      if (part.IndexCount == 0) continue;
      // Only the last batch is considered, since joining an earlier one would change what covers
      // what: textures A, B, A make three batches.
      if (building.empty() || !SameBatch(building.back().texture, building.back().custom, building.back().clip,
                                         part.Texture, custom, element.clip))
        building.push_back({.texture = part.Texture, .custom = custom, .clip = element.clip});
      Building& batch = building.back();
      const auto first = mesh.Indices().begin() + part.FirstIndex;
      const auto last = first + part.IndexCount;
      // Copies only the span of vertices this part uses and shifts its indices to match. Indices
      // 4, 5, 6, 6, 7, 4 added to a batch of 10 vertices copy vertices 4 to 7 and become 10, 11,
      // 12, 12, 13, 10.
      const uint32_t low = *std::min_element(first, last), high = *std::max_element(first, last);
      const auto base = static_cast<uint32_t>(batch.positions.size());
      for (uint32_t i = low; i <= high; ++i) {
        batch.positions.push_back(positions[i]);
        batch.uvs.push_back(vertices[i].Uv);
        Color32 color = vertices[i].Color;
        // Group alpha is baked into the vertices, which is why it belongs to the key: 200 at group
        // alpha 0.5 becomes 100.
        color.a = static_cast<uint8_t>(std::lround(color.a * element.alpha));
        batch.colors.push_back(color);
      }
      for (auto index = first; index != last; ++index) batch.indices.push_back(*index - low + base);
    }
  }

  if (unit.batches.size() < building.size()) unit.batches.resize(building.size());
  for (size_t i = 0; i < building.size(); ++i) {
    Building& source = building[i];
    Batch& batch = unit.batches[i];
    batch.Texture = source.texture;
    // The two UI materials are made in the constructor.
    // NOLINTBEGIN(bugprone-unchecked-optional-access)
    const Material& base = source.custom                  ? *source.custom
                           : source.texture.IsGlyphPage() ? *textMaterial_
                                                          : *imageMaterial_;
    // NOLINTEND(bugprone-unchecked-optional-access)
    Material& material = batch.Material.emplace(base);
    const Rect clip = source.clip.value_or(Rect::FromCorners(Vector2(-kNoClip), Vector2(kNoClip)));
    // Each batch has its own copy of the material, so this clip does not overwrite that of another
    // batch with the same base.
    material.SetVector("u_ClipRect", {clip.x, clip.y, clip.Max().x, clip.Max().y});
    if (!batch.Mesh.IsDynamic()) batch.Mesh.MarkDynamic();
    // Up to 65,535 vertices the highest index is 65,534 and fits 16 bits. The choice is made on
    // each rebuild, as a reused mesh may have held more or fewer vertices.
    batch.Mesh.SetIndexFormat(source.positions.size() > 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16);
    batch.Mesh.SetVertices(std::move(source.positions));
    batch.Mesh.SetUV(std::move(source.uvs));
    batch.Mesh.SetColors(std::move(source.colors));
    batch.Mesh.SetTriangles(std::move(source.indices));
  }
  unit.batchCount = building.size();
}

void UiRenderer::UploadGlyphPages() {
  Typesetter* typesetter = Text::CurrentTypesetter();
  if (!typesetter) return;
  const uint64_t generation = GlyphPages::Generation(*typesetter);
  // On a new generation the held pages no longer apply: clearing them makes each page fresh below,
  // so it is uploaded whole.
  if (generation != glyphGeneration_) {
    glyphPages_.clear();
    glyphGeneration_ = generation;
  }
  const int count = GlyphPages::Count(*typesetter);
  for (int page = 0; page < count; ++page) {
    const auto block = GlyphPages::TakeDirty(*typesetter, page);
    const bool fresh = page >= static_cast<int>(glyphPages_.size());
    if (fresh)
      glyphPages_.push_back(Texture::Create(GlyphPages::PageSize(*typesetter), GlyphPages::PageSize(*typesetter),
                                            {.Format = TextureFormat::R8, .Filter = FilterMode::Bilinear}));
    if (!block && !fresh) continue;
    Texture& texture = *glyphPages_[page];
    texture.SetPixelData(GlyphPages::Pixels(*typesetter, page));
    if (fresh) {
      texture.Apply();
    } else {
      texture.Apply(PixelRect{block->X, block->Y, block->Width, block->Height});
    }
    ++stats_.GlyphPageUploads;
  }
}

// Called at draw time, not in `Rebuild`, since glyph textures are created after preparing and
// replaced on a new generation. A page without a texture falls back to white.
const std::shared_ptr<Texture>& UiRenderer::Resolve(const UiTexture& texture) const {
  if (texture.IsGlyphPage())
    return texture.GlyphPage < static_cast<int>(glyphPages_.size()) ? glyphPages_[texture.GlyphPage] : white_;
  return texture.Texture ? texture.Texture : white_;
}

// Vertices are stored in root canvas units, so the root's matrix is the model matrix even for a
// nested canvas.
void UiRenderer::Draw(Unit& unit) {
  const Canvas& canvas = *unit.canvas;
  const Matrix4 model = canvas.RootCanvas().GetTransform().LocalToWorld();
  const Matrix4 view = canvas.ViewMatrix();
  const Matrix4 projection = canvas.ProjectionMatrix();
  for (size_t i = 0; i < unit.batchCount; ++i) {
    Batch& batch = unit.batches[i];
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): uploading gives every counted batch its material
    Material& material = *batch.Material;
    material.SetTexture("u_MainTex", Resolve(batch.Texture));
    graphics_.DrawMesh(batch.Mesh, material, model, view, projection);
    ++stats_.DrawCalls;
  }
}

}  // namespace Engine
