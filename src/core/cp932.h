#pragma once
// Code page 932 is the encoding of every text in the game file and the ranking file. The program
// works in UTF-8; these functions convert at the file boundary and tell whether a name can be stored.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gh::cp932 {

// UTF-8 -> code page 932 bytes; nullopt when a character has no code page 932 form or the input
// is not valid UTF-8.
std::optional<std::string> encode(std::string_view utf8);
// Code page 932 bytes -> UTF-8; nullopt for bytes that are not valid code page 932.
std::optional<std::string> decode(std::string_view bytes);
// The text as every file keeps it: encoded, then decoded. A few characters come back as others
// ("〜" U+301C as "～", "−" as "－", "‖" as "∥", "¢£¬" as "￠￡￢", "¥" as the backslash), so a name
// the player types is kept in this form from the moment it is accepted, and the game shows what a
// save will hold. Nothing when the text cannot be encoded.
std::optional<std::string> storedForm(std::string_view utf8);
// The number of code page 932 bytes of a UTF-8 text (half-width katakana 1, kanji 2).
std::optional<std::size_t> byteLength(std::string_view utf8);
// True when the text can be stored in a record that holds at most maxBytes bytes.
bool canStore(std::string_view utf8, std::size_t maxBytes);

}  // namespace gh::cp932
