#pragma once

// Hands the memory that the allocator holds free back to the system (a few megabytes after
// the windows have been built, much of it in the arenas of threads that have ended). Takes a
// few milliseconds, so it is for a moment when nothing waits.
void ReleaseFreedMemory();
