/*
 * Reads named colours from a text asset and places one copy of a template cube for each at a
 * position computed from its channels. `Build` does the whole job from scratch, and `Start` runs
 * it once. `Update` then compares `type` with `_type` to decide on a rebuild, spins the plot, sets
 * the camera's field of view and moves the cube that tracks `newColor`. Both paths go through
 * `GetPosByColor`, so the tracking cube and the listed colours share one coordinate system.
 */
#include "tools/editing/color_graph.h"

#include <cmath>
#include <regex>
#include <sstream>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/failure.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/legacy/game_utils_text.h"

namespace Tessary {
namespace {

// Does nothing for an object without a mesh renderer or a material.
void Paint(Engine::Object& cube, Engine::Color color) {
  if (auto* renderer = cube.GetComponent<Engine::MeshRenderer>())
    if (auto material = renderer->Material()) material->SetColor("u_Color", color);
}

std::string ColorText(Engine::Color color) {
  std::ostringstream text;
  text << "RGBA(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
  return text.str();
}

}  // namespace

void ColorGraph::Describe(Engine::Fields<ColorGraph>& fields) {
  fields.Field("newColor", &ColorGraph::newColor)
      .Field("rotate", &ColorGraph::rotate)
      .Field("graphType", &ColorGraph::type)
      .Field("fov", &ColorGraph::fov);
}

Engine::Vector3 ColorGraph::GetPosByColor(float r, float g, float b, float /*a*/) const {
  switch (type) {
    // Channels from 0 to 1 spread over -5 to 8: 0 gives 13 * 0 - 5 = -5 and 1 gives 13 * 1 - 5 =
    // 8.
    case Type::RGB: return {13 * r - 5, 13 * g - 5, 13 * b - 5};
    case Type::HSV: {
      const GameUtils::Hsv hsv = GameUtils::GetColorHSV({r, g, b, 1});
      // Hue is scaled by 10 and the other two by 13, so a hue of 0.5 lands at 0 while a saturation
      // of 0.5 lands at 1.5.
      return {10 * hsv.H - 5, 13 * hsv.S - 5, 13 * hsv.V - 5};
    }
    case Type::HSL: {
      const GameUtils::Hsl hsl = GameUtils::RGBToHSL({r, g, b, 1});
      return {10 * hsl.H - 5, 13 * hsl.S - 5, 13 * hsl.L - 5};
    }
  }
  throw Engine::ArgumentError(std::string("Strange indeed: ") + Engine::EnumName(type));
}

void ColorGraph::Start() { Build(); }

void ColorGraph::Build() {
  // Recorded before anything below can throw, so `Update` does not repeat a failed build every
  // frame; the next attempt comes when `type` changes again.
  _type = type;
  Engine::Object* mainObject = GameUtils::FindRootObject("Main");
  if (!mainObject) throw Engine::NullError("the colour plot needs an object \"Main\"");
  Main = &mainObject->GetTransform();
  Engine::Transform* parent = GameUtils::FindDeepChild(Main.Required(), "EditorColors");
  if (!parent) throw Engine::NullError("the colour plot needs \"EditorColors\" below \"Main\"");
  // The loop walks a copy of the child list, because destroying children may alter the list
  // itself. The old tracking cube sits under the same parent and goes too.
  for (Engine::Transform* child : std::vector<Engine::Transform*>(parent->Children()))
    Engine::Object::Destroy(child->GetObject());
  Engine::Object* templateRoot = GameUtils::FindRootObject("Template");
  Engine::Object* cube = templateRoot ? GameUtils::FindDeepChild(*templateRoot, "Color") : nullptr;
  if (!cube) throw Engine::NullError("the colour plot needs \"Color\" below \"Template\"");
  // The template stays hidden; `place` activates each copy.
  cube->SetActive(false);
  Main->SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));

  const auto place = [&](Engine::Color color, const std::string& name) -> Engine::Object& {
    Engine::Object& copy = Engine::Object::Instantiate(*cube, parent);
    copy.GetTransform().SetLocalPosition(GetPosByColor(color));
    copy.GetTransform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    copy.SetName(name);
    copy.SetActive(true);
    Paint(copy, color);
    return copy;
  };

  // The list is the project's asset file; the content folder stands for the project's assets here.
  std::string path = ColorListPath;
  // Cuts the first folder: "Assets/Editor/QuabbleColors.Colors" becomes
  // "Editor/QuabbleColors.Colors". A path without a slash stays whole, since `npos + 1` wraps to
  // 0.
  path = path.substr(path.find('/') + 1);
  std::istringstream lines(Engine::Assets::ReadText(path));
  static const std::regex number("[0-9.]+");
  // The name is carried from its own line to the colour line that follows it.
  std::string name = "Unknown";
  for (std::string line; std::getline(lines, line);) {
    if (line.find("- m_Name:") != std::string::npos) {
      const auto colon = line.find(": ");
      // Takes what follows the first ": " and drops the spaces, so "- m_Name: Dark Red" yields
      // "DarkRed".
      name = colon == std::string::npos ? std::string() : line.substr(colon + 2);
      std::erase(name, ' ');
      continue;
    }
    if (line.find("m_Color:") == std::string::npos) continue;
    float rgb[3] = {0, 0, 0};
    int found = 0;
    // Only the first three numbers count, so "m_Color: {r: 0.5, g: 0.25, b: 1, a: 1}" gives 0.5,
    // 0.25 and 1, and the alpha is ignored. Channels not found stay 0.
    for (auto match = std::sregex_iterator(line.begin(), line.end(), number);
         match != std::sregex_iterator() && found < 3; ++match)
      rgb[found++] = std::stof(match->str());
    const Engine::Color color{rgb[0], rgb[1], rgb[2], 0.5F};
    place(color, "Color-" + name + "-" + ColorText({color.r, color.g, color.b, 1}));
    // Reset so that a following colour without a name does not inherit this one.
    name = "Unknown";
  }
  Engine::Object& follower = place(newColor, "NewColor");
  follower.GetTransform().SetLocalScale(Engine::Vector3(0.8F));
  newCol = &follower.GetTransform();
}

void ColorGraph::Update() {
  if (type != _type) Build();
  if (!Main) return;
  // One full turn takes 10 units of game time: at 12.5 the remainder is 2.5, which gives 2.5 / 10
  // * 360 = 90 degrees. Switching `rotate` off leaves the plot at its last angle.
  if (rotate)
    Main->SetLocalEulerAngles({0, static_cast<float>(std::fmod(Engine::Time::GameTime(), 10.0) / 10.0 * 360.0), 0});
  if (Engine::Camera* camera = Engine::Camera::Main()) camera->FieldOfView = fov;
  if (Engine::Transform* follower = newCol.Get()) {
    follower->SetLocalPosition(GetPosByColor(newColor));
    Paint(follower->GetObject(), newColor);
  }
}

}  // namespace Tessary
