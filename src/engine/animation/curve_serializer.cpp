/*
 * Reads a curve field through AnimationCurve::FromJson and puts the field's location before any
 * format message.
 */
#include "engine/animation/curve_serializer.h"

namespace Engine {

void Serializer<AnimationCurve>::Read(const Json& json, AnimationCurve& value, LoadContext& context) {
  try {
    // `value` is assigned only after parsing succeeds, so a failure leaves it unchanged.
    value = AnimationCurve::FromJson(json);
  } catch (const FormatError& error) {
    throw FormatError(context.Where() + ": " + error.what());
  }
}

}  // namespace Engine
