#pragma once

#include <string>

#include "engine/localization/tokens.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Localization;
class Typesetter;

/// Draws text inside its rectangle in its colour. Sizes are in canvas units; the text is set at the drawable's
/// resolution (size times the pixels per unit the canvas gives it) and moved onto the pixel grid, so it stays sharp
/// at any density. Glyphs come from the shared typesetter; without one, nothing is drawn.
///
/// The content is a lookup key: with `Localize` on (the default) and a localisation installed, the text drawn and
/// measured is the content's translation in the current language, followed anew at each change of language. A
/// content with no translation draws as it stands, so numbers and names pass through unchanged.
class Text : public ComponentOf<Text, Graphic> {
 public:
  static void Describe(Fields<Text>& fields);

  /// The typesetter every text uses; it must outlive them. Null turns text off.
  static void SetTypesetter(Typesetter* typesetter);
  static Typesetter* CurrentTypesetter();

  /// The localisation every text translates through; it must outlive them. Null draws every content as it stands.
  static void SetLocalization(const Localization* localization);
  static const Localization* CurrentLocalization();

  /// The content as set: the English text, or a text that needs no translation.
  const std::string& Content() const { return text_; }
  void SetText(std::string text);
  /// What the player sees: the content's translation when `Localize` is on, else the content, with its named
  /// tokens filled in.
  const std::string& Shown() const;
  /// The value of the "{name}" token of the text shown; a token without a value stays as written.
  void SetToken(const std::string& name, std::string value);
  bool Localize() const { return localize_; }
  void SetLocalize(bool value);
  const std::string& FontFamily() const { return font_.Family; }
  void SetFontFamily(std::string family);
  FontWeight Weight() const { return font_.Weight; }
  void SetFontWeight(FontWeight weight);
  /// In canvas units; with best fit, ignored in favour of the best-fit bounds.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  HorizontalAlignment Horizontal() const { return horizontal_; }
  void SetHorizontalAlignment(HorizontalAlignment alignment);
  VerticalAlignment Vertical() const { return vertical_; }
  void SetVerticalAlignment(VerticalAlignment alignment);
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  TextOverflow Overflow() const { return overflow_; }
  void SetOverflow(TextOverflow overflow);
  /// Shrinks from `BestFitMaxSize` down to `BestFitMinSize` until the text fits its rectangle.
  bool BestFit() const { return bestFit_; }
  void SetBestFit(bool value);
  float BestFitMinSize() const { return minSize_; }
  void SetBestFitMinSize(float size);
  float BestFitMaxSize() const { return maxSize_; }
  void SetBestFitMaxSize(float size);
  /// Baseline to baseline, as a multiple of the font's line height.
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  /// The text is already in display order: no bidirectional reordering.
  bool AlreadyVisualOrder() const { return alreadyVisualOrder_; }
  void SetAlreadyVisualOrder(bool value);

  /// Unwrapped width and the height when wrapped at the rectangle's width, in local units.
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  bool SnapsToPixels() const override { return true; }

  /// The last layout drawn, in drawable pixels; empty before the first draw.
  const TextLayout& Layout() const { return layout_; }

 protected:
  void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) const override;
  bool MeshStale() const override;

 private:
  TextStyle StyleAt(float pixelsPerUnit) const;
  /// Drawable pixels per local unit where the text stands now.
  float CurrentPixelsPerUnit() const;

  std::string text_;
  Font font_;
  float fontSize_ = 14;
  HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
  VerticalAlignment vertical_ = VerticalAlignment::Top;
  bool wrap_ = true;
  TextOverflow overflow_ = TextOverflow::Overflow;
  bool bestFit_ = false;
  float minSize_ = 10;
  float maxSize_ = 40;
  float lineSpacing_ = 1;
  bool alreadyVisualOrder_ = false;
  bool localize_ = true;
  TextTokens tokens_;

  // The translation of `text_` and the localisation generation it was made for; `shownValid_` false means to make
  // it again.
  mutable std::string shown_;
  mutable uint64_t shownGeneration_ = 0;
  mutable bool shownValid_ = false;

  mutable TextLayout layout_;
  mutable bool laidOut_ = false;
};

template <>
struct EnumNames<FontWeight> {
  static constexpr std::pair<FontWeight, const char*> Table[] = {
      {FontWeight::Regular, "Regular"}, {FontWeight::Medium, "Medium"}, {FontWeight::Bold, "Bold"}};
};

template <>
struct EnumNames<HorizontalAlignment> {
  static constexpr std::pair<HorizontalAlignment, const char*> Table[] = {
      {HorizontalAlignment::Left, "Left"},
      {HorizontalAlignment::Center, "Center"},
      {HorizontalAlignment::Right, "Right"},
      {HorizontalAlignment::Justified, "Justified"}};
};

template <>
struct EnumNames<VerticalAlignment> {
  static constexpr std::pair<VerticalAlignment, const char*> Table[] = {
      {VerticalAlignment::Top, "Top"}, {VerticalAlignment::Middle, "Middle"}, {VerticalAlignment::Bottom, "Bottom"}};
};

template <>
struct EnumNames<TextOverflow> {
  static constexpr std::pair<TextOverflow, const char*> Table[] = {
      {TextOverflow::Overflow, "Overflow"}, {TextOverflow::Truncate, "Truncate"}, {TextOverflow::Ellipsis, "Ellipsis"}};
};

}  // namespace Engine
