#pragma once

#include "core/data/Record.h"
