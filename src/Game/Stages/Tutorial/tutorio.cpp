/*
 * Walks the player through seven captions, one tap at a time, while a routine types out the text
 * of the first. OnStart shows caption 1, hides the props and starts that routine; each Skip then
 * takes acount one further, changes the caption and lets SetStage change the props. Stages have to
 * run in order, since each builds on the one before: kItems, for one, destroys the enemies that
 * kEnemies showed.
 */
#include "Game/Stages/Tutorial/tutorio.h"

#include <optional>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"

namespace {

enum Step { kSteering = 1, kHealth, kEnemies, kItems, kSkill, kFarewell, kLeave };

constexpr float kClickVolume = 0.5f;
constexpr float kItemSeconds = 11;

void SetAllActive(std::initializer_list<Engine::Ref<Engine::Object>> objects, bool active) {
  for (const Engine::Ref<Engine::Object>& object : objects) object->SetActive(active);
}

/// Nothing when the text has fewer characters than that.
std::optional<std::string> FirstCharacters(const std::string& utf8, int count) {
  // A character ends where the next byte is not a continuation byte (10xxxxxx). For "aé", bytes 61
  // C3 A9, a count of 1 stops at C3 and gives "a", 2 gives all three bytes, and 3 gives nothing.
  // The loop runs on to end == size(), where the terminating null counts as a boundary; without
  // that the full text would not be returned.
  for (size_t end = 0; end <= utf8.size(); ++end) {
    const bool continuesCharacter = (utf8[end] & 0xC0) == 0x80;
    if (!continuesCharacter && count-- == 0) return utf8.substr(0, end);
  }
  return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(tutorio);

void tutorio::Describe(Engine::Schema<tutorio>& schema) {
  schema.Field("acount", &tutorio::acount);
  schema.Field("textAnimate1", &tutorio::textAnimate1).Required();
  schema.Field("textAnimate2", &tutorio::textAnimate2).Required();
  schema.Field("textAnimate3", &tutorio::textAnimate3).Required();
  schema.Field("textAnimate4", &tutorio::textAnimate4).Required();
  schema.Field("textAnimate5", &tutorio::textAnimate5).Required();
  schema.Field("textAnimate6", &tutorio::textAnimate6).Required();
  schema.Field("textAnimate7", &tutorio::textAnimate7).Required();
  schema.Field("strings", &tutorio::strings).Required();
  schema.Field("textIndex", &tutorio::textIndex);
  schema.Field("activityIndex", &tutorio::activityIndex);
  schema.Field("delayTime", &tutorio::delayTime);
  schema.Field("hand", &tutorio::hand).Required();
  schema.Field("hp", &tutorio::hp).Required();
  schema.Field("Enemy1", &tutorio::Enemy1).Required();
  schema.Field("Enemy2", &tutorio::Enemy2).Required();
  schema.Field("Item", &tutorio::Item).Required();
  schema.Field("Skill", &tutorio::Skill).Required();
  schema.Field("muiten1", &tutorio::muiten1).Required();
  schema.Field("muiten2", &tutorio::muiten2).Required();
  schema.Field("muiten3", &tutorio::muiten3).Required();
  schema.Operation("Skip", &tutorio::Skip);
  schema.Operation("SkipAll", &tutorio::SkipAll);
}

void tutorio::OnStart() {
  anim = Owner().Get<Engine::Animator>();
  Engine::Time::SetScale(1);
  ShowCaption(1);
  SetAllActive({hand, hp, Enemy1, Enemy2, muiten1, muiten2, muiten3, Item, Skill}, false);
  Run(Type());
}

Engine::Routine tutorio::Type() {
  while (true) {
    // The wait has to come before the continue below: once the text is fully typed, the loop would
    // otherwise spin without yielding.
    co_await Engine::Seconds(delayTime);
    const auto typed = FirstCharacters(Engine::Localization::Get(strings.at(textIndex)), activityIndex);
    if (!typed) continue;
    textAnimate1->SetText(*typed);
    ++activityIndex;
    SoundBase::Play(&SoundBase::Gochu, kClickVolume);
  }
}

void tutorio::ShowCaption(int number) {
  for (const auto& caption :
       {textAnimate1, textAnimate2, textAnimate3, textAnimate4, textAnimate5, textAnimate6, textAnimate7}) {
    // For number 3 the countdown gives 2, 1, 0, so the third caption is enabled; after that it is
    // negative and the rest stay off.
    caption->SetEnabled(--number == 0);
  }
}

void tutorio::Skip() {
  // The step is the value before the increment: at 1 a tap runs kSteering and shows caption 2, at
  // 6 it shows caption 7, and at 7 it loads the menu. At 0 it only moves on to 1.
  const int step = acount++;
  if (step == kLeave) SkipAll();
  if (step < kSteering || step > kFarewell) return;
  ShowCaption(step + 1);
  SetStage(step);
}

void tutorio::SetStage(int step) {
  switch (step) {
    case kSteering:
      hand->SetActive(true);
      anim->SetBool("hand", true);
      break;
    case kHealth:
      anim->SetBool("hand", false);
      hand->SetActive(false);
      SetAllActive({hp, muiten1}, true);
      break;
    case kEnemies:
      muiten1->SetActive(false);
      SetAllActive({Enemy1, Enemy2, muiten2}, true);
      break;
    case kItems:
      Enemy1->Destroy();
      Enemy2->Destroy();
      muiten2->SetActive(false);
      SetAllActive({Item, muiten3}, true);
      // If a tap has already brought on kSkill, the item is hidden by then and this changes
      // nothing.
      Engine::After(*this, kItemSeconds, [this] { Item->SetActive(false); });
      break;
    case kSkill:
      SetAllActive({Item, muiten3}, false);
      Skill->SetActive(true);
      break;
    case kFarewell:
      Skill->SetActive(false);
      break;
  }
}

void tutorio::SkipAll() { Engine::Scenes::Load("Menu"); }
