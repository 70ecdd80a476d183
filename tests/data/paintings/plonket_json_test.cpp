/*
 * Checks how a painting record turns into JSON text and back, and how the entries of that text are
 * validated. Colours set on a painting live in per-layer dictionaries, while ToJson and ReadJson
 * work on the `paints` list. Dic2List therefore has to run before writing, and List2Dic after
 * reading. Validation happens in that second step, so a list can hold entries that the
 * dictionaries will refuse. The tests resolve colour names against the small catalogue made in
 * SetUp.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "data/catalogue/plonket_create_data.h"
#include "data/data_fixture.h"

namespace Tessary::Testing {
namespace {

using ::testing::HasSubstr;

class PlonketJsonTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    catalogue = &MakeCatalogue({"basic"}, 2);
    auto red = catalogue->GetColorByName("basic1");
    // These values give the hex text expected below: 1 becomes FF, 0 becomes 00 and 0.5 becomes
    // 80, since 127.5 is rounded up to 128. Alpha does not appear in the text.
    red->color = red->color2 = {1, 0, 0.5F, 1};
    red->smoothness = 0.25F;
  }
  // Points at the object MakeCatalogue returned by reference; the fixture does not own it through
  // this pointer.
  PlonketCreateData* catalogue = nullptr;
};

TEST_F(PlonketJsonTest, WritesCompactMembersInDeclarationOrder) {
  auto painting = NewPainting("r", {});
  painting->uuid = "AAAAAAAAAAAAAAAAAAAAAA";
  painting->version = "1.0.1";
  // Coordinates are cut to four decimals, not rounded: 0.12345 is written as 1234 and 0.99999 as
  // 9999, so a value below 1 does not reach 10000.
  painting->SetColor(1, 3, "basic1", {0.12345F, 0.99999F});
  // SetColor fills the dictionary only. Without this call the entry would be missing from the list
  // that ToJson writes.
  painting->Dic2List();
  EXPECT_EQ(painting->ToJson(),
            R"({"uuid":"AAAAAAAAAAAAAAAAAAAAAA","version":"1.0.1","proto":"r","background":"","label":"","paints":[)"
            R"({"v":2,"layerInd":1,"valFrom":3,"colorID":"basic1","colorData":{"c":"FF0080","c2":"FF0080","p":"",)"
            R"("s":"0.250","s2":"0.000","sm":0,"v":2},"_textureCoordInt":{"x":1234,"y":9999}}],"isGift":false,)"
            R"("isQuest":false,"isPremade":false,"isGuide":false,"isPreview":false,"isLevel":false,"isPBN":false,)"
            R"("Filename":"","timestamp":""})");

  // A record without entries writes an empty array, not null.
  const auto fresh = PlonketData::New(true);
  EXPECT_THAT(fresh->ToJson(), HasSubstr(R"("background":"","label":"","paints":[],)"));
}

TEST_F(PlonketJsonTest, ReadsWhatItWroteAndKeepsFieldsThatAreAbsent) {
  auto painting = NewPainting("owl", {{4, "basic1"}, {9, "basic2"}});
  painting->isPBN = true;
  painting->label = "tab\t\"quoted\" ü";
  painting->Dic2List();
  const std::string json = painting->ToJson();

  auto copy = PlonketData::FromJson("", false);
  // questLevel is not among the members ToJson writes, so the 3 set here must survive the read.
  // That shows ReadJson fills an existing record without resetting it first.
  copy->questLevel = 3;
  copy->ReadJson(json);
  copy->List2Dic(false);
  EXPECT_EQ(copy->proto, "owl");
  EXPECT_EQ(copy->label, painting->label);
  EXPECT_TRUE(copy->isPBN);
  EXPECT_EQ(copy->GetColorID(1, 9), "basic2");
  // The `user` mark is not part of the text, so an entry that comes from JSON has it off.
  EXPECT_FALSE(copy->GetPaintDic(1).Find(4)->get()->user);
  EXPECT_EQ(copy->questLevel, 3);

  // A second read into the same record replaces `proto`, skips the unknown member with its nested
  // values, and leaves isPBN as the first read set it.
  copy->ReadJson(R"({"proto":"fox","unknown":[1,{"x":2}]})");
  EXPECT_EQ(copy->proto, "fox");
  EXPECT_TRUE(copy->isPBN);
}

TEST_F(PlonketJsonTest, TextureCoordinatesAreFixedPointByEntryVersion) {
  struct Case {
    int Version, X, Y;
    float ReadX, ReadY;
  };
  // Entry versions 0 and 1 store thousandths, version 2 ten-thousandths. So 123 reads as 0.123 in
  // the old form, and 1234 as 0.1234 in the new one.
  const Case cases[] = {
      {1, 123, 456, 0.123F, 0.456F}, {0, 123, 456, 0.123F, 0.456F}, {2, 1234, 5678, 0.1234F, 0.5678F}};
  for (const Case& c : cases) {
    auto data = PlonketData::FromJson("", false);
    // Doubled braces are how fmt writes a literal brace; the single pairs take the version and the
    // two coordinates.
    data->ReadJson(fmt::format(R"({{"paints":[{{"v":{},"valFrom":1,"colorID":"basic1",)"
                               R"("_textureCoordInt":{{"x":{},"y":{}}}}}]}})",
                               c.Version, c.X, c.Y));
    EXPECT_FLOAT_EQ((*data->paints)[0]->textureCoord.x, c.ReadX) << c.Version;
    EXPECT_FLOAT_EQ((*data->paints)[0]->textureCoord.y, c.ReadY) << c.Version;
  }
}

TEST_F(PlonketJsonTest, AStoredCoordinateIsWrittenBackAsItWasRead) {
  // 7 / 10000 * 10000 is 6.9999995 in floats: recomputing would lose a unit at every save.
  auto data = PlonketData::FromJson("", false);
  // Both entries start with the same stored pair. Only the second is changed before writing, so
  // the first serves as the control.
  data->ReadJson(R"({"paints":[{"v":2,"valFrom":1,"colorID":"basic1","_textureCoordInt":{"x":7,"y":77}},)"
                 R"({"v":2,"valFrom":2,"colorID":"basic1","_textureCoordInt":{"x":7,"y":77}}]})");
  (*data->paints)[1]->textureCoord.y = 0.5F;
  // The call matters for its side effect as well: writing is what brings _textureCoordInt up to
  // date in the list entries.
  const std::string written = data->ToJson();
  EXPECT_THAT(written, HasSubstr(R"("valFrom":1,"colorID":"basic1")"));
  EXPECT_EQ((*data->paints)[0]->_textureCoordInt, (TextureCoordInt{7, 77}));
  // A change to y alone makes both axes be computed again. That gives 5000 for y, and it costs x
  // its unit, from 7 to 6.
  EXPECT_EQ((*data->paints)[1]->_textureCoordInt, (TextureCoordInt{6, 5000}));
}

TEST_F(PlonketJsonTest, OldColourCopiesSplitSmoothnessFromTransparency) {
  // In version 1 the one number `s` carries two meanings. Up to 0.9 it is smoothness scaled by
  // 0.9, so 0.45 gives 0.500 and 0.9 gives 1.000 with mode 0. Above that it selects mode 1, and
  // 0.95 leaves 0.050. Text that is no number stays as it is.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"0.95", 1, "0.050"}, {"0.9", 0, "1.000"}, {"0.45", 0, "0.500"}, {"glossy", 7, "glossy"}};
  for (auto [stored, mode, read] : cases) {
    PlonketColorSaver copy;
    copy.v = 1;
    copy.s = stored;
    // A start value that no conversion yields, so the "glossy" case can show that `sm` was left
    // untouched.
    copy.sm = 7;
    copy.OnAfterRead();
    EXPECT_EQ(copy.sm, mode) << stored;
    EXPECT_EQ(copy.s, read) << stored;
    EXPECT_EQ(copy.v, 1) << stored;
  }
}

TEST_F(PlonketJsonTest, RejectedTextIsTheArgumentError) {
  // Each text breaks one rule: it must parse, the root must be an object, and types are not
  // converted, so "true" in quotes is no bool and 1.5 no int. 4294967296 is 2 to the power 32,
  // which a 32-bit int cannot hold.
  const char* rejected[] = {
      "not json",
      R"(["a list"])",
      R"({"uuid":5})",
      R"({"isPBN":"true"})",
      R"({"paints":[{"valFrom":1.5}]})",
      R"({"paints":[{"valFrom":4294967296}]})",
      R"({"paints":{"v":2}})",
  };
  for (const char* text : rejected) {
    auto data = PlonketData::FromJson("", false);
    EXPECT_THROW(data->ReadJson(text), Engine::ArgumentError) << text;
  }
  auto data = PlonketData::FromJson("", false);
  // The brackets balance, so the text is well formed. It is refused for holding forty nested
  // arrays where a colour text belongs.
  const std::string deep = R"({"paints":[{"colorData":{"c":)" + std::string(40, '[') + std::string(40, ']') + "}}]}";
  EXPECT_THROW(data->ReadJson(deep), Engine::ArgumentError);
}

TEST_F(PlonketJsonTest, EntriesAreValidatedWhenTheDictionariesFill) {
  PlonketColorSaver usable;
  usable.c = usable.c2 = "12AB34";
  usable.s = usable.s2 = "0.500";
  // Each variant differs from the usable copy in a single field, so a rejection can be traced to
  // that field.
  PlonketColorSaver badHex = usable, missingPattern = usable, withPattern = usable;
  badHex.c = "12AB3Z";
  missingPattern.p = "stripes";
  withPattern.p = "dots";
  struct Case {
    const char* Label;
    int Area;
    const char* Color;
    std::optional<PlonketColorSaver> Copy;
    int Version;
    bool Valid, VersionValid, Restored;
  };
  // Areas run from 0 to 255. A colour found in the catalogue is enough even for a newer entry
  // version. An unknown colour needs a stored copy with readable hex digits and, if it names a
  // pattern, one the atlas has; it is then restored and an event is sent.
  const Case cases[] = {
      {"known", 0, "basic1", std::nullopt, 2, true, true, false},
      {"area 256", 256, "basic1", std::nullopt, 2, false, true, false},
      {"area -1", -1, "basic1", std::nullopt, 2, false, true, false},
      {"newer entry, known colour", 5, "basic1", std::nullopt, 3, true, false, false},
      {"unknown, no copy", 5, "gone", std::nullopt, 2, false, false, false},
      {"unknown, usable copy", 5, "gone", usable, 2, true, false, true},
      {"unknown, copy with pattern", 5, "gone", withPattern, 2, true, false, true},
      {"unknown, bad hex", 5, "gone", badHex, 2, false, false, false},
      {"unknown, pattern not in atlas", 5, "gone", missingPattern, 2, false, false, false},
  };
  for (const Case& c : cases) {
    // Events pile up across cases, so they are cleared for the count below to belong to this case
    // alone.
    events.clear();
    PaintData entry(1, c.Area, c.Color, {}, false);
    entry.v = c.Version;
    if (c.Copy) entry.colorData = std::make_shared<PlonketColorSaver>(*c.Copy);
    const PaintData::Validity validity = entry.Validate();
    EXPECT_EQ(validity.valid, c.Valid) << c.Label;
    // versionValid is compared for rejected entries only; for accepted ones the column in the
    // table is not checked.
    if (!c.Valid) EXPECT_EQ(validity.versionValid, c.VersionValid) << c.Label;
    EXPECT_EQ(Events("ColorRestored").size(), c.Restored ? 1U : 0U) << c.Label;
  }
}

TEST_F(PlonketJsonTest, FillingStopsAtTheFirstBadEntryUnlessSkipping) {
  // Builds the list directly instead of through SetColor, so that tests can place bad areas,
  // duplicates and odd versions in it.
  auto entries = [](std::vector<std::tuple<int, const char*, int>> list) {
    auto paints = std::make_shared<PaintList>();
    for (auto [area, color, version] : list) {
      paints->push_back(std::make_shared<PaintData>(1, area, color, Engine::Vector2{}, false));
      paints->back()->v = version;
    }
    return paints;
  };
  auto data = PlonketData::New(false);
  data->paints = entries({{1, "basic1", 2}, {2, "gone", 2}, {3, "basic2", 2}});
  // The inner catch checks the message and throws again, because EXPECT_THROW itself only sees the
  // type.
  EXPECT_THROW(
      {
        try {
          data->List2Dic(false);
        } catch (const Engine::ArgumentError& error) {
          EXPECT_STREQ(error.what(), "Invalid PaintData/PlonketColorSaver version of color gone.");
          throw;
        }
      },
      Engine::ArgumentError);
  // The fill is not undone on failure: area 1, before the bad entry, is kept, while area 3, after
  // it, was not reached.
  EXPECT_EQ(data->GetColorID(1, 1), "basic1");
  EXPECT_EQ(data->GetColorID(1, 3), "");

  // When skipping, area 300 is dropped and the later of the two entries for area 1 wins. Four
  // entries become two, and Dic2List then shrinks the list to match.
  data->paints = entries({{1, "basic1", 2}, {2, "basic2", 2}, {1, "basic2", 2}, {300, "basic1", 2}});
  data->List2Dic(true);
  EXPECT_EQ(data->GetColorID(1, 1), "basic2");
  EXPECT_EQ(data->GetPaintDic(1).Size(), 2U);
  data->Dic2List();
  EXPECT_EQ(data->paints->size(), 2U);

  // An entry with version 4 and layer 9 comes out of the round trip with the current version and
  // layer 2, so old or odd values are not carried on into the next save.
  data->paints = entries({{7, "basic1", 4}});
  (*data->paints)[0]->layerInd = 9;
  data->List2Dic(false);
  data->Dic2List();
  data->ToJson();
  EXPECT_EQ((*data->paints)[0]->v, PaintData::CURRENT_VERSION);
  EXPECT_EQ((*data->paints)[0]->layerInd, 2);
}

TEST(PlonketLayers, AnyLayerBelowTwoIsTheFirst) {
  // Anything from 2 upwards becomes layer 2, so an index taken from a file always lands on one of
  // two layers.
  const std::pair<int, int> layers[] = {{0, 1}, {1, 1}, {-5, 1}, {2, 2}, {7, 2}};
  for (auto [layer, legal] : layers) EXPECT_EQ(PlonketData::LegalizeLayer(layer), legal) << layer;
}

}  // namespace
}  // namespace Tessary::Testing
