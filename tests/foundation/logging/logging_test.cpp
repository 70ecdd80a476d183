/*
 * Checks two families of logging and null-check helpers that look alike but behave differently.
 * Plain messages of the SDK family reach the log, while those of the library family write nothing
 * and return their argument for chaining. The null exceptions of both families log a line and then
 * throw. The tests read the lines collected by the fixture, so they also fix the exact separators
 * and the order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/foundation_fixture.h"
#include "foundation/logging/component_logging.h"
#include "foundation/logging/null_guards.h"
#include "foundation/logging/object_logging.h"

namespace Kelvorin {
namespace {

class HintSystemManager : public Engine::ComponentOf<HintSystemManager> {};
// This type is no component and has no object, so its log line ends without a name in brackets.
struct Record {
  int value = 0;
};

using LoggingTest = Testing::FoundationTest;

TEST_F(LoggingTest, SdkFamilyWritesTypeTextAndObject) {
  auto& hints = Engine::Object::Create("Hints").AddComponent<HintSystemManager>();
  SDK::Extensions::LogWarning(hints, "remaining={0}", 3);
  SDK::Extensions::LogWakingUp(hints);
  EXPECT_THAT(Log.Lines,
              ::testing::ElementsAre("HintSystemManager::remaining=3 [Hints]", "HintSystemManager::WakingUp [Hints]"));
  EXPECT_EQ(Log.Levels.front(), Platform::Log::Level::Warning);
}

TEST_F(LoggingTest, LibraryFamilyIsSilentAndChains) {
  auto& hints = Engine::Object::Create("Hints").AddComponent<HintSystemManager>();
  namespace Ext = Extended::Common::Extensions;
  // The inner call returns hints itself, so the outer one gets the same object and not a copy.
  HintSystemManager& same = Ext::LogError(Ext::LogMessage(hints, "a {0} {1}", 1, "b"), "c");
  EXPECT_EQ(&same, &hints);
  Record record;
  EXPECT_EQ(&Ext::LogMessage(record, "x"), &record);
  Ext::LogDisposing(hints);
  EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(LoggingTest, NullExceptionsLogThenThrowTheText) {
  auto& hints = Engine::Object::Create("Hints").AddComponent<HintSystemManager>();
  namespace Ext = Extended::Common::Extensions;
  // The exception holds only the formatted text; the type and object appear in the log line alone.
  EXPECT_THAT([&] { Ext::LogNullException(hints, "no {0}", "marker"); },
              ::testing::ThrowsMessage<Engine::NullError>(::testing::StrEq("no marker")));
  EXPECT_THAT([&] { SDK::Extensions::LogNullException(hints, "gone"); }, ::testing::Throws<Engine::NullError>());
  Record record;
  EXPECT_THROW(Ext::LogNullException(record, "empty"), Engine::NullError);
  // For components the library family writes one colon and a space, the SDK family two colons; a
  // plain record gets two.
  EXPECT_THAT(Log.Lines, ::testing::ElementsAre("HintSystemManager: no marker [Hints]",
                                                "HintSystemManager::gone [Hints]", "Record::empty"));
}

TEST_F(LoggingTest, NullGuardsNameTheType) {
  namespace Ext = Extended::Common::Extensions;
  HintSystemManager* none = nullptr;
  EXPECT_THAT([&] { Ext::ThrowIfNull(none); }, ::testing::ThrowsMessage<Engine::NullError>(::testing::StrEq(
                                                   "expected object of HintSystemManager but entry was null")));
  EXPECT_THAT([&] { SDK::Utilities::ObjectUtils::ThrowIfNull(none); },
              ::testing::ThrowsMessage<Engine::NullError>(
                  ::testing::StrEq("expected entry not to be null: type=HintSystemManager")));
  EXPECT_THAT([&] { Ext::ThrowIfNull(none, "custom"); },
              ::testing::ThrowsMessage<Engine::NullError>(::testing::StrEq("custom")));

  auto& hints = Engine::Object::Create("Hints").AddComponent<HintSystemManager>();
  EXPECT_EQ(Ext::ThrowIfNull(&hints), &hints);
  // A destroyed object that is still referenced passes.
  const Engine::Handle<HintSystemManager> handle(&hints);
  Engine::Object::Destroy(hints.GetObject());
  EXPECT_NO_THROW(Ext::ThrowIfNull(handle));
  // An empty handle, in contrast, counts as null.
  EXPECT_THROW(Ext::ThrowIfNull(Engine::Handle<HintSystemManager>()), Engine::NullError);
}

TEST_F(LoggingTest, AGuardedTemporaryLivesAsLongAsItsReference) {
  namespace Ext = Extended::Common::Extensions;
  auto& hints = Engine::Object::Create("Hints").AddComponent<HintSystemManager>();
  // ThrowIfNull has to return a temporary by value: the const reference then extends its life,
  // whereas a reference into the argument would dangle after this statement.
  const auto& number = Ext::ThrowIfNull(std::make_shared<int>(7), "no number");
  const auto& other = SDK::Utilities::ObjectUtils::ThrowIfNull(std::make_shared<int>(8));
  const auto& handle = Ext::ThrowIfNull(Engine::Handle<HintSystemManager>(&hints));
  EXPECT_EQ(*number, 7);
  EXPECT_EQ(*other, 8);
  EXPECT_EQ(handle.Get(), &hints);
}

}  // namespace
}  // namespace Kelvorin
