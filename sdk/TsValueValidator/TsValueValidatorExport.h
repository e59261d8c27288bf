// Export macro of the value-validator library.
#pragma once

#include "VelkDevService/VelkDevServiceExport.h"

#define TS_VALUE_VALIDATOR_API VELK_VISIBLE
