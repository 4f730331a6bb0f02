#include "Game/Menu/Navigation/ScrollViewSetup.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/RectTransform.h"

REGISTER_COMPONENT(ScrollViewSetup);

void ScrollViewSetup::Describe(Engine::Schema<ScrollViewSetup>& schema) {
  schema.Field("pages", &ScrollViewSetup::pages);
  schema.Field("contentScrollView", &ScrollViewSetup::contentScrollView).Required();
  schema.Field("canvasRectTransform", &ScrollViewSetup::canvasRectTransform).Required();
  schema.Field("root", &ScrollViewSetup::root);
  schema.Field("upperRoot", &ScrollViewSetup::upperRoot);
  schema.Field("listTempOffsetMin", &ScrollViewSetup::listTempOffsetMin);
  schema.Field("listTempOffsetMax", &ScrollViewSetup::listTempOffsetMax);
  schema.Operation("TempOffset", &ScrollViewSetup::TempOffset);
  schema.Operation("ReturnToDefault", &ScrollViewSetup::ReturnToDefault);
  schema.Operation("SetSizeToTempOffset", &ScrollViewSetup::SetSizeToTempOffset);
}

void ScrollViewSetup::OnStart() {
  for (const auto& page : pages) {
    page->SetParent(contentScrollView, Engine::Keep::Local);
    page->SetSize(canvasRectTransform->Size());
  }
}

void ScrollViewSetup::TempOffset() {
  listTempOffsetMin.clear();
  listTempOffsetMax.clear();
  for (const auto& page : pages) {
    listTempOffsetMin.push_back(page->OffsetMin());
    listTempOffsetMax.push_back(page->OffsetMax());
  }
}

void ScrollViewSetup::ReturnToDefault() {
  for (const auto& page : pages) {
    page->SetParent(page == pages.front() ? upperRoot : root);
    page->SetPivot(Engine::Vec2(0.5f));
    page->Stretch();
  }
}

void ScrollViewSetup::SetSizeToTempOffset() {
  for (size_t i = 0; i < pages.size(); ++i) pages[i]->SetOffsets(listTempOffsetMin.at(i), listTempOffsetMax.at(i));
}
