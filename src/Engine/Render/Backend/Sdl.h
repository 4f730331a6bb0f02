/*
 * Gives SDL's C objects a single owner that frees them with the matching SDL call.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

// For the source files that wrap SDL.
namespace Engine::Sdl {

struct Deleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

// Call it straight after the failing call, since another SDL error on the thread would replace the
// message.
[[noreturn]] inline void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace Engine::Sdl
