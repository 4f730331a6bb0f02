#include "Game/Menu/Offers/Banners/UIScrollManager.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Game/Foundation/Logger.h"

REGISTER_COMPONENT(UIScrollManager);

void UIScrollManager::Describe(Engine::Schema<UIScrollManager>& schema) {
  using Self = UIScrollManager;
  schema.Field("type", &Self::type);
  schema.Field("freezingTime", &Self::freezingTime);
  schema.Field("movementTime", &Self::movementTime);
  schema.Field("ease", &Self::ease);
  schema.Field("itemA", &Self::itemA).Required();
  schema.Field("itemB", &Self::itemB).Required();
  schema.Field("theData", &Self::theData).Required();
  schema.Field("allEvent", &Self::allEvent);
  schema.Field("indexIgnore", &Self::indexIgnore);
  schema.Operation("IgnoreItemAtIndex", &Self::IgnoreItemAtIndex);
  schema.Operation("RestartScroll", &Self::RestartScroll);
  schema.Operation("TakeAction", &Self::TakeAction);
}

void UIScrollManager::OnWake() {
  lengthData = static_cast<int>(theData->data.size());
  if (lengthData < kFewestBanners) {
    valid = false;
    Engine::Log::Warning("The Data is less than 3 elements");
  }
}

void UIScrollManager::OnStart() {
  const Engine::Vec2 waiting = itemB->GetOriginPosition();
  tempPosition = -waiting;
  itemA->SetUpMovement(type, movementTime, ease);
  itemB->SetUpMovement(type, movementTime, ease);
  if (lengthData == 0) return;
  if (indexIgnore == currentIndex) currentIndex = (currentIndex + 1) % lengthData;
  itemA->Show(Banner(currentIndex));
  // With too few banners the second cell keeps one banner for good.
  if (!valid) itemB->Show(Banner(NextIndex(currentIndex)));
  StartLoop();
}

int UIScrollManager::NextIndex(int index) const {
  const auto after = [this](int i) { return i + 1 >= lengthData ? 0 : i + 1; };
  const int next = after(index);
  return next == indexIgnore ? after(next) : next;
}

void UIScrollManager::StartLoop() {
  Vorn::Logger::Log("Starting");
  seq = Engine::Tweens::NewSequence(this).AppendInterval(freezingTime).AppendCall([this] { MoveNext(); });
  seq.Loops(Engine::Tween::kEndless).InRealTime();
}

void UIScrollManager::RestartScroll() { seq.Restart(); }

void UIScrollManager::MoveNext() {
  nextIndex = NextIndex(currentIndex);
  const auto arrived = [this] { currentIndex = NextIndex(currentIndex); };
  const auto& leaving = isTurnA ? itemA : itemB;
  const auto& coming = isTurnA ? itemB : itemA;
  if (valid) coming->Show(Banner(nextIndex));
  // itemA's origin is where a banner shows and itemB's where the next one waits.
  const Engine::Vec2 waiting = itemB->GetOriginPosition();
  leaving->Move(tempPosition, [leaving, waiting] { leaving->SetPosition(waiting); });
  coming->Move(itemA->GetOriginPosition(), arrived);
  isTurnA = !isTurnA;
}

void UIScrollManager::TakeAction() {
  if (currentIndex < 0 || currentIndex >= std::ssize(allEvent)) return;
  allEvent[currentIndex].Raise();
}
