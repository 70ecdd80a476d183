/*
 * Checks small helpers for float ranges, lists, transforms and screen measures, mostly at their
 * edges: empty lists, missing callbacks, NaN and unusable device values. The list test runs on one
 * shared vector, so its later expectations depend on the earlier pops. The screen test changes the
 * global game size and installs a device service, which it must take out again before its local
 * device object ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/screen.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/collections/interval.h"
#include "foundation/collections/screen_utils.h"
#include "foundation/collections/value_extensions.h"
#include "foundation/foundation_fixture.h"
#include "foundation/hooks/device_services.h"

namespace Kelvorin {
namespace {

using Extended::Common::Data::Interval;

TEST(Interval, EndsAreInclusiveAndCropClamps) {
  // One argument gives a range around zero, here -2 to 2.
  const Interval symmetric(2);
  EXPECT_EQ(symmetric, Interval(-2, 2));
  EXPECT_TRUE(symmetric.Contains(2));
  EXPECT_TRUE(symmetric.Contains(-2));
  EXPECT_FALSE(symmetric.Contains(2.0001F));
  // Comparisons with NaN are false, so it must not slip through as inside.
  EXPECT_FALSE(symmetric.Contains(NAN));
  const Interval range(1, 3);
  EXPECT_EQ(range.Crop(5), 3);
  EXPECT_EQ(range.Crop(-1), 1);
  EXPECT_EQ(range.Crop(2), 2);
  EXPECT_EQ(range.Length(), 2);
  EXPECT_EQ(range * 2, Interval(2, 6));
  // Ranges add end by end: 1 + 1 and 3 - 1 give a range of the single point 2.
  EXPECT_EQ(range + Interval(1, -1), Interval(2, 2));
}

TEST(Collections, ListHelpersFailOutOfRangeAndChain) {
  namespace Ext = Extended::Common::Extensions;
  std::vector<int> list{1, 2, 3};
  // This ForEach accepts an empty function, does nothing and returns the same list for chaining.
  // The one in SDK::Extensions, further down, throws NullError instead, so the two cannot be
  // swapped freely.
  EXPECT_EQ(&Ext::ForEach(list, std::function<void(int&)>()), &list);
  int sum = 0;
  Ext::ForEach(list, [&](int value) { sum += value; });
  EXPECT_EQ(sum, 6);
  EXPECT_EQ(Ext::PopFirst(list), 1);
  EXPECT_EQ(Ext::PopLast(list), 3);
  EXPECT_EQ(Ext::GetFirst(list), 2);
  std::vector<int> empty;
  EXPECT_THROW(Ext::GetLast(empty), Engine::RangeError);
  EXPECT_THROW(Ext::PopRandom(empty), Engine::RangeError);
  EXPECT_THROW(SDK::Common::Extensions::GetRandom(empty), Engine::RangeError);
  // Only the value 2 is left after the two pops, so index 1 is just past the end.
  EXPECT_THROW(Ext::Pop(list, 1), Engine::RangeError);
  EXPECT_THROW(SDK::Extensions::ForEach(list, std::function<void(int)>()), Engine::NullError);
  // The inner call appends 7 and returns the list; the outer call finds it there and adds nothing.
  SDK::Extensions::AddIfMissing(SDK::Extensions::AddIfMissing(list, 7), 7);
  EXPECT_EQ(list, (std::vector<int>{2, 7}));
  EXPECT_EQ(SDK::Common::Extensions::FindIndexOf({"a", "b", "b"}, "b"), 1);
  EXPECT_EQ(SDK::Common::Extensions::FindIndexOf({"a"}, "z"), -1);
}

using TransformHelpers = Testing::FoundationTest;

TEST_F(TransformHelpers, ResetLocalLeavesTheIdentity) {
  auto& transform = Engine::Object::Create("Thing").GetTransform();
  transform.SetLocalPosition({1, 2, 3});
  transform.SetLocalEulerAngles({10, 20, 30});
  // A scale of zero cannot be undone by dividing, so the reset must assign the identity.
  transform.SetLocalScale({2, 0, -1});
  Extended::Common::Extensions::ResetLocal(transform);
  EXPECT_EQ(transform.LocalPosition(), Engine::Vector3(0));
  // The quaternion is written with w first.
  EXPECT_EQ(transform.LocalRotation(), Engine::Quaternion(1, 0, 0, 0));
  EXPECT_EQ(transform.LocalScale(), Engine::Vector3(1));
}

struct Dpi : DeviceServices {
  float dpi = 0;
  float ScreenDpi() const override { return dpi; }
};

TEST(ScreenUtils, TabletAspectAndDpiFallback) {
  namespace ScreenUtils = SDK::Utilities::ScreenUtils;
  // The long side over the short one is about 2.22, 1.33 and 1.52, and only 1.33 counts as a
  // tablet.
  const std::pair<Engine::Vector2Int, bool> screens[] = {
      {{1080, 2400}, false}, {{1536, 2048}, true}, {{660, 1000}, false}};
  for (auto [size, tablet] : screens) {
    Engine::Screen::SetGameSize(size.x, size.y);
    EXPECT_EQ(ScreenUtils::IsDeviceTabletAspectRatio(), tablet) << size.x;
  }
  Testing::LogCapture log;
  Dpi device;
  DeviceServices::Install(&device);
  Engine::Screen::SetGameSize(1080, 2400);
  EXPECT_EQ(ScreenUtils::GetScreenDPI(), 460);
  EXPECT_EQ(log.Lines, std::vector<std::string>{"Invalid screen DPI 0, returning 460 instead"});
  device.dpi = 1000;
  EXPECT_EQ(ScreenUtils::GetScreenDPI(), 1000);
  // NaN is refused like 0. At this size the fallback is worked out from the width, about 234.3,
  // rather than being 460.
  device.dpi = NAN;
  Engine::Screen::SetGameSize(540, 960);
  EXPECT_FLOAT_EQ(ScreenUtils::GetScreenDPI(), 540 / 2.65F * 1.15F);
  // The installed pointer refers to the local device, so it must be cleared before that goes out
  // of scope.
  DeviceServices::Install(nullptr);
}

}  // namespace
}  // namespace Kelvorin
