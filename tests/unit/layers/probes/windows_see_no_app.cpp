// The windows reach the program through ui::Program, never the object that owns them.
#include "app/app.h"
