#pragma once

#include <string>

namespace Tessary {

enum class CreateDataRequestNameType { Colors = 0, ColorGroups = 1 };

/// Marks a content field whose value is a colour or group name of the catalogue, for the content tool's picker.
struct SelectCreateDataNameAttribute {
  CreateDataRequestNameType RequestType = CreateDataRequestNameType::Colors;
};

/// Marks a content field whose value is a resource below `Path`, for the content tool's picker.
struct SelectResourceAttribute {
  std::string Path;
};

}  // namespace Tessary
