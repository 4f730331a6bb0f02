/*
 * Turns calls made anew in each frame into lasting objects under one canvas. A call takes the next
 * slot, overwrites what it shows and switches its object on; the frame's end hides the slots left
 * over and counts from zero again. Slots go by call order alone, so a click reaches its button
 * only if the calls keep their order from frame to frame.
 */
#include "Engine/UI/Gui.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine::Gui {
namespace {

constexpr int kOrder = 1000;
constexpr float kGap = 4;
constexpr float kCaptionSize = 18;
constexpr Color kButtonColor{0.12f, 0.14f, 0.18f, 0.92f};

/// The nth call of a frame is served by the nth of these ordinary objects.
struct Slot {
  Ref<Image> plate;
  Ref<Text> caption;
  Ref<Engine::Button> button;
  int64_t clickedInFrame = -1;
};

Ref<Object> canvas;
std::vector<Slot> slots;
size_t used = 0;
float stackHeight = 0;

void AddSlot() {
  const Ref<Object> object = Object::Create("Item", canvas);
  // Braced, since arguments have no set order: the plate is added first, and the caption drawn over it.
  const Slot& slot = slots.emplace_back(Slot{object->Add<Image>(), object->Add<Text>(), object->Add<Engine::Button>()});
  slot.plate->color = kButtonColor;
  slot.plate->Rect().SetAnchor({{0, 1}, {0, 1}});
  slot.plate->Rect().SetPivot({0, 1});
  // By index, since a reference would dangle once the vector grows. The count is still the new
  // slot's own index here, as Show raises it only afterwards.
  slot.button->onClick.Subscribe(object, [index = used] { slots[index].clickedInFrame = Time::Frame(); });
}

const Slot& Show(Area area, std::string_view text, float size, Color color, bool isButton) {
  // The slots belong to one canvas, so a new canvas starts with none.
  if (!canvas) {
    slots.clear();
    used = 0;
    canvas = Object::Create("Gui");
    canvas->KeepAcrossScenes();
    canvas->Add<Canvas>()->order = kOrder;
  }
  if (used == slots.size()) AddSlot();
  const Slot& slot = slots[used++];
  slot.plate->Owner().SetActive(true);
  // An area counts y downwards, the rectangle upwards from its anchor at the top left.
  slot.plate->Rect().SetAnchoredPosition({area.x, -area.y});
  slot.plate->Rect().SetSize({area.width, area.height});
  slot.plate->SetEnabled(isButton);
  slot.button->SetEnabled(isButton);
  slot.caption->SetText(std::string(text));
  slot.caption->size = size;
  slot.caption->color = color;
  slot.caption->align = isButton ? Alignment() : Alignment{{0, 1}};
  return slot;
}

}  // namespace

void Label(Area area, std::string_view text, float size, Color color) { Show(area, text, size, color, false); }

bool Button(Area area, std::string_view text) {
  return Show(area, text, kCaptionSize, kWhite, true).clickedInFrame == Time::Frame();
}

bool StackedButton(std::string_view text, float width, float height) {
  // The old height is this button's top: with heights of 40, the tops are 0, 44 and 88.
  const float top = std::exchange(stackHeight, stackHeight + height + kGap);
  return Button({0, top, width, height}, text);
}

void EndFrame() {
  for (size_t i = used; canvas && i < slots.size(); ++i) slots[i].plate->Owner().SetActive(false);
  used = 0;
  stackHeight = 0;
}

}  // namespace Engine::Gui
