#pragma once

namespace Engine {
class Application;
class TypeRegistry;
}  // namespace Engine

namespace Kelvorin {

/// Registers the foundation's component types, so that scene data can name them. Call once at start-up, before
/// scene data is read.
void RegisterFoundationComponents(Engine::TypeRegistry& registry);

/// Feeds key presses to `KeyInput` once a frame, before the scene's Update, makes the UI event system skip the hits
/// that `ButtonWithAlpha` turns away, and loads the main-thread dispatcher. Call once, after the engine's controls
/// are attached and before the first scene loads.
void AttachFoundation(Engine::Application& application);

}  // namespace Kelvorin
