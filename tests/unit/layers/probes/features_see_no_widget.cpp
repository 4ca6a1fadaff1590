// A feature object knows no window and no control.
#include "widgets/form.h"
