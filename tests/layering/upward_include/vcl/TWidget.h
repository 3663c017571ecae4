// A fixture: a class-library file that reaches up into the windows.
#pragma once

#include "platform/Error.h"
#include "windows/Unit1.h"
