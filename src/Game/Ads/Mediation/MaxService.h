#pragma once

#include "Game/Ads/Mediation/PreloadingService.h"

/// The mediation service of a player's first four weeks, when the install referrer asks for it. It has a banner.
class MaxService : public PreloadingService {
 public:
  MaxService() : PreloadingService("ads.max") { loadBanner = true; }

 private:
  std::optional<bool>& Initialized() override { return _isInitialized; }

  static inline std::optional<bool> _isInitialized;
};
