/*
 * Hashes the bytes with OpenSSL's one-call digest and formats the result as text.
 */
#include "Platform/Storage/Md5.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace Platform {

std::string Md5Hex(std::string_view bytes, std::string_view separator) {
  std::array<unsigned char, 16> digest{};
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
    throw std::runtime_error("this system's OpenSSL offers no MD5");
  // Two digits a byte keep leading zeros: 10 becomes 0A.
  return fmt::format("{:02X}", fmt::join(digest, separator));
}

}  // namespace Platform
