#pragma once

#include <string>
#include <string_view>

#include "engine/scene/serializer.h"

namespace Kelvorin {

/// JSON text with every number that is exactly a float written in its shortest float form (0.1, not
/// 0.10000000149011612), as the game writes floats everywhere. `indent` -1 writes one line.
std::string DumpJson(Engine::Json value, int indent = -1);

/// The parsed text; throws FormatError with the parser's reason for malformed JSON.
Engine::Json ParseJson(std::string_view text);

/// Reading plain records outside a scene: no references resolve, and messages name `where`.
class PlainLoadContext : public Engine::LoadContext {
 public:
  explicit PlainLoadContext(std::string where) : where_(std::move(where)) {}
  Engine::Object* FindObject(const std::string&) override { return nullptr; }
  std::string Where() const override { return where_; }

 private:
  std::string where_;
};

}  // namespace Kelvorin
