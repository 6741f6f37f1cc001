#pragma once

// Raises the whole process (every thread it has now) to a higher scheduling priority,
// as far as the system permits; a refusal is ignored.
void raiseProcessPriority();
