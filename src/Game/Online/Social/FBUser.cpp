/*
 * Turns the JSON text of a user reply into an FBUser, with picture and friends as nested records.
 * The Describe methods map JSON keys to fields, and Parse builds the user from them or returns
 * nothing.
 */
#include "Game/Online/Social/FBUser.h"

#include "Engine/Core/Json.h"
#include "Engine/Scene/Describe.h"

// The field strings are the keys looked up in the reply, so they must keep the reply's spelling
// even if a member is renamed.
void FBUser::PictureData::Describe(Engine::Schema<PictureData>& schema) {
  schema.Field("height", &PictureData::height);
  schema.Field("is_silhouette", &PictureData::is_silhouette);
  schema.Field("url", &PictureData::url);
  schema.Field("width", &PictureData::width);
}

void FBUser::Picture::Describe(Engine::Schema<Picture>& schema) { schema.Field("data", &Picture::data); }

void FBUser::Friend::Describe(Engine::Schema<Friend>& schema) {
  schema.Field("name", &Friend::name);
  schema.Field("id", &Friend::id);
}

void FBUser::Cursors::Describe(Engine::Schema<Cursors>& schema) {
  schema.Field("before", &Cursors::before);
  schema.Field("after", &Cursors::after);
}

void FBUser::Paging::Describe(Engine::Schema<Paging>& schema) { schema.Field("cursors", &Paging::cursors); }

void FBUser::Summary::Describe(Engine::Schema<Summary>& schema) { schema.Field("total_count", &Summary::total_count); }

void FBUser::Friends::Describe(Engine::Schema<Friends>& schema) {
  schema.Field("data", &Friends::data);
  schema.Field("paging", &Friends::paging);
  schema.Field("summary", &Friends::summary);
}

void FBUser::Describe(Engine::Schema<FBUser>& schema) {
  schema.Field("id", &FBUser::id);
  schema.Field("name", &FBUser::name);
  schema.Field("picture", &FBUser::picture);
  schema.Field("friends", &FBUser::friends);
}

std::optional<FBUser> FBUser::Parse(const std::string& rawResult) {
  try {
    const Engine::Value reply = Engine::ParseJson(rawResult);
    // An error reply can be well-formed JSON, so it is turned away before any field is read.
    if (reply.Find("error")) return std::nullopt;
    // Keys with no described field are skipped, so extra data does not make the parse fail.
    auto user = Engine::FromValue<FBUser>(reply, {.skipUnknownFields = true});
    // A user without an id counts as a failed parse, so callers never receive an empty id.
    if (user.id.empty()) return std::nullopt;
    return user;
  } catch (const std::exception&) {
    // Malformed text and fields that cannot be converted end as an empty result, like the other
    // failures; the caller cannot tell them apart.
    return std::nullopt;
  }
}
