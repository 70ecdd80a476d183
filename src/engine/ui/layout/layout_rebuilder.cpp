/*
 * Finds the layout chains that need work and builds each of them once per pass. Two lists of
 * handles hold the state: registered controllers with the signature last stored for them, and
 * rectangles marked since the last pass. A pass dirties controllers whose signature changed, turns
 * marks into chain roots, builds every root along both axes, stores fresh signatures and then
 * tells the listeners.
 */
#include "engine/ui/layout/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/app/application.h"
#include "engine/scene/object.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

struct Registered {
  Handle<LayoutController> Controller;
  uint64_t Signature = 0;
  // Tells a controller that has no stored signature yet from one whose signature happens to be 0.
  bool Seen = false;
};

std::vector<Registered>& Controllers() {
  static std::vector<Registered> controllers;
  return controllers;
}

std::vector<Handle<RectTransform>>& Marked() {
  static std::vector<Handle<RectTransform>> marked;
  return marked;
}

bool HasEnabledGroup(const Object& object) {
  if (!object.ActiveInHierarchy()) return false;
  for (const LayoutGroup* group : object.GetComponents<LayoutGroup>())
    if (group->Enabled()) return true;
  return false;
}

// The climb ends at the first parent without an enabled group, even if another group sits higher
// up; the rectangle below that gap starts a chain of its own.
RectTransform& ChainRoot(RectTransform& rect) {
  RectTransform* root = &rect;
  while (auto* parent = dynamic_cast<RectTransform*>(root->Parent())) {
    if (!HasEnabledGroup(parent->GetObject())) break;
    root = parent;
  }
  return *root;
}

void Collect(const Transform& node, std::vector<LayoutController*>& out) {
  const Object& object = node.GetObject();
  if (!object.ActiveInHierarchy()) return;
  const auto controllers = object.GetComponents<LayoutController>();
  // On one object, controllers that size themselves come before the rest, so that the others place
  // children in the size already set. Parents precede their children in the list for the same
  // reason.
  for (bool sizing : {true, false})
    for (LayoutController* controller : controllers)
      if (controller->Enabled() && controller->SizesItself() == sizing) out.push_back(controller);
  for (const Transform* child : node.Children()) Collect(*child, out);
}

void Build(RectTransform& root) {
  std::vector<LayoutController*> controllers;
  Collect(root, controllers);
  // The whole tree gets its widths before the first height, since a preferred height can depend on
  // the width.
  for (int axis : {0, 1})
    for (LayoutController* controller : controllers) controller->SetLayout(axis);
}

void StoreSignatures() {
  for (Registered& entry : Controllers())
    if (LayoutController* controller = entry.Controller.Get()) {
      entry.Signature = controller->Signature();
      entry.Seen = true;
    }
}

}  // namespace

void LayoutRebuilder::Attach(Application& application) {
  application.AddPass(Application::Phase::BeforeDraw, [] { RebuildDirty(); });
}

void LayoutRebuilder::MarkForRebuild(RectTransform& rect) { Marked().emplace_back(&rect); }

void LayoutRebuilder::RebuildDirty() {
  auto& controllers = Controllers();
  // Dead handles go first because the loop below dereferences each handle without a check.
  std::erase_if(controllers, [](const Registered& entry) { return !entry.Controller; });
  for (Registered& entry : controllers) {
    LayoutController& controller = *entry.Controller;
    if (!controller.IsActiveAndEnabled()) continue;
    if (!entry.Seen || controller.Signature() != entry.Signature) controller.SetDirty();
  }

  std::vector<RectTransform*> roots;
  // Taking the list out leaves `Marked()` empty, so marks made during the builds wait for the next
  // pass.
  for (const Handle<RectTransform>& marked : std::exchange(Marked(), {})) {
    RectTransform* rect = marked.Get();
    if (!rect || !rect->GetObject().ActiveInHierarchy()) continue;
    RectTransform& root = ChainRoot(*rect);
    if (std::find(roots.begin(), roots.end(), &root) == roots.end()) roots.push_back(&root);
  }
  // A chain inside another is rebuilt with it.
  std::erase_if(roots, [&](RectTransform* root) {
    return std::any_of(roots.begin(), roots.end(),
                       [&](RectTransform* other) { return other != root && root->IsChildOf(*other); });
  });
  for (RectTransform* root : roots) Build(*root);
  // Stored after building, so that changes the build itself made do not count as new input, and
  // before the listeners run, so that their changes show up at the next pass.
  StoreSignatures();
  for (RectTransform* root : roots) Rebuilt.Invoke(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  Build(rect);
  StoreSignatures();
  Rebuilt.Invoke(rect);
}

void LayoutRebuilder::Register(LayoutController& controller) {
  auto& controllers = Controllers();
  const bool known = std::any_of(controllers.begin(), controllers.end(),
                                 [&](const Registered& entry) { return entry.Controller.Get() == &controller; });
  if (!known) controllers.push_back({&controller});
}

void LayoutRebuilder::Unregister(LayoutController& controller) {
  std::erase_if(Controllers(), [&](const Registered& entry) { return entry.Controller.Get() == &controller; });
}

void LayoutRebuilder::Reset() {
  Controllers().clear();
  Marked().clear();
  Rebuilt.RemoveAllListeners();
}

}  // namespace Engine
