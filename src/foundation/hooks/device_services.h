#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvorin {

/// The device facts and services the foundation asks of the machine. The base answers for this desktop; the
/// services folder installs its stand-in, steered by its settings file, and tests install fakes.
class DeviceServices {
 public:
  virtual ~DeviceServices() = default;

  /// 0 the lowest tier, 1 the middle, 2 the highest. The desktop counts as the highest.
  virtual int GraphicsTier() const { return 2; }
  /// The shading model times ten: 30 for GL ES 3.0.
  virtual int ShaderLevel() const { return 30; }
  /// Megabytes of graphics memory; 0 when the driver does not say.
  virtual int GraphicsMemorySize() const { return 0; }
  /// Dots per inch as the platform reports them; 0 when it does not know.
  virtual float ScreenDpi() const { return 0; }
  /// False when there is no clipboard, as before the window opens.
  virtual bool SetClipboardText(std::string_view text);
  /// The share sheet of this desktop: the text, when there is one, goes to the clipboard, and the picture, when
  /// given, opens with its usual program. False when something given did not get through.
  virtual bool OpenShareSheet(std::string_view text, const std::filesystem::path& image);
  /// The package names of the applications installed beside this one. The desktop has no package manager to ask,
  /// so none of them counts as installed.
  virtual std::vector<std::string> InstalledPackages() const { return {}; }
  /// Asks the running application to quit after this frame.
  virtual void Quit();

  /// The installed services, or the desktop's own.
  static DeviceServices& Current();
  /// Null puts the desktop's own back. The caller keeps `services` alive while installed.
  static void Install(DeviceServices* services);
};

/// Whether the program is the content tool, the one place where code may act as "inside the editor".
struct EditorMode {
  static bool IsInsideEditor() { return insideEditor_; }
  static void SetInsideEditor(bool inside) { insideEditor_ = inside; }

 private:
  static inline bool insideEditor_ = false;
};

}  // namespace Kelvorin
