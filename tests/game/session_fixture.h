#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/library/plonket_library.h"
#include "data/paintings/plonket_data.h"
#include "engine/scene/object.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "painting/painter/painted_rock_fixture.h"
#include "ui/play/play_area.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::Testing {

/// The painted rock of `PaintedRockTest` as the rock on screen of a game state controller, with a painting session
/// and the painting library, in free paint. No ad manager: every ad is refused, so each step runs at once. Records
/// the session's state changes and the play menu's layouts.
class SessionTest : public PaintedRockTest {
 protected:
  void SetUp() override {
    PaintedRockTest::SetUp();
    library = &Engine::Object::Create("Library").AddComponent<PlonketLibrary>();
    manager = &Engine::Object::Create("TessaryManager").AddComponent<TessaryManager>();
    session = &Engine::Object::Create("PlonketCreate").AddComponent<PlonketCreate>();
    Engine::Object& playObject = Engine::Object::Create("Play", &TessaryUI::Instance()->GetTransform());
    play = &playObject.AddComponent<PlayArea>();
    TessaryUI::Instance()->Play = play;
    play->PlayMenuActivated.AddListener(*play, [this](PlayMenuMode mode) { playModes.push_back(mode); });
    session->StateChanged.AddListener(*session, [this](PlonketCreate::StateType state) { states.push_back(state); });
  }
  void TearDown() override {
    TessaryManager::SetCurrentRock(nullptr, nullptr);
    PaintedRockTest::TearDown();
  }

  /// `painting` on the rock, as the mode managers leave it before a session starts.
  void PutOnRock(std::shared_ptr<PlonketData> painting) {
    TessaryManager::SetCurrentRock(&painter->GetObject(), painting);
    Bind(std::move(painting));
  }
  static int Stored(const char* key) { return Kelvorin::SDK::KelvorinPrefs::Store().GetInt(key, 0); }
  /// Whether the analytics event `name` was sent.
  bool Sent(std::string_view name) const { return Logged("Sent an Analytics Event: " + std::string(name) + " "); }

  PlonketLibrary* library = nullptr;
  TessaryManager* manager = nullptr;
  PlonketCreate* session = nullptr;
  PlayArea* play = nullptr;
  std::vector<PlonketCreate::StateType> states;
  /// The layouts the play menu was shown in.
  std::vector<PlayMenuMode> playModes;
};

}  // namespace Tessary::Testing
