#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Schema.h"

/// What the social network's graph says of the player. Keys are the graph's own.
struct FBUser {
  struct PictureData {
    static void Describe(Engine::Schema<PictureData>& schema);
    int height = 0;
    bool is_silhouette = false;
    std::string url;
    int width = 0;
  };
  struct Picture {
    static void Describe(Engine::Schema<Picture>& schema);
    PictureData data;
  };
  struct Friend {
    static void Describe(Engine::Schema<Friend>& schema);
    std::string name;
    std::string id;
  };
  struct Cursors {
    static void Describe(Engine::Schema<Cursors>& schema);
    std::string before;
    std::string after;
  };
  struct Paging {
    static void Describe(Engine::Schema<Paging>& schema);
    Cursors cursors;
  };
  struct Summary {
    static void Describe(Engine::Schema<Summary>& schema);
    int total_count = 0;
  };
  struct Friends {
    static void Describe(Engine::Schema<Friends>& schema);
    std::vector<Friend> data;
    Paging paging;
    Summary summary;
  };

  static void Describe(Engine::Schema<FBUser>& schema);

  /// Nothing for a reply that is not a user with an id, such as the graph's error.
  static std::optional<FBUser> Parse(const std::string& rawResult);

  std::string id;
  std::string name;
  Picture picture;
  Friends friends;
};
