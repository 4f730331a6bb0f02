/*
 * Puts a short delay in front of the preference files, so that a key which changes often is not
 * written each time. SetValue either writes at once or parks the value in a map, which Flush
 * empties on a timer or an engine event. Lookups ask that map before the files.
 */
#include "Platform/Storage/Preferences.h"

#include <map>

#include "Engine/Application.h"
#include "Engine/Core/Codec.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Time/Task.h"
#include "Engine/Time/Time.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/KeyFiles.h"

namespace Platform::Preferences {
namespace {

using DataFolder::PreferenceFiles;

constexpr float kLongestWait = 1;  // seconds

std::map<std::string, Engine::Value, std::less<>> waiting;
std::map<std::string, double, std::less<>> writtenAt;
Engine::Task flushTimer;

void Write(std::string_view key, const Engine::Value& value) {
  PreferenceFiles().Write(key, value);
  writtenAt[std::string(key)] = Engine::Time::RealNow();
}

bool ShouldWait(std::string_view key) {
  // While no frames run, nothing would end the wait.
  if (Engine::Time::Frame() == 0 || Engine::Application::IsPaused()) return false;
  const auto last = writtenAt.find(key);
  // A key written at 10.0 s and changed at 10.4 s waits; one changed at 11.0 s does not. A key
  // that already waits goes on waiting, and its newer value replaces the older.
  return waiting.contains(key) || (last != writtenAt.end() && Engine::Time::RealNow() - last->second < kLongestWait);
}

void FlushSoon() {
  [[maybe_unused]] static const bool subscribed = [] {
    Engine::Scenes::Changed.Subscribe(Engine::kForever, Flush);
    Engine::Application::PauseChanged.Subscribe(Engine::kForever, Flush);
    Engine::Application::Ended.Subscribe(Engine::kForever, Flush);
    return true;
  }();
  // A running timer is not restarted, so constant changes cannot put the flush off. Real time
  // keeps it going when the game's time is scaled to zero.
  if (!flushTimer.IsRunning()) flushTimer = Engine::DelayedCall(Engine::kForever, kLongestWait, Flush).InRealTime();
}

template <class T>
T Get(std::string_view key, T fallback) {
  try {
    const std::optional<Engine::Value> value = FindValue(key);
    return value ? Engine::FromValue<T>(*value) : fallback;
  } catch (const Engine::DataError&) {
    return fallback;
  }
}

}  // namespace

bool HasKey(std::string_view key) { return FindValue(key).has_value(); }

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

std::optional<Engine::Value> FindValue(std::string_view key) {
  const auto found = waiting.find(key);
  return found != waiting.end() ? found->second : PreferenceFiles().Read(key);
}

void SetValue(std::string_view key, const Engine::Value& value) {
  if (FindValue(key) == value) return;
  if (ShouldWait(key)) {
    waiting[std::string(key)] = value;
    FlushSoon();
  } else {
    // A value may still wait from before a pause; left there, it would overwrite this newer one at
    // the next flush.
    waiting.erase(std::string(key));
    Write(key, value);
  }
}

void DeleteKey(std::string_view key) {
  // Otherwise the next flush would write the deleted key again.
  waiting.erase(std::string(key));
  PreferenceFiles().Remove(key);
}

void DeleteAll() {
  waiting.clear();
  PreferenceFiles().RemoveAll();
}

void Flush() {
  // The map is emptied before the first write, so a flush reached again from within a write finds
  // nothing to repeat.
  for (const auto& [key, value] : std::exchange(waiting, {})) Write(key, value);
}

}  // namespace Platform::Preferences
