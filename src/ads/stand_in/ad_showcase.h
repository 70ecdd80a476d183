#pragma once

#include <memory>

namespace Engine {
class Object;
}

namespace Tessary {
class ThemedRockCollection;
}

/// What the stand-in's ads advertise: the game's own collections, one after another.
namespace Tessary::AdStandIn::AdShowcase {

/// The next shown collection of the catalogue, in turn; none when the catalogue cannot be read.
std::shared_ptr<ThemedRockCollection> Next();

/// Fills the named parts of an ad view below `view` from `collection`: "Far" and "Near" take its background,
/// "Title" its name, "Tagline" its rock count, "Icon0" to "Icon2" (each with a "Picture") its first rocks' icons.
/// Parts the view lacks are skipped; with no collection the view keeps its own texts.
void Fill(Engine::Object& view, const ThemedRockCollection* collection);

}  // namespace Tessary::AdStandIn::AdShowcase
