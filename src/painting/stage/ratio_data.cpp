/*
 * Registers the three scale factors by name for scene data; a factor left out stays 0.
 */
#include "painting/stage/ratio_data.h"

namespace Tessary {

void RatioData::Describe(Engine::RecordFields<RatioData>& fields) {
  fields.Field("WideMultiplier", &RatioData::WideMultiplier)
      .Field("TabletRatio", &RatioData::TabletRatio)
      .Field("Iphone4Ratio", &RatioData::Iphone4Ratio);
}

}  // namespace Tessary
