// The settings store lies below the windows and must not reach them.
#include "ui/main_window/tform1.h"
