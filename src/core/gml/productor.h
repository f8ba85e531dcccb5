#pragma once

namespace trazalia {

// The producing firm's address, written in the comment at the head of every GML file.
inline constexpr const char* WEB_PRODUCTOR = "www.corvantia.es";

} // namespace trazalia
