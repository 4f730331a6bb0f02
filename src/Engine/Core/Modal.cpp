/*
 * Stays open while an owner passed in is alive; asking also sweeps out the dead ones.
 */
#include "Engine/Core/Modal.h"

#include <vector>

namespace Engine::Modal {
namespace {

std::vector<Lifetime> owners;

}  // namespace

void Open(Lifetime owner) { owners.push_back(owner); }

bool IsOpen() {
  std::erase_if(owners, [](Lifetime owner) { return !owner.IsAlive(); });
  return !owners.empty();
}

}  // namespace Engine::Modal
