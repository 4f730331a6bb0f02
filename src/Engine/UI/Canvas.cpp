/*
 * Draws trees of UI and finds what lies under a screen point. Drawing walks each tree from back to
 * front and hit testing from front to back, and both leave nested canvases to their own turn. Both
 * read each object's Look, so fading, masks and pointer blocking reach whole subtrees. Raycasts go
 * through a shared list that canvases join and leave as they are enabled and disabled.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Look.h"
#include "Engine/UI/Pointer.h"

namespace Engine {
namespace {

// DrawTree holds this against each object's own alpha, VisibleBounds against the product of alphas
// up to the canvas.
constexpr float kFaintest = 0.004f;

std::vector<Ref<Canvas>> enabledCanvases;

Affine WorldView() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->View() : Screen::kWorldToPicture;
}

bool IsWalkedWithParent(const Object& child) { return child.IsActive() && !child.Get<Canvas>(); }

// Leaves the center where it is: with center 10 and scale 0.5 the origin is 5, so 10 stays at 10
// and 20 goes to 15.
Affine ScaledAbout(Vec2 center, float scale) { return {{scale, 0}, {0, scale}, center * (1 - scale)}; }

void DrawTree(const Object& object, Affine view, DrawList& list) {
  const Look look = Look::Of(object);
  if (look.tint.a < kFaintest) return;

  const DrawList::Scope scope(list);
  list.Tint(look.tint);
  if (look.grey) list.SetGrey(true);
  if (look.scale != 1 || look.offset != Vec2(0)) {
    const Vec2 middle = object.ToWorld().Point(object.Get<RectTransform>()->LocalBounds().Center());
    // Read from the right: scale about the middle, then shift, then apply the parent's view. The
    // result is passed down, so children move along while no transform changes. Hit testing
    // ignores it, so a control that shrinks when pressed keeps its full area.
    view = view * Affine{.origin = object.ToWorld().Vector(look.offset)} * ScaledAbout(middle, look.scale);
    list.SetView(view);
  }
  for (const auto& component : object.Components()) {
    auto* drawable = dynamic_cast<Drawable*>(component.get());
    // The canvas is itself a Drawable on the root of this walk; skipping groups keeps it from
    // drawing itself again.
    if (drawable && drawable->IsActiveAndEnabled() && !drawable->IsGroup()) drawable->DrawInto(list);
  }
  if (look.clips) {
    const Bounds area = object.Get<RectTransform>()->LocalBounds();
    // Clipping starts after the object's own drawables, so a mask cuts its children and not its
    // own image. The area is in local units and needs the object's transform set first.
    list.SetTransform(object.ToWorld());
    if (!list.Shows(area)) return;
    list.Clip(area);
  }
  for (const auto& child : object.ChildList()) {
    if (IsWalkedWithParent(*child)) DrawTree(*child, view, list);
  }
}

bool TakesPointer(const std::unique_ptr<Component>& component) {
  if (!component->IsEnabled()) return false;
  // An image counts only when flagged, while a press or drag handler makes the whole rectangle
  // count without any image.
  if (const auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->raycastTarget) return true;
  return dynamic_cast<PressHandler*>(component.get()) || dynamic_cast<DragHandler*>(component.get());
}

// For a rotated rectangle the mapped bounds are too large; mapping the point back into local space
// gives the exact answer.
bool Covers(const Object& object, Vec2 worldPoint) {
  const Ref<RectTransform> rect = object.Get<RectTransform>();
  if (!rect) return false;
  const Bounds area = rect->LocalBounds();
  // The first test is for an object scaled to nothing, which maps every point to its pivot.
  return Mapped(object.ToWorld(), area).Contains(worldPoint) &&
         area.Contains(object.ToWorld().Inverse().Point(worldPoint));
}

void CollectHits(Object& object, Vec2 worldPoint, std::vector<Ref<Object>>& hits) {
  const Look look = Look::Of(object);
  const bool covers = Covers(object, worldPoint);
  if (!look.takesPointer || (look.clips && !covers)) return;
  const auto& children = object.ChildList();
  // Later siblings are drawn over earlier ones and children over their parent, so the reverse
  // order lists the front first. A child may be hit outside its parent's rectangle unless the
  // parent clips.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (IsWalkedWithParent(**child)) CollectHits(**child, worldPoint, hits);
  }
  if (covers && std::ranges::any_of(object.Components(), TakesPointer)) hits.emplace_back(object);
}

/// Compares as the canvases are drawn: by order, and then by place in the hierarchy.
std::vector<int> DepthOf(const Ref<Canvas>& canvas) {
  // Filled from the least to the most significant key and then reversed. At equal order, a canvas
  // nested in another has the outer list as its prefix, so it compares greater and lies in front.
  std::vector<int> depth;
  for (Ref<Object> at = canvas->Owner(); at; at = at->Parent()) depth.push_back(at->SiblingIndex());
  depth.push_back(canvas->Owner().IsWithin(*Scenes::Roots()[1]));
  depth.push_back(canvas->SortingOrder());
  std::ranges::reverse(depth);
  return depth;
}

// Bounds that do not meet give a negative size, which VisibleBounds relies on to reject them.
Bounds Intersection(const Bounds& a, const Bounds& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

}  // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasScaler);

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Extends<Drawable>();
  schema.Field("inWorld", &Canvas::inWorld);
}

Ref<Object> Canvas::Raycast(Vec2 point) {
  const std::vector<Ref<Object>> hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Ref<Object>> Canvas::RaycastAll(Vec2 point) {
  std::vector<Ref<Object>> hits;
  if (!Screen::kBounds.Contains(point)) return hits;
  std::ranges::sort(enabledCanvases, std::greater(), DepthOf);
  for (const Ref<Canvas>& canvas : enabledCanvases) {
    CollectHits(canvas->Owner(), canvas->View().Inverse().Point(point), hits);
  }
  return hits;
}

std::optional<Bounds> Canvas::VisibleBounds(const Object& object) {
  const Vec2 scale = object.WorldScale();
  if (!object.IsActiveInHierarchy() || scale.x * scale.y == 0) return std::nullopt;

  const Ref<RectTransform> rect = object.Get<RectTransform>();
  const Bounds whole = Mapped(ToScreen(object), rect ? rect->LocalBounds() : Bounds());
  Bounds shown = Intersection(whole, Screen::kBounds);
  float opacity = 1;
  for (const Object* at = &object; at; at = at->Parent().Get()) {
    const Look look = Look::Of(*at);
    opacity *= look.tint.a;
    if (look.clips) shown = Intersection(shown, at->Get<RectTransform>()->ScreenBounds());
    if (const Ref<Canvas> canvas = at->Get<Canvas>()) {
      if (!canvas->IsEnabled()) return std::nullopt;
      // The nearest canvas starts its own drawing pass, so tints and masks above it have no effect
      // on the object.
      break;
    }
  }
  // A page that only touches the edge of its mask does not show.
  const Vec2 least = glm::min(whole.Size(), Vec2(0.5f));
  if (opacity < kFaintest || shown.Size().x < least.x || shown.Size().y < least.y) return std::nullopt;
  return shown;
}

Affine Canvas::ToScreen(const Object& object) {
  const Ref<Canvas> canvas = object.GetInParents<Canvas>();
  return (canvas ? canvas->View() : WorldView()) * object.ToWorld();
}

void Canvas::FitToPicture() {
  RectTransform& rect = RectTransform::Of(Owner());
  const Ref<Object> parent = Owner().Parent();
  // Only an outermost canvas that is not in the world is fitted; others keep the size and place
  // they were given.
  if (inWorld || (parent && parent->GetInParents<Canvas>())) return;

  const Ref<CanvasScaler> scaler = Owner().Get<CanvasScaler>();
  const float factor = scaler ? scaler->ScaleFactor() : 1;
  rect.SetPivot(Vec2(0.5f));
  // The factor cancels out: at 2 the canvas is half as many units wide, each drawn twice as large,
  // so it still covers the picture.
  rect.SetSize(Screen::kSize / factor);
  Owner().SetLocalScale(factor / Screen::kPixelsPerUnit);
  Owner().SetPosition(Vec2(0));
}

void Canvas::OnEnable() { enabledCanvases.emplace_back(this); }

void Canvas::OnDisable() { std::erase(enabledCanvases, this); }

void Canvas::Draw(DrawList& list) {
  list.SetView(View());
  DrawTree(Owner(), View(), list);
}

Affine Canvas::View() const { return inWorld ? WorldView() : Screen::kWorldToPicture; }

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
  schema.Field("referenceResolution", &CanvasScaler::referenceResolution);
  schema.Field("matchWidthOrHeight", &CanvasScaler::match_);
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = match;
  if (const Ref<Canvas> canvas = Owner().Get<Canvas>()) canvas->FitToPicture();
}

float CanvasScaler::ScaleFactor() const {
  const Vec2 ratio = Screen::kSize / referenceResolution;
  // Blends the two ratios by powers, so opposite ones balance: 2 and 0.5 with a match of 0.5 give
  // 1.
  return std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
}

}  // namespace Engine
