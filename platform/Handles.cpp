// The handle table: one counter for images and sounds, so a handle names exactly one resource.
#include "platform/PlatformState.h"

namespace plat {

int newHandle(Kind kind, int index, std::string source) {
  State& s = state();
  s.resources.push_back(Resource{kind, index, std::move(source)});
  return static_cast<int>(s.resources.size()) - 1;
}

Resource* resource(int handle, Kind kind) {
  State& s = state();
  if (handle <= 0 || handle >= static_cast<int>(s.resources.size())) return nullptr;
  Resource& r = s.resources[handle];
  return r.kind == kind ? &r : nullptr;
}

} // namespace plat
