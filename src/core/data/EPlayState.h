/*
 * Stages of a hand, with fixed numbers because records store them.
 */
#pragma once

#include <cstdint>

enum class EPlayState : std::int32_t { NotStart = 0, Playing = 1, Finished = 2 };
