/*
 * Spawns a marker at each tick, and timeDelay seconds later an enemy at the marker's x and the
 * turn's own y.
 */
#include "Game/Stages/Turns/MiniDesignExBomb.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Enemy/Warnings/WarningBomb.h"

REGISTER_COMPONENT(MiniDesignExBomb);

void MiniDesignExBomb::Describe(Engine::Schema<MiniDesignExBomb>& schema) {
  schema.Extends<MiniDesignEx1>();
  schema.Field("timeDelay", &MiniDesignExBomb::timeDelay);
  schema.Field("Warning", &MiniDesignExBomb::Warning).Required();
  schema.Field("posWarning", &MiniDesignExBomb::posWarning);
}

void MiniDesignExBomb::Tick() {
  const auto marker = Corvane::Const::ItemPool()->Spawn(Warning, posWarning);
  // TakeEntry runs now, as the capture is made, and not when the drop fires, so entries are used
  // up in tick order even while several drops are pending.
  const auto drop = [this, marker, &entry = TakeEntry()] {
    warningBomb = marker->Get<WarningBomb>();
    SetUp(SpawnEnemy(entry, {marker->Position().x, Owner().Position().y}, Owner().Angle()), entry, entry.ParamEx1);
  };
  Corvane::Fu::Delay(timeDelay, drop, *this);
}
