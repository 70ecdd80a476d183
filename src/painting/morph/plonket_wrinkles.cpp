#include "painting/morph/plonket_wrinkles.h"

namespace Tessary {

void PlonketWrinkles::Describe(Engine::Fields<PlonketWrinkles>& fields) {
  fields.Field("settings", &PlonketWrinkles::settings);
}

}  // namespace Tessary
