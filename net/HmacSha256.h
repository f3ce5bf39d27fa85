// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <cstdint>
#include <string>

// SHA-256 and its HMAC, for builds without OpenSSL (the browser's): the
// same signature of the ranking requests as OpenSSL's HMAC gives.
std::array<uint8_t, 32> Sha256(const std::string& data);
std::array<uint8_t, 32> HmacSha256(const std::string& key, const std::string& message);
