#pragma once

#include <map>
#include <string>

#include "Engine/Animation/Clip.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class CanvasGroup;
class Object;
class RectTransform;
class Visual;

/// Poses the objects under a root as clips say, and remembers how they were before. What is not there is skipped.
class Rig {
 public:
  /// Why a channel would be skipped; empty when it fits.
  static std::string ProblemWith(Object& root, const Channel& channel);

  void Pose(Object& root, const Clip& clip, float time);
  /// Puts back what `clip` has changed, except what its successor, if any, goes on to drive.
  void Release(const Clip& clip, const Clip* successor = nullptr);

 private:
  struct Binding {
    Binding(Object& root, const Channel& channel);

    bool IsUsable() const;
    Channel::Sample Get() const;
    void Set(const Channel::Sample& sample);

    Channel::Property property;
    Ref<Object> object;
    Ref<RectTransform> rect;
    Ref<Visual> visual;
    Ref<CanvasGroup> group;
    Vec2 offset{0};
    Channel::Sample rest;
    bool posed = false;
  };

  std::map<std::string, Binding> bindings_;  // by the channel's name
};

}  // namespace Engine
