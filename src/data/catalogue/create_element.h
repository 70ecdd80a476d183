#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/enum_names.h"
#include "engine/scene/type_info.h"

namespace Tessary {

/// Everything a palette offers: a paint colour, a colour group, a colour category, and the legacy kinds that share
/// the model. Elements are filled from content, registered by name in the colour catalogue, and shared by address.
class CreateElement {
 public:
  /// The kinds. Their names appear in stored keys and in the remote hide list, spelled as here.
  enum class ElemType {
    plonketproto = 0,
    plonketcolor = 1,
    colorgroup = 2,
    protogroup = 3,
    background = 4,
    colorcategory = 5,
    albumlevel = 6
  };

  static constexpr std::string_view ALBUM_UNLOCK_KEY = "AlbumUnlock";
  static constexpr int CardUnusedValue = 100;
  static constexpr int CardUsedValue = 1;
  /// The largest `cost` of all registered elements; starts at 1.
  static inline int MaxCost = 1;

  /// Change counter: `SetDirty` bumps it so that a holder can tell whether the element changed since it looked.
  int _dirtyCode = 0;
  /// Game time when a new element was first shown.
  float _firstVisibleTime = -5000;
  /// Unset is "no name at all", which the catalogue refuses; empty is a name.
  std::optional<std::string> name;
  /// Hidden from the palettes by the remote hide list.
  bool isHidden = false;
  bool showNewBannerUntilUsed = false;
  int lockMinutes = 0;
  /// Weight base.
  int cost = 0;
  bool isLongLock = false;
  int questLevelUnlocking = -1;
  std::optional<std::string> buttonLabel;
  /// Resource path of the image of the element's button, header or tab; empty for none.
  std::string buttonImage;

  explicit CreateElement(ElemType kind) : type(kind) {}
  virtual ~CreateElement() = default;
  CreateElement(const CreateElement&) = default;
  CreateElement& operator=(const CreateElement&) = default;

  /// `MaxCost` when `cost` is 0, else `MaxCost / cost` rounded up.
  virtual int Weight() const;
  /// The kind's name followed by ".Used.".
  virtual std::string GetUsedKey() const;

  ElemType Type() const { return type; }
  /// The name, or the empty text when there is none.
  const std::string& Name() const;
  bool IsNone() const { return name && *name == "None"; }
  // Content access to the optional texts.
  std::string NameText() const { return Name(); }
  void SetNameText(std::string text) { name = std::move(text); }
  std::string ButtonLabelText() const { return buttonLabel.value_or(""); }
  void SetButtonLabelText(std::string text) { buttonLabel = std::move(text); }

  /// The stored int under `GetUsedKey()` + name is above 0.
  bool Used() const;
  /// Stores 1 or 0.
  void SetUsed(bool used);

  void SetDirty() { ++_dirtyCode; }
  int GetDirtyCode() const { return _dirtyCode; }
  bool IsDirty(int code) const { return code != _dirtyCode; }

  /// "AlbumUnlock", the kind name and the name, joined by ".".
  std::string AlbumUnlockKey() const;
  /// The stored int under `AlbumUnlockKey` (default 0) is 100.
  bool IsNew() const;
  /// Notes the game time when `IsNew`.
  void SetFirstTimeVisible();
  /// True once while `IsNew` and less than 1.5 s have passed since `SetFirstTimeVisible`; that answer resets the
  /// time.
  bool IsFirstTimeVisible();
  void SetNotNew() {}
  bool IsLockedInAlbum() const { return false; }
  bool IsGachableNow() const { return false; }
  /// Writes nothing.
  bool AlbumUnlock() { return false; }

 protected:
  ElemType type;

  template <class T>
  static void DescribeBase(Engine::RecordFields<T>& fields);
};

/// The element key: kind name, "." and name.
std::string ElemTypeName(CreateElement::ElemType type);

template <class T>
void CreateElement::DescribeBase(Engine::RecordFields<T>& fields) {
  fields.template Property<std::string>("name", &T::NameText, &T::SetNameText)
      .template Field<bool>("isHidden", &T::isHidden)
      .template Field<bool>("showNewBannerUntilUsed", &T::showNewBannerUntilUsed)
      .template Field<int>("lockMinutes", &T::lockMinutes)
      .template Field<int>("cost", &T::cost)
      .template Field<bool>("isLongLock", &T::isLongLock)
      .template Field<int>("questLevelUnlocking", &T::questLevelUnlocking)
      .template Property<std::string>("buttonLabel", &T::ButtonLabelText, &T::SetButtonLabelText)
      .template Field<std::string>("buttonImage", &T::buttonImage);
}

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::CreateElement::ElemType> {
  using E = Tessary::CreateElement::ElemType;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::plonketproto, "plonketproto"}, {E::plonketcolor, "plonketcolor"}, {E::colorgroup, "colorgroup"},
      {E::protogroup, "protogroup"},     {E::background, "background"},     {E::colorcategory, "colorcategory"},
      {E::albumlevel, "albumlevel"}};
};
