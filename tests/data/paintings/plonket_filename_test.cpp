/*
 * Pins down how a painting's fields become its file name, how a name is parsed back into a record,
 * and how the saved JSON is sealed. Saving sets the name first, since the JSON contains it, and
 * then appends a bar and a hash over the JSON. Parsing works on the name alone and leaves a record
 * that still requires loading. The seal settings are shared state, which the tests change in
 * place.
 */
#include <gmock/gmock.h>

#include "data/catalogue/plonket_create_data.h"
#include "data/data_fixture.h"
#include "data/library/plonket_library.h"

namespace Tessary::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

class PlonketFilenameTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    MakeCatalogue({"basic"}, 3);
    MakeLibrary().Initialize();
  }
};

TEST_F(PlonketFilenameTest, FirstSaveWritesOneSealedFileNamedByItsFields) {
  auto painting = NewPainting("r", {{1, "basic1"}});
  ASSERT_TRUE(painting->Save(false, true, false));

  ASSERT_EQ(painting->uuid.size(), 22U);
  const std::string name = "__user_2398377600$1-0-1$" + painting->uuid + "$0$0$$cg==$0@";
  EXPECT_EQ(painting->Filename, name);
  EXPECT_EQ(painting->timestamp, "2398377600");
  EXPECT_THAT(RockFiles(), ElementsAre(name + ".tsy"));

  const std::string content = ReadRock(name + ".tsy");
  // The search runs from the end because the JSON itself may contain bars, while the seal uses
  // just letters, digits, hyphen and underscore.
  const std::size_t bar = content.rfind('|');
  ASSERT_NE(bar, std::string::npos);
  EXPECT_EQ(content.substr(0, bar), painting->ToJson());
  EXPECT_LE(content.size() - bar - 1, 27U);
  EXPECT_EQ(content.substr(bar + 1), PlonketData::GetHashVal(content.substr(0, bar)));
  // The name and timestamp are inside the sealed text, so both must be set before the JSON is
  // built and hashed.
  EXPECT_THAT(content, HasSubstr(R"("Filename":")" + name + R"(","timestamp":"2398377600"})"));
}

TEST_F(PlonketFilenameTest, PrefixFollowsTheFlagsInOrder) {
  struct Case {
    bool Quest, Gift, Premade;
    int Level;
    const char* Prefix;
  };
  // Quest outranks gift, and gift outranks premade. A quest prefix also carries the level padded
  // with zeros to five digits, so 42 becomes "00042", and the timestamp follows the prefix.
  const Case cases[] = {{true, true, true, 0, "__quest_ 00000_"},
                        {true, false, false, 42, "__quest_ 00042_"},
                        {false, true, true, 0, "__gift_"},
                        {false, false, true, 0, "__premade_"},
                        {false, false, false, 0, "__user_"}};
  for (const Case& c : cases) {
    auto painting = PlonketData::New(true);
    painting->isQuest = c.Quest;
    painting->isGift = c.Gift;
    painting->isPremade = c.Premade;
    painting->questLevel = c.Level;
    EXPECT_THAT(painting->CreateFilename(), StartsWith(std::string(c.Prefix) + "2398377600$")) << c.Prefix;
  }
}

TEST_F(PlonketFilenameTest, ParsingANameGivesBackItsFieldsButNotItsOrder) {
  auto painting = PlonketData::New(true);
  painting->uuid = "0123456789abcdefABCD-_";
  painting->isGift = true;
  painting->isPBN = true;
  painting->isPremade = true;
  painting->proto = "Owl of the night";
  painting->background = "PatternForrest";
  // The slash, the question mark and the non-ASCII letters could not all stand in a file name as
  // they are, so a matching label shows that the encoding carries them through.
  painting->label = "Grüße / ok?";
  const std::string name = painting->CreateFilename();

  const auto parsed = PlonketData::FromFilename(name);
  EXPECT_EQ(parsed->uuid, painting->uuid);
  EXPECT_TRUE(parsed->isGift);
  EXPECT_FALSE(parsed->isQuest);
  EXPECT_TRUE(parsed->isPBN);
  EXPECT_EQ(parsed->proto, painting->proto);
  EXPECT_EQ(parsed->background, painting->background);
  EXPECT_EQ(parsed->label, painting->label);
  EXPECT_EQ(parsed->version, "1.0.1");
  // The leading part of the name is not read back: the timestamp stays empty and the premade flag
  // stays false, although both were written into it.
  EXPECT_EQ(parsed->timestamp, "");
  EXPECT_FALSE(parsed->isPremade);
  EXPECT_TRUE(parsed->RequiresLoading());
  EXPECT_TRUE(Events("Error").empty());
}

TEST_F(PlonketFilenameTest, ANameThatDoesNotParseKeepsWhatWasReadAndIsReported) {
  struct Case {
    const char* Name;
    const char* Version;
    const char* Uuid;
    bool Reported;
  };
  // Fields are read from left to right and reading stops at the first bad one, keeping what came
  // before. Version 1.0.2 is refused before the uuid, so the gift flag of 1 behind it is not taken
  // either. A flag of "x", missing fields and a rock that is not Base64 all stop after "abc". A
  // name without the closing "@", or without any separator, is passed over with no report.
  const Case cases[] = {
      {"__user_1$1-0-1$abc$0$0$$cg==$1", "", "", false},
      {"__user_1$1-0-2$abc$1$0$$cg==$1@", "1.0.2", "", true},
      {"__user_1$1-0-1$abc$x$0$$cg==$1@", "1.0.1", "abc", true},
      {"__user_1$1-0-1$abc@", "1.0.1", "abc", true},
      {"__user_1$1-0@", "1.0", "", true},
      {"__user_1$1-0-1$abc$0$0$$c*==$1@", "1.0.1", "abc", true},
      {"no separators@", "", "", false},
  };
  for (const Case& c : cases) {
    // Earlier cases report errors too, so both records are emptied to make the count of one belong
    // to this name.
    events.clear();
    problems.clear();
    const auto parsed = PlonketData::FromFilename(c.Name);
    EXPECT_EQ(parsed->version, c.Version) << c.Name;
    EXPECT_EQ(parsed->uuid, c.Uuid) << c.Name;
    EXPECT_FALSE(parsed->isGift) << c.Name;
    EXPECT_EQ(Events("Error").size(), c.Reported ? 1U : 0U) << c.Name;
    if (c.Reported) {
      EXPECT_EQ(Events("Error")[0].Text("type"), "ParseFilename") << c.Name;
      EXPECT_TRUE(Logged(std::string("Metadata error: ") + c.Name)) << c.Name;
    }
  }
}

TEST_F(PlonketFilenameTest, LabelsDecodeInBothBase64Forms) {
  // The slash of standard Base64 and the underscore of the URL-safe form stand for the same value.
  // Their second decoded byte is not valid UTF-8, so it comes out as the replacement character. An
  // empty field is valid and gives an empty label.
  const std::pair<const char*, const char*> labels[] = {
      {"cg==", "r"}, {"P/8=", "?\xEF\xBF\xBD"}, {"P_8=", "?\xEF\xBF\xBD"}, {"", ""}};
  for (auto [field, text] : labels) EXPECT_EQ(PlonketData::DecodeLabel(field), text) << field;
  EXPECT_EQ(PlonketData::DecodeLabel("c*=="), "");
  EXPECT_TRUE(Logged("Invalid label format: c*=="));
}

TEST_F(PlonketFilenameTest, SealIsCheckedAfterTheLastBar) {
  auto painting = NewPainting("r", {});
  // The bar in the label puts a second bar into the sealed text, so splitting at the first one
  // would cut the JSON short.
  painting->label = "a|b";
  painting->Dic2List();
  const std::string json = painting->ToJson();
  const std::string sealed = json + "|" + PlonketData::GetHashVal(json);

  EXPECT_EQ(painting->ExtractJsonAndCheckHash(sealed), json);
  EXPECT_EQ(painting->ExtractJsonAndCheckHash(json + "|pebbles"), json);
  struct Case {
    std::string Text;
    const char* Message;
  };
  // A text without any bar has no seal, whereas a lone bar has an empty seal that fits nothing. In
  // the last case one space added before the bar changes the hashed text, so the right hash for
  // the original no longer fits.
  const Case refused[] = {{"", "No data in file "},
                          {R"({"uuid":""})", "Missing Hash in file "},
                          {"|", "Hash doesn't fit json data in file "},
                          {json + " |" + PlonketData::GetHashVal(json), "Hash doesn't fit json data in file "}};
  for (const Case& c : refused) {
    try {
      painting->ExtractJsonAndCheckHash(c.Text);
      ADD_FAILURE() << c.Text;
    } catch (const Engine::GeneralError& error) {
      EXPECT_THAT(error.what(), StartsWith(c.Message)) << c.Text;
      EXPECT_THAT(error.what(), HasSubstr(painting->GetPersistentPlonketPath().string()));
    }
  }
  PlonketData::Seal().HashDebugSkip = "";
  EXPECT_THROW(painting->ExtractJsonAndCheckHash(json + "|"), Engine::GeneralError);
}

TEST_F(PlonketFilenameTest, SealDependsOnBothSalts) {
  const std::string json = R"({"uuid":""})";
  const std::string seal = PlonketData::GetHashVal(json);
  EXPECT_THAT(seal, MatchesRegex("[A-Za-z0-9_-]{1,27}"));
  PlonketData::Seal().HashAdd1 = "another salt";
  EXPECT_NE(PlonketData::GetHashVal(json), seal);
  // The settings go back to their defaults before the second salt is changed, so each salt is
  // shown to matter by itself.
  PlonketData::Seal() = {};
  PlonketData::Seal().HashAdd2 = "another salt";
  EXPECT_NE(PlonketData::GetHashVal(json), seal);
}

}  // namespace
}  // namespace Tessary::Testing
