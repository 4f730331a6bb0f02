/*
 * Turns a clip's channels into writes on objects, and undoes them on request. Pose finds or makes
 * a binding by the channel's name and saves the present value before its first write, and Release
 * writes that value back. The `posed` flag tells whether a saved value is waiting, so a second
 * Release changes nothing and a later Pose saves afresh.
 */
#include "Engine/Animation/Rig.h"

#include "Engine/Render/Visual.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

using Property = Channel::Property;

std::string Rig::ProblemWith(Object& root, const Channel& channel) {
  const Binding binding(root, channel);
  if (binding.IsUsable()) return "";
  return "'" + channel.name + (binding.object ? "' is on an object that shows nothing" : "' names no child");
}

void Rig::Pose(Object& root, const Clip& clip, float time) {
  for (const Channel& channel : clip.channels) {
    // The root and the channel's path count only when a name is new. Later poses reuse the objects
    // found then, so one rig serves one root.
    Binding& binding = bindings_.try_emplace(channel.name, root, channel).first->second;
    if (!binding.IsUsable()) continue;
    // Saved at the first pose only, since afterwards the value read would be the clip's own.
    if (!std::exchange(binding.posed, true)) binding.rest = binding.Get();
    binding.Set(channel.At(time, clip.ease));
  }
}

// Say a colour channel saves an alpha of 1 and sets 0.5, and an alpha channel after it then saves
// 0.5. Backwards, the 0.5 goes in first and the colour's 1 replaces it; forwards, 0.5 would
// remain.
void Rig::Release(const Clip& clip, const Clip* successor) {
  // Backwards, because a colour and an alpha overlap.
  for (auto channel = clip.channels.rbegin(); channel != clip.channels.rend(); ++channel) {
    const auto entry = bindings_.find(channel->name);
    if (entry == bindings_.end() || (successor != nullptr && successor->Drives(*channel))) continue;
    Binding& binding = entry->second;
    // The flag is cleared first, so it is reset even when the binding is no longer usable.
    if (std::exchange(binding.posed, false) && binding.IsUsable()) binding.Set(binding.rest);
  }
}

Rig::Binding::Binding(Object& root, const Channel& channel)
    : property(channel.property), object(channel.path.empty() ? Ref(root) : root.Find(channel.path)) {
  if (!object) return;
  rect = object->Get<RectTransform>();
  visual = object->Get<Visual>();
  group = object->Get<CanvasGroup>();
}

// Get and Set dereference without a test, so callers must ask this first. Alpha needs a group or a
// visual, and the group wins when both exist.
bool Rig::Binding::IsUsable() const {
  if (property == Property::Alpha) return group || visual;
  if (property == Property::Color || property == Property::Sprite) return static_cast<bool>(visual);
  return static_cast<bool>(object);
}

// clang-format off
Channel::Sample Rig::Binding::Get() const {
  switch (property) {
    case Property::Position: return rect ? rect->AnchoredPosition() : object->LocalPosition();
    // Zero before the first pose, so releasing an offset takes away just what the clip added.
    case Property::Offset:   return offset;
    case Property::Angle:    return object->LocalAngle();
    case Property::Scale:    return object->LocalScale();
    case Property::Color:    return visual->color;
    case Property::Alpha:    return group ? group->alpha : visual->color.a;
    case Property::Sprite:   return visual->GetSprite();
    case Property::Active:   return object->IsActive();
  }
  return {};
}
// clang-format on

void Rig::Binding::Set(const Channel::Sample& sample) {
  switch (property) {
    case Property::Position:
      return rect ? rect->SetAnchoredPosition(std::get<Vec2>(sample))
                  : object->SetLocalPosition(std::get<Vec2>(sample));
    case Property::Offset: {
      // Only the change is added, so that a path or a layout can move the object meanwhile.
      const Vec2 before = std::exchange(offset, std::get<Vec2>(sample));
      // An object at 10 whose offset goes from 2 to 3 moves to 11. If a layout has put it at 50
      // meanwhile, it moves to 51.
      return object->SetLocalPosition(object->LocalPosition() + (offset - before));
    }
    case Property::Angle:
      return object->SetLocalAngle(std::get<float>(sample));
    case Property::Scale:
      return object->SetLocalScale(std::get<Vec2>(sample));
    case Property::Color:
      return visual->SetColor(std::get<Color>(sample));
    case Property::Alpha:
      (group ? group->alpha : visual->color.a) = Clamp01(std::get<float>(sample));
      return;
    case Property::Sprite:
      return visual->SetSprite(std::get<Sprite>(sample));
    case Property::Active:
      return object->SetActive(std::get<bool>(sample));
  }
}

}  // namespace Engine
