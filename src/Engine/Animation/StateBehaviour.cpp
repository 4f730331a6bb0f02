/*
 * Matches a state's name exactly against the list that content gives, where an empty list matches
 * every state.
 */
#include "Engine/Animation/StateBehaviour.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

void StateBehaviour::Describe(Schema<StateBehaviour>& schema) { schema.Field("states", &StateBehaviour::states); }

bool StateBehaviour::AppliesTo(std::string_view state) const {
  return states.empty() || std::ranges::find(states, state) != states.end();
}

}  // namespace Engine
