#pragma once

#include <functional>
#include <string_view>

namespace trazalia {

// Receives a file's text in pieces, in order, as it is made.
using DestinoTexto = std::function<void(std::string_view trozo)>;

} // namespace trazalia
