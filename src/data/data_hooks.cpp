/*
 * Static functions that pick at call time who answers: the installed entry, else AppHooks for some
 * services, else a plain default. The entries sit in the single object behind Installed(), and the
 * two events are likewise process-wide objects made on first use. Since an entry is read anew on
 * each call, one filled in later takes effect from the next call on.
 */
#include "data/data_hooks.h"

#include "data/settings/event_arguments.h"
#include "foundation/hooks/app_hooks.h"

namespace Tessary {

DataHooks& DataHooks::Installed() {
  static DataHooks hooks;
  return hooks;
}

Engine::SceneEvent<>& DataHooks::RemoteConfigUpdateAction() {
  static Engine::SceneEvent<> event;
  return event;
}

Engine::SceneEvent<GameModeDetermination>& DataHooks::GameModeDetermined() {
  static Engine::SceneEvent<GameModeDetermination> event;
  return event;
}

// The installed entry receives the typed values. The fallback takes text, so values are converted
// in their order: 3 becomes "3" and true becomes "True".
void DataHooks::SendEvent(std::string_view name, const Parameters& parameters) {
  if (const auto& send = Installed().AnalyticsEvent) {
    send(name, parameters);
    return;
  }
  Kelvorin::AppHooks::Parameters texts;
  for (const auto& [key, value] : parameters) {
    std::string text;
    if (const auto* string = std::get_if<std::string>(&value)) {
      text = *string;
    } else if (const auto* number = std::get_if<int>(&value)) {
      text = std::to_string(*number);
    } else {
      // A further type added to Value would also end up here, and std::get would throw for it.
      text = std::get<bool>(value) ? "True" : "False";
    }
    texts.emplace_back(key, std::move(text));
  }
  Kelvorin::AppHooks::SendAnalyticsEvent(name, texts);
}

void DataHooks::SendCrashLog(std::string_view line) {
  if (const auto& send = Installed().CrashLog) send(line);
}

void DataHooks::SendFailure(std::string_view type, std::string_view message) {
  if (const auto& send = Installed().SendException) send(type, message);
}

bool DataHooks::RemoteBoolOr(std::string_view key, bool defaultValue) {
  const auto& remote = Installed().RemoteBool;
  return remote ? remote(key, defaultValue) : Kelvorin::AppHooks::RemoteBoolOr(key, defaultValue);
}

int DataHooks::RemoteIntOr(std::string_view key, int defaultValue) {
  const auto& remote = Installed().RemoteInt;
  return remote ? remote(key, defaultValue) : defaultValue;
}

std::string DataHooks::RemoteStringOr(std::string_view key, std::string_view defaultValue) {
  const auto& remote = Installed().RemoteString;
  // The default is copied into a string of its own, so the result does not depend on the view
  // passed in.
  return remote ? remote(key, defaultValue) : std::string(defaultValue);
}

std::shared_ptr<PlonketData> DataHooks::OnScreen() {
  const auto& current = Installed().CurrentData;
  // Null stands both for a missing entry and for no painting; callers cannot tell them apart.
  return current ? current() : nullptr;
}

void DataHooks::Notify(std::string_view text) {
  if (const auto& show = Installed().ShowNotification) {
    show(text);
    return;
  }
  Kelvorin::AppHooks::Notify(text);
}

std::string DataHooks::TranslateOr(std::string_view phrase) {
  const auto& translate = Installed().Translate;
  return translate ? translate(phrase) : std::string(phrase);
}

std::string DataHooks::DisplayOrder(std::string_view text) {
  const auto& reorder = Installed().ReorderForDisplay;
  return reorder ? reorder(text) : std::string(text);
}

}  // namespace Tessary
