#pragma once

#include "Game/Enemy/BaseBossTarnel.h"

/// The body of a battleship, which carries turrets.
class BattleShip : public BaseBossTarnel {};
