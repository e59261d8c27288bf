// Export macro of the model interface library.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

#define VELK_MODEL_API VELK_VISIBLE
