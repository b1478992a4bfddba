// Placeholder translation unit while the game library has no sources of its own.
