// Kelmora: the entry point. The program takes no arguments and no settings besides CONFIG.DAT.
#include "app/Program.h"

int main() {
  Program program;
  if (startProgram(program) == -1) return -1;
  while (stepProgram(program)) {
  }
  stopProgram(program);
  return 0;
}
