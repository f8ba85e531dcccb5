// Loaded before the C library in the durable-save test: every flush to disk fails, as on a
// disk that is full or gone.
#include <cerrno>

extern "C" int fsync(int) {
    errno = EIO;
    return -1;
}
