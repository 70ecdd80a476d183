/*
 * Keeps a daily offer of one plonket proto, one colour group and one background, and stores it in
 * the preferences as one comma-separated line. Create draws the three elements and stamps the
 * time, and IsValid accepts the offer only on that calendar day. Each method that changes the
 * offer saves it at once, except Load, which reads the line back.
 */
#include "ui/legacy/bundle_offer.h"

#include <vector>

#include "data/catalogue/plonket_create_data.h"
#include "engine/core/failure.h"
#include "foundation/core/text.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/legacy/game_utils_random.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"
#include "services/app/app_manager_analytics.h"

namespace Tessary {

using Components::Managers::AppManagerAnalytics;
using Kelvorin::DateTime;
using Kelvorin::TimeSpan;
using Kelvorin::SDK::KelvorinPrefs;

namespace {

// Empty fields are kept, so later ones hold their positions: "a,,b" gives three fields. Empty text
// gives one empty field, not none.
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

template <class Element>
std::shared_ptr<Element> ElementOfKind(std::string_view key) {
  // A key that belongs to another kind of element gives null, which IsValid later rejects.
  return std::dynamic_pointer_cast<Element>(PlonketCreateData::StringKeyToElement(key));
}

int ParseCount(std::string_view text) {
  const auto parsed = Kelvorin::ParseInt32(text);
  // Overflow is tested first to give it its own message. Both cases throw instead of returning a
  // default, so that Load can treat the stored line as damaged.
  if (parsed.Status == Kelvorin::NumberStatus::Overflow)
    throw Engine::RangeError("Value was either too large or too small for an Int32.");
  if (!parsed) throw Engine::FormatError("Input string was not in a correct format.");
  return parsed.Value;
}

/// The catalogue's drawable elements of one kind that `accept` lets through.
template <class Element, class Accept>
std::vector<std::shared_ptr<Element>> Drawable(Accept accept) {
  std::vector<std::shared_ptr<Element>> found;
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  // Without a catalogue the result is empty, which makes Create return false.
  if (!catalogue || !catalogue->elementsGachable) return found;
  for (const auto& element : *catalogue->elementsGachable)
    if (auto typed = std::dynamic_pointer_cast<Element>(element); typed && typed->IsGachableNow() && accept(*typed))
      found.push_back(std::move(typed));
  return found;
}

}  // namespace

// Load reads these fields by position, so the order and the count of eight must match there. Keys
// and dates must not contain a comma: one would make nine fields, and Load would ignore the line.
std::string BundleOffer::ToStoredText() {
  return std::to_string(FORMAT_VERSION) + "," + PlonketCreateData::ElementToStringKey(proto.get()) + "," +
         PlonketCreateData::ElementToStringKey(colorGroup.get()) + "," +
         PlonketCreateData::ElementToStringKey(background.get()) + "," + GameUtils::DateToStr(created) + "," +
         GameUtils::DateToStr(used) + "," + (shown ? "1" : "0") + "," + std::to_string(dayCount);
}

void BundleOffer::Save() { KelvorinPrefs::Set<std::string>(BUNDLE_OFFER_KEY, ToStoredText()); }

void BundleOffer::Load() {
  const std::vector<std::string> fields = SplitFields(KelvorinPrefs::Get<std::string>(BUNDLE_OFFER_KEY, ""));
  // Text with another number of fields, including the empty default when nothing is stored, leaves
  // the offer as it is.
  if (fields.size() != 8) return;
  try {
    proto = ElementOfKind<CreateElementPlonketProto>(fields[1]);
    colorGroup = ElementOfKind<CreateElementColorGroup>(fields[2]);
    background = ElementOfKind<CreateElementBackground>(fields[3]);
    created = GameUtils::StrToDate(fields[4]);
    used = GameUtils::StrToDate(fields[5]);
    shown = fields[6] == "1";
    dayCount = ParseCount(fields[7]);
  } catch (const Engine::Failure& error) {
    Platform::Log::Error(std::string("Error reading bundle offer ") + error.what());
    AppManagerAnalytics::AnalyticsEvent(
        "Error", Services::AnalyticsData{{"type", "BundleOffer"}, {"message", std::string(error.what())}});
    // Fields are assigned one by one, so a failure halfway leaves a mix of new and old values. The
    // default date makes IsValid refuse that mix, since its day is not today.
    created = DateTime();
  }
}

void BundleOffer::SetShown() {
  shown = true;
  Save();
}

void BundleOffer::SetUsed() {
  used = DateTime::Now();
  Save();
}

// Moves both dates back, as if the hours had already passed. With 24 hours, an offer created today
// at 10:00 counts as created yesterday, so IsValid turns false.
void BundleOffer::PromoteUserTime(int hours) {
  try {
    created = created - TimeSpan::FromHours(hours);
    used = used - TimeSpan::FromHours(hours);
  } catch (const Engine::RangeError&) {  // NOLINT(bugprone-empty-catch)
    // The date would leave the calendar: it and the ones after it keep their values.
  }
  Save();
}

bool BundleOffer::IsElementValid(const CreateElement* element) { return element && element->IsGachableNow(); }

// Compares calendar days, not elapsed hours: an offer created at 23:50 ends at midnight, ten
// minutes later. The elements are tested again on each call, because one that could be drawn at
// creation may no longer be.
bool BundleOffer::IsValid() {
  return created.Date() == DateTime::Now().Date() && IsElementValid(proto.get()) && IsElementValid(colorGroup.get()) &&
         IsElementValid(background.get());
}

bool BundleOffer::Create() {
  // Golden protos are left out of the draw; the other two kinds have no extra condition.
  const auto protos = Drawable<CreateElementPlonketProto>([](const auto& item) { return !item.isGolden; });
  const auto groups = Drawable<CreateElementColorGroup>([](const auto&) { return true; });
  const auto backgrounds = Drawable<CreateElementBackground>([](const auto&) { return true; });
  // Checked before any member changes, so a failed call leaves the earlier offer in place, and
  // nothing is saved.
  if (protos.empty() || groups.empty() || backgrounds.empty()) return false;
  proto = GameUtils::RandomItem(protos);
  colorGroup = GameUtils::RandomItem(groups);
  background = GameUtils::RandomItem(backgrounds);
  created = DateTime::Now();
  Save();
  return true;
}

}  // namespace Tessary
