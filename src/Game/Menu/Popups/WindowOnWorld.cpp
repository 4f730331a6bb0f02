/*
 * Walks the parent's children on each late update and makes those ahead of this object invisible
 * and untouchable through added `CanvasGroup`s while the popup is visible. Once it is hidden, the
 * same walk restores them.
 */
#include "Game/Menu/Popups/WindowOnWorld.h"

#include <algorithm>

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/CanvasGroup.h"

REGISTER_COMPONENT(WindowOnWorld);

void WindowOnWorld::Describe(Engine::Schema<WindowOnWorld>& schema) {
  schema.Field("keepInSight", &WindowOnWorld::keepInSight);
}

void WindowOnWorld::OnDisable() {
  // `covers_` is emptied first, so a later enabling starts with new groups.
  for (const auto& cover : std::exchange(covers_, {})) {
    if (cover) cover->DestroyComponent();
  }
}

void WindowOnWorld::OnLateUpdate() {
  bool covered = Owner().Get<Engine::Popup>()->IsVisible();
  for (const auto& sibling : Owner().Parent()->ChildList()) {
    if (sibling.get() == &Owner()) {
      // Later siblings are drawn over the popup, so from here on they get `false` and stay
      // visible.
      covered = false;
    } else if (sibling->IsActive()) {
      CoverAround(*sibling, covered);
    }
  }
}

void WindowOnWorld::CoverAround(Engine::Object& object, bool covered) {
  if (!keepInSight || !keepInSight->IsWithin(object)) return Cover(object, covered);
  if (&object == keepInSight.Get()) return;
  for (const auto& child : object.ChildList()) {
    if (child->IsActive()) CoverAround(*child, covered);
  }
}

void WindowOnWorld::Cover(Engine::Object& sibling, bool covered) {
  auto cover = std::ranges::find_if(covers_, [&](const auto& group) { return group && &group->Owner() == &sibling; });
  if (cover == covers_.end()) {
    // No group is added merely to leave an object visible; an existing one is reset below.
    if (!covered) return;
    cover = covers_.insert(cover, sibling.Add<Engine::CanvasGroup>());
  }
  (*cover)->alpha = covered ? 0 : 1;
  (*cover)->blocksRaycasts = !covered;
}
