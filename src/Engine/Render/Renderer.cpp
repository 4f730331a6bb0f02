#include "Engine/Render/Renderer.h"

#include "Engine/Render/Atlas.h"
#include "Engine/Render/Backend/Rasterizer.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Scene/Scenes.h"

namespace Engine::Renderer {
namespace {

struct Turn {
  int order;
  size_t placeInHierarchy;
  Drawable* drawable;

  auto operator<=>(const Turn&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it
};

Atlas atlas;
Frame frame;
std::vector<Turn> turns;

void CollectTurns(const Object& object, bool inGroup) {
  const size_t first = turns.size();
  for (const auto& component : object.Components()) {
    auto* drawable = component->IsActiveAndEnabled() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
    if (drawable == nullptr) continue;
    turns.push_back({drawable->SortingOrder(), turns.size(), drawable});
    inGroup |= drawable->IsGroup();
  }
  if (inGroup) {
    const auto isMember = [](const Turn& turn) { return !turn.drawable->IsGroup(); };
    turns.erase(std::remove_if(turns.begin() + first, turns.end(), isMember), turns.end());
  }
  for (const auto& child : object.ChildList()) {
    if (child->IsActive()) CollectTurns(*child, inGroup);
  }
}

void BeginFrame(int width, int height, Color background) {
  if (width != frame.width) {
    // Pictures are rasterised for the window, so the room for them grows with it.
    const float scale = static_cast<float>(width) / Screen::kWidth;
    atlas.Clear(scale * scale);
  }
  atlas.NextFrame();
  frame.width = width;
  frame.height = height;
  frame.background = Pixel::From(background.WithAlpha(1));
  frame.textureGeneration = atlas.Generation();
}

void DrawTurns(const Affine& view) {
  frame.corners.clear();
  frame.indices.clear();
  frame.batches.clear();
  DrawList list(frame, atlas);
  list.SetView(view);
  for (const Turn& turn : turns) turn.drawable->DrawInto(list);
}

}  // namespace

const Frame& Compose(int width, int height) {
  const Ref<Camera> camera = Camera::Main();
  BeginFrame(width, height, camera ? camera->background : kBlack);

  turns.clear();
  for (const Object* root : Scenes::Roots()) CollectTurns(*root, false);
  std::ranges::sort(turns);

  // Drawing changes nothing in the game, so a frame that brings new pictures, such as the first of a scene, is drawn
  // twice: once to learn which, which are then rasterised together on several threads, and once with them.
  const Affine view = camera ? camera->View() : Screen::kWorldToPicture;
  atlas.StartGathering();
  DrawTurns(view);
  if (atlas.PlaceGathered()) DrawTurns(view);
  frame.releasedTextures = atlas.TakeReleased();
  return frame;
}

Statistics GetStatistics() {
  return {static_cast<int>(frame.batches.size()), static_cast<int>(frame.indices.size() / 3), atlas.RasterizedSprites(),
          atlas.RasterizedGlyphs()};
}

Bitmap Capture(int windowWidth, int windowHeight) {
  const PixelRect box = Screen::Letterbox(windowWidth, windowHeight);
  Bitmap picture, window(windowWidth, windowHeight, Pixel::From(kBlack));
  Rasterize(Compose(box.width, box.height), picture);
  window.Paste(picture, box.x, box.y);
  return window;
}

void SaveScreenshot(const std::string& path, int windowWidth, int windowHeight) {
  Capture(windowWidth, windowHeight).SavePng(path);
}

}  // namespace Engine::Renderer
