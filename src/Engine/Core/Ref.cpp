/*
 * Gives each tracked object a cell from a pool and takes it back for reuse when the object dies.
 */
#include "Engine/Core/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "Engine/Core/TypeName.h"

namespace Engine {
namespace {

struct Cells {
  // A deque that grows at its end leaves its elements in place, so pointers to cells stay valid.
  std::deque<Detail::Cell> all;
  std::vector<Detail::Cell*> unused;
};

// Never destroyed, because statics that hold lifetimes are destroyed in no known order.
Cells& AllCells() {
  static Cells& cells = *new Cells;
  return cells;
}

}  // namespace

Tracked::Tracked() {
  Cells& cells = AllCells();
  if (cells.unused.empty()) {
    cell_ = &cells.all.emplace_back();
  } else {
    cell_ = cells.unused.back();
    cells.unused.pop_back();
  }
  cell_->holder = this;
}

Tracked::~Tracked() {
  // A Lifetime taken at stamp 4 now meets 5, and so stays over when the cell gets a new holder.
  ++cell_->stamp;
  AllCells().unused.push_back(cell_);
}

std::string Tracked::Whereabouts() const { return TypeName(typeid(*this)); }

// The holder is not cleared on destruction, so IsAlive must be tested first.
std::string Lifetime::Whereabouts() const { return IsAlive() && cell_->holder ? cell_->holder->Whereabouts() : ""; }

void Detail::ThrowEmptyRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  name.pop_back();  // the asterisk
  throw std::logic_error("followed an empty reference to " + name);
}

}  // namespace Engine
