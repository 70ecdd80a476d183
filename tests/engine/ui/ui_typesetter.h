#pragma once

namespace Engine {
class Typesetter;
}

namespace Engine::Testing {

/// A typesetter over the game's standard fonts, made once per test program and handed to `Text`. Kept apart from
/// the GL headers, whose pixel rectangle shares a name with the atlas's.
Typesetter& UiTypesetter();

}  // namespace Engine::Testing
