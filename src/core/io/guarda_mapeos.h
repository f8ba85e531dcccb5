#pragma once

#include <cstddef>

namespace trazalia {

// A mapped file that another program cuts short while it is being read would end this program
// with SIGBUS at the first byte past its new end. The mappings registered here are guarded
// instead: what is missing reads as zero bytes, and the mapping is marked as cut, so that the
// reader can refuse what it read. A few mappings at a time; -1 when every place is taken.
int guardarMapeo(const void* inicio, std::size_t tamano);
bool mapeoCortado(int guarda);
void soltarGuarda(int guarda);

} // namespace trazalia
