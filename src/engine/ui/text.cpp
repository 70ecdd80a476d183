/*
 * Turns a content string into glyph quads: `Shown` translates it and fills in tokens, `StyleAt`
 * scales the settings to drawable pixels, and `PopulateMesh` lays out the result and maps it back
 * to local units. The instance setters mark the vertices dirty, while `MeshStale` notices changes
 * from outside, in the glyph atlas or the localisation. The typesetter and the localisation are
 * non-owning pointers shared by all texts.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <numeric>

#include "engine/localization/localization.h"
#include "engine/scene/object.h"
#include "engine/text/typesetter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_screen.h"

namespace Engine {
namespace {

Typesetter* sharedTypesetter = nullptr;
const Localization* sharedLocalization = nullptr;

}  // namespace

void Text::Describe(Fields<Text>& fields) {
  // Registered as getter and setter pairs, not as fields, so that a write through them gets the
  // setter's clamping and marks the mesh dirty.
  fields.Property<std::string>("text", &Text::Content, &Text::SetText)
      .Property<std::string>("fontFamily", &Text::FontFamily, &Text::SetFontFamily)
      .Property<FontWeight>("fontWeight", &Text::Weight, &Text::SetFontWeight)
      .Property<float>("fontSize", &Text::FontSize, &Text::SetFontSize)
      .Property<HorizontalAlignment>("horizontalAlignment", &Text::Horizontal, &Text::SetHorizontalAlignment)
      .Property<VerticalAlignment>("verticalAlignment", &Text::Vertical, &Text::SetVerticalAlignment)
      .Property<bool>("wrap", &Text::Wrap, &Text::SetWrap)
      .Property<TextOverflow>("overflow", &Text::Overflow, &Text::SetOverflow)
      .Property<bool>("bestFit", &Text::BestFit, &Text::SetBestFit)
      .Property<float>("bestFitMinSize", &Text::BestFitMinSize, &Text::SetBestFitMinSize)
      .Property<float>("bestFitMaxSize", &Text::BestFitMaxSize, &Text::SetBestFitMaxSize)
      .Property<float>("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
      .Property<bool>("alreadyVisualOrder", &Text::AlreadyVisualOrder, &Text::SetAlreadyVisualOrder)
      .Property<bool>("localize", &Text::Localize, &Text::SetLocalize);
}

void Text::SetTypesetter(Typesetter* typesetter) { sharedTypesetter = typesetter; }

Typesetter* Text::CurrentTypesetter() { return sharedTypesetter; }

void Text::SetLocalization(const Localization* localization) { sharedLocalization = localization; }

const Localization* Text::CurrentLocalization() { return sharedLocalization; }

void Text::SetText(std::string text) {
  // Setting the same text again, even every frame, causes no new layout.
  if (text == text_) return;
  text_ = std::move(text);
  shownValid_ = false;
  SetVerticesDirty();
}

// Returns a reference to `text_` or to the cached `shown_`, so a caller that keeps it sees later
// changes. The cache is made again when a setter has cleared `shownValid_` or the localisation's
// generation has moved; text that is not translated counts as generation 0.
const std::string& Text::Shown() const {
  const bool translated = localize_ && sharedLocalization && !text_.empty();
  if (!translated && tokens_.Named.empty()) return text_;
  const uint64_t generation = translated ? sharedLocalization->Generation() : 0;
  if (!shownValid_ || shownGeneration_ != generation) {
    shown_ = translated ? sharedLocalization->Get(text_) : text_;
    // Tokens are filled in after the lookup, so the key keeps its "{name}" markers and stays the
    // same whatever the values are.
    if (!tokens_.Named.empty()) shown_ = SubstituteTokens(shown_, tokens_);
    shownGeneration_ = generation;
    shownValid_ = true;
  }
  return shown_;
}

void Text::SetToken(const std::string& name, std::string value) {
  // `value` is copied here, not moved, because the lines below still compare and store it when the
  // name already exists.
  auto [entry, added] = tokens_.Named.try_emplace(name, value);
  if (!added) {
    if (entry->second == value) return;
    entry->second = std::move(value);
  }
  shownValid_ = false;
  SetVerticesDirty();
}

void Text::SetLocalize(bool value) {
  localize_ = value;
  // The generation alone cannot tell a translated string from an untranslated one if the
  // localisation is itself at generation 0.
  shownValid_ = false;
  SetVerticesDirty();
}

void Text::SetFontFamily(std::string family) {
  font_.Family = std::move(family);
  SetVerticesDirty();
}

void Text::SetFontWeight(FontWeight weight) {
  font_.Weight = weight;
  SetVerticesDirty();
}

void Text::SetFontSize(float size) {
  fontSize_ = std::max(size, 0.0F);
  SetVerticesDirty();
}

void Text::SetHorizontalAlignment(HorizontalAlignment alignment) {
  horizontal_ = alignment;
  SetVerticesDirty();
}

void Text::SetVerticalAlignment(VerticalAlignment alignment) {
  vertical_ = alignment;
  SetVerticesDirty();
}

void Text::SetWrap(bool wrap) {
  wrap_ = wrap;
  SetVerticesDirty();
}

void Text::SetOverflow(TextOverflow overflow) {
  overflow_ = overflow;
  SetVerticesDirty();
}

void Text::SetBestFit(bool value) {
  bestFit_ = value;
  SetVerticesDirty();
}

void Text::SetBestFitMinSize(float size) {
  minSize_ = std::max(size, 0.0F);
  SetVerticesDirty();
}

void Text::SetBestFitMaxSize(float size) {
  maxSize_ = std::max(size, 0.0F);
  SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  SetVerticesDirty();
}

void Text::SetAlreadyVisualOrder(bool value) {
  alreadyVisualOrder_ = value;
  SetVerticesDirty();
}

// Sizes carry the scale, so 14 units at 2 pixels per unit are set at 28 pixels. Line spacing is a
// ratio and stays unscaled. Best fit starts from the largest size.
TextStyle Text::StyleAt(float pixelsPerUnit) const {
  return {.Font = font_,
          .PixelSize = (bestFit_ ? maxSize_ : fontSize_) * pixelsPerUnit,
          .Horizontal = horizontal_,
          .Vertical = vertical_,
          .LineSpacing = lineSpacing_,
          .WordWrap = wrap_,
          .Overflow = overflow_,
          .BestFit = bestFit_,
          .MinPixelSize = minSize_ * pixelsPerUnit,
          .AlreadyVisualOrder = alreadyVisualOrder_,
          .Color = Color()};
}

// The canvas's pixel scale holds at the root, and the ratio of the two world scales adds whatever
// scaling lies between root and text. With a pixel scale of 2, a root scale of 0.01 and an own
// scale of 0.02, the result is 4. Absolute values keep mirrored text positive, and a root scale of
// 0 skips the division.
float Text::CurrentPixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  if (!canvas) return UiScreen::Density();
  const Transform& root = canvas->RootCanvas().GetTransform();
  const float rootScale = std::abs(root.LossyScale().y);
  const float ownScale = std::abs(GetTransform().LossyScale().y);
  return rootScale > 0 ? canvas->PixelScale() * ownScale / rootScale : canvas->PixelScale();
}

float Text::PreferredWidth() const {
  if (!sharedTypesetter || text_.empty()) return 0;
  const float scale = CurrentPixelsPerUnit();
  if (scale <= 0) return 0;
  // Measured at drawing resolution and divided back to units: 150 pixels at scale 2 is 75 units.
  return sharedTypesetter->PreferredSize(Shown(), StyleAt(scale), Typesetter::kUnbounded).x / scale;
}

float Text::PreferredHeight() const {
  if (!sharedTypesetter || text_.empty()) return 0;
  const float scale = CurrentPixelsPerUnit();
  const RectTransform* rect = GetRectTransform();
  if (scale <= 0 || !rect) return 0;
  // The wrapping width must be in pixels too, like the style's sizes, or the lines would break in
  // the wrong places.
  return sharedTypesetter->PreferredSize(Shown(), StyleAt(scale), rect->Rect().width * scale).y / scale;
}

void Text::PopulateMesh(UiMesh& mesh, const UiMeshContext& context) const {
  // Cleared before the early return, so that text which cannot be laid out keeps no old layout and
  // `MeshStale` skips the atlas check.
  layout_ = {};
  laidOut_ = false;
  const RectTransform* transform = GetRectTransform();
  const float scale = context.PixelsPerUnit;
  if (!sharedTypesetter || !transform || text_.empty() || scale <= 0) return;
  const Engine::Rect rect = transform->Rect();
  layout_ = sharedTypesetter->Layout(Shown(), StyleAt(scale), rect.Size() * scale);
  laidOut_ = true;

  // Glyphs of one atlas page together, so that each page is one run of triangles.
  std::vector<size_t> order(layout_.Quads.size());
  std::iota(order.begin(), order.end(), 0);
  // `std::sort` is not stable, so the index breaks ties and keeps a page's glyphs in layout order.
  // Pages 1, 0, 1, 0 give the order 1, 3, 0, 2: two runs instead of four.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return std::pair(layout_.Quads[a].Page, a) < std::pair(layout_.Quads[b].Page, b);
  });
  const Color32 color = VertexColor();
  for (size_t index : order) {
    const GlyphQuad& quad = layout_.Quads[index];
    mesh.SetTexture({.GlyphPage = quad.Page});
    // Quads are in pixels from the rectangle's origin: with `rect.x` at -50 and scale 2, a quad at
    // 30 lands at -35.
    const Engine::Rect position{rect.x + quad.Position.x / scale, rect.y + quad.Position.y / scale,
                                quad.Position.width / scale, quad.Position.height / scale};
    mesh.AddQuad(position, quad.Uv, color);
  }
}

bool Text::MeshStale() const {
  // The quads were laid out against the atlas generation stored in the layout; a different one
  // calls for a new layout.
  if (laidOut_ && sharedTypesetter && sharedTypesetter->Atlas().Generation() != layout_.AtlasGeneration) return true;
  // A change of language redraws every translated text, shown or not yet laid out.
  return localize_ && sharedLocalization && !text_.empty() && shownGeneration_ != sharedLocalization->Generation();
}

}  // namespace Engine
