// Export macro of the command action library.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

#define VELK_COMMAND_ACTION_API VELK_VISIBLE
