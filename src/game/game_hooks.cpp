/*
 * Wires the game into the lower layers, which call back through installed interfaces instead of
 * including game code. One adapter object answers the analytics questions about mode, rock,
 * selection and progress, while lambdas in the data hook table reach the painting, notifications,
 * texts and remote values. They look up the managers and the painter when called and hold no
 * state. Most of them therefore have an answer for the time before a manager exists, such as an
 * empty string, null, false or 0.
 */
#include "game/game_hooks.h"

#include "ads/ad_manager_services_link.h"
#include "data/data_hooks.h"
#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "engine/render/texture.h"
#include "engine/scene/enum_names.h"
#include "game/collections/rock_collection_manager.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/painter/mesh_painter.h"
#include "services/links/game_state_link.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/create/indexed_color_button.h"
#include "ui/notifications/notification_panel.h"
#include "ui/shell/ui_texts.h"

namespace Tessary {
namespace {

/// What the analytics events read of the game.
class GameStateReader final : public Services::GameStateLink {
 public:
  std::string GameModeName() const override { return Engine::EnumName(TessaryManager::GameMode()); }
  std::string CurrentRockId() const override {
    const PlonketData* data = TessaryManager::CurrentData();
    // `proto` holds the rock's id in the painting data; with no painting open the id is empty.
    return data ? data->proto : std::string();
  }
  std::string SelectedRockId() const override {
    const auto& selection = RockCollectionManager::CurrentSelection();
    // Two things may be absent: the selection itself, and the rock inside a selection made from a
    // button without one.
    return selection && selection->Rock ? selection->Rock->PrefabId() : std::string();
  }
  bool IsFullyPainted() const override {
    const MeshPainter* painter = TessaryManager::CurrentPainter();
    return painter && painter->IsFullyPainted(TessaryManager::GameMode());
  }
  float PaintedShare() const override {
    const MeshPainter* painter = TessaryManager::CurrentPainter();
    return painter ? painter->GetColoredAreaPercentage() : 0;
  }
  bool IsPaintingSessionActive() const override {
    const PlonketCreate* session = PlonketCreate::Instance();
    return session && session->IsPainting();
  }
  std::optional<Services::SelectedNumber> SelectedNumberButton() const override {
    const PaintByNumbersManager* manager = PaintByNumbersManager::Instance();
    const IndexedColorButton* button = manager ? manager->SelectedButton() : nullptr;
    // A number counts as selected only when the button, a colour index of 0 or more and the colour
    // are all present; the colour check also guards the dereference below.
    if (!button || PaintByNumbersManager::SelectedColorIndex < 0 || !PaintByNumbersManager::SelectedColor)
      return std::nullopt;
    return Services::SelectedNumber{button->GetObject().Name(), PaintByNumbersManager::SelectedColorIndex,
                                    PaintByNumbersManager::SelectedColor->Name()};
  }
  std::string CollectionOf(std::string_view rockId) const override {
    const RockCollectionManager* collections = RockCollectionManager::Instance();
    if (!collections) return {};
    // Searches the collections in order, so a rock listed in two of them is reported under the
    // first. Empty rock entries are passed over, and an unknown id gives an empty name.
    for (const auto& collection : collections->Collections())
      for (const auto& rock : collection->Rocks())
        if (rock && rock->PrefabId() == rockId) return collection->AssetName();
    return {};
  }
};

}  // namespace

void InstallGameHooks::Perform() {
  // Static because its address is handed to the link, which may use it long after this function
  // has returned.
  static GameStateReader gameState;
  Services::GameStateLink::Install(&gameState);
  InstallAdManagerLink::Perform();

  // `InstallGameDataHooks` assigns the first four of these entries too, so whichever of the two
  // runs later decides what they do.
  DataHooks& hooks = DataHooks::Installed();
  hooks.CurrentData = [] { return TessaryManager::CurrentDataShared(); };
  hooks.DisposeCurrentRock = [] {
    if (TessaryManager* manager = TessaryManager::Instance()) manager->DisposeCurrentRock();
  };
  hooks.RenderRockIcon = []() -> std::shared_ptr<Engine::Texture> {
    TessaryManager* manager = TessaryManager::Instance();
    if (!manager || !TessaryManager::CurrentRock()) return nullptr;
    // Starts out null and is passed to the render as its target, so the caller receives whatever
    // the render leaves here.
    std::shared_ptr<Engine::Texture> icon;
    manager->RenderRockOnOrigin(icon, RockOriginRenderingMode::Icon);
    return icon;
  };
  hooks.IsCurrentRockFullyPainted = [] {
    const MeshPainter* painter = TessaryManager::CurrentPainter();
    // Asks for the current game mode, the same question that `GameStateReader::IsFullyPainted`
    // answers for analytics.
    return painter && painter->IsFullyPainted(TessaryManager::GameMode());
  };
  hooks.ShowNotification = [](std::string_view text) { NotificationPanel::ShowNotification(text); };
  hooks.Translate = [](std::string_view phrase) { return UiTexts::Get(phrase); };
  hooks.RemoteInt = [](std::string_view key, int defaultValue) {
    return Kelvorin::SDK::RemoteConfigHelper::GetInt(key, defaultValue);
  };
  hooks.RemoteString = [](std::string_view key, std::string_view defaultValue) {
    return Kelvorin::SDK::RemoteConfigHelper::GetString(key, defaultValue);
  };
}

}  // namespace Tessary
