#pragma once

// The settings record (save file "global").
struct GlobalSaveData {};
