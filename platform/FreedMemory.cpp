/*
 * Asks glibc to return free heap memory; elsewhere does nothing.
 */
#include "platform/FreedMemory.h"

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

void ReleaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
