/*
 * Turns the colour and vector records into text through the shared placeholder formatter.
 */
#include "foundation/legacy/serializable_types.h"

#include "foundation/core/text.h"

std::string SerializableColor::ToString() const { return Kelvorin::Format("Color({0}, {1}, {2}, {3})", r, g, b, a); }

std::string SerializableVector3::ToString() const { return Kelvorin::Format("[{0}, {1}, {2}]", x, y, z); }
