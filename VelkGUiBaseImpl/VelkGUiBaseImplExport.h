// Export macro of this library: what the host and the view layer may reach directly. Everything
// else stays internal (hidden visibility by default).
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

#define VELK_GUIBASE_IMPL_API VELK_VISIBLE
// A member of an exported class that a host must not reach.
#define VELK_GUIBASE_IMPL_HIDDEN __attribute__((visibility("hidden")))
