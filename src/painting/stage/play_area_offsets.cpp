/*
 * Registers the four offsets under their field names, so that scene data can fill them; nothing is
 * computed here.
 */
#include "painting/stage/play_area_offsets.h"

namespace Tessary {

void PlayAreaOffsets::Describe(Engine::RecordFields<PlayAreaOffsets>& fields) {
  fields.Field("SuperWide", &PlayAreaOffsets::SuperWide)
      .Field("Wide", &PlayAreaOffsets::Wide)
      .Field("Tablet", &PlayAreaOffsets::Tablet)
      .Field("Iphone4", &PlayAreaOffsets::Iphone4);
}

}  // namespace Tessary
