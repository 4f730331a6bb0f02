#pragma once

#include <string_view>

#include "Platform/Analytics/Recorder.h"

/// The consent setters of the networks that the ad service mediates. On a desktop they are only recorded.
namespace Platform::Ads::Networks {

enum class Network { InMobi, IronSource, Liftoff, Pangle, EngineAds, DTExchange };

/// Calls one setter; each network has its own names and its own way to spell a yes.
inline void Set(Network network, std::string_view setter, const Engine::Value& value) {
  constexpr const char* kNames[] = {"InMobi", "IronSource", "Liftoff", "Pangle", "EngineAds", "DTExchange"};
  Analytics::Recorder::Add("consent", kNames[static_cast<int>(network)], {Analytics::Parameter::Of(setter, value)});
}

}  // namespace Platform::Ads::Networks
