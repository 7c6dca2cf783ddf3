#pragma once

// Reads and deciphers the game's asset bundles.
class AssetLoader {};
