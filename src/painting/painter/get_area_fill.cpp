/*
 * Divides the entries flagged as the player's by all entries; a null entry counts only in the
 * divisor, so three of four with one null give 0.75.
 */
#include "painting/painter/get_area_fill.h"

#include "data/paintings/plonket_data.h"
#include "game/tessary_manager.h"

namespace Tessary {

float GetAreaFill::Perform() {
  const PlonketData* painting = TessaryManager::CurrentData();
  return painting ? Of(*painting) : 0;
}

float GetAreaFill::Of(const PlonketData& painting) {
  if (!painting.paints || painting.paints->empty()) return 0;
  int user = 0;
  for (const auto& entry : *painting.paints) user += entry && entry->user;
  return static_cast<float>(user) / static_cast<float>(painting.paints->size());
}

}  // namespace Tessary
