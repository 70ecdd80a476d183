#pragma once

#include <string>

namespace Engine {
class Animator;
}

/// Parameters that screens set on animators authored in scene data. A controller that lacks the parameter is a
/// mistake of the scene data: it is logged as a warning and the call does nothing.
namespace Tessary::AnimatorParameters {

/// Whether the animator's controller has a parameter of that name; false without a controller.
bool Has(Engine::Animator& animator, const std::string& name);
void SetTrigger(Engine::Animator& animator, const std::string& name);
void SetBool(Engine::Animator& animator, const std::string& name, bool value);
void SetInteger(Engine::Animator& animator, const std::string& name, int value);

}  // namespace Tessary::AnimatorParameters
