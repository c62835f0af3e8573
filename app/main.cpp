#include <cstdio>

int main() {
  std::puts("Vantrel6: the windows are not built yet.");
  return 0;
}
