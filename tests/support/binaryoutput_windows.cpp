// The test programs' standard output in binary mode: the tools that read it (ctest's discovery of
// the tests) expect LF line ends, as on POSIX, not the CR LF of a Windows text stream.
#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace {

[[maybe_unused]] const int binaryOutput = _setmode(_fileno(stdout), _O_BINARY);

} // namespace
