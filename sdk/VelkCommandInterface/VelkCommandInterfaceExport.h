// Export macro of the command interface library.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

#define VELK_COMMAND_API VELK_VISIBLE
