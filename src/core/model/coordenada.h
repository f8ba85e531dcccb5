#pragma once

namespace trazalia {

// A point of the plane as geometry works with it, without a label.
struct Coordenada {
    double x = 0;
    double y = 0;

    bool operator==(const Coordenada&) const = default;
};

} // namespace trazalia
