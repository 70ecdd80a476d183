/*
 * Guards parameter writes on an animator: each setter looks the name up in the loaded controller
 * and forwards the value only when it is found. `Has` is the silent probe, while the setters go
 * through `Usable`, which logs a warning on each failed call.
 */
#include "ui/shell/animator_parameters.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "platform/log.h"

namespace Tessary::AnimatorParameters {
namespace {

bool Usable(Engine::Animator& animator, const std::string& name) {
  if (Has(animator, name)) return true;
  Platform::Log::Warning("the animator of " + animator.Name() + " has no parameter " + name);
  return false;
}

}  // namespace

bool Has(Engine::Animator& animator, const std::string& name) {
  const Engine::AnimatorController* controller = animator.LoadedController();
  // The lookup yields an index, so 0 is a hit and only a negative result means absent.
  return controller && controller->FindParameter(name) >= 0;
}

void SetTrigger(Engine::Animator& animator, const std::string& name) {
  if (Usable(animator, name)) animator.SetTrigger(name);
}

void SetBool(Engine::Animator& animator, const std::string& name, bool value) {
  if (Usable(animator, name)) animator.SetBool(name, value);
}

void SetInteger(Engine::Animator& animator, const std::string& name, int value) {
  if (Usable(animator, name)) animator.SetInteger(name, value);
}

}  // namespace Tessary::AnimatorParameters
