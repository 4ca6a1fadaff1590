// A window may use a feature object: the windows layer links to the features.
#include "network/hosted_network.h"
