// The portable program never sees the operating system's implementations.
#include "platform/posix/posix_file_system.h"
