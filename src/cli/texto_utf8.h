#pragma once

#include <optional>
#include <string>
#include <string_view>

// The characters of a UTF-8 text, or nothing when it is not well-formed UTF-8.
std::optional<std::u32string> caracteresUtf8(std::string_view texto);
