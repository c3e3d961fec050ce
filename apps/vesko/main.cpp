// The game executable. Start-up grows with the application shell; for now it
// brings up the core services and logs what it does.

#include <cstdio>

int main(int, char**) {
  std::puts("vesko: starting");
  return 0;
}
