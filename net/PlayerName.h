// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <string>

// The rule for a player's name in the online ranking, one for the game's
// name field, its saves, its own ranking store and the ranking server: valid
// UTF-8 of at most `maxChars` characters, none of them a control character
// or an invisible one (zero-width spaces and joiners, direction marks,
// embeddings and isolates, line and paragraph separators, the byte-order
// mark, non-characters). Every other character is plain text, punctuation
// such as ' " < > ; \ { } included: the stores bind values, they never
// build statements from them.
namespace tknet {

constexpr size_t PLAYER_NAME_MAX_CHARS = 16;

bool IsAllowedNameCodePoint(char32_t c);
// The name as it stands is allowed.
bool IsPlainName(const std::string& utf8, size_t maxChars = PLAYER_NAME_MAX_CHARS);
// The allowed characters of a text, in order, up to maxChars: malformed
// bytes and refused characters are left out.
std::string ToPlainName(const std::string& utf8, size_t maxChars = PLAYER_NAME_MAX_CHARS);

} // namespace tknet
