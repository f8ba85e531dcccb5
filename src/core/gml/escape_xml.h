#pragma once

#include <string>
#include <string_view>

namespace trazalia {

// The text with the five characters XML gives a meaning to (& < > " ') written as entity
// references, so a user's text can stand in element content and in attribute values alike.
// Every other byte passes unchanged: the text is expected in UTF-8.
std::string escaparXml(std::string_view texto);

// The same, appended to an existing buffer, for writers that build a large file in one string.
void anadirEscapado(std::string& destino, std::string_view texto);

} // namespace trazalia
