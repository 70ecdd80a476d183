#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tessary {

/// The older gallery and album widgets and the dormant free-paint lesson, which no screen of the game shows.
void RegisterLegacyGalleryComponents(Engine::TypeRegistry& registry);

}  // namespace Tessary
