#pragma once
// The few lines the platform prints on standard error: why the program cannot start, and what it has to do
// without (the data folder, a font face). The game itself keeps no log.
namespace plat {

void noteStartFailure(const char* why);
// After a picture or sound could not be loaded: says so once if the folder it lies in is missing.
void noteMissingFolder(const char* path);
// Once per face: it was not found (`using` empty), or another font stands in for it.
void noteMissingFace(const char* family, const char* usingFile);

} // namespace plat
