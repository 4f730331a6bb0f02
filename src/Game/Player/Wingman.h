#pragma once

#include "Game/Corvane/Core/CrvWingman.h"

/// The plane's wingman. Its guns are its template's, and fire by themselves.
class Wingman : public Corvane::CrvWingman {
 protected:
  void OnStart() override;
};
