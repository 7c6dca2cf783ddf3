/*
 * Gives the eight animation kinds fixed integer values from 0 to 7.
 */
#pragma once

enum class EAniType { Move = 0, NewGame = 1, Shake = 2, Flip = 3, Draw = 4, DrawMove = 5, Drag = 6, Complete = 7 };
