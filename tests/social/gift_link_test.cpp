/*
 * Checks the text form of a gift link without any scene: building it, reading it back, and the
 * colour, escape and message helpers. Reading can end in an offer, a demand for an update, or an
 * Engine::Failure whose message gives the reason. Received is filled step by step, so after a
 * failure it still holds what was read up to then.
 */
#include "social/gifts/gift_link.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/failure.h"
#include "foundation/core/version.h"

namespace Tessary {
namespace {

// The reader is given this version explicitly. It equals the minimum that Build writes as imv, so
// a freshly built link is offered.
const Kelvorin::Version App = Kelvorin::Version::Parse("1.15");
constexpr const char* Page = "https://tessary.example/gift?";

// The query is appended as it stands, without escaping, so that cases can contain broken escapes.
std::string Link(const std::string& query) { return std::string(Page) + query; }

/// The message of the failure `Read` raises for `link`, or "accepted".
std::string Refusal(const std::string& link, GiftLink::Received& received) {
  try {
    // The verdict is dropped, so a link that needs an update would count as accepted here too.
    // Only an Engine::Failure is turned into text.
    GiftLink::Read(link, App, received);
  } catch (const Engine::Failure& error) {
    return error.what();
  }
  return "accepted";
}

TEST(GiftLinkTest, ALinkIsWrittenInItsFixedOrderAndReadBackWithItsColours) {
  const std::string link = GiftLink::Build(Page, {1, 0.5F, 0, 1}, {0.2F, 0.4F, 0.6F, 0.3F}, "AbC-_9");
  // Each channel is scaled to 0..255 and rounded: 0.5 gives 128 or 80, and 0.2, 0.4 and 0.6 give
  // 51, 102 and 153, or 33, 66 and 99.
  EXPECT_EQ(link, "https://tessary.example/gift?v=1.0.1&imv=1.15&t=gift&m=&cb=FF8000&cr=336699&d=AbC-_9");

  GiftLink::Received received;
  ASSERT_EQ(GiftLink::Read(link, App, received), GiftLink::Verdict::Offer);
  EXPECT_EQ(received.Query.at("d"), "AbC-_9");
  EXPECT_EQ(received.Label, "");
  EXPECT_EQ(received.Box, (Engine::Color{1, 128 / 255.0F, 0, 1}));
  EXPECT_EQ(received.Ribbon, (Engine::Color{0.2F, 0.4F, 0.6F, 1})) << "alpha is not carried";
}

TEST(GiftLinkTest, ColoursAreClampedRoundedAndReadInEveryHexForm) {
  // Values outside 0..1 are clamped first, so -1 becomes 00 and 2 becomes FF.
  EXPECT_EQ(GiftLink::ColorText({-1, 2, 0.5F, 1}), "00FF80");
  // 0.001 * 255 = 0.255 rounds to 00, 0.999 * 255 = 254.745 to FF, and 0.498 * 255 = 126.99 to 7F.
  EXPECT_EQ(GiftLink::ColorText({0.001F, 0.999F, 0.498F, 0}), "00FF7F");

  const struct {
    // The leading # is required, although links carry their colours without it. In the short forms
    // each digit is doubled, and a fourth digit is alpha, so #FF80 reads as FF, FF, 88 and alpha
    // 00.
    const char* text;
    bool parses;
    Engine::Color color;
  } cases[] = {
      {"#F80", true, {1, 0x88 / 255.0F, 0, 1}},
      {"#F808", true, {1, 0x88 / 255.0F, 0, 0x88 / 255.0F}},
      {"#ff8000", true, {1, 128 / 255.0F, 0, 1}},
      {"#FF800080", true, {1, 128 / 255.0F, 0, 128 / 255.0F}},
      {"FF8000", false, {}},
      {"#", false, {}},
      {"#FF80", true, {1, 1, 0x88 / 255.0F, 0}},
      {"#FF800", false, {}},
      {"#zz", false, {}},
      {"#GG0000", false, {}},
      {"#FF8000 ", false, {}},
  };
  for (const auto& entry : cases) {
    Engine::Color color;
    EXPECT_EQ(GiftLink::TryParseColor(entry.text, color), entry.parses) << entry.text;
    // The colour is compared only after a success; what a refused text leaves in it is not laid
    // down.
    if (entry.parses) EXPECT_EQ(color, entry.color) << entry.text;
  }
}

TEST(GiftLinkTest, TheMessengerIsToldWhatTheLinkIsFor) {
  // This build stands in for an Android phone.
  EXPECT_EQ(GiftLink::MessengerMessage("https://tessary.example/g/Xy12"),
            "Click here to receive my gift: https://tessary.example/g/Xy12");
}

TEST(GiftLinkTest, EscapingLeavesOnlyTheUnreservedCharacters) {
  EXPECT_EQ(GiftLink::Escape("aZ09-_.~"), "aZ09-_.~");
  // The last letter is two bytes in UTF-8 and so becomes two escapes, C3 and A9. Dots are
  // unreserved and stay, while the slashes between them are escaped.
  EXPECT_EQ(GiftLink::Escape("a b&c=d/../é"), "a%20b%26c%3Dd%2F..%2F%C3%A9");
}

TEST(GiftLinkTest, NewerFormatsAndHigherMinimumVersionsAskForAnUpdate) {
  const struct {
    const char* v;
    const char* imv;
    GiftLink::Verdict verdict;
  } cases[] = {
      {"1.0.1", "1.15", GiftLink::Verdict::Offer},         {"1.0.0", "1.0", GiftLink::Verdict::Offer},
      {"1.0.2", "1.15", GiftLink::Verdict::NeedsUpdate},   {"1.0.1.0", "1.15", GiftLink::Verdict::NeedsUpdate},
      {"2.0", "1.15", GiftLink::Verdict::NeedsUpdate},     {"1.0.1", "1.16", GiftLink::Verdict::NeedsUpdate},
      {"1.0.1", "1.15.0", GiftLink::Verdict::NeedsUpdate},
  };
  for (const auto& entry : cases) {
    GiftLink::Received received;
    const std::string link =
        Link(std::string("v=") + entry.v + "&imv=" + entry.imv + "&t=gift&cb=FFFFFF&cr=000000&d=x");
    EXPECT_EQ(GiftLink::Read(link, App, received), entry.verdict) << entry.v << " " << entry.imv;
  }
}

TEST(GiftLinkTest, DamagedLinksAreRefusedWithTheReasonAndTheLabelKnownSoFar) {
  const std::string good = "v=1.0.1&imv=1.15&t=gift&m=&cb=FF8000&cr=336699&d=AAAA";
  // Values are unescaped before they are reported, so ..%2F.. appears as ../.. in the message.
  // Text whose escapes are themselves broken is quoted as it came.
  const struct {
    std::string link;
    std::string reason;
  } cases[] = {
      {Link("t=gift&imv=1.15&cb=FF8000&cr=336699"), "The gift link has no \"v\""},
      {Link("v=1.0.1&t=gift&cb=FF8000&cr=336699"), "The gift link has no \"imv\""},
      {Link("v=1.0.1&imv=1.15&t=gift&cr=336699"), "The gift link has no \"cb\""},
      {Link(good.substr(0, good.find("&cr="))), "The gift link has no \"cr\""},
      {Link("v=one&imv=1.15&t=gift&cb=FF8000&cr=336699"), "The gift link's \"v\" is no version: one"},
      {Link("v=1.0.1&imv=..%2F..&t=gift&cb=FF8000&cr=336699"), "The gift link's \"imv\" is no version: ../.."},
      {Link("v=1.0.1&imv=1.15&t=gift&cb=zz&cr=336699"), "Unable to parse cb: zz"},
      {Link("v=1.0.1&imv=1.15&t=gift&cb=FF8000&cr=..%2F"), "Unable to parse cr: ../"},
      {Link("v=1.0.1&imv=1.15&t=gift&cb=%FF%FE&cr=336699"), "escapes in query text are no UTF-8: %FF%FE"},
      {Link("v=1.0.1&imv=1.15&t=gift&cb=FF8000&cr=33669%"), "cut-off escape in query text: 33669%"},
  };
  for (const auto& entry : cases) {
    GiftLink::Received received;
    EXPECT_EQ(Refusal(entry.link, received), entry.reason) << entry.link;
  }

  GiftLink::Received labelled;
  EXPECT_EQ(Refusal(Link("v=1.0.1&imv=1.15&t=gift&l=From+Mia&cb=zz&cr=336699"), labelled), "Unable to parse cb: zz");
  EXPECT_EQ(labelled.Label, "From Mia") << "a bad colour is reported with the gift's label";

  GiftLink::Received huge;
  // The padding alone is as long as the limit, so with the page and the query in front the link is
  // certain to exceed it.
  const std::string tooLong = Link(good + std::string(GiftLink::MaxLinkLength, 'A'));
  EXPECT_EQ(Refusal(tooLong, huge).rfind("The gift link is longer than", 0), 0U);
  EXPECT_TRUE(huge.Query.empty()) << "a huge link is refused before its query is read";
}

}  // namespace
}  // namespace Tessary
