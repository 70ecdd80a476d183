/*
 * Exercises a text component on a 120 x 40 label: measuring, typesetting at a given pixel density,
 * shrinking to fit, translation and tokens. Meshing comes before reading the layout, since the
 * layout describes the latest typesetting. The typesetter and the translations are set for the
 * class as a whole, so whoever sets them has to clear them again.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/localization/localization.h"
#include "ui_fixture.h"
#include "ui_typesetter.h"

namespace Engine::Testing {
namespace {

struct TextTest : UiTest {
  void SetUp() override {
    UiTest::SetUp();
    Text::SetTypesetter(&UiTypesetter());
    canvas = &MakeCanvas();
    text = &MakeRect("Label", canvas->GetRectTransform(), {120, 40}).GetObject().AddComponent<Text>();
    text->SetText("Tessary paints calmly");
    text->SetFontSize(20);
  }
  void TearDown() override {
    UiTest::TearDown();
    Text::SetTypesetter(nullptr);
  }
  Canvas* canvas = nullptr;
  Text* text = nullptr;
};

TEST_F(TextTest, PreferredSizeIsInCanvasUnitsAtAnyDensity) {
  const float width = text->PreferredWidth();
  const float height = text->PreferredHeight();
  EXPECT_GT(width, 120) << "one line is wider than the box";
  EXPECT_GT(height, 40) << "so wrapped at the box's width it takes two lines or more";
  UiScreen::Set({540, 960}, 2);
  // Text set at another pixel size need not measure exactly the same, so a few percent are
  // allowed.
  EXPECT_NEAR(text->PreferredWidth(), width, width * 0.05F);
  EXPECT_NEAR(text->PreferredHeight(), height, height * 0.05F);
  text->SetFontSize(40);
  EXPECT_NEAR(text->PreferredWidth(), 2 * width, width * 0.1F);
}

TEST_F(TextTest, IsSetAtTheDrawablesResolution) {
  text->Mesh({.PixelsPerUnit = 1});
  const float single = text->Layout().PixelSize;
  text->Mesh({.PixelsPerUnit = 2});
  EXPECT_FLOAT_EQ(text->Layout().PixelSize, 2 * single);
  // Quads come back in local units whatever the resolution.
  for (const UiVertex& vertex : text->Mesh({.PixelsPerUnit = 2}).Vertices()) {
    // The box is 120 wide around a central pivot, so its local units run from -60 to 60; one unit
    // is left for glyphs that reach over.
    EXPECT_GE(vertex.Position.x, -60 - 1);
    EXPECT_LE(vertex.Position.x, 60 + 1);
  }
}

TEST_F(TextTest, BestFitShrinksToTheBox) {
  text->SetBestFit(true);
  text->SetBestFitMaxSize(40);
  text->SetBestFitMinSize(8);
  // Without wrapping the whole line must fit the width. At size 20 it is wider than 120, so the
  // result has to fall below 20 although up to 40 is allowed.
  text->SetWrap(false);
  text->Mesh({.PixelsPerUnit = 1});
  EXPECT_LT(text->Layout().PixelSize, 20);
  EXPECT_TRUE(text->Layout().Fits);
}

TEST_F(TextTest, DrawsTheTranslationAndFollowsTheLanguage) {
  Localization texts;
  texts.Load(
      R"({"language": "de", "englishName": "German", "texts": {"Tessary paints calmly": "Tessary malt ruhig"}})");
  Text::SetLocalization(&texts);
  Text& fixed = MakeRect("Fixed", canvas->GetRectTransform(), {120, 40}).GetObject().AddComponent<Text>();
  fixed.SetText("Tessary paints calmly");
  fixed.SetLocalize(false);
  // Meshes first, so that a changed language has taken effect before the layout is read.
  const auto draw = [&] {
    text->Mesh({.PixelsPerUnit = 1});
    return text->Layout().Lines.empty() ? std::string() : text->Shown();
  };
  EXPECT_EQ(draw(), "Tessary paints calmly");
  const uint64_t revision = text->Revision();
  texts.SetLanguage("German");
  // The new language alone makes new triangles; the key stays what was set.
  EXPECT_EQ(draw(), "Tessary malt ruhig");
  EXPECT_NE(text->Revision(), revision);
  EXPECT_EQ(text->Content(), "Tessary paints calmly");
  EXPECT_EQ(fixed.Shown(), "Tessary paints calmly");
  text->SetText("42%");
  // A text without an entry in the translations is shown as it is.
  EXPECT_EQ(text->Shown(), "42%");
  text->SetText("Tessary paints calmly");
  texts.SetLanguage("en");
  EXPECT_EQ(draw(), "Tessary paints calmly");
  // The translations live on this test's stack, so the class must let go of their address before
  // they are destroyed.
  Text::SetLocalization(nullptr);
}

// The lookup uses the text with its token still in place, so a single entry serves any level
// number; the value goes in afterwards.
TEST_F(TextTest, NamedTokensAreFilledAfterTheTranslationAndFollowIt) {
  Localization texts;
  texts.Load(
      R"({"language": "de", "englishName": "German", "texts": {"Level {CURRENT_LEVEL}": "Stufe {CURRENT_LEVEL}"}})");
  Text::SetLocalization(&texts);
  text->SetText("Level {CURRENT_LEVEL} of {TOTAL}");
  EXPECT_EQ(text->Shown(), "Level {CURRENT_LEVEL} of {TOTAL}") << "a token without a value stays as written";
  text->SetToken("CURRENT_LEVEL", "03");
  EXPECT_EQ(text->Shown(), "Level 03 of {TOTAL}");
  text->SetText("Level {CURRENT_LEVEL}");
  texts.SetLanguage("German");
  // The token's value outlives both the new text and the change of language.
  EXPECT_EQ(text->Shown(), "Stufe 03");
  text->Mesh({.PixelsPerUnit = 1});
  const uint64_t revision = text->Revision();
  text->SetToken("CURRENT_LEVEL", "04");
  text->Mesh({.PixelsPerUnit = 1});
  EXPECT_NE(text->Revision(), revision) << "a new value draws anew";
  EXPECT_EQ(text->Shown(), "Stufe 04");
  text->SetLocalize(false);
  EXPECT_EQ(text->Shown(), "Level 04") << "untranslated texts take their tokens too";
  EXPECT_EQ(text->Content(), "Level {CURRENT_LEVEL}");
  texts.SetLanguage("en");
  Text::SetLocalization(nullptr);
}

// A missing typesetter is an allowed state that yields an empty mesh and zero width.
TEST_F(TextTest, WithoutATypesetterNothingIsDrawn) {
  Text::SetTypesetter(nullptr);
  text->SetText("other");
  EXPECT_TRUE(text->Mesh({}).Empty());
  EXPECT_EQ(text->PreferredWidth(), 0);
}

}  // namespace
}  // namespace Engine::Testing
