// The console (readers, quoting, command texts) lies below the features.
#include "network/hosted_network.h"
