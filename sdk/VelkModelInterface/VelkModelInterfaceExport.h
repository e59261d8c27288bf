// Export macro of the model interface library: marks what a host and this SDK's libraries call
// in it; everything else stays inside the shared library.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

#define VELK_MODEL_API VELK_VISIBLE
