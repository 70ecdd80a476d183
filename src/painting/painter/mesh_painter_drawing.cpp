/*
 * Paints the areas of a rock's reference texture in two ways: a fast pass draws a whole layer from
 * per-area target tables, and a brush spreads one area's colour over the time of a fill.
 * SetUpDrawing comes first, since it reads the area index of every texel and makes the layers,
 * materials and target textures that both ways use. The tables are filled on the CPU and reach the
 * GPU only through SetTextureTargets, so several areas can change before one upload. A fill begins
 * with ApplyFillToBrush; each BrushStep then redraws that area's bounding box for the current
 * `_timer`.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "data/catalogue/plonket_create_data.h"
#include "data/paintings/paint_data.h"
#include "data/rocks/load_resource.h"
#include "data/settings/game_settings.h"
#include "engine/core/failure.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "foundation/math/ease_func.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/painter_gpu.h"
#include "painting/painter/painter_material.h"
#include "painting/painter/rock_stone_bake.h"
#include "platform/log.h"
#include "platform/random.h"

namespace Tessary {
namespace {

using Kelvorin::Extended::Common::Utilities::EaseFunc;
using Kelvorin::Extended::Common::Utilities::Interpolate;

/// The brush phase runs from the first value down to the second over a fill; the shader's front has reached every
/// texel of the area at the second.
constexpr float StartPhase = 40.0F;
constexpr float EndPhase = 0.3F;
/// Radians the brush's front pattern turns over one fill, and the range of its random start angle.
constexpr float TurnPerFill = 10.0F;
constexpr float StartAngleRange = 100.0F;
/// Atlas tiles are this many texels square, on a grid of this pitch (the tile and its padding).
constexpr float TileTexels = 256.0F;
constexpr float TilePitch = 258.0F;

[[noreturn]] void Missing(std::string_view type) {
  throw Engine::NullError(fmt::format("expected object of {} but entry was null", type));
}

// The reference does not own the colour: it is valid only while some shared pointer keeps the
// object alive.
const CreateElementPlonketColor& Required(const std::shared_ptr<CreateElementPlonketColor>& color) {
  if (!color) Missing("CreateElementPlonketColor");
  return *color;
}

// One row of ColorDepth texels, where the texel at x holds the value of area x. Point filtering
// and the lack of mipmaps keep the values of neighbouring areas from blending.
std::shared_ptr<Engine::Texture> MakeTargetTexture() {
  return Engine::Texture::Create(MeshPainter::ColorDepth, 1,
                                 {.Format = Engine::TextureFormat::RGBA8,
                                  .Filter = Engine::FilterMode::Point,
                                  .Wrap = Engine::WrapMode::Clamp,
                                  .Mipmaps = false});
}

/// A colour as the 8-bit target tables hold it. The brush takes its colours in this form, so that a finished fill
/// and the fast pass start from the same bytes.
Engine::Color AsStored(Engine::Color color) { return Engine::Color32::From(color).ToColor(); }

/// The sprite with its atlas and rectangle: a settings colour names its pattern only, until the catalogue has
/// resolved it.
std::shared_ptr<const PatternSprite> Resolved(std::shared_ptr<const PatternSprite> sprite) {
  // A sprite that cannot be resolved comes back unchanged, so the caller still has to test `Atlas`
  // before using it.
  if (!sprite || sprite->Atlas) return sprite;
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  if (!catalogue || !catalogue->patternsAtlas) return sprite;
  auto found = catalogue->patternsAtlas->Find(sprite->Name);
  return found ? found : sprite;
}

}  // namespace

// Throws as soon as a required part is absent and leaves the earlier parts in place.
// SetTextureTargets and ApplyFillToBrush therefore test `_patternRectTex`, the last target texture
// made, to tell whether set-up got far enough.
void MeshPainter::SetUpDrawing() {
  Engine::Graphics& graphics = PainterGpu::Graphics();
  const GameSettings& settings = PainterGpu::Settings();
  const std::string& name = GetObject().Name();

  _copyMaterial = std::make_shared<Engine::Material>(graphics.Shaders().Find("Unlit/CopyTexture"));

  _refTex = ColorData ? LoadResource::RockColorTexture(ColorData->Bytes) : nullptr;
  if (!_refTex) throw Engine::NullError("failed to generate reference texture in " + name);
  _width = _refTex->Width();
  _height = _refTex->Height();
  const std::span<const uint8_t> texels = _refTex->PixelData();
  _refAreas.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
  // Bounding corners per area, both inclusive. The index is a byte taken from the texture and is
  // used unchecked, which requires ColorDepth to be at least 256.
  std::array<Engine::Vector2Int, ColorDepth> low, high;
  // The corners start inverted, so that the first texel of an area sets both. An area without
  // texels keeps a high corner of -1, which marks it as absent below.
  low.fill({_width, _height});
  high.fill({-1, -1});
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + x;
      // A texel takes four bytes and the first holds the area index: in a texture 100 wide, texel
      // (3, 2) has index 203 and its area is byte 812.
      const uint8_t area = texels[index * 4];
      _refAreas[index] = area;
      low[area] = {std::min(low[area].x, x), std::min(low[area].y, y)};
      high[area] = {std::max(high[area].x, x), std::max(high[area].y, y)};
    }
  }
  for (int area = 0; area < ColorDepth; ++area) {
    // Both corners are inclusive, hence the + 1: an area from x 10 to x 14 is 5 wide. An absent
    // area gets an empty box, which BrushStep skips.
    _areaBounds[area] = high[area].x < 0 ? Engine::PixelRect{}
                                         : Engine::PixelRect{low[area].x, low[area].y, high[area].x - low[area].x + 1,
                                                             high[area].y - low[area].y + 1};
  }
  // From here on the areas are read from `_refAreas`; the GPU copy serves the paint passes.
  _refTex->ReleasePixels();

  Engine::MeshRenderer* renderer = GetObject().GetComponentInChildren<Engine::MeshRenderer>();
  if (!renderer) Missing("MeshRenderer");
  _renderer = renderer;
  _mainMaterial = PainterMaterial::SelectPainterMaterial(*renderer);
  if (!_mainMaterial) Missing("Material");
  _mainMaterial->SetTexture("_Overlay", overlayTexture);
  // The stone under the paint is made once here; the surface holds it and lets it go with the rock.
  if (auto* filter = renderer->GetObject().GetComponent<Engine::MeshFilter>(); filter && filter->SharedMesh())
    RockStoneBake::Perform(graphics, *filter->SharedMesh(), *_mainMaterial);

  const Engine::RenderTextureDescriptor layer{.Width = _width,
                                              .Height = _height,
                                              .Format = Engine::RenderTextureFormat::RGBA8,
                                              .Depth = false,
                                              .Filter = Engine::FilterMode::Bilinear};
  _layer1 = Engine::RenderTexture::Create(layer);
  // A pass cannot reliably sample the texture it renders into, so each brush step copies the layer
  // here and draws back from the copy. The size equals the layer's, so that one pixel box names
  // the same texels in both.
  _intermediateLayer = Engine::RenderTexture::Create({.Width = _width,
                                                      .Height = _height,
                                                      .Format = Engine::RenderTextureFormat::RGBA8,
                                                      .Depth = false,
                                                      .Filter = Engine::FilterMode::Point});
  _mainMaterial->SetTexture("_MainTex", _layer1->ColorTexture());

  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  std::shared_ptr<Engine::Texture> atlas = catalogue ? catalogue->GetPatternAtlasTexture() : nullptr;
  if (!atlas) throw Engine::NullError("failed to locate the pattern atlas of the colour catalogue in " + name);
  const auto atlasWidth = static_cast<float>(atlas->Width()), atlasHeight = static_cast<float>(atlas->Height());
  // Factors that turn a tile's column and row into atlas UV: the first two are the pitch, the last
  // two the tile itself without padding. In an atlas 1032 texels wide, the pitch is 258 / 1032 =
  // 0.25 and the tile about 0.248.
  const Engine::Vector4 patternMulUV(TilePitch / atlasWidth, TilePitch / atlasHeight, TileTexels / atlasWidth,
                                     TileTexels / atlasHeight);
  const Engine::Vector4 patternTiling(_patternTile.x, _patternTile.y, 0, 0);

  if (!brushPaintMat || !fastPaintMat) Missing("Material");
  // Each fill sets its own area, colours, hit point, phase and rotation on this material. On a
  // copy these changes stay with this painter instead of reaching the shared asset.
  brushPaintMat = std::make_shared<Engine::Material>(*brushPaintMat);
  brushPaintMat->SetTexture("_PatternAtlas", atlas);
  brushPaintMat->SetVector("_PatternTiling", patternTiling);
  brushPaintMat->SetTexture("_RefTex", _refTex);
  brushPaintMat->SetTextureScale("_RefTex", _refTiling);
  brushPaintMat->SetInt("_ColorDepth", ColorDepth);
  brushPaintMat->SetVector("_PatternMulUV", patternMulUV);

  fastPaintMat->SetTexture("_PatternAtlas", atlas);
  fastPaintMat->SetVector("_PatternTiling", patternTiling);
  fastPaintMat->SetInt("_ColorDepth", ColorDepth);
  // Equals the width of one texel in the target tables' U direction, as those are ColorDepth
  // texels wide.
  fastPaintMat->SetFloat("_ColorStep", 1.0F / ColorDepth);
  fastPaintMat->SetVector("_PatternMulUV", patternMulUV);

  const auto& selected = settings.GetIndexedUnpaintedSelectedColor(ColorType);
  // SpriteToTile compares patterns with this sprite by name, and a match is drawn from the grid
  // texture instead of the pattern atlas.
  _indexedSelectedColorSprite = Resolved(selected ? selected->pattern : nullptr);
  std::shared_ptr<Engine::Texture> grid;
  Engine::Vector4 gridRect(0, 0, 1, 1);
  if (_indexedSelectedColorSprite && _indexedSelectedColorSprite->Atlas) {
    grid = _indexedSelectedColorSprite->Atlas->LoadTexture();
    if (grid) {
      const Engine::Rect& rect = _indexedSelectedColorSprite->Rect;
      const auto width = static_cast<float>(grid->Width()), height = static_cast<float>(grid->Height());
      // Texels become fractions of the atlas: a sprite 64 wide at x 128 in an atlas 512 wide gets
      // x 0.25 and width 0.125. Without a texture the rectangle stays at the full 0 to 1 range.
      gridRect = {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
    }
  }
  // The brush gets the grid too: a fill in a grid-patterned colour ends as the fast pass draws it.
  for (Engine::Material* material : {fastPaintMat.get(), brushPaintMat.get()}) {
    material->SetTexture("_GridTex", grid);
    material->SetVector("_GridRect", gridRect);
  }

  _colorTarget1Tex = MakeTargetTexture();
  _colorTarget2Tex = MakeTargetTexture();
  _patternRectTex = MakeTargetTexture();

  // Both brush blits once on one texel of the still undefined layer, with no area to fill: drivers that build a
  // program on its first draw do it now rather than in the first fill's frame.
  brushPaintMat->SetInt("_refValFrom", -1);
  const Engine::PixelRect texel{0, 0, 1, 1};
  graphics.Blit(_layer1->ColorTexture().get(), _intermediateLayer.get(), *_copyMaterial, texel);
  graphics.Blit(_intermediateLayer->ColorTexture().get(), _layer1.get(), *brushPaintMat, texel);
}

// Changes the CPU tables only. Nothing is visible until SetTextureTargets has uploaded them and a
// fast pass has run. An area out of range throws, so callers that read saved data check the range
// first.
void MeshPainter::SetColorTarget(int area, const CreateElementPlonketColor& color) {
  if (area < 0 || area >= ColorDepth) throw Engine::RangeError(fmt::format("no colour target for area {}", area));
  const auto index = static_cast<std::size_t>(area);
  _colorTarget1[index] = color.GetColorWithSmoothness();
  _colorTarget2[index] = color.GetColor2WithSmoothness();
  _patternRect[index] = SpriteToTile(color.pattern.get());
}

// Uploads the three tables together, so that the colours and pattern of an area always match. It
// has to run after the last SetColorTarget and before the fast pass.
void MeshPainter::SetTextureTargets() {
  if (!_patternRectTex || !fastPaintMat) throw Engine::InvalidOperationError("the painter is not set up");
  SendColorArrayToFastPaint(_colorTarget1, *_colorTarget1Tex, "_cToTex");
  SendColorArrayToFastPaint(_colorTarget2, *_colorTarget2Tex, "_cTo2Tex");
  SendColorArrayToFastPaint(_patternRect, *_patternRectTex, "_cPatRectTex");
}

void MeshPainter::SendColorArrayToFastPaint(const std::array<Engine::Color, ColorDepth>& colors,
                                            Engine::Texture& target, std::string_view propertyName) {
  // The material takes a shared pointer, but the parameter is a plain reference, so the owner is
  // found by comparing addresses. Wrapping the reference in a new shared pointer would give the
  // texture a second, independent owner and delete it twice.
  std::shared_ptr<Engine::Texture> owned;
  for (const auto* held : {&_colorTarget1Tex, &_colorTarget2Tex, &_patternRectTex})
    if (held->get() == &target) owned = *held;
  if (!owned) throw Engine::ArgumentError("colour targets go only into the painter's own target textures");
  target.SetPixels(std::span<const Engine::Color>(colors));
  target.Apply();
  fastPaintMat->SetTexture(propertyName, std::move(owned));
}

// Gives every area its look before painting, so that an area without an entry does not keep a
// colour from the previous use of the tables. Paint by numbers has one empty colour for all areas;
// free paint sets area 0 apart and gives the others the unpainted colour of `ColorType`.
void MeshPainter::ClearToDefaultTargets() {
  const GameSettings& settings = PainterGpu::Settings();
  if (TessaryManager::GameMode() == GameMode::PaintByNumbers) {
    const auto& empty = Required(settings.GetEmptyColor(GameMode::PaintByNumbers));
    for (int area = 0; area < ColorDepth; ++area) SetColorTarget(area, empty);
    return;
  }
  SetColorTarget(0, Required(settings.GetEmptyColor(GameMode::FreePaint)));
  const auto& unpainted = Required(settings.GetUnpaintedColor(GameMode::FreePaint, ColorType));
  for (int area = 1; area < ColorDepth; ++area) SetColorTarget(area, unpainted);
}

// The catalogue wins over the copy saved with the entry, so a colour changed in the catalogue
// shows in old paintings too. The copy serves when the id is unknown or there is no catalogue.
// With neither, the result is null and SetColorMap leaves the area at its default.
std::shared_ptr<CreateElementPlonketColor> MeshPainter::ResolveColor(const PaintData& entry) const {
  if (const PlonketCreateData* catalogue = PlonketCreateData::Instance())
    if (auto color = catalogue->GetColorByName(entry.colorID)) return color;
  return entry.colorData ? entry.colorData->GetCreateElement() : nullptr;
}

// Lays the entries over the tables, uploads them and redraws the destination in one pass. The
// tables are not reset here: an area without an entry keeps the target it had, so a full redraw
// needs ClearToDefaultTargets first.
void MeshPainter::SetColorMap(AreaDictionary& paintMap, Engine::RenderTexture& destination) {
  for (const auto& [key, entry] : paintMap) {
    if (!entry) continue;
    const int area = entry->valFrom;
    // SetColorTarget would throw for such an index and end the whole redraw; here one bad entry
    // costs only itself.
    if (area < 0 || area >= ColorDepth) {
      Platform::Log::Error(fmt::format("Illegal color index: {}", area));
      continue;
    }
    const auto color = ResolveColor(*entry);
    if (!color) continue;
    // Recorded under the entry's id and not the colour's name, since a colour rebuilt from the
    // saved copy has no name.
    AddColoredAreaEntry(area, entry->colorID);
    SetColorTarget(area, *color);
  }
  SetTextureTargets();
  PainterGpu::FastPass(_refTex.get(), fastPaintMat.get(), &destination);
}

void MeshPainter::PerformFastPaint() {
  ClearToDefaultTargets();
  SetDefaultColorMap();
}

// The tables are shared with the rock's own layer, so afterwards they hold the colours of this
// map, whatever the destination was.
void MeshPainter::FastPaintLayer(AreaDictionary& paintMap, Engine::RenderTexture& destination) {
  ClearToDefaultTargets();
  SetColorMap(paintMap, destination);
}

void MeshPainter::SetDefaultColorMap() {
  if (!_layer1) throw Engine::InvalidOperationError("the painter is not set up");
  // Without a bound painting an empty map is drawn, which shows the rock in the default targets
  // alone.
  AreaDictionary none;
  SetColorMap(plonketData_ ? plonketData_->GetPaintDic(1) : none, *_layer1);
}

void MeshPainter::ClearToUnpaintedColor() {
  const auto& unpainted = Required(PainterGpu::Settings().GetIndexedUnpaintedColor(ColorType));
  // Starts at 1, so area 0 keeps the target it already had. Only the tables and the layer change;
  // the painting's data stays as it is.
  for (int area = 1; area < ColorDepth; ++area) SetColorTarget(area, unpainted);
  SetTextureTargets();
  PainterGpu::FastPass(_refTex.get(), fastPaintMat.get(), _layer1.get());
}

// Sets what stays fixed during a fill, while BrushStep adds the phase and rotation. It must
// precede the first step, because BrushStep reads the area back from the material.
void MeshPainter::ApplyFillToBrush(const PaintHit& hit) {
  // The target textures are made last: a set-up that stopped before them may still hold the shared brush asset.
  if (!_patternRectTex) throw Engine::InvalidOperationError("the painter is not set up");
  _currentLayer = _layer1;
  const CreateElementPlonketColor& color = Required(hit.plonketColor);
  brushPaintMat->SetInt("_refValFrom", hit.valFrom);
  brushPaintMat->SetColor("_ColorTo", AsStored(color.GetColorWithSmoothness()));
  brushPaintMat->SetColor("_ColorTo2", AsStored(color.GetColor2WithSmoothness()));
  brushPaintMat->SetColor("_cPatRect", SpriteToTile(color.pattern.get()));
  brushPaintMat->SetVector("_HitPose", {hit.textureCoord.x, hit.textureCoord.y, 0, 0});
  // Drawn once per fill: a new value at each step would make the pattern jump instead of turn.
  _baseAngle = StartAngleRange * Engine::Time::Random().Value();
}

// Draws the fill as it stands at `_timer` and does not advance the time itself. Each step builds
// on the layer left by the one before.
void MeshPainter::BrushStep() {
  if (!_currentLayer) return;
  // The timer may run past the end, so it is clamped. A duration of zero or less counts as
  // finished, which also avoids the division.
  const float progress =
      _fillDurationActual > 0 ? Engine::Clamp(_timer, 0.0F, _fillDurationActual) / _fillDurationActual : 1.0F;
  const float t = Interpolate(progress, EaseFunc::SineEaseOut);
  // The phase is eased twice, the turn once. With the usual curves, half the time gives t = 0.707;
  // in a burst the cubic curve makes that 0.975 and the phase about 1.3, while the pattern has
  // turned 7.07 radians from its start angle.
  const float eased = Interpolate(t, _isBursting ? EaseFunc::CubicEaseOut : EaseFunc::ExponentialEaseOut);
  brushPaintMat->SetFloat("_HitPhase", StartPhase + (EndPhase - StartPhase) * eased);
  brushPaintMat->SetMatrix("_RotMat", AngleToMat(TurnPerFill * t + _baseAngle));

  // Both blits cover the same box: the copy outside it is stale, and the brush reads only texels inside it.
  const int area = brushPaintMat->GetInt("_refValFrom");
  const Engine::PixelRect box =
      area >= 0 && area < ColorDepth ? _areaBounds[static_cast<std::size_t>(area)] : Engine::PixelRect{};
  if (box.Empty()) return;
  Engine::Graphics& graphics = PainterGpu::Graphics();
  graphics.Blit(_currentLayer->ColorTexture().get(), _intermediateLayer.get(), *_copyMaterial, box);
  graphics.Blit(_intermediateLayer->ColorTexture().get(), _currentLayer.get(), *brushPaintMat, box);
}

// Packs a pattern's tile into a colour, so that it fits the 8-bit tables. Red and green are column
// and row over 255: with a rectangle at x 516, width 256 and padding 2, the column is 516 / 258 =
// 2, stored as byte 2. Blue at 1 marks the grid sprite, whose place comes from `_GridRect`
// instead.
Engine::Color MeshPainter::SpriteToTile(const PatternSprite* sprite) const {
  if (!sprite) return _noPatternRect;
  if (_indexedSelectedColorSprite && sprite->Name == _indexedSelectedColorSprite->Name) return {0, 0, 1, 0};
  const Engine::Rect& rect = sprite->Rect;
  return {rect.x / (rect.width + _patternPadding.x) / 255.0F, rect.y / (rect.height + _patternPadding.y) / 255.0F, 0,
          0};
}

// Only the upper left 2x2 block is a rotation, by an angle in radians; the ones around it make the
// matrix unfit as a whole transform.
Engine::Matrix4 MeshPainter::AngleToMat(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  // Columns as GLSL reads them; the rows are (c, -s, 1, 1), (s, c, 1, 1), (1, 1, 1, 1), (1, 1, 1, 1).
  return {c, s, 1, 1, -s, c, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
}

// The result is not wrapped; AreaAt does that. With width 512 and tiling 2, a u of 0.75 gives x
// 768, which AreaAt reads as 256. Flooring sends -0.5 to -1, where truncation would give 0 and
// make that texel count twice.
Engine::Vector2Int MeshPainter::ConvertUVToPixelPosition(Engine::Vector2 uv) const {
  return {Engine::FloorToInt(uv.x * static_cast<float>(_width) * _refTiling.x),
          Engine::FloorToInt(uv.y * static_cast<float>(_height) * _refTiling.y)};
}

std::pair<int, int> MeshPainter::ParseColor(Engine::Color reference) { return {ColorElementToInt(reference.r), 1}; }

int MeshPainter::ColorElementToInt(float value) {
  if (value >= 1) return 255;
  // Written as a negation so that NaN also ends here; casting NaN to int is undefined.
  if (!(value > 0)) return 0;
  return static_cast<int>(value * 255.0F);
}

int MeshPainter::GetColorRefIndex(Engine::Vector2 uv) const {
  const Engine::Vector2Int texel = ConvertUVToPixelPosition(uv);
  return AreaAt(texel.x, texel.y);
}

int MeshPainter::AreaAt(int x, int y) const {
  // SetUpDrawing fills the array, so this stops lookups made before it has read the texture.
  if (_refAreas.empty()) throw Engine::NullError("refTex is null.");
  // Positions wrap as in a repeating texture. The remainder keeps the sign in C++, so with width
  // 100 an x of -3 stays -3 here and becomes 97 below.
  x %= _width;
  y %= _height;
  if (x < 0) x += _width;
  if (y < 0) y += _height;
  return _refAreas[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

}  // namespace Tessary
