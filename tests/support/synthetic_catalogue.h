#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tessary {
class PatternAtlas;
class PlonketCreateData;
}  // namespace Tessary

namespace Tessary::Testing {

/// One colour group of a made-up catalogue: colours `<Name>1` to `<Name><Count>`, each patterned when `Pattern`
/// names a sprite.
struct SyntheticGroup {
  std::string Name;
  int Count = 4;
  std::string Pattern;
};

/// A colour catalogue on a new object of the current scene: the groups in one category "all", distinct shades, a
/// guide group "guide" of `guideColors` colours, and a pattern atlas of the sprites "dots" and "empty" (names only)
/// unless `atlas` is given.
PlonketCreateData& MakeSyntheticCatalogue(const std::vector<SyntheticGroup>& groups, int guideColors = 0,
                                          std::shared_ptr<PatternAtlas> atlas = nullptr);

}  // namespace Tessary::Testing
