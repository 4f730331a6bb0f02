/*
 * Reads anchors, alignments and insets from content values and writes them back as lists, and
 * finds upright bounds of mapped rectangles. Names are looked up in tables; anything unknown fails
 * with a hint of what is expected.
 */
#include "Engine/UI/Geometry.h"

#include <map>

#include "Engine/Core/Codec.h"

namespace Engine {
namespace {

const std::map<std::string_view, Vec2> kPoints = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

// Equal min and max on an axis tie the rectangle to a line there; 0 and 1 span the parent.
const std::map<std::string_view, Anchor> kStretches = {
    {"stretch", kStretch},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

bool HasFourItems(const Value& value) { return value.IsList() && value.Items().size() == 4; }

}  // namespace

Anchor Anchor::FromValue(const Value& from) {
  if (HasFourItems(from)) {
    const auto [left, bottom, right, top] = Engine::FromValue<std::array<float, 4>>(from);
    return {{left, bottom}, {right, top}};
  }
  // Tested by prefix so that a misspelt stretch gets its own message instead of the one for
  // points.
  if (from.IsText() && from.AsText().starts_with("stretch")) {
    const auto named = kStretches.find(from.AsText());
    if (named == kStretches.end()) from.FailExpecting("stretch, or stretch-x, -y, -top, -bottom, -left or -right");
    return named->second;
  }
  const Vec2 point = Alignment::FromValue(from).point;
  // A single point makes both corners equal, so the rectangle does not stretch.
  return {point, point};
}

Value Anchor::ToValue() const { return Value::List{min.x, min.y, max.x, max.y}; }

Alignment Alignment::FromValue(const Value& from) {
  if (from.IsList()) return {Engine::FromValue<Vec2>(from)};
  const auto named = kPoints.find(from.AsText());
  if (named == kPoints.end()) from.FailExpecting("center, a side such as top, a corner such as top-left, or [x, y]");
  return {named->second};
}

Value Alignment::ToValue() const { return Engine::ToValue(point); }

Insets Insets::FromValue(const Value& from) {
  if (HasFourItems(from)) {
    // The order differs from Anchor's: [1, 2, 3, 4] becomes low {1, 4} and high {3, 2}, and
    // ToValue writes the same order.
    const auto [left, top, right, bottom] = Engine::FromValue<std::array<float, 4>>(from);
    return {{left, bottom}, {right, top}};
  }
  const Vec2 both = Engine::FromValue<Vec2>(from);
  return {both, both};
}

Value Insets::ToValue() const { return Value::List{low.x, high.y, high.x, low.y}; }

Bounds Mapped(const Affine& map, const Bounds& bounds) {
  const Vec2 center = map.Point(bounds.Center());
  const Vec2 half = bounds.Size() * 0.5f;
  // Absolute values keep the reach positive under mirroring and rotation: a 4 by 2 rectangle
  // turned by 90 degrees has half sizes 2 and 1, reaches {1, 2} and becomes 2 by 4.
  const Vec2 reach = glm::abs(map.x * half.x) + glm::abs(map.y * half.y);
  return {center - reach, center + reach};
}

}  // namespace Engine
