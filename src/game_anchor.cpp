// Keeps the game library non-empty while its folders fill up.
namespace zestoria { int gameAnchor() { return 0; } }
