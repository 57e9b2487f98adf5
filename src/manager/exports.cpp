#include "orvi/types.h"
