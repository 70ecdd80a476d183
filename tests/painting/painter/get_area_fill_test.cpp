/*
 * Checks that the fill is the number of entries flagged as the player's divided by all entries of
 * the painting.
 */
#include "painting/painter/get_area_fill.h"

#include <gtest/gtest.h>

#include "data/paintings/plonket_data.h"

namespace Tessary {
namespace {

TEST(GetAreaFill, IsTheShareOfEntriesThePlayerPainted) {
  const std::pair<std::vector<bool>, float> cases[] = {{{}, 0}, {{true, true, false, true}, 0.75F}, {{false}, 0}};
  for (const auto& [userFlags, share] : cases) {
    auto painting = PlonketData::New(true);
    painting->paints = std::make_shared<PaintList>();
    int area = 1;
    for (const bool user : userFlags)
      painting->paints->push_back(std::make_shared<PaintData>(1, area++, "basic1", Engine::Vector2(0), user));
    // Three flags of four give 0.75; an empty list must give 0, not the NaN of 0 / 0.
    EXPECT_FLOAT_EQ(GetAreaFill::Of(*painting), share) << userFlags.size();
  }
  EXPECT_EQ(GetAreaFill::Perform(), 0) << "no painting on screen";
}

}  // namespace
}  // namespace Tessary
