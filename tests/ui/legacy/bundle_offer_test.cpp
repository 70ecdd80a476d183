// The daily bundle's stored form: what it writes, what it reads back, and how it moves in time.
#include "ui/legacy/bundle_offer.h"

#include <gtest/gtest.h>

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/plonket_create_data.h"
#include "foundation/foundation_fixture.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "support/synthetic_catalogue.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::DateTime;
using Kelvorin::TimeSpan;
using Kelvorin::SDK::KelvorinPrefs;

// The offer lives in static fields, so each test starts by setting them back to an empty offer.
// Tests then either fill the fields and look at the stored text, or store a text and look at the
// fields after Load.
class BundleOfferTest : public Kelvorin::Testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    BundleOffer::proto = nullptr;
    BundleOffer::colorGroup = nullptr;
    BundleOffer::background = nullptr;
    BundleOffer::created = BundleOffer::used = DateTime();
    BundleOffer::shown = false;
    BundleOffer::dayCount = 0;
  }
  static std::string Stored() { return KelvorinPrefs::Get<std::string>(BundleOffer::BUNDLE_OFFER_KEY, ""); }
  static void Store(const std::string& text) { KelvorinPrefs::Set<std::string>(BundleOffer::BUNDLE_OFFER_KEY, text); }
};

TEST_F(BundleOfferTest, EmptyRecordSavesVersionEmptyKeysDatesAndZeros) {
  BundleOffer::Save();
  const std::string zero = GameUtils::DateToStr(DateTime());
  // Eight comma-separated fields: the version, three element keys, the created and used dates, the
  // shown flag and the day count. An absent element is written as an empty key.
  EXPECT_EQ(Stored(), "1,,,," + zero + "," + zero + ",0,0");
}

TEST_F(BundleOfferTest, LoadReadsWhatSaveWrote) {
  PlonketCreateData& catalogue = MakeSyntheticCatalogue({{.Name = "sea"}});
  // Keys are resolved through the catalogue's dictionaries, so these have to be filled before
  // Load.
  catalogue.InitializeDictionaries(false);
  const DateTime made = DateTime::FromCivil(2024, 3, 5, 10, 0, 0, Kelvorin::DateTimeKind::Utc);
  // Two ways of saying nothing are covered: an empty key leaves proto unset, and background.none
  // leaves the background unset. The prefix of colorgroup.sea is not part of the group's name.
  Store("1,,colorgroup.sea,background.none," + GameUtils::DateToStr(made) + "," +
        GameUtils::DateToStr(made + TimeSpan::FromHours(2)) + ",1,3");
  BundleOffer::Load();
  ASSERT_TRUE(BundleOffer::colorGroup);
  EXPECT_EQ(BundleOffer::colorGroup->Name(), "sea");
  EXPECT_FALSE(BundleOffer::proto);
  EXPECT_FALSE(BundleOffer::background);
  EXPECT_EQ(BundleOffer::created, made);
  EXPECT_EQ(BundleOffer::used, made + TimeSpan::FromHours(2));
  EXPECT_TRUE(BundleOffer::shown);
  EXPECT_EQ(BundleOffer::dayCount, 3);
  // Drawable elements are what make an offer valid, and this game has none.
  EXPECT_FALSE(BundleOffer::IsValid());
  EXPECT_FALSE(BundleOffer::Create());
}

TEST_F(BundleOfferTest, TextOfAnotherFieldCountChangesNothing) {
  BundleOffer::dayCount = 4;
  // Seven fields, nine fields and an empty text, against the eight that are needed. The seventh
  // field of the first two is 1, so shown would turn true if they were read in part.
  for (const char* text : {"1,,,,0,0,1", "1,,,,0,0,1,2,3", ""}) {
    Store(text);
    BundleOffer::Load();
    EXPECT_EQ(BundleOffer::dayCount, 4) << text;
    EXPECT_FALSE(BundleOffer::shown) << text;
  }
}

TEST_F(BundleOfferTest, UnreadableFieldIsReportedAndZeroesTheMadeDate) {
  const DateTime made = DateTime::FromCivil(2024, 3, 5);
  BundleOffer::created = made;
  // The stored date is readable and equal to the one in memory, so a zeroed date afterwards can
  // come from the error handling alone. The bad field is the last, the day count.
  Store("1,,,," + GameUtils::DateToStr(made) + ",0,1,many");
  BundleOffer::Load();
  EXPECT_EQ(BundleOffer::created, DateTime());
  EXPECT_TRUE(BundleOffer::shown) << "fields before the bad one keep their new values";
  EXPECT_EQ(Log.Count("Error reading bundle offer Input string was not in a correct format."), 1);
  EXPECT_EQ(Log.Count("Sent an Analytics Event: Error - type: BundleOffer, message: Input string was not in a correct "
                      "format., EventTotal: 1"),
            1);
}

TEST_F(BundleOfferTest, PromoteMovesBothDatesBackUnlessOneWouldLeaveTheCalendar) {
  const DateTime made = DateTime::FromCivil(2024, 3, 5, 12);
  BundleOffer::created = made;
  BundleOffer::used = made + TimeSpan::FromHours(1);
  BundleOffer::PromoteUserTime(24);
  EXPECT_EQ(BundleOffer::created, made - TimeSpan::FromHours(24));
  EXPECT_EQ(BundleOffer::used, made - TimeSpan::FromHours(23));
  // Moving the dates also saves them: the store matches the fields without a call to Save here.
  EXPECT_EQ(Stored(), BundleOffer::ToStoredText());

  // The zero date cannot move back, and the taken date after it stays too.
  BundleOffer::created = DateTime();
  BundleOffer::PromoteUserTime(24);
  EXPECT_EQ(BundleOffer::created, DateTime());
  // The two dates move together or not at all; this one could have gone back a day by itself.
  EXPECT_EQ(BundleOffer::used, made - TimeSpan::FromHours(23));
}

TEST_F(BundleOfferTest, ShownAndUsedAreSavedAtOnce) {
  BundleOffer::SetShown();
  BundleOffer::SetUsed();
  // Comparing with a second call to Now works because the test clock stands still between the
  // calls.
  EXPECT_EQ(BundleOffer::used, DateTime::Now());
  const std::string saved = Stored();
  // Both fields are cleared in memory so that the values found after Load must have come from the
  // store.
  BundleOffer::shown = false;
  BundleOffer::used = DateTime();
  BundleOffer::Load();
  EXPECT_TRUE(BundleOffer::shown);
  EXPECT_EQ(BundleOffer::used, DateTime::Now());
  EXPECT_EQ(saved, BundleOffer::ToStoredText());
}

}  // namespace
}  // namespace Tessary::Testing
