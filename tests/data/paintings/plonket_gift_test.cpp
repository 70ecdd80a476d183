/*
 * Exercises the transfer form of a painting: sealed JSON, compressed as raw DEFLATE and written as
 * URL-safe Base64. Receiving undoes these layers in turn and then checks seal, version, identity
 * and entries. The helpers build payloads broken at one chosen layer, so the error text shows
 * which check refused them. Damaged payloads are expected as GeneralError, and well-sealed ones
 * with content that cannot be used here mostly as ArgumentError.
 */
#include <gmock/gmock.h>

#include "data/catalogue/plonket_create_data.h"
#include "data/data_fixture.h"
#include "data/paintings/raw_deflate.h"
#include "foundation/legacy/game_utils_codecs.h"

namespace Tessary::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

/// A painting made by another implementation of the format, with the same salts: its sealed JSON compressed as one
/// raw DEFLATE stream at level 6, in URL-safe Base64.
constexpr const char* ForeignPayload =
    "bZBRS8MwEMe_yz2HknYTtG_T2lFwVUEfRGSk7U3C0mYkabeu9rt76UAreE_5_e9y_7sboG1lBTGs_g1g0KGxUjdUEgY8CEk5GO00sT4qokKU-0-"
    "j28Z3IVaiQHV5HoRsnIX4fYAO4sjnejSZrwypsVCp0TXECwalVtpkCX0rhJWld5mkRDgB8QAlZdKU82vuM9GcDhcvsgEeRFdestEEnE9ADpxNA4w"
    "Mtg5PrjV4p7Wpssb55icaJ1osGfQQ31CM4wcDaddyR-mdUBY9Prdo5_xksBYVzpQ1XRL_VnQSjzPlATt_m9-K2_yHUqmwETVe1nGyJjtRT9uNX_"
    "l5xTfJa7h52Rzz877Pk7fTY3K__AY";

class PlonketGiftTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    auto& catalogue = MakeCatalogue({"basic"}, 3);
    auto first = catalogue.GetColorByName("basic1");
    // The colour and smoothness are fixed because the expected payload was made with these values;
    // any difference would change its bytes.
    first->color = first->color2 = {1, 0, 0.5F, 1};
    first->smoothness = 0.25F;
  }

  /// The payload of `json` sealed as given.
  static std::string Payload(const std::string& sealed) {
    const auto compressed = DeflateRaw(sealed);
    return GameUtils::Base64UriSafeEncode(compressed);
  }
  static std::string Sealed(const std::string& json) { return json + "|" + PlonketData::GetHashVal(json); }

  template <class Kind>
  static std::string FailureOf(const std::string& payload) {
    // The expected type is caught first. Another exception comes back with a prefix, so
    // comparisons for equality or with StartsWith notice the wrong type, and a payload that is
    // accepted reads "no failure".
    try {
      PlonketData::CreatePlonketDataFromBase64Compressed(payload);
    } catch (const Kind& error) {
      return error.what();
    } catch (const std::exception& error) {
      return std::string("other failure: ") + error.what();
    }
    return "no failure";
  }
};

TEST_F(PlonketGiftTest, PayloadMatchesAnotherImplementationByteForByte) {
  auto painting = NewPainting("owl", {});
  // A fixed uuid is needed for a byte-for-byte match, since a newly created one would differ.
  painting->uuid = "AAAAAAAAAAAAAAAAAAAAAA";
  painting->SetColor(1, 3, "basic1", {0.12345F, 0.99999F});
  EXPECT_EQ(PlonketData::GetBase64CompressedPlonketData(*painting), ForeignPayload);
  // Making the payload gives the painting no file name, and the empty folder at the end shows that
  // neither direction writes a painting file.
  EXPECT_EQ(painting->Filename, "");

  const auto received = PlonketData::CreatePlonketDataFromBase64Compressed(ForeignPayload);
  EXPECT_FALSE(received->RequiresLoading());
  EXPECT_EQ(received->uuid, "AAAAAAAAAAAAAAAAAAAAAA");
  EXPECT_EQ(received->proto, "owl");
  EXPECT_EQ(received->GetColorID(1, 3), "basic1");
  EXPECT_THAT(RockFiles(), testing::IsEmpty());
}

TEST_F(PlonketGiftTest, RoundTripKeepsIdentityModeFlagsAndAreas) {
  auto painting = NewPainting("fox", {{1, "basic1"}, {7, "basic3"}});
  painting->isPBN = true;
  painting->label = "for you";
  const std::string payload = PlonketData::GetBase64CompressedPlonketData(*painting);
  // None of the three characters that distinguish standard Base64 may appear, padding included.
  EXPECT_THAT(payload, Not(testing::ContainsRegex("[+/=]")));
  EXPECT_EQ(painting->version, "1.0.1");

  const auto received = PlonketData::CreatePlonketDataFromBase64Compressed(payload);
  EXPECT_EQ(received->uuid, painting->uuid);
  EXPECT_EQ(received->proto, "fox");
  EXPECT_TRUE(received->isPBN);
  // Receiving does not mark the painting as a gift by itself; the flag arrives as it was sent.
  EXPECT_FALSE(received->isGift);
  EXPECT_EQ(received->label, "for you");
  EXPECT_EQ(received->version, "1.0.1");
  EXPECT_EQ(received->GetColorID(1, 7), "basic3");
  EXPECT_EQ(received->GetPaintDic(1).Size(), 2U);
}

TEST_F(PlonketGiftTest, BrokenPayloadsAreGeneralErrorsAndNewerOnesArgumentErrors) {
  auto painting = NewPainting("fox", {{1, "basic1"}});
  // Saving comes before ToJson so that the text has the uuid and the version that the tests search
  // for and replace.
  painting->Save(false, true, true);
  painting->Dic2List();
  const std::string json = painting->ToJson();
  const std::string good = Payload(Sealed(json));
  std::string altered = json;
  altered.replace(altered.find("fox"), 3, "owl");

  // Five characters cannot be whole Base64 data, because a single character left over after a
  // group of four holds too few bits for a byte.
  EXPECT_THAT(FailureOf<Engine::GeneralError>(good.substr(0, 5)), StartsWith("Gift data is not Base64"));
  EXPECT_THAT(FailureOf<Engine::GeneralError>("not*base64"), StartsWith("Gift data is not Base64"));
  EXPECT_THAT(FailureOf<Engine::GeneralError>("bm90IGRlZmxhdGU"), HasSubstr("DEFLATE"));
  // The length is about half, rounded down to a multiple of four: 100 characters would give 48.
  // The cut text is still valid Base64, so the failure comes from the truncated stream.
  EXPECT_THAT(FailureOf<Engine::GeneralError>(good.substr(0, good.size() / 8 * 4)), HasSubstr("DEFLATE"));
  EXPECT_THAT(FailureOf<Engine::GeneralError>(Payload(json)),
              StartsWith("Error while loading file  : Missing Hash in file "));
  // The rock was changed but the hash still belongs to the unchanged JSON.
  EXPECT_THAT(FailureOf<Engine::GeneralError>(Payload(altered + "|" + PlonketData::GetHashVal(json))),
              StartsWith("Error while loading file  : Hash doesn't fit json data in file "));
  EXPECT_EQ(PlonketData::CreatePlonketDataFromBase64Compressed(Payload(altered + "|pebbles"))->proto, "owl");

  std::string newer = json;
  // The changed text is sealed anew, otherwise the hash check would refuse it before the version
  // is looked at.
  newer.replace(newer.find("1.0.1"), 5, "1.0.2");
  EXPECT_EQ(FailureOf<Engine::ArgumentError>(Payload(Sealed(newer))), "Invalid version:1.0.2");
  std::string newerEntry = json;
  // The lengths 18 and 5 cover exactly the text being replaced. The second edit moves the old
  // value to a key "x", so the JSON stays well formed and the failure concerns the entry, not the
  // syntax.
  newerEntry.replace(newerEntry.find(R"("colorID":"basic1")"), 18, R"("colorID":"gone")");
  newerEntry.replace(newerEntry.find(R"({"c":)"), 5, R"({"c":"no hex","x":)");
  EXPECT_THAT(FailureOf<Engine::ArgumentError>(Payload(Sealed(newerEntry))),
              HasSubstr("Invalid PaintData/PlonketColorSaver version of color gone."));
  EXPECT_THAT(FailureOf<Engine::ArgumentError>(Payload(Sealed("[1,2]"))), HasSubstr("not an object"));
}

TEST_F(PlonketGiftTest, AGiftCannotNameAPathAndCannotInflateWithoutLimit) {
  auto painting = NewPainting("fox", {{1, "basic1"}});
  painting->Save(false, true, true);
  painting->Dic2List();
  std::string json = painting->ToJson();
  // The path is sealed correctly, so the refusal has to come from the check of the uuid itself.
  json.replace(json.find(painting->uuid), painting->uuid.size(), "../../Icons/zzzzzzzzzzzz");
  EXPECT_THAT(FailureOf<Engine::GeneralError>(Payload(Sealed(json))), HasSubstr("Invalid identity"));

  // One byte over the limit compresses to under 3000 characters, so a limit on payload length
  // alone would not bound the inflated size. Inflation must stop at its own limit.
  const std::string bomb = Payload(std::string(PlonketData::MaxInflatedBytes + 1, ' ') + "|x");
  EXPECT_LT(bomb.size(), 3000U);
  EXPECT_THAT(FailureOf<Engine::GeneralError>(bomb), HasSubstr("inflates beyond"));
  EXPECT_THAT(FailureOf<Engine::GeneralError>(std::string(PlonketData::MaxPayloadLength + 4, 'A')),
              HasSubstr("longer than"));
  // The stream is complete and is followed by three extra bytes, which must be refused instead of
  // ignored.
  std::vector<std::uint8_t> trailing = DeflateRaw("{}|x");
  trailing.insert(trailing.end(), {1, 2, 3});
  EXPECT_THAT(FailureOf<Engine::GeneralError>(GameUtils::Base64UriSafeEncode(trailing)),
              HasSubstr("after its DEFLATE stream"));
}

TEST_F(PlonketGiftTest, APaintingThatCannotBeWrittenNeverYieldsAnEarlierPayload) {
  // A successful export comes first, so that an earlier payload exists when the next two fail. A
  // failure must throw, not hand back that result.
  EXPECT_FALSE(PlonketData::GetBase64CompressedPlonketData(*NewPainting("owl", {{1, "basic1"}})).empty());
  auto premade = NewPainting("owl", {{1, "basic1"}});
  premade->isPremade = true;
  EXPECT_THROW(PlonketData::GetBase64CompressedPlonketData(*premade), Engine::GeneralError);
  auto unknown = NewPainting("owl", {{1, "not in the catalogue"}});
  EXPECT_THROW(PlonketData::GetBase64CompressedPlonketData(*unknown), Engine::GeneralError);
  EXPECT_EQ(Events("Error").size(), 1U);
}

}  // namespace
}  // namespace Tessary::Testing
