#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

/// One step of a boss's routine: a call after a pause.
struct LoopData {
  static void Describe(Engine::Schema<LoopData>& schema);

  float delay = 0;  // seconds
  Engine::Signal<> eventFired;
};

/// Runs a boss's steps in order, once or round and round. Only one sequence runs at a time in the whole scene.
class LoopEvents : public Engine::Component {
 public:
  /// The tag of every sequence, which is why starting one stops the others.
  static constexpr const char* kTag = "LoopData";

  static void Describe(Engine::Schema<LoopEvents>& schema);

  void StartLoopData();
  void KillLoopData();

  void CheckContent() const override;

  /// Below 0 round and round; 0 nothing; above 0 that many steps, once.
  int keyLoop = 0;
  Engine::Signal<> eventStartLoopData;
  Engine::Signal<> eventKillLoopData;
  std::vector<LoopData> loopDatas;
  int countLoopDatas = 0;

 protected:
  void OnWake() override;

 private:
  Engine::Routine Steps();
};
