#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"
#include "Engine/Scene/Template.h"

/// A component for engine tests: it has a field of each common kind, and writes down the hooks that it gets.
class Probe : public Engine::Component {
 public:
  enum class Mood { Calm, Angry };

  static void Describe(Engine::Schema<Probe>& schema);

  /// Lines such as "Ship wake" since the last call, from every probe.
  static std::vector<std::string> TakeJournal();
  /// Writes "<object> <what>" in the journal.
  void Note(const std::string& what);
  void Add(int amount) { number += amount; }
  void Befriend(Engine::Ref<Probe> other) { buddy = other; }

  int number = 0;
  std::string text;
  Mood mood = Mood::Calm;
  Engine::Ref<Probe> buddy;
  std::vector<Engine::Ref<Engine::Object>> objects;
  Engine::Template spawn;
  Engine::Signal<> fired;
  Engine::Signal<int> counted;

  int updates = 0;
  std::function<void()> onUpdate;

 protected:
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override;
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationQuit() override { Note("quit"); }
};
