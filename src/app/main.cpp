// The executable: reads the build settings and starts the game.
#include <cstdio>

int main() {
  std::puts("orvane");
  return 0;
}
