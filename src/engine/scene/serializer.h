#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/failure.h"
#include "engine/core/math.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"

namespace Engine {

using Json = nlohmann::json;
class Object;
class Component;

/// What a field needs while scene data is read: references by path, and where the reader is for messages.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  /// The object at `path` (names joined by '/', from the root of the file being read); nullptr when none.
  virtual Object* FindObject(const std::string& path) = 0;
  /// "<file>: <node path>", for messages.
  virtual std::string Where() const = 0;
  /// Resolves "$name" texts through the shared theme; other texts come back as they are, uncopied, for the reader to
  /// use at once.
  virtual const Json& Themed(const Json& value) { return value; }  // NOLINT(bugprone-return-const-ref-from-parameter)
};

/// Old object or component to its copy, for the references inside a cloned tree.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// How one field type is read from scene data, written for tools, and remapped after a deep clone.
/// Specialise it for a new field type; records with `static void Describe(RecordFields<T>&)` are served generically.
template <class T, class = void>
struct Serializer;

[[noreturn]] void ThrowFieldFormat(const LoadContext& context, const std::string& expected, const Json& value);

template <class T>
struct NumberSerializer {
  static void Read(const Json& json, T& value, LoadContext& context) {
    if (json.is_boolean() || !json.is_number()) ThrowFieldFormat(context, "a number", json);
    if (!Fits(json)) ThrowFieldFormat(context, "a number that fits the field", json);
    value = json.get<T>();
  }
  /// Whether the field type holds the number: a whole one in range for whole types, one in range for floats.
  static bool Fits(const Json& json) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
      static_assert(std::is_signed_v<T>);
      if (json.is_number_unsigned()) return json.get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
      if (json.is_number_integer()) {
        const int64_t whole = json.get<int64_t>();
        return whole >= static_cast<int64_t>(Limits::min()) && whole <= static_cast<int64_t>(Limits::max());
      }
      // The bounds are powers of two, exact in double: [min, -min) is the range.
      const double number = json.get<double>();
      return number == std::trunc(number) && number >= static_cast<double>(Limits::min()) &&
             number < -static_cast<double>(Limits::min());
    } else {
      const double number = json.get<double>();
      return std::abs(number) <= static_cast<double>(Limits::max());
    }
  }
  static Json Write(const T& value) { return value; }
  static void Remap(T&, const CloneMap&) {}
};

template <>
struct Serializer<bool> {
  static void Read(const Json& json, bool& value, LoadContext& context) {
    if (!json.is_boolean()) ThrowFieldFormat(context, "true or false", json);
    value = json.get<bool>();
  }
  static Json Write(bool value) { return value; }
  static void Remap(bool&, const CloneMap&) {}
};
template <>
struct Serializer<int> : NumberSerializer<int> {};
template <>
struct Serializer<float> : NumberSerializer<float> {};
template <>
struct Serializer<double> : NumberSerializer<double> {};
template <>
struct Serializer<long long> : NumberSerializer<long long> {};

template <>
struct Serializer<std::string> {
  static void Read(const Json& json, std::string& value, LoadContext& context) {
    if (!json.is_string()) ThrowFieldFormat(context, "a text", json);
    value = json.get<std::string>();
  }
  static Json Write(const std::string& value) { return value; }
  static void Remap(std::string&, const CloneMap&) {}
};

template <NamedEnum E>
struct Serializer<E> {
  static void Read(const Json& json, E& value, LoadContext& context) {
    if (json.is_number_integer()) {
      value = static_cast<E>(json.get<int>());
      return;
    }
    const auto parsed = json.is_string() ? ParseEnum<E>(json.get<std::string>()) : std::nullopt;
    if (!parsed) ThrowFieldFormat(context, "a name of " + TypeName<E>(), json);
    value = *parsed;
  }
  static Json Write(E value) { return EnumName(value); }
  static void Remap(E&, const CloneMap&) {}
};

template <int N>
struct VectorSerializer {
  using V = glm::vec<N, float>;
  static void Read(const Json& json, V& value, LoadContext& context) {
    if (!json.is_array() || json.size() != N) ThrowFieldFormat(context, "[" + std::to_string(N) + " numbers]", json);
    for (int i = 0; i < N; ++i) {
      if (!json[i].is_number()) ThrowFieldFormat(context, "a number", json[i]);
      value[i] = json[i].get<float>();
    }
  }
  static Json Write(const V& value) {
    Json out = Json::array();
    for (int i = 0; i < N; ++i) out.push_back(value[i]);
    return out;
  }
  static void Remap(V&, const CloneMap&) {}
};
template <>
struct Serializer<Vector2> : VectorSerializer<2> {};
template <>
struct Serializer<Vector3> : VectorSerializer<3> {};
template <>
struct Serializer<Vector4> : VectorSerializer<4> {};

/// Colours read as "#RRGGBB", "#RRGGBBAA", a theme name ("$accent"), or [r, g, b, a] in [0, 1].
template <>
struct Serializer<Color> {
  static void Read(const Json& json, Color& value, LoadContext& context);
  static Json Write(const Color& value) { return value.ToHex(); }
  static void Remap(Color&, const CloneMap&) {}
};

/// Rotations read and write as Euler degrees.
template <>
struct Serializer<Quaternion> {
  static void Read(const Json& json, Quaternion& value, LoadContext& context) {
    Vector3 degrees;
    Serializer<Vector3>::Read(json, degrees, context);
    value = FromEuler(degrees);
  }
  static Json Write(const Quaternion& value) { return Serializer<Vector3>::Write(ToEuler(value)); }
  static void Remap(Quaternion&, const CloneMap&) {}
};

template <class T>
struct Serializer<std::vector<T>> {
  static void Read(const Json& json, std::vector<T>& value, LoadContext& context) {
    if (!json.is_array()) ThrowFieldFormat(context, "a list", json);
    value.assign(json.size(), T{});
    for (size_t i = 0; i < json.size(); ++i) Serializer<T>::Read(context.Themed(json[i]), value[i], context);
  }
  static Json Write(const std::vector<T>& value) {
    Json out = Json::array();
    for (const T& item : value) out.push_back(Serializer<T>::Write(item));
    return out;
  }
  static void Remap(std::vector<T>& value, const CloneMap& map) {
    for (T& item : value) Serializer<T>::Remap(item, map);
  }
};

/// References read as a path from the root of the file; null or "" is none. A clone points them into the copy.
Object* ResolveObjectPath(const Json& json, LoadContext& context);
Component* FirstComponentWhere(Object& object, bool (*matches)(Component*));
/// The path of an object or a component's object from its scene root, for tools and messages; null when none.
Json ReferencePath(const Tracked* target);

template <class T>
struct Serializer<Handle<T>> {
  static void Read(const Json& json, Handle<T>& value, LoadContext& context) {
    Object* object = ResolveObjectPath(json, context);
    if (!object) {
      value = nullptr;
      return;
    }
    if constexpr (std::is_same_v<T, Object>) {
      value = object;
    } else {
      value =
          dynamic_cast<T*>(FirstComponentWhere(*object, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
      if (!value) ThrowFieldFormat(context, "an object with " + TypeName<T>(), json);
    }
  }
  static Json Write(const Handle<T>& value) { return ReferencePath(value.Get()); }
  static void Remap(Handle<T>& value, const CloneMap& map) {
    if (const T* target = value.Get()) {
      if (auto found = map.find(target); found != map.end()) value = dynamic_cast<T*>(found->second);
    }
  }
};

}  // namespace Engine
