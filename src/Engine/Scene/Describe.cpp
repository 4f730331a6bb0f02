/*
 * Turns a reference in content into a pointer by way of the reader's `Linker`, and a pointer back
 * into text by `Whereabouts`, with null standing for null in both directions.
 */
#include "Engine/Scene/Describe.h"

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Linker.h"

namespace Engine::Detail {

Tracked* ReadReference(const Value& from, const Reader& reader, ComponentClass::Cast cast, const std::type_info& type) {
  if (from.IsNull()) return nullptr;
  Linker& linker = Linker::Of(reader, from);
  const std::string address = from.AsText();
  if (cast == nullptr) return &linker.FindObject(address, from);

  // In 'Gun:Turret#2', 'Gun' names the object and 'Turret#2' the class on it.
  const size_t colon = address.rfind(':');
  if (colon == address.npos) return &linker.FindComponent(address, {cast, &type}, from);
  Component& named = linker.FindComponent(address.substr(0, colon), address.substr(colon + 1), from);
  if (cast(&named) == nullptr) from.FailExpecting("a " + TypeName(type));
  return &named;
}

Value WriteReference(const Tracked* target) { return target ? Value(target->Whereabouts()) : Value(); }

}  // namespace Engine::Detail
