/*
 * Repairs a saved painting in two passes over its painted areas, at most once per rock and
 * application version. The first pass moves areas to the colour id of a number that lists them;
 * the second collects and removes those still without a match. The order matters, because removing
 * first would drop areas that only needed a new id.
 */
#include "painting/painter/validate_indexed_coloring.h"

#include <vector>

#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "foundation/logging/component_logging.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/rock_indexed_color_version.h"

namespace Tessary {

using namespace Kelvorin::Extended::Common::Extensions;

bool ValidateIndexedColoring::Applies(const RockData& rock, const PlonketData& painting) {
  return painting.isPBN && !painting.isGift && painting.proto == rock.PrefabId();
}

void ValidateIndexedColoring::Perform(const RockData& rock, MeshPainter& painter, PlonketData& painting) {
  if (!Applies(rock, painting)) return;
  const std::string& rockId = rock.PrefabId();
  if (!RockIndexedColorVersion::CheckUpdateRequired(rockId)) return;
  // Marked before the work, so a painting with no painted areas also uses up this version's check.
  RockIndexedColorVersion::SaveVersionUpdate(rockId);

  AreaDictionary& paints = painting.GetPaintDic(1);
  if (paints.Empty()) return;
  LogMessage(painter, "Updating colored information: rock={0}", rockId);
  const std::vector<IndexedColor>& numbers = painter.IndexedColors();

  for (const auto& [area, entry] : paints) {
    for (const IndexedColor& number : numbers) {
      // An area saved under id A but listed by the number with id B becomes B here; one that no
      // number lists keeps A and is left to the second pass.
      if (!number.ContainsRef(area) || number.ColorId == entry->colorID) continue;
      LogWarning(painter, "Located painted area with wrong color name: name={0}, id={1}", number.ColorId, area);
      entry->colorID = number.ColorId;
      break;
    }
  }

  // Keys are gathered first so that the dictionary is not changed while it is being iterated.
  std::vector<int> removed;
  for (const auto& [area, entry] : paints) {
    const IndexedColor* number = painter.GetIndexedColor(entry->colorID);
    if (!number) {
      LogWarning(painter, "user color no longer exists in indexed coloring data: color={0}", entry->colorID);
      removed.push_back(area);
    } else if (!number->ContainsRef(area)) {
      LogWarning(painter, "user colored area no longer exists in indexed coloring data: color={0}, area={1}",
                 entry->colorID, area);
      removed.push_back(area);
    }
  }
  for (const int area : removed) paints.Remove(area);

  painting.Save(false, true, false);
}

}  // namespace Tessary
