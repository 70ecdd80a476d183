/*
 * Cross-fades a menu track and a collection track and applies mute and sound mode to them. The
 * play methods cancel running fades, restart their own track and start a pair of new fades through
 * the tween system. Mute and VolumeMul act apart from the fades: Update passes their product to
 * both tracks each frame. Awake must create the tracks before any play method is called.
 */
#include "game/audio/music_manager.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_system.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/tessary_manager.h"
#include "platform/log.h"

namespace Tessary {

namespace {
/// Below this a fade's end counts as silence, and the track stops there.
constexpr float kSilence = 0.001F;
}  // namespace

void MusicManager::Describe(Engine::Fields<MusicManager>& fields) {
  fields.Field("FadeDuration", &MusicManager::FadeDuration)
      .Field("MainMenuStartFade", &MusicManager::MainMenuStartFade)
      .Field("VolumeMul", &MusicManager::VolumeMul);
}

void MusicManager::Awake() {
  SingletonComponent::Awake();
  // Resets the factor whatever value the described field brought in.
  VolumeMul = 1;
  currentSource_ = nullptr;

  Engine::Object& owner = Engine::Object::Create("MusicSourceOwner", &GetTransform());
  _musicSourceOwner = &owner;
  _menuMusic = std::make_unique<MusicSource>(std::string(MenuSourceId), owner.AddComponent<Engine::AudioSource>());
  _levelMusic = std::make_unique<MusicSource>(std::string(LevelSourceId), owner.AddComponent<Engine::AudioSource>());

  Mute(Kelvorin::SDK::KelvorinPrefs::GetOrCreate(_muteKey, false));
}

void MusicManager::Start() {
  // A second music player fails its creation and stays without tracks; it must then do nothing.
  if (!_menuMusic) return;
  // The mode may be settled before or after this component starts: a known mode is applied now, a
  // later one through the listener.
  if (TessaryManager::IsSoundModeDetermined) {
    const TessaryManager* game = TessaryManager::Instance();
    // Without a game manager the mode counts as None, which mutes both tracks.
    DetermineAllowedTracks(game ? game->SoundMode() : SoundMode::None);
  } else {
    TessaryManager::SoundModeDetermined.AddListener(this, &MusicManager::OnSoundModeDetermined);
  }
}

void MusicManager::OnSoundModeDetermined(SoundModeDetermination determination) {
  DetermineAllowedTracks(determination.SoundMode);
}

void MusicManager::Update() {
  if (!_menuMusic) return;
  // Muting gives a factor of 0 and leaves the fades' own volumes alone, so they keep moving
  // unheard.
  const float mul = VolumeMul * (muted_ ? 0.0F : 1.0F);
  _menuMusic->SetVolumeMul(mul);
  _levelMusic->SetVolumeMul(mul);
}

void MusicManager::OnDestroy() {
  // The fades hold the tracks by reference; none may outlive them.
  CancelFades();
  TessaryManager::SoundModeDetermined.RemoveListener(this, &MusicManager::OnSoundModeDetermined);
}

std::string MusicManager::CurrentSourceId() const { return currentSource_ ? currentSource_->Id() : std::string(); }

void MusicManager::Mute(bool muted) {
  muted_ = muted;
  Kelvorin::SDK::KelvorinPrefs::Set(_muteKey, muted);
}

void MusicManager::DetermineAllowedTracks(Tessary::SoundMode mode) {
  // None mutes both tracks, MusicAndAmbient neither, and any other mode leaves the menu track
  // alone audible.
  _menuMusic->IsMuted = mode == SoundMode::None;
  _levelMusic->IsMuted = mode != SoundMode::MusicAndAmbient;
}

void MusicManager::PlayMenuTrack(Engine::AudioClipRef clip) {
  Platform::Log::Info("PlayingMenuTrack: track=" + AudioClipExtensions::GetName(clip, "null"));
  // Must come first: a fade-out still running on this track would stop it on completion, just
  // after its restart.
  CancelFades();
  _menuMusic->SetClip(std::move(clip));
  _menuMusic->Play();
  // The flag is read here before the next line sets it, so the long start fade is used once. A
  // collection track played earlier sets it too, and the menu then gets the short fade.
  Fade(*_menuMusic, playedTrack_ ? FadeDuration : MainMenuStartFade, 1);
  playedTrack_ = true;
  currentSource_ = _menuMusic.get();
  Fade(*_levelMusic, FadeDuration, 0);
}

void MusicManager::PlayCollectionTrack(Engine::AudioClipRef clip, float volume) {
  Platform::Log::Info("PlayingCollectionTrack: track=" + AudioClipExtensions::GetName(clip, "null"));
  CancelFades();
  _levelMusic->SetClip(std::move(clip));
  _levelMusic->Play();
  playedTrack_ = true;
  currentSource_ = _levelMusic.get();
  Fade(*_menuMusic, FadeDuration, 0);
  Fade(*_levelMusic, FadeDuration, volume);
}

// Starts from the source's present volume and does not cancel an earlier fade. The play methods do
// that beforehand, as two tweens on one source would both write its volume.
void MusicManager::Fade(MusicSource& source, float duration, float target) {
  MusicSource* faded = &source;
  Engine::Tween tween = Engine::TweenSystem::Main().To<float>([faded] { return faded->Volume; },
                                                              [faded](float volume) { faded->Volume = volume; }, target,
                                                              duration < 0 ? 0 : duration);
  // Real time: the music keeps moving while the game stands paused.
  tween.SetEase(Engine::Ease::Linear).SetUnscaledTime().SetTarget(this);
  // The test is on the target, so a collection track asked for at volume 0 also stops when its
  // fade ends.
  if (target < kSilence) tween.OnComplete([faded] { faded->Stop(); });
}

void MusicManager::CancelFades() { Engine::TweenSystem::Main().KillAll(this); }

}  // namespace Tessary
