/*
 * Turns moments of play, consent and device state into named analytics events. A caller reports a
 * moment by calling one method; the method reads the game or device as it stands then, builds the
 * parameters and passes them on before it returns. Nothing is stored between calls, so a method
 * has to run while the state it reports still holds. Gameplay and consent events go through
 * `AppManagerAnalytics`, while errors and the crash-log line go straight to `KelvorinAnalytics`.
 */
#include "services/app/tessary_analytics.h"

#include <fmt/core.h>

#include "engine/time/time.h"
#include "foundation/app/app_run.h"
#include "foundation/core/text.h"
#include "services/analytics/kelvorin_analytics.h"
#include "services/app/app_manager_analytics.h"
#include "services/device/device_stand_in.h"
#include "services/gate/app_gate_manager.h"
#include "services/links/game_state_link.h"

namespace Tessary {
namespace {

using Services::AnalyticsData;
using Services::GameStateLink;
using Tessary::Components::Managers::AppManagerAnalytics;

// Fetched anew for each value read, so no reference to an earlier link is kept here.
const GameStateLink& Game() { return GameStateLink::Current(); }

// The inner braces take the precision from `decimals`: 1.5 with 2 decimals gives "1.50", sent as
// text rather than as a number.
std::string Seconds(double seconds, int decimals) { return fmt::format("{:.{}f}", seconds, decimals); }

// `realSeconds` must be an earlier `Engine::Time::RealTime` reading; a reading from another clock
// would give a meaningless duration.
std::string SecondsSince(double realSeconds) { return Seconds(Engine::Time::RealTime() - realSeconds, 2); }

std::string AreaFill() { return Seconds(Game().PaintedShare(), 2); }

// Adds to parameters begun by the caller, which must not hold "Color" or "ColorNumber" yet, since
// `Add` throws on a repeated key. `buttonName` picks which of the number's two names is sent as
// "Color".
void AddSelectedNumber(AnalyticsData& data, const Services::SelectedNumber& number, bool buttonName) {
  data.Add("Color", buttonName ? number.ButtonName : number.ColorName);
  // Indexes count from zero, reported numbers from one: index 0 is sent as 1.
  data.Add("ColorNumber", number.Index + 1);
}

void SendRockEvent(std::string_view name) {
  AppManagerAnalytics::AnalyticsEvent(name, {{"Rock", Game().SelectedRockId()}, {"GameMode", Game().GameModeName()}});
}

}  // namespace

// Takes the reciprocal of the duration and sorts it into a bucket; the order of the tests matters,
// as 15 is what remains. 0.033 s is about 30.3 and gives 30, 0.045 s is about 22.2 and gives 20,
// 0.0625 s is 16 and gives 15, 0.125 s is 8 and gives 5. Rates of exactly 20 or 10 fall to 15, and
// a zero duration divides to infinity and gives 30.
int GetRoundedFramerate::Perform(float fpsDuration) {
  const float rate = 1 / fpsDuration;
  if (rate > 25) return 30;
  if (rate > 20) return 20;
  if (rate < 10) return 5;
  return 15;
}

void TessaryAnalytics::SendCreateStart(std::string_view rock) {
  AppManagerAnalytics::AnalyticsEvent(
      "CreateStart",
      {{"Proto", rock}, {"GameMode", Game().GameModeName()}, {"IsFullyPainted", Game().IsFullyPainted()}});
}

void TessaryAnalytics::SendCreateCancel(std::string_view state) {
  AppManagerAnalytics::AnalyticsEvent("CreateCancel", {{"State", state},
                                                       {"Proto", Game().CurrentRockId()},
                                                       {"GameMode", Game().GameModeName()},
                                                       {"IsFullyPainted", Game().IsFullyPainted()}});
}

// "Proto" is the selected rock here, while the cancel and edit events send the current rock under
// that key.
void TessaryAnalytics::SendCreateDone(double createStartTime) {
  AppManagerAnalytics::AnalyticsEvent("CreateDone",
                                      {{"HasLabel", false},
                                       {"Label", ""},
                                       {"Proto", Game().SelectedRockId()},
                                       {"Duration", SecondsSince(createStartTime)},
                                       {"AreaFill", AreaFill()},
                                       {"GameMode", Game().GameModeName()},
                                       {"IsFullyPainted", Game().IsFullyPainted()}},
                                      true);
}

void TessaryAnalytics::SendEditStart() {
  AppManagerAnalytics::AnalyticsEvent("EditStart", {{"Proto", Game().CurrentRockId()},
                                                    {"GameMode", Game().GameModeName()},
                                                    {"IsFullyPainted", Game().IsFullyPainted()}});
}

void TessaryAnalytics::SendEditDone(double createStartTime) {
  AppManagerAnalytics::AnalyticsEvent("EditDone", {{"Proto", Game().CurrentRockId()},
                                                   {"Duration", SecondsSince(createStartTime)},
                                                   {"AreaFill", AreaFill()},
                                                   {"GameMode", Game().GameModeName()},
                                                   {"IsFullyPainted", Game().IsFullyPainted()}});
}

// "SourceRock" is the selection at the time of the call, so send this before the selection moves
// to the suggestion; afterwards both keys would name the same rock.
void TessaryAnalytics::SendRockSuggestionClicked(std::string_view rock) {
  AppManagerAnalytics::AnalyticsEvent(
      "RockSuggestionClicked",
      {{"Rock", rock}, {"SourceRock", Game().SelectedRockId()}, {"GameMode", Game().GameModeName()}});
}

void TessaryAnalytics::SendRockUnlocked(std::string_view rock) {
  AppManagerAnalytics::AnalyticsEvent(
      "RockUnlocked", {{"Rock", rock}, {"Collection", Game().CollectionOf(rock)}, {"GameMode", Game().GameModeName()}});
}

void TessaryAnalytics::SendUsedZoomPan(std::string_view eventName) {
  if (!Game().IsPaintingSessionActive()) return;
  AnalyticsData data{{"Rock", Game().SelectedRockId()}, {"GameMode", Game().GameModeName()}};
  if (Game().IsPaintByNumbers()) {
    // Outside paint-by-numbers the event goes out without colour keys; inside it, a missing number
    // drops the whole event.
    const auto number = Game().SelectedNumberButton();
    if (!number) return;
    AddSelectedNumber(data, *number, true);
  }
  AppManagerAnalytics::AnalyticsEvent(eventName, &data);
}

void TessaryAnalytics::SendHintRVRequested() {
  AnalyticsData data{{"Rock", Game().SelectedRockId()}, {"GameMode", Game().GameModeName()}};
  // Unlike zoom and pan, a hint without a selected number is still sent, only without the two
  // colour keys.
  if (const auto number = Game().SelectedNumberButton()) AddSelectedNumber(data, *number, false);
  AppManagerAnalytics::AnalyticsEvent("HintRVRequested", &data);
}

void TessaryAnalytics::SendHintUsed(int areaIndex, int areaPixelSize) {
  AnalyticsData data{{"Rock", Game().SelectedRockId()}, {"GameMode", Game().GameModeName()}};
  if (const auto number = Game().SelectedNumberButton()) AddSelectedNumber(data, *number, false);
  // Sent as given, without the shift to counting from one that "ColorNumber" gets.
  data.Add("AreaIndex", areaIndex);
  data.Add("AreaPixelSize", areaPixelSize);
  AppManagerAnalytics::AnalyticsEvent("HintUsed", &data);
}

void TessaryAnalytics::SendWallpaperSet() { SendRockEvent("SetWallpaper"); }

void TessaryAnalytics::SendSaveImage() { SendRockEvent("SaveImage"); }

// "IsApproved" is read from the gate manager during the call, so a choice stored later is not
// reflected.
void TessaryAnalytics::SendGateStateDetermined(std::string_view gateType) {
  AppManagerAnalytics::AnalyticsEvent(
      "GatePanelApprove", {{"IsFirstRun", Kelvorin::SDK::AppRun::IsFirstRun()},
                           {"Mode", gateType},
                           {"IsApproved", Components::Managers::AppGateManager::IsGDPRPersonalizationApproved()}});
}

void TessaryAnalytics::SendGDPRApprovalState(bool isApproved) {
  // The answer is carried by the event name alone; no parameters go with it.
  AppManagerAnalytics::AnalyticsEvent(isApproved ? "GDPRGateApproved" : "GDPRGateRejected");
}

void TessaryAnalytics::SendGDPRPanelShown() { AppManagerAnalytics::AnalyticsEvent("GDPRGateShow"); }

void TessaryAnalytics::SendFramerate(float averageFrameDuration) {
  const Services::DeviceStandIn& device = Services::DeviceStandIn::Instance();
  const int fps = GetRoundedFramerate::Perform(averageFrameDuration);
  AnalyticsData data{{"fps", fps},
                     {"activeTier", device.TierName()},
                     {"shaderLevel", device.ShaderLevel()},
                     {"graphicsDevType", device.GraphicsDeviceType()},
                     {"graphicsDevName", device.GraphicsDeviceName()},
                     {"devName", device.Name()},
                     {"devModel", device.Model()}};
  AppManagerAnalytics::AnalyticsEvent("FirstFPS", &data);
  // The same parameters go out a second time under a name that gives the verdict. Only the top
  // bucket counts as fast: an average of 0.045 s is bucket 20 and sends "FirstFPS-Slow".
  AppManagerAnalytics::AnalyticsEvent(fps == 30 ? "FirstFPS-Fast" : "FirstFPS-Slow", &data);
}

void TessaryAnalytics::SendAppStateChanged(std::string_view current, std::string_view next, float timeSpent) {
  AppManagerAnalytics::AnalyticsEvent(
      "ChangeAppState", {{"FromState", current}, {"ToState", next}, {"TimeSpent", Seconds(timeSpent, 2)}});
}

// The duration is the whole real time since the start, not the time since onboarding began, and
// has three decimals where the other durations have two.
void TessaryAnalytics::SendOnboardingDone() {
  AppManagerAnalytics::AnalyticsEvent(
      "OnboardingDone", {{"Duration", Seconds(Engine::Time::RealTime(), 3)}, {"GameMode", Game().GameModeName()}});
}

void TessaryAnalytics::SendPlonkDataLoadRequest(const PaintingLoadFlags& data) {
  Kelvorin::SDK::KelvorinAnalytics::SendCrashLog(Kelvorin::Format(
      "[CLT/PlonketData]:  Load ~  ~ isPremade: {0} ~ isGuide: {1} ~ isLevel: {2} ~ isPreview: {3} ~ isGift: {4} ~ "
      "isQuest: {5}",
      data.IsPremade, data.IsGuide, data.IsLevel, data.IsPreview, data.IsGift, data.IsQuest));
}

void TessaryAnalytics::SendError(std::string_view type, std::string_view message) {
  Kelvorin::SDK::KelvorinAnalytics::Send("Error", {{"type", type}, {"message", message}});
}

void TessaryAnalytics::SendException(std::string_view type, const std::exception& error) {
  // Only the text of `what()` is passed on; the exception's own class is lost unless `type` names
  // it.
  SendError(type, error.what());
}

}  // namespace Tessary
