// Links one of the game's libraries whole with only the libraries below it (cmake/Areas.cmake): a call to an area
// above it has nothing to link against and fails the build.
int main() { return 0; }
