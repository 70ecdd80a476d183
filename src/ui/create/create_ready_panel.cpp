/*
 * Adds up frame time and switches its own object off once the limit is passed.
 */
#include "ui/create/create_ready_panel.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace Tessary {

void CreateReadyPanel::Describe(Engine::Fields<CreateReadyPanel>&) {}

// Looks at the parents too, so a panel switched on under an inactive parent reports false.
bool CreateReadyPanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void CreateReadyPanel::SetIsActive(bool active) {
  GetObject().SetActive(active);
  if (active) timer = 0;
}

void CreateReadyPanel::Update() {
  timer += Engine::Time::DeltaTime();
  if (timer > ShowSeconds) SetIsActive(false);
}

}  // namespace Tessary
