/*
 * Flips switches and keeps grouped ones exclusive. A click ends in SetOn, which turns the rivals
 * off, stores the state and then raises the signals; SetOnWithoutNotify does the same silently,
 * and Choose relies on it. The group keeps no list: rivals are looked up again at each change, so
 * toggles may come and go.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle);

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) { schema.Operation("Choose", &ToggleGroup::Choose); }

void ToggleGroup::Choose(int index) {
  // Inactive toggles count towards the index too, so hiding a tab does not shift the others. An
  // index out of range changes nothing.
  const std::vector<Ref<Toggle>> toggles = Owner().GetAllInChildren<Toggle>(Search::IncludeInactive);
  if (index >= 0 && index < std::ssize(toggles)) toggles[index]->SetOnWithoutNotify(true);
}

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Field("onValueChanged", &Toggle::onValueChanged);
  schema.Field("onSelected", &Toggle::onSelected);
  schema.Field("isOn", &Toggle::isOn_);
  schema.Field("whenOn", &Toggle::whenOn);
  schema.Field("whenOff", &Toggle::whenOff);
  schema.Extends<Control>();
  schema.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
  if (on == isOn_) return;
  if (on) {
    // Rivals announce that they are off before this one announces that it is on, so listeners
    // never hear of two being on.
    for (const Ref<Toggle>& rival : Rivals()) rival->SetOn(false);
  }
  SetOnWithoutNotify(on);
  onValueChanged.Raise(on);
  if (on) onSelected.Raise();
}

void Toggle::SetOnWithoutNotify(bool on) {
  if (on) {
    for (const Ref<Toggle>& rival : Rivals()) rival->SetOnWithoutNotify(false);
  }
  isOn_ = on;
  ShowState();
}

void Toggle::OnClicked() {
  const Ref<ToggleGroup> group = Owner().GetInParents<ToggleGroup>();
  // In a group, a click on the toggle that is on does nothing, or the group would be left with
  // none on.
  if (!isOn_ || !group) SetOn(!isOn_);
}

std::vector<Ref<Toggle>> Toggle::Rivals() const {
  const Ref<ToggleGroup> group = Owner().GetInParents<ToggleGroup>();
  if (!group) return {};
  std::vector<Ref<Toggle>> rivals = group->Owner().GetAllInChildren<Toggle>(Search::IncludeInactive);
  std::erase_if(rivals, [&](const Ref<Toggle>& other) {
    // A toggle below a nested group answers to that nearer group, so it is no rival here.
    return other == this || other->Owner().GetInParents<ToggleGroup>() != group;
  });
  return rivals;
}

void Toggle::ShowState() const {
  if (whenOn) whenOn->SetActive(isOn_);
  if (whenOff) whenOff->SetActive(!isOn_);
}

}  // namespace Engine
