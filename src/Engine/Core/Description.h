#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Value.h"

// What a `Schema` records about a class, with the types erased. Loaders, stores and tools work from this.
namespace Engine {

class Linker;

/// How a value is to be read.
struct Reader {
  /// Content is strict about a field that its class lacks. Saves and messages may come from another version.
  bool skipUnknownFields = false;
  /// Finds the objects that references name; only content has one.
  Linker* linker = nullptr;
};

/// Is shown each reference inside a value, null for an empty one, and says what it is to point at afterwards.
class ReferenceVisitor {
 public:
  virtual Tracked* Visit(Tracked* target) = 0;

 protected:
  ~ReferenceVisitor() = default;
};

/// What can be done with a value of one C++ type. There is one for each type, so their addresses tell types apart.
struct ValueType {
  std::shared_ptr<void> (*create)();
  void (*assign)(void* to, const void* from);
  void (*read)(void* value, const Value& from, const Reader& reader);
  Value (*write)(const void* value);
  void (*visitReferences)(void* value, ReferenceVisitor& visitor);
};

/// A pointer to a member of a described class, or of one of its bases.
struct MemberInfo {
  std::string_view name;
  alignas(void*) std::byte pointer[2 * sizeof(void*)] = {};
  /// The steps from the described class to the base that declared the member.
  std::vector<void* (*)(void*)> upcasts;

  void* Declarer(void* instance) const;
};

struct FieldInfo : MemberInfo {
  const ValueType* type = nullptr;
  void* (*locate)(void* declarer, const MemberInfo& member) = nullptr;
  bool required = false;
  /// A rule that the type cannot say, run on each value read into the field: what is wrong with it, or nothing.
  std::function<std::string(const void* value)> rule;

  /// Reading fails when the field is left out or is given as nothing.
  void Required() { required = true; }
  void* In(void* instance) const { return locate(Declarer(instance), *this); }
  const void* In(const void* instance) const { return In(const_cast<void*>(instance)); }
};

struct OperationInfo : MemberInfo {
  /// Null for an operation without an argument.
  const ValueType* parameter = nullptr;
  void (*invoke)(void* declarer, const MemberInfo& member, const void* argument) = nullptr;

  void Invoke(void* instance, const void* argument) const { invoke(Declarer(instance), *this, argument); }
};

/// The fields and operations of one class, its bases' first. `instance` always points at that very class.
class Description {
 public:
  Description();
  ~Description();

  const std::vector<FieldInfo>& Fields() const { return fields_; }
  const FieldInfo* FindField(std::string_view name) const;
  const OperationInfo* FindOperation(std::string_view name) const;

  /// Sets the fields that the map names and leaves the others alone. Throws `DataError`.
  void Read(void* instance, const Value& from, const Reader& reader) const;
  Value Write(const void* instance) const;
  void CopyFields(void* to, const void* from) const;
  void VisitReferences(void* instance, ReferenceVisitor& visitor) const;

  // For `Schema`. A name that is described again replaces the base's.
  FieldInfo& AddField(std::string_view name);
  OperationInfo& AddOperation(std::string_view name);
  void Inherit(const Description& base, void* (*upcast)(void*));

 private:
  std::vector<FieldInfo> fields_;
  std::vector<OperationInfo> operations_;
};

}  // namespace Engine
