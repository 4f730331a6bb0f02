/*
 * Shows a pooled copy of a ticket icon for a limited time. The three public spawn calls pass their
 * own source and parent to SpawnTicket, which copies the source's layout and schedules the return
 * to the pool.
 */
#include "Game/Rewards/Supplies/PoolTicketUI.h"

#include "Engine/Motion/Pool.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Task.h"
#include "Engine/UI/RectTransform.h"

REGISTER_COMPONENT(PoolTicketUI);

void PoolTicketUI::Describe(Engine::Schema<PoolTicketUI>& schema) {
  schema.Field("namePool", &PoolTicketUI::namePool);
  schema.Field("transformTicketNormalBox", &PoolTicketUI::transformTicketNormalBox);
  schema.Field("transformTicketEpicBox", &PoolTicketUI::transformTicketEpicBox);
  schema.Field("transformTicketLuckyWheel", &PoolTicketUI::transformTicketLuckyWheel);
  schema.Field("parentNormalBox", &PoolTicketUI::parentNormalBox);
  schema.Field("parentEpicBox", &PoolTicketUI::parentEpicBox);
  schema.Field("parentLuckyWheel", &PoolTicketUI::parentLuckyWheel);
  schema.Field("timeDurationSetActiveFalse", &PoolTicketUI::timeDurationSetActiveFalse);
  schema.Operation("SpawnTicketNormalBox", &PoolTicketUI::SpawnTicketNormalBox);
  schema.Operation("SpawnTicketEpicBox", &PoolTicketUI::SpawnTicketEpicBox);
  schema.Operation("SpawnTicketLuckyWheel", &PoolTicketUI::SpawnTicketLuckyWheel);
}

void PoolTicketUI::SpawnTicket(const Engine::Ref<Engine::RectTransform>& source,
                               const Engine::Ref<Engine::Object>& parent) {
  // A box whose source or parent is not set simply shows no icon.
  if (!source || !parent) return;
  const auto pool = Engine::Pool::NamedOrNew(namePool);
  // Spawned inactive, so that it is placed before it is first seen.
  const auto icon = pool->Spawn(Engine::Template(source->Owner()), {.parent = parent, .active = false});
  // Set on every spawn, so the size does not depend on how a reused icon was left.
  icon->SetLocalScale(1);
  const auto rect = icon->Get<Engine::RectTransform>();
  rect->SetAnchorMin(source->AnchorMin());
  rect->SetAnchorMax(source->AnchorMax());
  // The anchors come first because an anchored position is measured from them.
  rect->SetAnchoredPosition(source->AnchoredPosition());
  icon->SetActive(true);
  // Each icon goes back to the pool on its own time, so quick purchases show one icon each.
  Engine::DelayedCall(icon, timeDurationSetActiveFalse, [pool, icon] { pool->Despawn(icon); });
}
