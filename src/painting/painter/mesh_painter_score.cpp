// Painted-area bookkeeping, progress and completion, and the mid-paint advertisements.
#include <algorithm>

#include "ads/ad_manager.h"
#include "data/settings/game_settings.h"
#include "engine/time/time.h"
#include "foundation/logging/null_guards.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/painter_context.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {
namespace {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;

// Returns a reference, so a missing colour needs a string that outlives the call; the static one
// serves for that.
const std::string& NameOf(const std::shared_ptr<CreateElementPlonketColor>& color) {
  static const std::string none;
  return color ? color->Name() : none;
}

}  // namespace

const std::vector<IndexedColor>& MeshPainter::IndexedColors() const {
  return ThrowIfNull(_indexedColoringData.get())->Colors;
}

const IndexedColor* MeshPainter::GetIndexedColor(const std::string& colorId) const {
  return ThrowIfNull(_indexedColoringData.get())->Find(colorId);
}

// Looking up a number without a list creates an empty one, so even the progress and completion
// queries built on this change _coloredIndexing and cannot be const.
std::vector<int>& MeshPainter::PaintedList(const std::string& colorId) { return _coloredIndexing[colorId]; }

// _coloredAreas takes the latest colour of an area in every mode, while the lists by number are
// kept only outside free paint. An area enters a list once, which lets the completion tests
// compare sizes alone, and the event is raised only for a new entry.
void MeshPainter::AddColoredAreaEntry(int area, const std::string& colorName) {
  _coloredAreas[area] = colorName;
  if (PainterContext::Mode() == GameMode::FreePaint) return;
  std::vector<int>& painted = PaintedList(colorName);
  if (std::find(painted.begin(), painted.end(), area) != painted.end()) return;
  painted.push_back(area);
  IndexedColorPainted.Invoke();
}

// Replays the saved paint through the same path as fresh paint, so outside free paint listeners
// hear IndexedColorPainted for each newly listed area. Nothing is cleared first: entries already
// recorded stay.
void MeshPainter::InitializePaintedAreasData() {
  for (const auto& [area, entry] : ThrowIfNull(plonketData_.get())->GetPaintDic(1))
    AddColoredAreaEntry(entry->valFrom, entry->colorID);
}

int MeshPainter::GetTotalColoredAreaCount() const { return _colorWeightData.GetAreasCount(false); }

int MeshPainter::GetColoredAreaCount() const {
  const GameMode mode = PainterContext::Mode();
  const GameSettings& settings = *ThrowIfNull(GameSettings::Current());
  const std::string& empty = NameOf(settings.GetEmptyColor(mode));
  const std::string& unpainted = NameOf(settings.GetUnpaintedColor(mode, ColorType));
  // An entry counts only if its colour name is neither the empty nor the unpainted one, so with
  // one of three recorded areas still unpainted the count is 2.
  return static_cast<int>(std::count_if(_coloredAreas.begin(), _coloredAreas.end(), [&](const auto& entry) {
    return entry.second != empty && entry.second != unpainted;
  }));
}

bool MeshPainter::CheckAllAreasFilled() const { return GetTotalColoredAreaCount() == GetColoredAreaCount(); }

// A fraction, not a value out of 100: 3 painted areas of 12 give 0.25.
float MeshPainter::GetColoredAreaPercentage() const {
  return static_cast<float>(GetColoredAreaCount()) / static_cast<float>(GetTotalColoredAreaCount());
}

bool MeshPainter::IsFullyPainted() const { return IsFullyPainted(PainterContext::Mode()); }

// Free paint compares area totals; any other mode needs every number's list to be full. A
// numbering without numbers counts as fully painted, since all_of is true on an empty range.
bool MeshPainter::IsFullyPainted(GameMode mode) const {
  if (mode == GameMode::FreePaint) return CheckAllAreasFilled();
  // Read without making the painted lists: a number without one has painted nothing.
  return std::all_of(IndexedColors().begin(), IndexedColors().end(), [this](const IndexedColor& number) {
    const auto painted = _coloredIndexing.find(number.ColorId);
    const std::size_t count = painted == _coloredIndexing.end() ? 0 : painted->second.size();
    return count == number.ColorRefId.size();
  });
}

// Goes through PaintedList, unlike IsFullyPainted, so it creates missing lists as it goes, up to
// the first incomplete number.
bool MeshPainter::IsFullyIndexedPainted() {
  return std::all_of(IndexedColors().begin(), IndexedColors().end(),
                     [this](const IndexedColor& number) { return IsIndexedComplete(number); });
}

namespace {

const IndexedColor& NumberAt(const std::vector<IndexedColor>& numbers, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= numbers.size())
    throw Engine::RangeError("number index out of range: index=" + std::to_string(index) +
                             ", count=" + std::to_string(numbers.size()));
  return numbers[static_cast<std::size_t>(index)];
}

}  // namespace

bool MeshPainter::IsIndexedComplete(int index) { return IsIndexedComplete(NumberAt(IndexedColors(), index)); }

// Comparing sizes is enough only because AddColoredAreaEntry never lists an area twice.
bool MeshPainter::IsIndexedComplete(const IndexedColor& number) {
  return PaintedList(number.ColorId).size() == number.ColorRefId.size();
}

float MeshPainter::GetIndexedProgress(int index) { return GetIndexedProgress(NumberAt(IndexedColors(), index)); }

float MeshPainter::GetIndexedProgress(const IndexedColor& number) {
  return static_cast<float>(PaintedList(number.ColorId).size()) / static_cast<float>(number.ColorRefId.size());
}

bool MeshPainter::CheckIsPainted(const IndexedColor& number, int area) const {
  // Uses find because a const method cannot create the list. A number without one throws instead
  // of answering false, so its list must exist before this is called.
  const auto painted = _coloredIndexing.find(number.ColorId);
  if (painted == _coloredIndexing.end())
    throw Engine::InvalidOperationError("no painted list for number: colorId=" + number.ColorId);
  return std::find(painted->second.begin(), painted->second.end(), area) != painted->second.end();
}

float MeshPainter::MeanIndexedProgress() {
  const std::vector<IndexedColor>& numbers = IndexedColors();
  // A rock without numbers has made no progress, rather than an undefined one.
  if (numbers.empty()) return 0;
  float sum = 0;
  // Every number weighs the same whatever its size: one number at 1 of 1 and another at 0 of 9
  // give 0.5, though only one area in ten is painted.
  for (const IndexedColor& number : numbers) sum += GetIndexedProgress(number);
  return sum / static_cast<float>(numbers.size());
}

// Sets skipAd for a painting already past the middle, which silences the halfway advertisement in
// CheckForAdShow. The test is strict, so a mean of exactly 0.5 does not skip.
void MeshPainter::CheckCurrentPRogress() {
  skipAd = false;
  if (MeanIndexedProgress() > 0.5F) skipAd = true;
}

void MeshPainter::CheckForAdShow() {
  if (PainterContext::Mode() == GameMode::PaintByNumbers) {
    if (skipAd) return;
    // adShown works as a latch: the first check at or above half starts the routine, later ones do
    // nothing, and falling below half arms it again. It is set even when the routine then finds no
    // advertisement available.
    if (MeanIndexedProgress() < 0.5F) {
      adShown = false;
    } else if (!adShown) {
      StartRoutine(ShowAdCR(AdFlow::CreateMid));
      adShown = true;
    }
    return;
  }
  // Despite its name, timeSinceLastAd holds the game time of the last attempt. With 500 stored and
  // an interval of 300, the routine starts once the clock passes 800. An interval of zero or less
  // turns the timer off.
  const float elapsed = static_cast<float>(Engine::Time::GameTime()) - timeSinceLastAd;
  if (intervalBetweenAds > 0 && elapsed > intervalBetweenAds) StartRoutine(ShowAdCR(AdFlow::CreateMidTimer));
}

Engine::Routine MeshPainter::ShowAdCR(AdFlow flow) {
  AdManager* ads = AdManager::Instance();
  // Leaving here does not touch timeSinceLastAd, so an elapsed timer stays elapsed and the next
  // check tries again.
  if (!ads || !ads->IsAvailable(flow, true)) co_return;
  PlonketUI::BusyPanelShow(true);
  // Takes the overlay down when the routine ends, also when it dies in the wait with its rock destroyed or put away:
  // a busy overlay left up would block the whole screen.
  struct OverlayDown {
    OverlayDown() = default;
    OverlayDown(const OverlayDown&) = delete;
    OverlayDown& operator=(const OverlayDown&) = delete;
    ~OverlayDown() { PlonketUI::BusyPanelHide(); }
  } overlay;
  co_await Engine::WaitForSeconds{1};
  // The manager is looked up again because the pointer taken before the wait may no longer be
  // valid a second later.
  if (AdManager* later = AdManager::Instance()) later->ShowIfAvailable(flow);
  timeSinceLastAd = static_cast<float>(Engine::Time::GameTime());
}

}  // namespace Tessary
