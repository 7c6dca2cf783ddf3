#pragma once

// The player record (save file "player").
struct PlayerSaveData {};
