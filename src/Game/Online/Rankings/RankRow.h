#pragma once

#include <string>
#include <vector>

#include "Engine/Time/Task.h"
#include "Game/Ext/Messages/RankRecords.h"

namespace Engine {
class Component;
class Image;
class Text;
class Object;
}  // namespace Engine

/// What the rows of every ranking share: the place as a medal or a number, the own-row frame and the avatar.
namespace RankRow {

/// Places 1 to 3 show their medal; the others their number.
void ShowPlace(int rank, const std::vector<Engine::Ref<Engine::Object>>& medals, Engine::Ref<Engine::Text> number);
bool IsOwn(const BrimwellTarnel::Network::RankInfo& record);
/// Shows the avatar of that social id, cancelling the row's earlier wait for another.
void ShowAvatar(Engine::Component& row, Engine::Ref<Engine::Image> image, const std::string& fbId, Engine::Task& task);

}  // namespace RankRow
