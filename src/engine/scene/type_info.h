#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/serializer.h"

namespace Engine {

class Object;

/// One described field: read from scene data, written for tools, copied by a clone, bound by child name.
struct FieldInfo {
  std::string Name;
  std::function<void(void* owner, const Json& json, LoadContext& context)> Read;
  std::function<Json(const void* owner)> Write;
  /// Copies the field's current value and points references into the copy.
  std::function<void(const void* from, void* to, const CloneMap& map)> Copy;
  /// Set only for references: takes the node itself or its first component of the field's type. False when the node
  /// has none, and the field is then left as it was.
  std::function<bool(void* owner, Object& node)> Bind;
};

/// A scene-callable operation: what listeners attached in scene data call.
struct OperationInfo {
  std::string Name;
  /// The argument's type, or nullptr for none.
  const std::type_info* Argument = nullptr;
  std::function<void(void* owner, const Json& constant, LoadContext* context)> InvokeConstant;
  /// Calls with an event's own argument; false when its type does not fit.
  std::function<bool(void* owner, const void* argument, const std::type_info& type)> InvokeDynamic;
};

/// The one table of a class: its name, base, fields and operations. It serves scene loading, cloning, binding by
/// child name, and type names in messages.
struct TypeInfo {
  std::string Name;
  const TypeInfo* Base = nullptr;
  std::vector<FieldInfo> Fields;
  std::vector<OperationInfo> Operations;
  std::function<std::unique_ptr<Component>()> Create;

  /// Base fields first, then this class's own.
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;
  bool IsA(const TypeInfo& other) const;
};

template <class T>
class Fields {
 public:
  explicit Fields(TypeInfo& info) : info_(info) {}

  /// A public data member.
  template <class V>
  Fields& Field(std::string name, V T::* member) {
    FieldInfo field{.Name = std::move(name)};
    field.Read = [member](void* owner, const Json& json, LoadContext& context) {
      Serializer<V>::Read(context.Themed(json), static_cast<T*>(owner)->*member, context);
    };
    field.Write = [member](const void* owner) { return Serializer<V>::Write(static_cast<const T*>(owner)->*member); };
    field.Copy = [member](const void* from, void* to, const CloneMap& map) {
      V& target = static_cast<T*>(to)->*member;
      target = static_cast<const T*>(from)->*member;
      Serializer<V>::Remap(target, map);
    };
    if constexpr (IsHandle<V>::value)
      field.Bind = [member](void* owner, Object& node) { return BindHandle(static_cast<T*>(owner)->*member, node); };
    info_.Fields.push_back(std::move(field));
    return *this;
  }

  /// A getter and setter pair.
  template <class V, class Getter, class Setter>
  Fields& Property(std::string name, Getter getter, Setter setter) {
    FieldInfo field{.Name = std::move(name)};
    field.Read = [setter](void* owner, const Json& json, LoadContext& context) {
      V value{};
      Serializer<V>::Read(context.Themed(json), value, context);
      (static_cast<T*>(owner)->*setter)(value);
    };
    field.Write = [getter](const void* owner) {
      return Serializer<V>::Write((static_cast<const T*>(owner)->*getter)());
    };
    field.Copy = [getter, setter](const void* from, void* to, const CloneMap& map) {
      V value = (static_cast<const T*>(from)->*getter)();
      Serializer<V>::Remap(value, map);
      (static_cast<T*>(to)->*setter)(value);
    };
    info_.Fields.push_back(std::move(field));
    return *this;
  }

  Fields& Operation(std::string name, void (T::*method)()) {
    OperationInfo operation{.Name = std::move(name)};
    operation.InvokeConstant = [method](void* owner, const Json&, LoadContext*) {
      (static_cast<T*>(owner)->*method)();
    };
    operation.InvokeDynamic = [method](void* owner, const void*, const std::type_info&) {
      (static_cast<T*>(owner)->*method)();
      return true;
    };
    info_.Operations.push_back(std::move(operation));
    return *this;
  }

  template <class A>
  Fields& Operation(std::string name, void (T::*method)(A)) {
    using Value = std::remove_cvref_t<A>;
    OperationInfo operation{.Name = std::move(name), .Argument = &typeid(Value)};
    operation.InvokeConstant = [method](void* owner, const Json& constant, LoadContext* context) {
      Value value{};
      NullLoadContext fallback;
      Serializer<Value>::Read(constant, value, context ? *context : fallback);
      (static_cast<T*>(owner)->*method)(value);
    };
    operation.InvokeDynamic = [method](void* owner, const void* argument, const std::type_info& type) {
      if (type != typeid(Value)) return false;
      (static_cast<T*>(owner)->*method)(*static_cast<const Value*>(argument));
      return true;
    };
    info_.Operations.push_back(std::move(operation));
    return *this;
  }

 private:
  template <class V>
  struct IsHandle : std::false_type {};
  template <class V>
  struct IsHandle<Handle<V>> : std::true_type {};

  struct NullLoadContext : LoadContext {
    Object* FindObject(const std::string&) override { return nullptr; }
    std::string Where() const override { return "listener argument"; }
  };

  template <class V>
  static bool BindHandle(Handle<V>& handle, Object& node);

  TypeInfo& info_;
};

template <class T>
struct RecordFields : Fields<T> {
  using Fields<T>::Fields;
};

template <class T>
concept DescribedRecord = requires(RecordFields<T>& fields) { T::Describe(fields); };

/// The table of a record type (a plain struct with `static void Describe(RecordFields<T>&)`).
template <DescribedRecord T>
const TypeInfo& RecordType() {
  static const TypeInfo info = [] {
    TypeInfo made{.Name = TypeName<T>()};
    RecordFields<T> fields(made);
    T::Describe(fields);
    return made;
  }();
  return info;
}

void ReadRecord(const TypeInfo& type, void* record, const Json& json, LoadContext& context);
Json WriteRecord(const TypeInfo& type, const void* record);

template <DescribedRecord T>
struct Serializer<T> {
  static void Read(const Json& json, T& value, LoadContext& context) {
    ReadRecord(RecordType<T>(), &value, json, context);
  }
  static Json Write(const T& value) { return WriteRecord(RecordType<T>(), &value); }
  static void Remap(T& value, const CloneMap& map) {
    const T copy = value;
    for (const FieldInfo* field : RecordType<T>().AllFields()) field->Copy(&copy, &value, map);
  }
};

}  // namespace Engine
