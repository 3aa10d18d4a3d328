/*
 * Holds the single input request that game and table share.
 */
#include "flow/maus.h"

MAUS Maus;
