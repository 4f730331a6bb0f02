#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Tracked;

namespace Detail {

/// Stands for one tracked thing at a time and is never freed. Its stamp moves on when that thing is destroyed.
struct Cell {
  uint64_t stamp = 0;
  const Tracked* holder = nullptr;
};

inline constexpr Cell kUnchangingCell;

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace Detail

/// Tells whether something is still there. It outlives the thing safely, and is what every `owner` parameter takes:
/// pass `this`, a reference, a `Ref` or `kForever`.
class Lifetime {
 public:
  /// A lifetime that is already over.
  constexpr Lifetime() = default;
  constexpr explicit Lifetime(const Detail::Cell& cell) : cell_(&cell), stamp_(cell.stamp) {}
  Lifetime(const Tracked& tracked);
  Lifetime(const Tracked* tracked);

  bool IsAlive() const { return cell_ != nullptr && cell_->stamp == stamp_; }
  /// What `Tracked::Whereabouts` says of the thing, while it is there.
  std::string Whereabouts() const;
  bool operator==(const Lifetime&) const = default;

 private:
  const Detail::Cell* cell_ = nullptr;
  uint64_t stamp_ = 0;
};

/// The owner for what lives as long as the process.
inline constexpr Lifetime kForever{Detail::kUnchangingCell};

/// The base of everything that a `Ref` can point at, and that can own a subscription or a delayed call.
/// Made and destroyed on the main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  /// Where to find this, for an error message.
  virtual std::string Whereabouts() const;

 private:
  friend class Lifetime;

  Detail::Cell* cell_;
};

inline Lifetime::Lifetime(const Tracked& tracked) : Lifetime(*tracked.cell_) {}
inline Lifetime::Lifetime(const Tracked* tracked) : Lifetime(tracked ? Lifetime(*tracked) : Lifetime()) {}

/// A weak handle. It reads as empty once its target is destroyed, and following an empty one throws.
/// `T` may be incomplete where the handle is only stored, copied or tested.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target) {}
  Ref(T& target) : target_(&target), life_(target) {}

  /// Points at an interface, or at another part of something tracked.
  Ref(T* part, Lifetime whole) : target_(part), life_(whole) {}

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : target_(other.Get()), life_(other) {}

  /// The target, or null. Use it at once; never store it.
  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }

  T* operator->() const {
    T* target = Get();
    if (target == nullptr) Detail::ThrowEmptyRef(typeid(T*));
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator Lifetime() const { return target_ ? life_ : Lifetime(); }

  /// The same target as a `U`; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()), life_);
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  Lifetime life_;
};

}  // namespace Engine
