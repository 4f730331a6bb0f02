/*
 * Converts single wire values to C++ fields and handles constants for both directions of `Fields`.
 * A null `source_` means that the list is being written, otherwise it is being filled from that
 * map.
 */
#include "Game/NetSdk/Wire/Fields.h"

#include <cmath>

namespace TesNet {
namespace {

using Engine::Value;

/// A fraction goes to the nearest whole number, and a half to the even one.
Value Rounded(const Value& number) {
  // 2.5 becomes 2 and 3.5 becomes 4. Whole numbers skip the trip through `double`, which could not
  // hold every 64-bit value exactly.
  return number.GetKind() == Value::Kind::Real ? Value(std::nearbyint(number.AsDouble())) : number;
}

}  // namespace

void Fields::Constant(std::string_view name, Value value) {
  if (source_ == nullptr) {
    written_.emplace_back(name, std::move(value));
  } else if (source_->Find(name)) {
    source_->Fail(std::string(name) + " is a constant");
  }
}

void Fields::FromWire(bool& field, const Value& from) { field = from.AsBool(); }

void Fields::FromWire(int& field, const Value& from) { field = Rounded(from).AsInt(); }

void Fields::FromWire(int64_t& field, const Value& from) { field = Rounded(from).AsInt64(); }

void Fields::FromWire(float& field, const Value& from) {
  field = from.AsFloat();
  // Infinity and NaN fail the decode instead of reaching the game.
  if (!std::isfinite(field)) from.FailExpecting("a 32-bit float");
}

void Fields::FromWire(double& field, const Value& from) { field = from.AsDouble(); }

void Fields::FromWire(Text& field, const Value& from) { field = from.IsNull() ? Text() : from.AsText(); }

}  // namespace TesNet
