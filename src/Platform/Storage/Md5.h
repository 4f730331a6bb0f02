#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// The MD5 digest as sixteen pairs of upper-case hexadecimal digits, joined by `separator`.
std::string Md5Hex(std::string_view bytes, std::string_view separator = "");

}  // namespace Platform
