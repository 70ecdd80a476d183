/*
 * Builds a rock from a template at start, paints it as far as the chosen pose asks and aims the
 * main camera at it. `Start` runs the steps in order: settings and game mode, the rock,
 * `PoseRock`, the numbers, then `PointCamera`. Three poses are complete when `Start` ends. The
 * mid-fill may instead leave a brush running, and `Update` counts frames down and then disables
 * the painter; `posed_` tells when that is over.
 */
#include "painting/stage/rock_stage_painter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "data/catalogue/plonket_create_data.h"
#include "data/paintings/plonket_data.h"
#include "data/settings/game_settings.h"
#include "engine/core/failure.h"
#include "engine/render/components/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/transform.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/rock_numbers.h"

namespace Tessary {
namespace {

/// The area of `number` with the most room round its label, and that label: where a tap fills the biggest piece.
const AreaLabel* RoomiestLabel(const IndexedColoringData& numbering, const IndexedColor& number) {
  // Strictly greater, so the first label wins a tie: radii 4, 7, 7 pick the second. Stays null
  // when no label belongs to the number, which the caller must check.
  const AreaLabel* best = nullptr;
  for (const AreaLabel& label : numbering.Labels)
    if (number.ContainsRef(label.AreaIndex) && (!best || label.Radius > best->Radius)) best = &label;
  return best;
}

// Turns both a missing catalogue and an unknown name into a failure that says which it was, so the
// result is never null.
std::shared_ptr<CreateElementPlonketColor> CatalogueColor(const std::string& name) {
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  if (!catalogue) throw Engine::NullError("RockStagePainter: the scene has no colour catalogue");
  auto color = catalogue->GetColorByName(name);
  if (!color) throw Engine::NullError("RockStagePainter: the catalogue has no colour " + name);
  return color;
}

}  // namespace

void RockStagePainter::Describe(Engine::Fields<RockStagePainter>& fields) {
  fields.Field("Rock", &RockStagePainter::Rock)
      .Field("Pose", &RockStagePainter::Pose)
      .Field("Number", &RockStagePainter::Number)
      .Field("FillFrames", &RockStagePainter::FillFrames)
      .Field("Zoom", &RockStagePainter::Zoom)
      .Field("ZoomCentre", &RockStagePainter::ZoomCentre);
}

void RockStagePainter::Start() {
  // Settings that are already published are kept. This and the game mode come before the rock is
  // made, so both are in place for whatever its components read.
  if (!GameSettings::Current()) GameSettings::SetCurrent(GameSettings::LoadShipped());
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  Engine::Object& rock = Engine::SceneLoader::InstantiateTemplate(Rock);
  rock_ = &rock;
  auto* painter = rock.GetComponent<MeshPainter>();
  // Checked before `PoseRock`, which dereferences the numbering without a test.
  if (!painter || !painter->GetIndexedColoringData())
    throw Engine::InvalidOperationError("RockStagePainter: " + Rock + " has no painter with numbers");
  PoseRock(*painter);
  if (auto* numbers = rock.GetComponent<RockNumbers>()) numbers->SetShown(true);
  PointCamera();
}

void RockStagePainter::PoseRock(MeshPainter& painter) {
  const IndexedColoringData& numbering = *painter.GetIndexedColoringData();
  const int count = static_cast<int>(numbering.Colors.size());
  // An empty numbering must stop here, since the clamp below would have the impossible range 1 to
  // 0.
  if (count == 0) throw Engine::InvalidOperationError("RockStagePainter: " + Rock + " has no numbers");
  // From a number counted from 1 to an index from 0: with nine colours, 0 becomes index 0, 4
  // becomes 3 and 12 becomes 8.
  const int selected = Engine::Clamp(Number, 1, count) - 1;

  // The painting: every number for the finished pose, those before the selected one for the poses part way.
  const int paintedNumbers = Pose == RockStagePose::Finished                                        ? count
                             : Pose == RockStagePose::Highlighted || Pose == RockStagePose::MidFill ? selected
                                                                                                    : 0;
  auto painting = PlonketData::New();
  // Numbers are painted in list order up to, but not including, the selected one: `Number` 4
  // paints indices 0 to 2 in the part-way poses.
  for (int position = 0; position < paintedNumbers; ++position) {
    const IndexedColor& number = numbering.Colors[static_cast<std::size_t>(position)];
    for (const AreaIndex area : number.ColorRefId) painting->SetColor(1, area, number.ColorId, {0, 0});
  }
  // The painting is filled first, so `Init` receives it with its colours already set.
  painter.Init(painting, RockRebuildOptions::UseFastPaint);

  switch (Pose) {
    case RockStagePose::Unpainted: painter.ShowIndexedColorAreas(-1); break;
    case RockStagePose::Highlighted: painter.ShowIndexedColorAreas(selected); break;
    case RockStagePose::MidFill: {
      painter.ShowIndexedColorAreas(selected);
      const IndexedColor& number = numbering.Colors[static_cast<std::size_t>(selected)];
      const AreaLabel* label = RoomiestLabel(numbering, number);
      if (!label)
        throw Engine::InvalidOperationError(fmt::format("RockStagePainter: number {} has no area", selected + 1));
      PaintHit hit;
      hit.textureCoord = label->UV;
      hit.texturePos = Engine::Vector2(painter.ConvertUVToPixelPosition(label->UV));
      // The fill is described as a tap on the label: its UV, the same point in pixels, and the
      // area under it.
      hit.valFrom = label->AreaIndex;
      hit.layerInd = 1;
      hit.plonketColor = CatalogueColor(number.ColorId);
      painter.Fill(hit);
      framesLeft_ = std::max(FillFrames, 0);
      // With no frames to run the painter is disabled at once and the pose is complete; otherwise
      // the early return skips the `posed_ = true` at the end.
      posed_ = framesLeft_ == 0;
      if (posed_) painter.SetEnabled(false);
      return;
    }
    case RockStagePose::Finished: break;
  }
  posed_ = true;
}

void RockStagePainter::Update() {
  if (posed_ || !rock_) return;
  // Counts down before testing: `FillFrames` 8 stops the brush on the eighth update, 1 on the
  // first.
  if (--framesLeft_ > 0) return;
  // The brush stops where it is: a disabled painter takes no more steps.
  if (auto* painter = rock_->GetComponent<MeshPainter>()) painter->SetEnabled(false);
  posed_ = true;
}

void RockStagePainter::PointCamera() const {
  Engine::Camera* camera = Engine::Camera::Main();
  // A `Zoom` of 1 or less leaves the camera untouched, so `ZoomCentre` has no effect then.
  if (!camera || !rock_ || Zoom <= 1) return;
  Engine::Transform& eye = camera->GetTransform();
  const Engine::Vector3 position = eye.Position();
  const float distance = rock_->GetTransform().Position().z - position.z;
  const float halfHeight = std::tan(glm::radians(camera->FieldOfView) * 0.5F);
  // Maps 0..1 to -1..1 and scales it by half the view's size at the rock's depth: x 0.75 moves the
  // eye half way to the right edge, 0.5 not at all. This takes the camera to look along +z.
  const Engine::Vector2 offset{(ZoomCentre.x - 0.5F) * 2 * halfHeight * camera->Aspect() * distance,
                               (ZoomCentre.y - 0.5F) * 2 * halfHeight * distance};
  eye.SetPosition({position.x + offset.x, position.y + offset.y, position.z});
  // Divides the tangent, not the angle, because size on screen follows the tangent: 60 degrees at
  // `Zoom` 2 becomes about 32.2, not 30. `halfHeight` was read from the old angle, which the
  // offset also needed.
  camera->FieldOfView = glm::degrees(2 * std::atan(halfHeight / Zoom));
}

}  // namespace Tessary
