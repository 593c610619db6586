// ORTHIX: the real host wired to the program.
#include <cstdio>

int main() {
  std::fputs("orthix: the terminal host is not built yet\n", stderr);
  return 1;
}
