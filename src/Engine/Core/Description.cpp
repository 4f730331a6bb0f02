/*
 * Handles records whose type is known only at run time. A Description lists fields and operations
 * by name; each field brings a table of typed functions and the upcasts that lead from an instance
 * to the class that declared it. Reading, writing, copying and visiting all walk this list and
 * work on void pointers, so an instance must be of the described type.
 */
#include "Engine/Core/Description.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {
namespace {

template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? nullptr : &*found;
}

template <class Member>
Member& AddByName(std::vector<Member>& members, std::string_view name) {
  // A later declaration replaces an earlier or inherited one of the same name and moves to the
  // end. The returned reference lasts only until the list changes again.
  std::erase_if(members, [&](const Member& member) { return member.name == name; });
  Member& added = members.emplace_back();
  added.name = name;
  return added;
}

// Does not look for equal names, so Inherit belongs before a type's own additions, which then
// replace inherited namesakes.
template <class Member>
void AppendInherited(std::vector<Member>& members, const std::vector<Member>& inherited, void* (*upcast)(void*)) {
  for (const Member& member : inherited) {
    Member& added = members.emplace_back(member);
    // The newest step goes first, because the walk starts at the most derived type. If B holds a
    // member of A with the step B to A, inheriting it into C gives C to B, then B to A.
    added.upcasts.insert(added.upcasts.begin(), upcast);
  }
}

std::string NamesOf(const std::vector<FieldInfo>& fields) {
  std::string names;
  for (const FieldInfo& field : fields) names.append(names.empty() ? "" : ", ").append(field.name);
  return names.empty() ? "none" : names;
}

}  // namespace

void* MemberInfo::Declarer(void* instance) const {
  // A base part may lie at another address than the whole object, so the pointer takes each typed
  // step in turn.
  for (const auto upcast : upcasts) instance = upcast(instance);
  return instance;
}

Description::Description() = default;
Description::~Description() = default;

const FieldInfo* Description::FindField(std::string_view name) const { return FindByName(fields_, name); }

const OperationInfo* Description::FindOperation(std::string_view name) const { return FindByName(operations_, name); }

void Description::Read(void* instance, const Value& from, const Reader& reader) const {
  // Follows the order of the content, not of the declarations. Fields that are not mentioned keep
  // their values.
  for (const auto& [name, value] : from.Entries()) {
    const FieldInfo* field = FindField(name);
    if (field == nullptr) {
      if (reader.skipUnknownFields) continue;
      value.Fail(fmt::format("unknown field '{}' (there are: {})", name, NamesOf(fields_)));
    }
    try {
      field->type->read(field->In(instance), value, reader);
      if (field->rule) {
        // The rule sees the value after it has been stored, so a failed read leaves the instance
        // partly changed.
        if (const std::string problem = field->rule(field->In(instance)); !problem.empty()) value.Fail(problem);
      }
    } catch (const DataError& error) {
      // Each enclosing record adds its field name as the error passes through, so an error deep
      // inside carries the names that lead to it.
      throw error.Within(name);
    }
  }
  for (const FieldInfo& field : fields_) {
    // Looks at the content, not the instance, so a default does not satisfy the requirement, and
    // an explicit null counts as missing.
    if (field.required && from[field.name].IsNull()) from.Fail(fmt::format("'{}' is required", field.name));
  }
}

Value Description::Write(const void* instance) const {
  Value::Map entries;
  for (const FieldInfo& field : fields_) entries.emplace_back(field.name, field.type->write(field.In(instance)));
  return entries;
}

void Description::CopyFields(void* to, const void* from) const {
  // Copies described fields only; other members of the target stay as they were.
  for (const FieldInfo& field : fields_) field.type->assign(field.In(to), field.In(from));
}

void Description::VisitReferences(void* instance, ReferenceVisitor& visitor) const {
  for (const FieldInfo& field : fields_) field.type->visitReferences(field.In(instance), visitor);
}

FieldInfo& Description::AddField(std::string_view name) { return AddByName(fields_, name); }

OperationInfo& Description::AddOperation(std::string_view name) { return AddByName(operations_, name); }

void Description::Inherit(const Description& base, void* (*upcast)(void*)) {
  AppendInherited(fields_, base.fields_, upcast);
  AppendInherited(operations_, base.operations_, upcast);
}

}  // namespace Engine
