/*
 * Shows frames through an SDL renderer in one of two ways, chosen when the presenter is made. The
 * software way rasterises the whole frame into a bitmap and uploads that. The accelerated way
 * keeps a copy of each texture by id, brings it up to date when a batch uses it, and draws the
 * batches as geometry. A batch without a texture samples the picture drawn before it, so the
 * batches ahead of the first such batch go into a target texture.
 */
#include "Engine/Render/Backend/Presenter.h"

#include <span>
#include <unordered_map>
#include <utility>

#include "Engine/Render/Atlas.h"
#include "Engine/Render/Backend/Rasterizer.h"
#include "Engine/Render/Backend/Sdl.h"

namespace Engine {
namespace {

SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

SDL_BlendMode PremultipliedBlend() {
  // Colours already hold their alpha, so the source counts in full and only what lies under it is
  // scaled. A colour of 100 with alpha 0 over 50 gives 150, which is how light is added.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Sdl::Owned<SDL_Texture> MakeTexture(SDL_Renderer& renderer, SDL_TextureAccess access, int width, int height) {
  Sdl::Owned<SDL_Texture> texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (!texture) Sdl::Fail("cannot make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void Upload(SDL_Texture* texture, const Bitmap& bitmap, const PixelRect& area) {
  const SDL_Rect rect = ToSdl(area);
  // The pointer starts at the area's first pixel, but the pitch is that of the whole bitmap, so
  // that each step down lands on the next row of the area.
  SDL_UpdateTexture(texture, &rect, &bitmap.At(area.x, area.y), bitmap.Width() * sizeof(Pixel));
}

/// A texture that is kept at the size of the frame.
class PictureTexture {
 public:
  explicit PictureTexture(SDL_TextureAccess access) : access_(access) {}

  SDL_Texture* For(SDL_Renderer& renderer, const Frame& frame) {
    const std::pair size(frame.width, frame.height);
    // A frame of the same size gets the same texture with its contents intact. The warp relies on
    // this: it asks once to draw into the texture and again to read from it.
    if (std::exchange(size_, size) != size) texture_ = MakeTexture(renderer, access_, frame.width, frame.height);
    return texture_.get();
  }

 private:
  SDL_TextureAccess access_;
  std::pair<int, int> size_;
  Sdl::Owned<SDL_Texture> texture_;
};

class SoftwarePresenter final : public Presenter {
 public:
  explicit SoftwarePresenter(SDL_Renderer& renderer) : renderer_(renderer) {}

  void Draw(const Frame& frame, const PixelRect& place) override {
    Rasterize(frame, picture_);
    SDL_Texture* texture = texture_.For(renderer_, frame);
    Upload(texture, picture_, {0, 0, frame.width, frame.height});
    const SDL_Rect target = ToSdl(place);
    SDL_RenderCopy(&renderer_, texture, nullptr, &target);
  }

 private:
  SDL_Renderer& renderer_;
  Bitmap picture_;
  PictureTexture texture_{SDL_TEXTUREACCESS_STREAMING};
};

class AcceleratedPresenter final : public Presenter {
 public:
  explicit AcceleratedPresenter(SDL_Renderer& renderer) : renderer_(renderer) {}

  void Draw(const Frame& frame, const PixelRect& place) override {
    // Has to come before any batch is drawn, so that no stale copy is used. A new generation drops
    // every copy; within one, only the released ids go.
    if (std::exchange(generation_, frame.textureGeneration) != frame.textureGeneration) copies_.clear();
    for (const int released : frame.releasedTextures) copies_.erase(released);

    // What a warp bends has to be drawn into a texture first.
    const auto warp = std::ranges::find(frame.batches, nullptr, &Frame::Batch::texture);
    const bool isWarped = warp != frame.batches.end();
    if (isWarped) {
      // Batches ahead of the warp reach the window only through this texture. Later batches
      // without a texture read the same picture, without what was drawn since.
      SDL_SetRenderTarget(&renderer_, soFar_.For(renderer_, frame));
      DrawBatches(frame, {frame.batches.begin(), warp});
      SDL_SetRenderTarget(&renderer_, nullptr);
    }
    const SDL_Rect viewport = ToSdl(place);
    // Moves the origin to the frame's place in the window, so corners and clips can stay in the
    // frame's own coordinates. It also keeps the background fill inside that place.
    SDL_RenderSetViewport(&renderer_, &viewport);
    DrawBatches(frame, {isWarped ? warp : frame.batches.begin(), frame.batches.end()});
    SDL_RenderSetViewport(&renderer_, nullptr);
  }

 private:
  void DrawBatches(const Frame& frame, std::span<const Frame::Batch> batches) {
    SDL_SetRenderDrawColor(&renderer_, frame.background.r, frame.background.g, frame.background.b, 255);
    SDL_RenderFillRect(&renderer_, nullptr);
    for (const Frame::Batch& batch : batches) {
      // A batch without indices is passed over before its first corner and index are looked up, as
      // these may lie past the end of the arrays.
      if (!batch.clip.IsEmpty() && batch.indexCount > 0) DrawBatch(frame, batch);
    }
    // The clip stays set on the renderer, and would otherwise cut the next background fill.
    SDL_RenderSetClipRect(&renderer_, nullptr);
  }

  void DrawBatch(const Frame& frame, const Frame::Batch& batch) {
    constexpr int kStride = sizeof(Frame::Corner);
    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(&renderer_, &clip);
    // Position, colour and uv lie side by side in each corner, so all three pointers share one
    // stride. Indices count from the batch's first corner, as the pointers start there.
    const Frame::Corner& first = frame.corners[batch.firstCorner];
    SDL_RenderGeometryRaw(&renderer_, batch.texture ? CopyOf(*batch.texture) : soFar_.For(renderer_, frame),
                          &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color), kStride,
                          &first.uv.x, kStride, batch.cornerCount, &frame.indices[batch.firstIndex], batch.indexCount,
                          sizeof(int));
  }

  SDL_Texture* CopyOf(Texture& texture) {
    Sdl::Owned<SDL_Texture>& copy = copies_[texture.id];
    if (!copy) {
      copy = MakeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, texture.bitmap.Width(), texture.bitmap.Height());
      SDL_SetTextureBlendMode(copy.get(), PremultipliedBlend());
    }
    // A new copy has undefined pixels, and only the noted rectangles are ever filled. Taking the
    // list empties it, so each change is uploaded once.
    for (const PixelRect& change : std::exchange(texture.changes, {})) Upload(copy.get(), texture.bitmap, change);
    return copy.get();
  }

  SDL_Renderer& renderer_;
  // By id, as a texture that replaces a released one may take its place in memory.
  std::unordered_map<int, Sdl::Owned<SDL_Texture>> copies_;
  int generation_ = 0;
  PictureTexture soFar_{SDL_TEXTUREACCESS_TARGET};
};

bool CanAccelerate(SDL_Renderer& renderer) {
  constexpr uint32_t kNeeded = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  SDL_RendererInfo info;
  // Both flags must be set, as a warp needs a target texture. SDL tells whether a custom blend
  // mode is supported only when it is set, hence the trial on a texture of one pixel.
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & kNeeded) == kNeeded &&
         std::min(info.max_texture_width, info.max_texture_height) > Atlas::kLongestSide &&
         SDL_SetTextureBlendMode(MakeTexture(renderer, SDL_TEXTUREACCESS_STATIC, 1, 1).get(), PremultipliedBlend()) ==
             0;
}

}  // namespace

// The presenter keeps a reference to the renderer and owns textures made with it, so the renderer
// must outlive it.
std::unique_ptr<Presenter> Presenter::For(SDL_Renderer& renderer) {
  if (CanAccelerate(renderer)) return std::make_unique<AcceleratedPresenter>(renderer);
  return std::make_unique<SoftwarePresenter>(renderer);
}

}  // namespace Engine
