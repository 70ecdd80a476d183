#include "engine/scene/type_info.h"

#include "engine/scene/component.h"

namespace Engine {

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> all = Base ? Base->AllFields() : std::vector<const FieldInfo*>{};
  for (const FieldInfo& field : Fields) all.push_back(&field);
  return all;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const TypeInfo* type = this; type; type = type->Base)
    for (const FieldInfo& field : type->Fields)
      if (field.Name == fieldName) return &field;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
  for (const TypeInfo* type = this; type; type = type->Base)
    for (const OperationInfo& operation : type->Operations)
      if (operation.Name == operationName) return &operation;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->Base)
    if (type == &other) return true;
  return false;
}

namespace {

struct FieldContext : LoadContext {
  LoadContext& outer;
  std::string field;
  FieldContext(LoadContext& outer, std::string field) : outer(outer), field(std::move(field)) {}
  Object* FindObject(const std::string& path) override { return outer.FindObject(path); }
  std::string Where() const override { return outer.Where() + "." + field; }
  const Json& Themed(const Json& value) override { return outer.Themed(value); }
};

}  // namespace

void ReadRecord(const TypeInfo& type, void* record, const Json& json, LoadContext& context) {
  if (!json.is_object()) ThrowFieldFormat(context, "an object of " + type.Name, json);
  for (const auto& [key, value] : json.items()) {
    const FieldInfo* field = type.FindField(key);
    if (!field) throw FormatError(context.Where() + ": " + type.Name + " has no field " + key);
    FieldContext inner(context, key);
    field->Read(record, value, inner);
  }
}

Json WriteRecord(const TypeInfo& type, const void* record) {
  Json out = Json::object();
  for (const FieldInfo* field : type.AllFields()) out[field->Name] = field->Write(record);
  return out;
}

}  // namespace Engine
