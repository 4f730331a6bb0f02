/*
 * Fills a container with one bar per offered game, from the data that RestAPIClient holds. A load
 * is requested at start and whenever the application resumes; the client's loaded event then
 * reaches ResetUI, which removes the old bars and builds new ones for the set orientation. Icons
 * arrive separately and are matched by index, so lstApps must keep the order of the client's
 * appInfo. A claimed reward brings up a toast.
 */
#include "Game/OfferWall/UIHandler.h"

#include <cmath>

#include "Engine/Scene/Describe.h"
#include "Engine/UI/RectTransform.h"
#include "Game/OfferWall/AppHandler.h"
#include "Game/OfferWall/DialogController.h"
#include "Game/OfferWall/MissionHandler.h"
#include "Game/OfferWall/RestAPIClient.h"
#include "Game/OfferWall/UIMissionCreater.h"

REGISTER_COMPONENT(UIHandler);

namespace {

constexpr Engine::Vec2 kDialogSize{720, 90};
// The horizontal layout's own spacing, in place of the fields.
constexpr float kRowStartX = 216, kRowStep = 450, kRowY = -239;

}  // namespace

void UIHandler::Describe(Engine::Schema<UIHandler>& schema) {
  schema.Field("AppBar", &UIHandler::AppBar).Required();
  schema.Field("container", &UIHandler::container).Required();
  schema.Field("offset_between_app", &UIHandler::offset_between_app);
  schema.Field("firstPosY", &UIHandler::firstPosY);
  schema.Field("firstPosX", &UIHandler::firstPosX);
  schema.Field("orientation", &UIHandler::orientation);
  schema.Field("dialog", &UIHandler::dialog).Required();
  schema.Operation("Close", &UIHandler::Close);
}

void UIHandler::OnStart() {
  RestAPIClient::Instance()->GetOfferWallInfo(false);
  RestAPIClient::OnIconLoaded.Subscribe(this, &UIHandler::UpdateIcon);
  RestAPIClient::OnOfferWallLoaded.Subscribe(this, &UIHandler::ResetUI);
  MissionHandler::OnRewardClaimed.Subscribe(this, &UIHandler::OnRewardClaimed);
}

// Back from the store or another game: their missions may have moved on.
void UIHandler::OnApplicationPause(bool paused) {
  if (!paused) RestAPIClient::Instance()->GetOfferWallInfo(false);
}

void UIHandler::Close() {
  // The canvas is the panel's parent; a panel placed on its own closes itself.
  const Engine::Ref<Engine::Object> parent = Owner().Parent();
  (parent ? *parent : Owner()).Destroy();
}

void UIHandler::ResetUI(bool isLoaded) {
  // With no games reported, the bars already on screen stay and only the event goes out.
  if (!isLoaded) return WhenNoMission.Raise();
  for (const auto& bar : lstApps)
    if (bar) bar->Owner().Destroy();
  // CreateBars appends, so without this the destroyed bars would keep the low indices and new
  // icons would miss their bars.
  lstApps.clear();
  if (orientation == Orientation::Horizontal) return CreateHorizontal();
  CreateVertical();
}

// Builds and fills the bars in appInfo order, leaving their placement to the caller.
bool UIHandler::CreateBars() {
  const auto client = RestAPIClient::Instance();
  if (client->appInfo.empty()) {
    WhenNoMission.Raise();
    return false;
  }
  for (size_t i = 0; i < client->appInfo.size(); ++i) {
    const AppInfo& game = client->appInfo[i];
    const auto bar = Engine::Instantiate(AppBar, {.parent = container->Owner(), .active = true});
    bar->SetLocalScale(1);
    bar->Get<AppHandler>()->UpdateAppInfoToUI(game);
    // The two lists run in parallel: at() throws if a game has no mission count.
    bar->Get<UIMissionCreater>()->CreateMission(client->numberOfMissionEachApp.at(i), game.missions, orientation);
    lstApps.push_back(Engine::RectTransform::Of(*bar));
  }
  return true;
}

void UIHandler::CreateHorizontal() {
  firstPosX = kRowStartX;
  offset_between_app = kRowStep;
  firstPosY = kRowY;
  if (!CreateBars()) return Engine::Log::Info("No Mission");
  // Three bars get x 216, 666 and 1116, and the container becomes 216 + 3 * 450 = 1566 wide.
  for (size_t i = 0; i < lstApps.size(); ++i)
    lstApps[i]->SetAnchoredPosition({firstPosX + offset_between_app * static_cast<float>(i), firstPosY});
  // Wide enough for every bar, which the list scrolls along.
  const float width = firstPosX + offset_between_app * static_cast<float>(lstApps.size());
  container->SetSizeDelta({width, container->SizeDelta().y});
}

void UIHandler::CreateVertical() {
  if (!CreateBars()) return;
  Engine::Vec2 position{firstPosX, firstPosY};
  for (size_t i = 0; i < lstApps.size(); ++i) {
    // Moves down by the previous bar's own height plus the gap, since bars differ in height. With
    // firstPosY 0, a gap of 10 and bars 400 high, the second is at -410 and the third at -820.
    if (i > 0) position.y += firstPosY - lstApps[i - 1]->Size().y - offset_between_app;
    lstApps[i]->SetAnchoredPosition(position);
  }
  // back() needs the non-empty list that CreateBars has just confirmed. A last bar at -410 and 400
  // high makes the container 810 high.
  const auto& last = lstApps.back();
  container->SetSizeDelta({0, std::abs(last->AnchoredPosition().y - last->Size().y)});
}

// The index counts games in appInfo; one without a live bar is ignored. The picture is taken from
// the game's record, not from the sprite argument.
void UIHandler::UpdateIcon(int index, const Engine::Sprite&) {
  const auto client = RestAPIClient::Instance();
  if (index < 0 || index >= static_cast<int>(lstApps.size()) || !lstApps[index]) return;
  lstApps[index]->Owner().Get<AppHandler>()->UpdateIcon(client->appInfo.at(index));
}

void UIHandler::OnRewardClaimed(const std::string& reward) {
  const auto toast = Engine::Instantiate(dialog, {.parent = Owner(), .active = true});
  auto& rect = Engine::RectTransform::Of(*toast);
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta(kDialogSize);
  toast->SetLocalScale(1);
  toast->Get<DialogController>()->SetText(reward);
  // Passing true refreshes only the menu button's state, so the bars are not rebuilt here.
  RestAPIClient::Instance()->GetOfferWallInfo(true);
}
