/*
 * Enters the component types of the application, painting, backgrounds, audio, collections,
 * onboarding and notifications into the registry it is given, then hands the same registry on to
 * the legacy group. It creates no components and keeps no reference to the registry.
 */
#include "game/game_registration.h"

#include "engine/scene/type_registry.h"
#include "game/app/app_manager.h"
#include "game/app/game_loader.h"
#include "game/audio/audio_manager.h"
#include "game/audio/legacy/plonket_music_manager.h"
#include "game/audio/legacy/plonket_sound.h"
#include "game/audio/music_manager.h"
#include "game/audio/plonket_audio_manager.h"
#include "game/backgrounds/background_changer.h"
#include "game/backgrounds/background_manager.h"
#include "game/backgrounds/painting_background.h"
#include "game/collections/rock_button_icon_manager.h"
#include "game/collections/rock_collection_manager.h"
#include "game/legacy/legacy_registration.h"
#include "game/notifications/notif_helper.h"
#include "game/onboarding/on_boarding_manager.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"

namespace Tessary {

// A new component of the game flow needs its own line here before scene data can name it. The
// registry has to be filled before the first scene that uses these types is read.
void RegisterGameComponents(Engine::TypeRegistry& registry) {
  registry.Register<AppManager>();
  registry.Register<GameLoader>();
  registry.Register<TessaryManager>();
  registry.Register<PlonketCreate>();
  registry.Register<BackgroundManager>();
  registry.Register<BackgroundChanger>();
  registry.Register<PaintingBackground>();
  registry.Register<AudioManager>();
  registry.Register<PlonketAudioManager>();
  registry.Register<MusicManager>();
  registry.Register<PlonketMusicManager>();
  registry.Register<PlonketSound>();
  registry.Register<RockCollectionManager>();
  registry.Register<RockButtonIconManager>();
  registry.Register<OnBoardingManager>();
  registry.Register<NotifHelper>();
  RegisterLegacyGameComponents(registry);
}

}  // namespace Tessary
