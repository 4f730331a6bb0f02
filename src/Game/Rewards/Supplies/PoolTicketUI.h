/*
 * Holds, for each of three ticket kinds, a source icon and a parent, and forwards each spawn call
 * to one shared routine.
 */
#pragma once

#include <string>

#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class RectTransform;
}

/// The short fly-in of a ticket icon after a ticket is bought.
class PoolTicketUI : public Corvane::CrvSingleton<PoolTicketUI> {
 public:
  static void Describe(Engine::Schema<PoolTicketUI>& schema);

  void SpawnTicketNormalBox() { SpawnTicket(transformTicketNormalBox, parentNormalBox); }
  void SpawnTicketEpicBox() { SpawnTicket(transformTicketEpicBox, parentEpicBox); }
  void SpawnTicketLuckyWheel() { SpawnTicket(transformTicketLuckyWheel, parentLuckyWheel); }

  std::string namePool = "PoolTicketUI";
  // Each serves twice: its owner is the template to copy, and its anchors and position place the
  // copy.
  Engine::Ref<Engine::RectTransform> transformTicketNormalBox, transformTicketEpicBox, transformTicketLuckyWheel;
  Engine::Ref<Engine::Object> parentNormalBox, parentEpicBox, parentLuckyWheel;
  // How long an icon stays out before it is despawned, counted for each icon separately.
  float timeDurationSetActiveFalse = 1.1f;

 private:
  void SpawnTicket(const Engine::Ref<Engine::RectTransform>& source, const Engine::Ref<Engine::Object>& parent);
};
